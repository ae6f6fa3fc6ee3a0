/*
 * Moves the camera vertically in one of two ways each frame: a glide while scrollToPipeLerp is
 * above zero, otherwise a state machine fed by the pointer. A press starts Dragging, a release
 * turns it into Decelerating, and a spent fling ends in Stopped or, past an edge, in Lerping back
 * to the limit. World y falls from 0 at the factory's top, so limits are kept as positive depths
 * and negated when they become camera positions. The background flash runs apart from this as a
 * task.
 */
#include "scene/CameraScroller.h"

#include "model/WorldScale.h"
#include "platform/loop/GameTime.h"
#include "platform/loop/TimedTask.h"
#include "platform/math/Color.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "scene/NoPanelView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Lives as long as the program, so the pointer held by a scroller built without a panel stays
// valid.
const NoPanelView noPanel;

// The camera centre stays at least this many units below the top of the factory.
constexpr float topLimit = 25.0f;
// Drag damping never goes below this share of the finger's movement.
constexpr float minimumDragScale = 0.1f;
// A fling slower than this many pixels per frame has ended.
constexpr float stopVelocity = 1.5f;
// Glide progress per frame.
constexpr float glideSpeed = 0.08f;
// Where resetCamera puts the camera centre, as a share of the factory's height below its top.
constexpr float resetDepth = 0.935f;

constexpr float flashSeconds = 0.2f;
constexpr float flashEndGrey = 0.196f;

float lerp(float start, float end, float t) { return start + (end - start) * t; }

// Keeps x and z, so the horizontal centring done by CameraController survives scrolling.
void setY(Transform& transform, float y) {
    Vector3 position = transform.position();
    position.y = y;
    transform.setPosition(position);
}

// Spreads over several frames: at 0.1 seconds the grey is 1 + (0.196 - 1) * 0.5 = 0.598. The
// camera reference is taken by value so that the suspended coroutine holds its own copy; time is a
// reference and must outlive the task.
TimedTask flash(ObjectRef<Camera> camera, const GameTime& time) {
    float elapsed = 0.0f;
    while (elapsed < flashSeconds) {
        const float grey = lerp(1.0f, flashEndGrey, elapsed / flashSeconds);
        camera->setBackgroundColor({grey, grey, grey, 0.0f});
        elapsed += static_cast<float>(time.deltaTime());
        co_await NextFrame{};
    }
    // The loop leaves before drawing progress 1, so the end colour is set here, however long the
    // last frame was.
    camera->setBackgroundColor(Color::fromBytes(50, 50, 50, 0));
}

} // namespace

CameraScroller::CameraScroller(Scene& scene, float worldHeight) : CameraScroller(scene, worldHeight, noPanel) {}

CameraScroller::CameraScroller(Scene& scene, float worldHeight, const PanelView& panel)
    : scene(scene), worldHeight(worldHeight), panel(&panel) {}

float CameraScroller::Sinerp(float start, float end, float value) {
    return lerp(start, end, std::sin(value * std::numbers::pi_v<float> * 0.5f));
}

GameObject* CameraScroller::camera() {
    if (!cameraObject) {
        GameObject* found = scene.find("Main Camera");
        cameraObject = found ? refTo(*found) : ObjectRef<GameObject>{};
    }
    return cameraObject.get();
}

void CameraScroller::resetCamera() {
    if (GameObject* object = camera()) {
        setY(object->transform(), -resetDepth * worldHeight);
    }
}

void CameraScroller::scrollToY(float targetY) {
    GameObject* object = camera();
    if (!object) {
        return;
    }
    scrollToPipeStart = object->transform().position().y;
    scrollToPipePosFinish = targetY;
    // Just above zero, because updateScroll reads 0 as no glide. The first sum to reach 1 is 0.001
    // + 13 * 0.08 = 1.041, hence 13 frames.
    scrollToPipeLerp = 0.001f;
    scrollstate = scrollState::Stopped;
}

void CameraScroller::updateScroll() {
    if (scrollToPipeLerp <= 0.0f) {
        updateScrollWithRubberBanding();
        return;
    }
    GameObject* object = camera();
    if (!object) {
        return;
    }
    float y = Sinerp(scrollToPipeStart, scrollToPipePosFinish, scrollToPipeLerp);
    scrollToPipeLerp += glideSpeed;
    // The last step lands on the target itself, and progress 0 hands the next frame back to the
    // drag scroller.
    if (scrollToPipeLerp >= 1.0f) {
        scrollToPipeLerp = 0.0f;
        y = scrollToPipePosFinish;
    }
    setY(object->transform(), y);
}

CameraScroller::FrameMeasures CameraScroller::measure(const Transform& camera) const {
    const Vector2 screen = scene.screenSize();
    // The camera draws the whole screen, so its pixel height is the screen's.
    const float cameraPixelHeight = screen.y;
    // Reduces to screen.x / gameWidth, since the view is gameWidth wide: 1080 pixels across give
    // 1080 / gameWidth pixels per unit.
    const float pixelsPerUnit = cameraPixelHeight / (2.0f * (WorldScale::gameWidth * 0.5f) / (screen.x / screen.y));
    const float halfViewHeight = static_cast<float>(static_cast<int>(screen.y) / 2) / pixelsPerUnit;
    // The ratio divides the view height: a ratio of 8 lets the camera centre go an eighth of the
    // view deeper, so that the panel does not cover the factory's end.
    const float panelHeight = screen.y / pixelsPerUnit / panel->getPanelHeightRatio();
    const float cameraY = camera.position().y;
    return {pixelsPerUnit, cameraY < 0.0f ? -cameraY : 0.0f, worldHeight - halfViewHeight + panelHeight};
}

float CameraScroller::overshoot(const FrameMeasures& frame) {
    if (frame.depth > frame.bottomLimit) {
        return std::abs(frame.depth - frame.bottomLimit);
    }
    if (frame.depth < topLimit) {
        return std::abs(topLimit - frame.depth);
    }
    return 0.0f;
}

void CameraScroller::updateScrollWithRubberBanding() {
    GameObject* object = camera();
    const Vector2 screen = scene.screenSize();
    // A screen without area has no scale to scroll by.
    if (!object || !(screen.x >= 1.0f && screen.y >= 1.0f)) {
        return;
    }
    Transform& transform = object->transform();
    const FrameMeasures frame = measure(transform);
    // A spring-back ignores the pointer until it is done. In the other states the press is handled
    // before the switch, so a running fling can be caught and dragged within the same frame.
    if (scrollstate != scrollState::Lerping) {
        touch(transform);
    }
    switch (scrollstate) {
    case scrollState::Dragging:
        drag(transform, frame);
        break;
    case scrollState::Lerping:
        springBack(transform);
        break;
    case scrollState::Decelerating:
        decelerate(transform, frame);
        break;
    case scrollState::Stopped:
    case scrollState::Touched:
        break;
    }
}

void CameraScroller::touch(const Transform& camera) {
    const PointerState& pointer = scene.input().pointer();
    if (pointer.pressedThisFrame && !panel->isShowingOverlay() && pointer.position.y >= panel->getPanelYPos()) {
        mouseDownPos = pointer.position;
        mousePrevious = pointer.position;
        mouseDownCameraPos = camera.position();
        scrollstate = scrollState::Dragging;
    }
    if (scrollstate == scrollState::Dragging && pointer.releasedThisFrame) {
        scrollDecelerate = scrollSpeedDecelerate;
        scrollstate = scrollState::Decelerating;
    }
}

void CameraScroller::drag(Transform& camera, const FrameMeasures& frame) {
    const Vector2 pointer = scene.input().pointer().position;
    // With the default 50, an overshoot of 25 units gives 0.5, and from 45 units on the floor of
    // 0.1 holds. The factor scales the whole movement since touch-down, so at 0 the camera would
    // jump back to where the drag began.
    const float damping =
        std::max(1.0f - std::min(overshoot(frame), scrollScaleOffEdge) / scrollScaleOffEdge, minimumDragScale);
    setY(camera, mouseDownCameraPos.y + damping * (mouseDownPos.y - pointer.y) / frame.pixelsPerUnit);
    mouseYVelocity = std::clamp(mousePrevious.y - pointer.y, -scrollMaxVelocity, scrollMaxVelocity);
    mousePrevious = pointer;
}

void CameraScroller::springBack(Transform& camera) {
    lerpPos += scrollLerpSpeed;
    setY(camera, Sinerp(lerpStart, lerpEnd, lerpPos));
    if (lerpPos >= 1.0f) {
        scrollstate = scrollState::Stopped;
    }
}

void CameraScroller::decelerate(Transform& camera, const FrameMeasures& frame) {
    // The cut compounds each frame past an edge: from 0.98 the keep factor goes 0.539, 0.296,
    // 0.163, 0.090, taking a speed of 300 to about 162, 48, 7.8 and 0.7, so the fling ends in the
    // fourth frame.
    if (overshoot(frame) > 0.0f) {
        scrollDecelerate *= scrollDecelerateOffEdge;
    }
    mouseYVelocity *= scrollDecelerate;
    const float y = camera.position().y + mouseYVelocity / frame.pixelsPerUnit;
    setY(camera, y);
    if (std::abs(mouseYVelocity) >= stopVelocity) {
        return;
    }
    if (frame.depth > frame.bottomLimit) {
        startSpringBack(y, -frame.bottomLimit);
    } else if (frame.depth < topLimit) {
        startSpringBack(y, -topLimit);
    } else {
        scrollstate = scrollState::Stopped;
    }
}

void CameraScroller::startSpringBack(float fromY, float toY) {
    lerpStart = fromY;
    lerpEnd = toY;
    lerpPos = 0.0f;
    scrollstate = scrollState::Lerping;
}

void CameraScroller::FlashBackground() {
    GameObject* object = camera();
    Camera* view = object ? object->getComponent<Camera>() : nullptr;
    if (view) {
        scene.tasks().start(flash(refTo(*view), scene.time()), scene.time(), refTo(*object));
    }
}
