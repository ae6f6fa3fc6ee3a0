/*
 * Drives the bar from polled state: start finds the children by path, wires their buttons and
 * records authored positions, and update then compares money, stops, world speed and consents with
 * what is shown and writes the differences. The count-down badges and the achievements button are
 * not polled; they change when updateMultiplierCountDowns or showAchievementButton is called.
 * Presses go through the Panel and do nothing while an overlay is showing. The bar's offset lives
 * in ScreenState, so code outside this class can move it through yConstraint().
 */
#include "ui/ScorePanel.h"

#include "model/Brain.h"
#include "model/PreferenceKeys.h"
#include "platform/Platform.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scene/FlowControl.h"
#include "scene/GameScene.h"
#include "ui/JamNotice.h"
#include "ui/Panel.h"
#include "ui/PanelBalls.h"
#include "ui/PanelUpgrades.h"
#include "ui/ScreenState.h"
#include "ui/Toast.h"
#include "ui/Widgets.h"

#include <functional>

namespace {

// A missing object or RectTransform reads as height 0, so start needs no checks of its own.
float anchoredY(const ObjectRef<GameObject>& object) {
    const auto* rect = object ? object->getComponent<RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition().y : 0.0f;
}

void showAt(GameObject& badge, float x, float y) {
    if (auto* rect = badge.getComponent<RectTransform>()) {
        rect->setAnchoredPosition({x, y});
    }
    badge.SetActive(true);
}

// Comparing with activeSelf first makes this cheap to call every frame: SetActive runs only on a
// real change.
void showIf(const ObjectRef<GameObject>& object, bool shown) {
    if (GameObject* target = object.get(); target && target->activeSelf() != shown) {
        target->SetActive(shown);
    }
}

} // namespace

ScorePanel* ScorePanel::self() { return InstanceSlot<ScorePanel>::get(); }

int& ScorePanel::yConstraint() { return ScreenState::current().yConstraint; }

void ScorePanel::start() {
    slot.claim(*this);
    GameObject& root = gameObject();
    buttonPadlock = refOrEmpty(root.find("Image/ButtonPadlock"));
    Widgets::wireButton(buttonPadlock, [this] { padlockPressed(); });
    MultiplierTimerQuad = refOrEmpty(root.find("Image/MultiplierTimerQuad"));
    MultiplierTimerOcta = refOrEmpty(root.find("Image/MultiplierTimerOcta"));
    // Read before any badge is moved. updateMultiplierCountDowns overwrites these positions, so
    // the authored heights could not be recovered from the objects later.
    timerPos = {anchoredY(MultiplierTimerQuad), anchoredY(MultiplierTimerOcta)};
    showIf(MultiplierTimerQuad, false);
    showIf(MultiplierTimerOcta, false);
    image = refOrEmpty(root.find("Image"));
    imageSpeedMultiplierBar = image ? refOrEmpty(image->find("ImageSpeedMultiplierBar")) : ObjectRef<GameObject>{};
    // The fixed base for update, which subtracts yConstraint from it each frame; subtracting from
    // the current position instead would make the bar creep downwards.
    yPosOriginal = anchoredY(image);
    textBank = refOrEmpty(root.find("Image/TextMeshBank"));
    textCash = refOrEmpty(root.find("Image/Button/TextCash"));
    warningImage = refOrEmpty(root.find("Image/Warning"));
    Widgets::wireButton(warningImage, [this] { warningPressed(); });
    Widgets::wireButton(root, "Image/Button", [this] { cashPressed(); });
    buttonObjAchievementOff = refOrEmpty(root.find("Image/ButtonAchievementOff"));
    buttonObjAchievementOn = refOrEmpty(root.find("Image/ButtonAchievementOn"));
    Widgets::wireButton(buttonObjAchievementOff, [this] { achievementsPressed(); });
    Widgets::wireButton(buttonObjAchievementOn, [this] { achievementsPressed(); });
    // Runs once at start: 0 when the no-ads purchase is present, otherwise 55 units. A later
    // change needs another write to yConstraint().
    yConstraint() = Brain::world().noAdsPurchased() ? 0 : bannerRoom;
}

float ScorePanel::getHeight() const {
    const auto* rect = image ? image->getComponent<RectTransform>() : nullptr;
    const Canvas* canvas = Canvas::rootCanvasOf(gameObject());
    if (!rect || !canvas) {
        return 0.0f;
    }
    // The anchored y is negative below the top, so subtracting it adds the gap above the bar. A
    // bar 100 high at y -55 with a canvas scale of 2 gives (100 + 55) * 2 = 310 pixels.
    return (rect->sizeDelta().y - rect->anchoredPosition().y) * canvas->scaleFactor();
}

void ScorePanel::update() {
    updateTexts();
    if (warningImage) {
        const GameScene* game = GameScene::self();
        showIf(warningImage, game && (game->productionIsStopped() || game->hammersAreStopped()));
    }
    if (auto* rect = image ? image->getComponent<RectTransform>() : nullptr) {
        rect->setAnchoredPosition({0.0f, yPosOriginal - static_cast<float>(yConstraint())});
    }
    const GameScene* game = GameScene::self();
    const float speed = game ? game->speedOfWorld() : 1.0f;
    // Moves a tenth of the remaining way per frame, whatever the frame's length. The target is
    // speed less 1, so normal speed empties the bar; at speed 2 the gauge goes 0, 0.1, 0.19, 0.271
    // and so on towards 1.
    speedMultiplierCurrent += (speed - 1.0f - speedMultiplierCurrent) * speedEasing;
    if (GameObject* bar = imageSpeedMultiplierBar.get()) {
        const Vector3 scale = bar->transform().localScale();
        bar->transform().setLocalScale({speedMultiplierCurrent, scale.y, scale.z});
    }
    // One missing consent is enough: with analytics granted and ads not, the padlock still shows.
    const bool consentMissing = !(Brain::analyticConsent() && Brain::adConsent());
    showIf(buttonPadlock, consentMissing);
    if (auto* button = buttonPadlock ? buttonPadlock->getComponent<Button>() : nullptr) {
        button->setInteractable(consentMissing);
    }
}

void ScorePanel::updateTexts() {
    const Components::world& world = Brain::world();
    if (const NumberNotation::Choice notation = NumberNotation::stored(); notation != notationShown) {
        notationShown = notation;
        // Forgetting both amounts makes the comparisons below see a change, so the labels are
        // rewritten in the new notation even when the money stands still.
        bankValueLast = -1.0;
        cashValueLast = -1.0;
    }
    if (const double bank = world.getBankValue(); bank != bankValueLast) {
        bankValueLast = bank;
        Widgets::setLabel(textBank, world.getBankDisplay());
        explainLetterSuffixes(bank);
    }
    if (const double cash = world.getCashValue(); cash != cashValueLast) {
        cashValueLast = cash;
        Widgets::setLabel(textCash, world.getCashDisplay());
    }
}

void ScorePanel::explainLetterSuffixes(double bank) {
    KeyValueStore& preferences = Platform::preferences();
    // Reached only after the bank value or the notation changed. notationShown is already current
    // here because updateTexts stores it first.
    if (notationShown != NumberNotation::Suffixes || !NumberNotation::showsLetterSuffix(bank) ||
        preferences.getInt(PreferenceKeys::letterSuffixesExplained, 0) != 0) {
        return;
    }
    // The preference is written only once a toast was there to take the line; without one, the
    // next change of the bank tries again.
    if (Toast* toast = Panel::self() ? Panel::self()->toast() : nullptr) {
        toast->show(NumberNotation::letterSuffixLegend());
        preferences.setInt(PreferenceKeys::letterSuffixesExplained, 1);
    }
}

// Recomputes both badges from the luckyball flags, so it can be called repeatedly. With both up,
// x8 takes timerPos[0] and x4 takes timerPos[1]; with x4 alone, it takes timerPos[0]. The x4 badge
// is also moved to the x8 badge's x, or to 0 when that badge has no rectangle.
void ScorePanel::updateMultiplierCountDowns() {
    const bool showOcta = Brain::luckyball().showOcta();
    const bool showQuad = Brain::luckyball().showQuad();
    GameObject* octa = MultiplierTimerOcta.get();
    GameObject* quad = MultiplierTimerQuad.get();
    const auto* octaRect = octa ? octa->getComponent<RectTransform>() : nullptr;
    const float x = octaRect ? octaRect->anchoredPosition().x : 0.0f;
    if (showOcta) {
        if (octa) {
            showAt(*octa, x, timerPos[0]);
        }
        if (quad && showQuad) {
            showAt(*quad, x, timerPos[1]);
        } else {
            showIf(MultiplierTimerQuad, false);
        }
        return;
    }
    if (quad && showQuad) {
        showAt(*quad, x, timerPos[0]);
    } else {
        showIf(MultiplierTimerQuad, false);
    }
    showIf(MultiplierTimerOcta, false);
}

void ScorePanel::showAchievementButton(bool collectable) {
    showIf(buttonObjAchievementOn, collectable);
    showIf(buttonObjAchievementOff, !collectable);
}

void ScorePanel::cashPressed() {
    Panel* panel = Panel::self();
    if (!panel || panel->isShowingOverlay()) {
        return;
    }
    panel->showOverlay(Panel::Overlay::Collect);
    // Both flags are references into shared state, so setting them here requests a full redraw
    // from the two tabs without needing the tab objects.
    PanelBalls::forceRefresh() = true;
    PanelUpgrades::forceRefresh() = true;
}

void ScorePanel::achievementsPressed() {
    if (Panel* panel = Panel::self(); panel && !panel->isShowingOverlay()) {
        panel->showOverlay(Panel::Overlay::Achievements);
    }
}

void ScorePanel::padlockPressed() {
    if (Panel* panel = Panel::self(); panel && !panel->isShowingOverlay()) {
        panel->showOverlay(Panel::Overlay::GDPRWarning);
    }
}

void ScorePanel::warningPressed() {
    const Panel* panel = Panel::self();
    GameScene* game = GameScene::self();
    JamNotice* notice = JamNotice::self();
    // Opens no overlay itself, but keeps to the same rule as the other presses, and needs the game
    // as well because the jam to explain is read from its flow.
    if (panel && !panel->isShowingOverlay() && game && notice) {
        notice->explain(game->flow().jam());
    }
}
