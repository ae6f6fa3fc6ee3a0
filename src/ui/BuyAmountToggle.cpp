/*
 * Runs the row of amount buttons shared by two tabs. start finds and wires the buttons, update
 * shows or hides the row to suit the open tab, and a press stores the choice, recolours the row
 * and flags both tabs for redrawing. The chosen amount lives in BuyAmount, so the buttons only
 * mirror it.
 */
#include "ui/BuyAmountToggle.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/GlobalUIConstants.h"
#include "ui/Panel.h"
#include "ui/PanelBalls.h"
#include "ui/PanelUpgrades.h"
#include "ui/Widgets.h"

#include <string>

namespace {

constexpr Rgba unchosenColour{58, 66, 80, 255};

bool showsOn(Panel::PanelType tab) { return tab == Panel::PanelType::Balls || tab == Panel::PanelType::Upgrades; }

} // namespace

void BuyAmountToggle::start() {
    GameObject* strip = gameObject().find("Choices");
    choices = refOrEmpty(strip);
    for (int i = 0; i < BuyAmount::choiceCount; ++i) {
        const auto choice = static_cast<BuyAmount::Choice>(i);
        // Buttons are found by name, Choice0 upwards, and the number doubles as the enum value. A
        // missing one leaves an empty reference that showChosen skips.
        GameObject* button = strip ? strip->find(("Choice" + std::to_string(i)).c_str()) : nullptr;
        buttons[static_cast<std::size_t>(i)] = refOrEmpty(button);
        if (button) {
            Widgets::setLabel(*button, "Text", BuyAmount::label(choice));
            Widgets::wireButton(button, [this, choice] { choicePressed(choice); });
        }
    }
    // Colours the buttons at once from the amount already chosen, before any press.
    showChosen();
}

void BuyAmountToggle::update() {
    const Panel* panel = Panel::self();
    GameObject* strip = choices.get();
    if (!panel || !strip) {
        return;
    }
    const bool shown = showsOn(panel->activeTab());
    // Switches only on a change. The row is hidden rather than this component's own object, so
    // update keeps running and can bring it back.
    if (strip->activeSelf() != shown) {
        strip->SetActive(shown);
    }
}

void BuyAmountToggle::choicePressed(BuyAmount::Choice choice) {
    const Panel* panel = Panel::self();
    // Without a panel there is no overlay to block the press, so the choice goes through.
    if (panel && panel->isShowingOverlay()) {
        return;
    }
    BuyAmount::choose(choice);
    showChosen();
    // Both tabs are flagged, not just the open one, because the other would otherwise show prices
    // for the old amount when opened.
    PanelBalls::forceRefresh() = true;
    PanelUpgrades::forceRefresh() = true;
}

void BuyAmountToggle::showChosen() {
    const auto chosen = static_cast<std::size_t>(BuyAmount::chosen());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        GameObject* button = buttons[i].get();
        if (!button) {
            continue;
        }
        // If the chosen index is 2, Choice2 gets the active fill and selected label colour, and
        // every other button gets the dark fill and grey label.
        const bool isChosen = i == chosen;
        Widgets::tint(button, isChosen ? GlobalUIConstants::buttonColorActive : unchosenColour);
        if (auto* label = button->getComponentInChildren<Label>()) {
            label->setColor(isChosen ? GlobalUIConstants::tabTextSelected : GlobalUIConstants::tabTextUnselected);
        }
    }
}
