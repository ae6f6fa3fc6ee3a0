/*
 * Measures and resizes objects by their rendered bounds and turns sorting layer names into
 * numbers. Both size overloads end in the same per-axis scaling.
 */
#include "scene/SceneGeometry.h"

#include "platform/content/SceneContent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace {

// Scales in proportion: shown 2 at scale 0.5 with target 6 gives 1.5. With nothing shown the old
// scale is returned, which avoids dividing by zero.
float fitted(float target, float scale, float shown) { return shown > 0.0f ? target * scale / shown : scale; }

} // namespace

Vector2 SceneGeometry::renderedSize(const GameObject& object) {
    const std::optional<Rect> bounds = object.renderedBounds();
    return bounds ? bounds->size() : Vector2{};
}

void SceneGeometry::scaleObject(GameObject& object, Vector2 size) {
    const Vector2 shown = renderedSize(object);
    Transform& transform = object.transform();
    const Vector3 scale = transform.localScale();
    transform.setLocalScale({fitted(size.x, scale.x, shown.x), fitted(size.y, scale.y, shown.y), scale.z});
}

void SceneGeometry::scaleObject(GameObject& object, float size) { scaleObject(object, {size, size}); }

int SceneGeometry::sortingLayer(const Scene& scene, std::string_view name) {
    const SceneContent* content = scene.content();
    if (!content) {
        return 0;
    }
    const auto& layers = content->sortingLayers();
    const auto found = std::find(layers.begin(), layers.end(), name);
    // The number is the position in the content's list, so an unknown name gives the same 0 as the
    // first layer.
    return found == layers.end() ? 0 : static_cast<int>(found - layers.begin());
}
