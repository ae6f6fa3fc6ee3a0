#pragma once

#include "platform/math/Vector2.h"

#include <vector>

// Splits a simple polygon (either winding) into convex counter-clockwise pieces of at most
// maxVertices corners; a convex outline small enough comes back whole. Slivers are dropped.
std::vector<std::vector<Vector2>> convexPieces(std::vector<Vector2> outline, std::size_t maxVertices);

// Twice the signed area: positive for counter-clockwise outlines.
float doubleSignedArea(const std::vector<Vector2>& outline);
