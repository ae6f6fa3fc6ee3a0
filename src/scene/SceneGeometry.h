#pragma once

#include "platform/math/Vector2.h"

#include <string_view>

class GameObject;
class Scene;

// Fitting scene objects to sizes in world units.
class SceneGeometry {
public:
    // Multiplies the object's scale per axis so that its rendered bounds become size; an axis
    // the object shows nothing along keeps its scale.
    static void scaleObject(GameObject& object, Vector2 size);
    static void scaleObject(GameObject& object, float size);
    // Width and height of the object's rendered bounds; zero when it shows nothing.
    static Vector2 renderedSize(const GameObject& object);
    // The number of the named sorting layer of the scene's content, or 0.
    static int sortingLayer(const Scene& scene, std::string_view name);
};
