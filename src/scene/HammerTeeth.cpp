/*
 * Shapes the hammer's toothed bar as a mesh and a matching collider, both mirrored by the sign of
 * d, so the bar grows towards positive x on the left side and negative x on the right.
 */
#include "scene/HammerTeeth.h"

#include "platform/physics/PolygonCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "scene/SceneGeometry.h"

void HammerTeeth::recalculateShape(float height, float width, float cutout) {
    const float d = Side == FactoryConstants::Side::Left ? width : -width;
    // Half the length of the flat face: height 4 and cutout 1 give 1.5, so each bevel takes the
    // last 0.5 of its end.
    const float e = height / 2.0f - cutout / 2.0f;
    if (auto* mesh = gameObject().getComponent<MeshRenderer>()) {
        mesh->clear();
        // Points 0, 1, 2 and 3, 4, 5 are the bevels; the two middle triangles fill the rectangle
        // between them.
        mesh->setMesh({{0.0f, height / 2.0f}, {d, e}, {0.0f, e}, {0.0f, -e}, {d, -e}, {0.0f, -height / 2.0f}},
                      {{0, 1, 2}, {1, 2, 3}, {1, 3, 4}, {3, 4, 5}});
        mesh->setSortingLayer(SceneGeometry::sortingLayer(scene(), "Top"));
    }
    if (auto* collider = gameObject().getComponent<PolygonCollider>()) {
        collider->setPath(0, {{0.0f, height / 2.0f}, {d, e}, {d, -e}, {0.0f, -height / 2.0f}});
    }
}

float HammerTeeth::width() const { return SceneGeometry::renderedSize(gameObject()).x; }
