/*
 * Fills the two texts of the badge: the factor once in start, the time left on every update, with
 * isOcta choosing both the wording and which of the two countdowns is read.
 */
#include "ui/MultiplierTimer.h"

#include "model/Brain.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace {

// Null for an unset reference as well as for an object without a Label, so callers test only once.
Label* labelOf(const ObjectRef<GameObject>& object) { return object ? object->getComponent<Label>() : nullptr; }

} // namespace

void MultiplierTimer::start() {
    if (GameObject* text = gameObject().find("ImageCircle/Text")) {
        TextMultiplier = refTo(*text);
    }
    if (GameObject* text = gameObject().find("ImageRect/Text")) {
        TextTimer = refTo(*text);
    }
    if (Label* label = labelOf(TextMultiplier)) {
        label->setText(isOcta ? "x8" : "x4");
    }
}

void MultiplierTimer::update() {
    if (Label* label = labelOf(TextTimer)) {
        label->setText(isOcta ? Brain::luckyball().octaTimeLeftString() : Brain::luckyball().quadTimeLeftString());
    }
}
