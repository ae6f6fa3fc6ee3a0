#pragma once

#include "platform/DelayedCallQueue.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

// A scene with a canvas on a screen of the given size, driven frame by frame with scripted
// pointer input.
struct UiScene {
    Scene scene;
    DelayedCallQueue delayed;
    FrameLoop loop{scene, delayed};
    ScriptedInput input;
    GameObject* canvasObject = nullptr;

    explicit UiScene(Vector2 screen = Canvas::referenceResolution) {
        scene.setScreenSize(screen);
        loop.setInputSource(&input);
        canvasObject = &scene.createObject("Canvas");
        canvasObject->addComponent<Canvas>();
    }

    Canvas& canvas() const { return *canvasObject->getComponent<Canvas>(); }

    // An object with a rectangle under parent (the canvas when null).
    RectTransform& element(const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                           Vector2 anchoredPosition, Vector2 sizeDelta, GameObject* parent = nullptr) {
        GameObject& object = scene.createObject(name, parent ? parent : canvasObject);
        auto& rect = object.addComponent<RectTransform>();
        rect.setAnchorMin(anchorMin);
        rect.setAnchorMax(anchorMax);
        rect.setPivot(pivot);
        rect.setSizeDelta(sizeDelta);
        rect.setAnchoredPosition(anchoredPosition);
        return rect;
    }

    // A rectangle of the given size centred at a point of the canvas, in canvas units from
    // the lower left.
    RectTransform& box(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        return element(name, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, centre, size, parent);
    }

    void pointer(PointerEvent::Kind kind, Vector2 pixels) { input.push({kind, pixels}); }
    // A press and release at one point within one frame, then that frame.
    void tap(Vector2 pixels) {
        pointer(PointerEvent::Kind::Down, pixels);
        pointer(PointerEvent::Kind::Up, pixels);
        loop.step(1);
    }
};

struct UiFixture : testing::Test, UiScene {};

inline void expectRectNear(const Rect& actual, const Rect& expected, const std::string& what) {
    constexpr float tolerance = 1e-3f;
    EXPECT_NEAR(actual.min.x, expected.min.x, tolerance) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, tolerance) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, tolerance) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, tolerance) << what;
}
