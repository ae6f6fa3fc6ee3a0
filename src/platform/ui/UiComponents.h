#pragma once

class ComponentRegistry;

// Adds the user-interface components that scene content may name: RectTransform, Canvas,
// Image, Label, Button, Toggle, ScrollView, GridLayout and RectMask.
void addUiComponents(ComponentRegistry& registry);
