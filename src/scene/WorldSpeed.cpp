/*
 * Keeps a speed factor between 1 and 2 that quick taps multiply and idle time lowers in small
 * steps. Both methods meet in lastTimeTapped: a counted tap renews it, and the slowdown waits on
 * it.
 */
#include "scene/WorldSpeed.h"

#include "model/Brain.h"
#include "platform/input/Input.h"
#include "scene/FactoryConstants.h"
#include "scene/SceneUi.h"

void WorldSpeed::adjustWorldSpeed(float currentTime) {
    if (currentTime - lastTimeTapped <= FactoryConstants::GameSceneConstants::slowDownDelay ||
        currentTime - lastTimeSpeedSlowedDown <= 0.1f) {
        return;
    }
    lastTimeSpeedSlowedDown = currentTime;
    // The 1.05 limit lands the last step exactly on 1 instead of below it.
    speedOfWorld = speedOfWorld <= 1.05f ? 1.0f : speedOfWorld - 0.05f;
}

void WorldSpeed::adjustWorldSpeedTap(const Input& input, Vector2 screenSize, float gameTime, float currentTime) {
    const SceneUi& ui = SceneUi::current();
    const PointerState& pointer = input.pointer();
    if (ui.isShowingOverlay() || !pointer.pressedThisFrame) {
        return;
    }
    // The opening press does not count, and counted taps do not extend the window: of presses at
    // 10.0, 10.1, 10.2 and 10.35, the middle two count and the last opens a new window.
    if (!(gameTime < lastClickTime + tapWindow)) {
        lastClickTime = gameTime;
        lastClickPos = pointer.position;
        return;
    }
    if ((pointer.position - lastClickPos).length() > screenSize.x * 0.05f || pointer.position.y < ui.getPanelYPos() ||
        screenSize.y - pointer.position.y < ui.topBarHeight()) {
        return;
    }
    const float sinceLastTap = currentTime - lastTimeTapped;
    if (sinceLastTap < 1.0f) {
        Brain::achievement().increment(Components::achievement::type::secondsTapped, static_cast<double>(sinceLastTap));
    }
    lastTimeTapped = currentTime;
    if (speedOfWorld < maximumSpeed) {
        // From 1, five counted taps give about 1.84; the sixth would pass 2 and is capped.
        speedOfWorld = speedOfWorld < maximumSpeed / tapFactor ? speedOfWorld * tapFactor : maximumSpeed;
    }
}
