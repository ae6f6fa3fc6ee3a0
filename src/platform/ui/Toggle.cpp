/*
 * Keeps the mark object's active state in step with the switch, at start and whenever the state or
 * path is set.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/GameObject.h"

void Toggle::setIsOn(bool isOn) {
    if (on == isOn) {
        return;
    }
    // State and mark change first, so listeners find both up to date.
    setIsOnWithoutNotify(isOn);
    changed.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool isOn) {
    on = isOn;
    showMark();
}

void Toggle::setMarkPath(std::string path) {
    markPath = std::move(path);
    showMark();
}

void Toggle::start() { showMark(); }

void Toggle::showMark() const {
    if (markPath.empty()) {
        return;
    }
    if (GameObject* mark = gameObject().find(markPath)) {
        mark->SetActive(on);
    }
}
