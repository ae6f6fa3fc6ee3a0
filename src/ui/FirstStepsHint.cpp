/*
 * Shows the line of the step that is due and hides it when nothing should show. Each update takes
 * a snapshot of the game, feeds it to the steps and then sets the box to match. Progress is held
 * by FirstSteps; this component owns only the box and its Skip button.
 */
#include "ui/FirstStepsHint.h"

#include "model/GameState.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "scene/GameScene.h"
#include "ui/Panel.h"
#include "ui/ScreenState.h"
#include "ui/Widgets.h"

#include <numeric>

void FirstStepsHint::awake() {
    GameObject* found = gameObject().find("Box");
    box = refOrEmpty(found);
    Widgets::wireButton(gameObject(), "Box/ButtonSkip", [this] { skipPressed(); });
    // Hidden from the start, so nothing flashes up before the first update decides.
    if (found) {
        found->SetActive(false);
    }
}

bool FirstStepsHint::isShowing() const { return box && box->activeSelf(); }

std::string FirstStepsHint::line() const {
    // A hidden or missing box, or one without a label, gives an empty string.
    GameObject* text = isShowing() ? box->find("Text") : nullptr;
    const auto* label = text ? text->getComponent<Label>() : nullptr;
    return label ? label->text() : std::string();
}

FirstSteps::Observed FirstStepsHint::observe() {
    const GameState& state = GameState::live();
    const GameScene* game = GameScene::self();
    const Panel* panel = Panel::self();
    // The 64-bit zero sets the type of the running sum; a plain 0 would add the levels up in int.
    return {.gathers = state.gathers,
            .generatorLevels = std::accumulate(state.ballLevel.begin(), state.ballLevel.end(), std::int64_t{0}),
            .ballsTapped = state.ballsTapped,
            .machineFull = game && (game->productionIsStopped() || game->hammersAreStopped()),
            .upgradesTabOpen = panel && panel->activeTab() == PanelType::Upgrades};
}

void FirstStepsHint::update() {
    // With hints off, this returns before touching the box, which awake left hidden.
    if (!box || !ScreenState::current().firstStepsHints) {
        return;
    }
    // Every step done or skipped: nothing left to follow in the game.
    if (FirstSteps::due() == FirstSteps::count) {
        if (box->activeSelf()) {
            box->SetActive(false);
        }
        return;
    }
    const FirstSteps::Observed now = observe();
    // Runs before the overlay test, so steps done under an overlay still count.
    steps.observe(now);
    const Panel* panel = Panel::self();
    const bool shown = FirstSteps::shows(now) && !(panel && panel->isShowingOverlay());
    if (shown) {
        // The due step is asked for again here, after the snapshot has been fed in, rather than
        // reused from the check above.
        Widgets::setLabel(*box, "Text", FirstSteps::text(FirstSteps::due()));
    }
    if (shown != box->activeSelf()) {
        box->SetActive(shown);
    }
}

void FirstStepsHint::skipPressed() {
    FirstSteps::skip();
    // Hides the box with the press instead of waiting for the next update.
    if (box) {
        box->SetActive(false);
    }
}
