#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"

class PanelView;
class Scene;
class Transform;

// Vertical scrolling of the factory by the camera named "Main Camera": drags with momentum,
// damping and spring-back past the top and bottom, glides started by the game, jumps near
// the bottom, and the background flash. Speeds, decays and glides are per frame.
class CameraScroller {
public:
    enum class scrollState { Stopped = 0, Touched = 1, Dragging = 2, Decelerating = 3, Lerping = 4 };

    // Without a panel the whole screen scrolls and nothing covers it.
    CameraScroller(Scene& scene, float worldHeight);
    // panel must outlive the scroller, or be replaced through setPanel first.
    CameraScroller(Scene& scene, float worldHeight, const PanelView& panel);
    CameraScroller(const CameraScroller&) = delete;
    CameraScroller& operator=(const CameraScroller&) = delete;

    void setPanel(const PanelView& panel) { this->panel = &panel; }

    // Once per frame: a running glide, else the drag scroller.
    void updateScroll();
    // The drag scroller: touch-down, drag, fling, spring-back.
    void updateScrollWithRubberBanding();
    // Puts the camera near the bottom of the factory.
    void resetCamera();
    // Glides the camera's y to targetY over the next 13 frames, abandoning any drag or fling.
    void scrollToY(float targetY);
    // Interpolates from start to end at sin(value * pi / 2): fast at first, easing into end.
    static float Sinerp(float start, float end, float value);
    // Fades the camera's background from white to (50, 50, 50) over 0.2 seconds.
    void FlashBackground();

    scrollState scrollstate = scrollState::Stopped;
    // Per-frame keep factor of the fling speed.
    float scrollSpeedDecelerate = 0.98f;
    // Extra per-frame factor on the keep factor while beyond an edge.
    float scrollDecelerateOffEdge = 0.55f;
    // Spring-back progress per frame.
    float scrollLerpSpeed = 0.08f;
    // Fling speed limit, pixels per frame.
    float scrollMaxVelocity = 300.0f;
    // Overshoot in world units at which the drag damping reaches its floor.
    float scrollScaleOffEdge = 50.0f;

    // Pointer positions in pixels at touch-down and in the previous frame.
    Vector2 mouseDownPos;
    Vector2 mousePrevious;
    Vector3 mouseDownCameraPos;
    // Fling speed, pixels per frame; positive moves the camera up.
    float mouseYVelocity = 0.0f;
    // Current keep factor while decelerating.
    float scrollDecelerate = 0.0f;
    // Spring-back: from y, to y, progress.
    float lerpStart = 0.0f;
    float lerpEnd = 0.0f;
    float lerpPos = 0.0f;
    // Glide: from y, to y, progress (0 when no glide runs).
    float scrollToPipeStart = 0.0f;
    float scrollToPipePosFinish = 0.0f;
    float scrollToPipeLerp = 0.0f;

private:
    // What the drag scroller measures at the start of a frame.
    struct FrameMeasures {
        float pixelsPerUnit;
        // How far the camera centre is below the top of the factory, never negative.
        float depth;
        // The deepest camera centre: the factory's bottom just clears the bottom panel.
        float bottomLimit;
    };

    GameObject* camera();
    FrameMeasures measure(const Transform& camera) const;
    // How far the camera centre is past the top or bottom limit; 0 within them.
    static float overshoot(const FrameMeasures& frame);
    void touch(const Transform& camera);
    void drag(Transform& camera, const FrameMeasures& frame);
    void springBack(Transform& camera);
    void decelerate(Transform& camera, const FrameMeasures& frame);
    void startSpringBack(float fromY, float toY);

    Scene& scene;
    float worldHeight;
    const PanelView* panel;
    ObjectRef<GameObject> cameraObject;
};
