#pragma once

class ComponentRegistry;

// Adds the user-interface components that scene content may name, with their settings (all
// optional; sizes and positions in canvas units, colours [r, g, b] or [r, g, b, a] from 0 to 1):
//   RectTransform  anchorMin, anchorMax (default: anchorMin), pivot, anchoredPosition, sizeDelta
//   Canvas         sortingOrder, overrideSorting (a nested canvas drawn as a layer of its own)
//   Image          sprite (a resource path), color, raycastTarget
//   Label          text (markup as RichText reads it), fontSize, color, alignment (left, center,
//                  right), verticalAlignment (top, middle, bottom), wrap, raycastTarget
//   Button         interactable
//   Toggle         isOn, mark (child path of what shows while on), interactable
//   ScrollView     viewport, content (child paths), horizontal, vertical, inertia,
//                  decelerationRate
//   GridLayout     cellSize, spacing, padding {left, right, top, bottom}, startAxis
//                  (horizontal, vertical), constraint (flexible, fixedColumnCount,
//                  fixedRowCount), constraintCount
//   RectMask       none
void addUiComponents(ComponentRegistry& registry);
