/*
 * Shows a line by resetting a start time and lets update derive the strength from the time since
 * then. awake keeps the authored colours, and each fade step is computed from those, so fading
 * never compounds.
 */
#include "ui/Toast.h"

#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

Color faded(Color colour, float strength) {
    colour.a *= strength;
    return colour;
}

} // namespace

void Toast::awake() {
    GameObject* found = gameObject().find("Box");
    box = refOrEmpty(found);
    if (!found) {
        return;
    }
    if (auto* image = found->getComponent<Image>()) {
        background = refTo(*image);
        backgroundColour = image->color();
        // Neither the box nor its text catches pointer hits, so presses reach what lies beneath.
        image->setRaycastTarget(false);
    }
    GameObject* textObject = found->find("Text");
    if (auto* label = textObject ? textObject->getComponent<Label>() : nullptr) {
        text = refTo(*label);
        textColour = label->color();
        label->setRaycastTarget(false);
    }
    found->SetActive(false);
}

void Toast::show(const std::string& line) {
    Log::detail("Toast: " + line);
    // Without a box or label the line still goes to the log, but nothing is shown.
    if (!box || !text) {
        return;
    }
    text->setText(line);
    shownAt = scene().time().time();
    // The previous fade may have left both colours nearly transparent, so full strength is
    // restored before the box appears.
    setStrength(1.0f);
    box->SetActive(true);
}

bool Toast::isShowing() const { return box && box->activeSelf(); }

std::string Toast::line() const { return isShowing() && text ? text->text() : std::string(); }

void Toast::update() {
    if (!isShowing()) {
        return;
    }
    const double shownFor = scene().time().time() - shownAt;
    if (shownFor >= holdSeconds + fadeSeconds) {
        box->SetActive(false);
        return;
    }
    // Negative during the hold; at 1.75 s it is 0.25, so strength is 1 - 0.25 / 0.5 = 0.5.
    const double fading = shownFor - holdSeconds;
    setStrength(fading > 0.0 ? static_cast<float>(1.0 - fading / fadeSeconds) : 1.0f);
}

void Toast::setStrength(float strength) {
    if (Image* image = background.get()) {
        image->setColor(faded(backgroundColour, strength));
    }
    if (Label* label = text.get()) {
        label->setColor(faded(textColour, strength));
    }
}
