/*
 * Keeps the factory's full width in view: an orthographic size is half the visible height, so
 * dividing half of gameWidth by the aspect makes the visible width gameWidth whatever the screen's
 * shape.
 */
#include "scene/CameraController.h"

#include "model/WorldScale.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void CameraController::start() {
    Vector3 position = transform().position();
    position.x = WorldScale::gameWidth / 2.0f;
    transform().setPosition(position);
}

void CameraController::update() {
    Camera* camera = gameObject().getComponent<Camera>();
    const Vector2 screen = scene().screenSize();
    // A screen without area has no aspect to fit.
    if (camera && screen.x >= 1.0f && screen.y >= 1.0f) {
        camera->setOrthographicSize((WorldScale::gameWidth * 0.5f) / (screen.x / screen.y));
    }
}
