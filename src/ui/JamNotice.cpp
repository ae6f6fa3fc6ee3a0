/*
 * Explains a factory stop for a few seconds and leads to the upgrade that eases it. explain
 * records the stop and the time and shows the box, update takes it down on timeout or under an
 * overlay, and a tap goes to the matching cell. The recorded stop is what links the text shown to
 * the cell a tap opens, and hide clears it.
 */
#include "ui/JamNotice.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/Panel.h"
#include "ui/PanelUpgrades.h"
#include "ui/Widgets.h"

JamNotice* JamNotice::self() { return InstanceSlot<JamNotice>::get(); }

const char* JamNotice::explanation(FactoryJam jam) {
    switch (jam) {
    case FactoryJam::GrindersFull:
        return grindersFull;
    case FactoryJam::HammersFull:
        return hammersFull;
    case FactoryJam::None:
        break;
    }
    return "";
}

int JamNotice::helpingCell(FactoryJam jam) {
    switch (jam) {
    case FactoryJam::GrindersFull:
        return PanelUpgrades::grinderSpeedCell;
    case FactoryJam::HammersFull:
        return PanelUpgrades::hammerSpeedCell;
    case FactoryJam::None:
        break;
    }
    return -1;
}

void JamNotice::awake() {
    // Claimed first, so self() can find this notice once it is awake.
    slot.claim(*this);
    box = refOrEmpty(gameObject().find("Box"));
    text = refOrEmpty(gameObject().find("Box/Text"));
    Widgets::wireButton(box, [this] { pressed(); });
    hide();
}

void JamNotice::explain(FactoryJam jam) {
    const Panel* panel = Panel::self();
    if (jam == FactoryJam::None || !box || (panel && panel->isShowingOverlay())) {
        return;
    }
    // Calling again while the box is up swaps the line and restarts the countdown.
    shown = jam;
    shownAt = scene().time().time();
    Widgets::setLabel(text, explanation(jam));
    box->SetActive(true);
}

bool JamNotice::isShowing() const { return box && box->activeSelf(); }

void JamNotice::update() {
    if (!isShowing()) {
        return;
    }
    const Panel* panel = Panel::self();
    // Shown at 12.0 seconds, it goes at the first update where the scene's time is 17.0 or more.
    if ((panel && panel->isShowingOverlay()) || scene().time().time() - shownAt >= showSeconds) {
        hide();
    }
}

void JamNotice::pressed() {
    Panel* panel = Panel::self();
    // Read before hide, which resets shown to None; afterwards the result would be -1 and the tap
    // would lead nowhere.
    const int cell = helpingCell(shown);
    hide();
    if (!panel || panel->isShowingOverlay() || cell < 0) {
        return;
    }
    // The tab is opened first, then scrolled to the cell.
    panel->buttonPressed(static_cast<int>(Panel::PanelType::Upgrades));
    for (PanelUpgrades* upgrades : scene().findObjectsOfType<PanelUpgrades>()) {
        upgrades->scrollToCell(cell);
    }
}

void JamNotice::hide() {
    // Cleared even when the box is missing or already hidden, so no old stop lingers.
    shown = FactoryJam::None;
    if (GameObject* target = box.get(); target && target->activeSelf()) {
        target->SetActive(false);
    }
}
