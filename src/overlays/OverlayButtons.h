#pragma once

#include <functional>

class GameObject;

// Gives the button at path below root the handler as its only listener; a missing button is skipped.
void wireOverlayButton(GameObject& root, const char* path, std::function<void()> handler);
