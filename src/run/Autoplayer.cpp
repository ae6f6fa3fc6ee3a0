/*
 * Plays through the screens with two endless tasks: one answers consent screens, the other
 * alternates a spell of short looks for lucky balls and stop warnings with one shopping turn. A
 * turn gathers what is due, then repeatedly asks nextOffer() for a target and lets stepTowards()
 * do a single action towards it, waiting the frames that reports. A press takes effect only in a
 * later frame, so state is read again after the waits. Longer visits to an overlay run as a side
 * task that play() waits for, which keeps the two from pressing at once.
 */
#include "run/Autoplayer.h"

#include "model/Brain.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"
#include "run/ShopView.h"
#include "scene/Ball.h"
#include "scene/GameScene.h"
#include "scene/SceneUi.h"
#include "services/AdManager.h"
#include "ui/PanelBalls.h"
#include "ui/PanelBoosts.h"
#include "ui/PanelSettings.h"
#include "ui/TabGrid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int dragMoveFrames = 10;
// Long enough for the strip's gliding speed to die away before the release.
constexpr int dragHoldFrames = 48;

// Indexed by the tab's enum value in stepTowards(), so the order has to follow Panel::PanelType.
constexpr std::array<const char*, Panel::tabCount> tabButtons{"ButtonBalls", "ButtonUpgrades", "ButtonBoosts",
                                                              "ButtonSettings"};

// Relies on the panel's first children being the tab strips in PanelType order; a position past
// the last child gives null.
GameObject* tabStrip(const Panel& panel, Panel::PanelType tab) {
    const auto position = static_cast<std::size_t>(tab);
    return position < panel.gameObject().childCount() ? &panel.gameObject().child(position) : nullptr;
}

// Walks from strip to content, grid, cell and button. A link that is missing on the way gives
// null, which stepTowards() turns into Stuck.
GameObject* cellButton(const Panel& panel, Panel::PanelType tab, int cell) {
    GameObject* strip = tabStrip(panel, tab);
    GameObject* content = strip ? strip->find("Content") : nullptr;
    const auto* grid = content ? content->getComponent<TabGrid>() : nullptr;
    GameObject* shown = grid ? grid->cell(cell) : nullptr;
    return shown ? shown->find("Button") : nullptr;
}

constexpr const char* stopWarningPath = "TopBar/Image/Warning";
constexpr const char* stopNotePath = "TopBar/Image/JamNotice/Box";

Vector2 centreOf(const GameObject& object) {
    const auto* rect = object.getComponent<RectTransform>();
    const Rect area = rect ? rect->screenRect() : Rect{};
    return (area.min + area.max) * 0.5f;
}

} // namespace

// The first listed name is one that named() knows, so strategy is set from the start; nextOffer()
// and spending() use it without a null check.
Autoplayer::Autoplayer(Scene& scene, ScriptedInput& pointer)
    : finger(scene, pointer), pointer(pointer),
      strategy(AutoplayStrategy::named(AutoplayStrategy::names().front())) {}

// Consent screens get a task of their own because they count as overlays: while one shows,
// stepTowards() reports Stuck, so play() could not get past it alone.
void Autoplayer::start() {
    scene().tasks().start(play(), scene().time(), refTo(gameObject()));
    scene().tasks().start(answerConsentScreens(), scene().time(), refTo(gameObject()));
}

std::optional<Autoplayer::Offer> Autoplayer::nextOffer() {
    // A prestige, once affordable, comes before any purchase that would spend its price; gold
    // goes on boosts while it pays for the best of them; then the bank goes as the strategy spends it.
    if (Brain::prestige().canPrestige()) {
        // The last Balls cell is the one pressed for a prestige. The cost of 0 has no effect here,
        // since stepTowards() reads only the tab and the cell.
        return Offer{0.0, Panel::PanelType::Balls, PanelBalls::numBallsButtons - 1};
    }
    if (std::optional<Offer> boost = bestGoldBoost()) {
        return boost;
    }
    // The shop is looked at afresh for each offer, so the strategy sees the bank as the last press
    // left it.
    return strategy->nextPurchase(ShopView::look());
}

// Ranks the cells by hours of income per gold. At equal prices, a multiple of 4 counts 3 * 24 = 72
// hours and ties with the 72-hour warp; the comparison is strict, so the earlier cell wins. Cells
// listed with 0 hours cannot beat the starting value of 0 and are not chosen.
std::optional<Autoplayer::Offer> Autoplayer::bestGoldBoost() {
    // Hours of income each gold cell gives: the time warps their length, the multiples a day
    // for every step of the multiple above one.
    static constexpr std::array<double, PanelBoosts::numButtons> hours{
        0, 24, 72, 168, 0, 3 * multipleHorizonHours, 7 * multipleHorizonHours, 15 * multipleHorizonHours};
    // Hours of no income are worth nothing, so the gold is kept until something is earned.
    if (Brain::world().incomePerSecond() <= 0.0) {
        return std::nullopt;
    }
    std::optional<Offer> best;
    double bestValue = 0.0;
    for (int i = 0; i < PanelBoosts::numButtons; ++i) {
        const int cost = PanelBoosts::getCostValue(i);
        // Leaving out costs of zero or less also keeps the division below valid.
        if (PanelBoosts::isAdvertCell(i) || !PanelBoosts::canBuy(i) || cost <= 0) {
            continue;
        }
        const double value = hours[static_cast<std::size_t>(i)] / cost;
        if (value > bestValue) {
            bestValue = value;
            best = Offer{static_cast<double>(cost), Panel::PanelType::Boosts, i};
        }
    }
    return best;
}

// Makes the same search as tapOverlayButton() but presses nothing. gather() and
// answerLuckyOverlay() ask it first, so an advert start is counted only for a button that is
// interactable and within reach.
bool Autoplayer::canPress(Panel::Overlay overlay, const char* child) const {
    const Panel* panel = Panel::self();
    GameObject* root = panel && panel->shownOverlay() == overlay ? panel->overlayObject(overlay) : nullptr;
    GameObject* button = root ? root->find(child) : nullptr;
    const auto* control = button ? button->getComponent<Selectable>() : nullptr;
    return control && control->interactable() && finger.reach(*button);
}

// Falls back to the plain button when the doubled one cannot be pressed. Without the Collect
// overlay showing, both attempts fail and the result is false. The counter records the press, not
// whether the advert was watched to its end.
bool Autoplayer::gather() {
    if (watchesAdverts && canPress(Panel::Overlay::Collect, "ButtonGather2x") &&
        tapOverlayButton(Panel::Overlay::Collect, "ButtonGather2x")) {
        ++doubledGathersStarted;
        return true;
    }
    return tapOverlayButton(Panel::Overlay::Collect, "ButtonGather");
}

// A ball lies in the world rather than in the interface, so its position is projected to a pixel
// and the press is pushed straight to the pointer. True means that the tap was sent, not that it
// hit.
bool Autoplayer::tapLuckyBall() {
    const Panel* panel = Panel::self();
    const GameScene* game = GameScene::self();
    const Ball* ball = game ? game->findLuckyBall() : nullptr;
    const Camera* camera = scene().mainCamera();
    if (!panel || panel->isShowingOverlay() || !ball || !camera) {
        return false;
    }
    const Vector3 at = ball->position();
    const Vector2 pixel = camera->worldToScreen({at.x, at.y}, scene().screenSize());
    const Vector2 screen = scene().screenSize();
    const SceneUi& ui = SceneUi::current();
    // Pixel y grows upwards: with a screen 1920 high and a top bar of 200, a ball above 1720 is
    // left alone, as is one below the panel's upper edge, where the tap would land on the
    // interface.
    if (pixel.x < 0.0f || pixel.x > screen.x || pixel.y < ui.getPanelYPos() ||
        pixel.y > screen.y - ui.topBarHeight()) {
        return false;
    }
    pointer.push({PointerEvent::Kind::Down, pixel});
    pointer.push({PointerEvent::Kind::Up, pixel});
    return true;
}

// Has to be called repeatedly, since the wait is timed from the first call that sees the overlay.
// Seen at 100 s with no advert to press, it is left open until 110 s and then closed; without
// adverts it is closed at the first look.
bool Autoplayer::answerLuckyOverlay() {
    const Panel* panel = Panel::self();
    const double now = scene().time().time();
    if (!panel || panel->shownOverlay() != Panel::Overlay::Lucky) {
        // Resetting here gives the next lucky overlay its full wait.
        luckyShownSince = -1.0;
        return false;
    }
    if (luckyShownSince < 0.0) {
        luckyShownSince = now;
    }
    if (watchesAdverts && canPress(Panel::Overlay::Lucky, "ButtonWatch") &&
        tapOverlayButton(Panel::Overlay::Lucky, "ButtonWatch")) {
        ++luckyAdvertsStarted;
        return true;
    }
    if (watchesAdverts && now - luckyShownSince < secondsToWaitForLuckyAdvert) {
        return false;
    }
    return tapOverlayButton(Panel::Overlay::Lucky, "ButtonClose");
}

bool Autoplayer::tapPath(const char* path) {
    GameObject* object = scene().find(path);
    return object && finger.tap(*object);
}

// Presses only if the given overlay is the one showing, so callers can try a button without
// checking first and take false as "not there".
bool Autoplayer::tapOverlayButton(Panel::Overlay overlay, const char* child) {
    const Panel* panel = Panel::self();
    GameObject* root = panel && panel->shownOverlay() == overlay ? panel->overlayObject(overlay) : nullptr;
    GameObject* button = root ? root->find(child) : nullptr;
    return button && finger.tap(*button);
}

// Does at most one action per call, in a fixed order: tab, buy amount, cell, drag. Each action
// changes what the next one depends on, so the caller waits framesToWait frames and calls again
// until it gets Pressed or Stuck.
Autoplayer::Step Autoplayer::stepTowards(const Offer& offer, int& framesToWait) {
    framesToWait = 1;
    const Panel* panel = Panel::self();
    if (!panel || panel->isShowingOverlay()) {
        return Step::Stuck;
    }
    if (panel->activeTab() != offer.tab) {
        GameObject* button = panel->gameObject().find(tabButtons[static_cast<std::size_t>(offer.tab)]);
        // A strip shown for the first time builds its cells, which are placed a frame later.
        framesToWait = 2;
        return button && finger.tap(*button) ? Step::Waiting : Step::Stuck;
    }
    const bool buysLevels = offer.tab == Panel::PanelType::Balls || offer.tab == Panel::PanelType::Upgrades;
    if (buysLevels && BuyAmount::chosen() != buyAmount) {
        // The choice objects are named by the enum's number, so renumbering BuyAmount::Choice
        // breaks this path.
        const std::string path = "BuyAmount/Choices/Choice" + std::to_string(static_cast<int>(buyAmount));
        GameObject* choice = panel->gameObject().find(path.c_str());
        return choice && finger.tap(*choice) ? Step::Waiting : Step::Stuck;
    }
    GameObject* button = cellButton(*panel, offer.tab, offer.cell);
    if (!button) {
        return Step::Stuck;
    }
    if (finger.tap(*button)) {
        return Step::Pressed;
    }
    // Out of view: drag the strip so that the cell comes to the middle of the screen.
    const GameObject* strip = tabStrip(*panel, offer.tab);
    const auto* view = strip ? strip->getComponent<RectTransform>() : nullptr;
    if (!view) {
        return Step::Stuck;
    }
    const Rect area = view->screenRect();
    const Vector2 cell = centreOf(*button->parent());
    // Limits a drag to 0.8 of the strip's width so that both ends stay inside it. On a strip from
    // 0 to 1000 with the cell at 1700, the shift of -1200 is cut to -800 and the finger goes from
    // 900 to 100; further calls cover the rest.
    const float reachable = area.width() * 0.8f;
    const float shift = std::clamp((area.min.x + area.max.x) * 0.5f - cell.x, -reachable, reachable);
    // The cell is already in the middle and still could not be tapped, so another drag would not
    // help.
    if (std::abs(shift) < 1.0f) {
        return Step::Stuck;
    }
    // Starting half the shift to the other side of the centre spreads the drag evenly about the
    // middle of the strip.
    const Vector2 from{(area.min.x + area.max.x) * 0.5f - shift * 0.5f, cell.y};
    framesToWait = finger.drag(from, from + Vector2{shift, 0.0f}, dragMoveFrames, dragHoldFrames);
    return Step::Waiting;
}

WaitUntil Autoplayer::advertGone() {
    return WaitUntil{[] { return !AdManager::fullScreenAdvertUp(); }};
}

TimedTask Autoplayer::play() {
    for (;;) {
        // Each turn is timed from the end of the one before, so a long turn delays the next
        // instead of letting turns pile up.
        const double turnAt = scene().time().time() + secondsBetweenTurns;
        while (scene().time().time() + 1e-9 < turnAt) {
            // The last look is cut to the turn's own time, and the tolerance of 1e-9 absorbs
            // rounding in the summed times, which could otherwise cost an extra frame. An advert
            // skips the look but not the clock, which is why the turn checks for one again.
            const double lookAt = std::min(turnAt, scene().time().time() + secondsBetweenLooks);
            co_await WaitUntil{[this, lookAt] { return scene().time().time() + 1e-9 >= lookAt; }};
            if (AdManager::fullScreenAdvertUp()) {
                continue;
            }
            if (tapLuckyBall()) {
                ++luckyBallsTapped;
                // The tap lands in the next frame and the overlay opens in the one after.
                co_await NextFrame{};
                co_await NextFrame{};
                co_await NextFrame{};
            }
            if (answerLuckyOverlay()) {
                co_await NextFrame{};
            }
            if (tapStopWarning()) {
                // The note shows in the next frame; its tap opens the Upgrades tab in the one after.
                co_await NextFrame{};
                co_await NextFrame{};
                // The note gets one try per stop: the warning already counts as answered, so
                // tapStopWarning() will not lead back here until it has gone away.
                if (tapPath(stopNotePath)) {
                    ++stopNotesTapped;
                    co_await NextFrame{};
                    co_await NextFrame{};
                }
            }
        }
        const Panel* panel = Panel::self();
        if (!panel) {
            continue;
        }
        if (AdManager::fullScreenAdvertUp()) {
            co_await advertGone();
        }
        if (openAchievements()) {
            co_await NextFrame{};
            co_await NextFrame{};
            co_await runAside(gatherAchievements());
        }
        if (scene().time().time() >= statisticsDueAt) {
            // Set before the visit and counted from now, so a failed or late look waits the full
            // interval instead of being retried every turn.
            statisticsDueAt = scene().time().time() + statisticsEverySeconds;
            co_await runAside(lookAtStatistics());
        }
        // With an overlay already open the cash is not pressed, but gather() below still runs, in
        // case that overlay is Collect.
        if (!panel->isShowingOverlay() && tapPath("TopBar/Image/Button")) {
            // The overlay opens in the next frame and is placed at the end of it.
            co_await NextFrame{};
            co_await NextFrame{};
        }
        if (gather()) {
            co_await NextFrame{};
        }
        co_await WaitSeconds{secondsToCredit};
        // Tab changes and drags use up presses too. The offer is worked out anew each time, so the
        // target can change on the way to a cell.
        for (int press = 0; press < pressesPerTurn; ++press) {
            if (AdManager::fullScreenAdvertUp()) {
                co_await advertGone();
            }
            const std::optional<Offer> offer = nextOffer();
            if (!offer) {
                break;
            }
            int frames = 1;
            // Taken before the press, because a purchase is recognised only by the gold or the
            // bank having gone down afterwards.
            const double gold = Brain::world().gold();
            const double bank = Brain::world().bank();
            const Step step = stepTowards(*offer, frames);
            if (step == Step::Stuck) {
                break;
            }
            for (int i = 0; i < frames; ++i) {
                co_await NextFrame{};
            }
            if (step != Step::Pressed) {
                continue;
            }
            if (offer->tab == Panel::PanelType::Boosts) {
                // Each boost bought is announced by a notice, which opens in the next frame.
                co_await NextFrame{};
                if (Brain::world().gold() < gold) {
                    ++boostsBought;
                    goldSpent += static_cast<std::int64_t>(gold - Brain::world().gold());
                }
                // The notice has to be closed before the next press, since stepTowards() is stuck
                // under an overlay; if it cannot be closed, the turn ends.
                if (!tapOverlayButton(Panel::Overlay::BoostsCollect, "ButtonOkay")) {
                    break;
                }
                co_await NextFrame{};
                continue;
            }
            // An overlay that has just opened needs one more frame to be placed before its button
            // can be tapped.
            if (Panel::self() && Panel::self()->shownOverlay() == Panel::Overlay::Prestige) {
                co_await NextFrame{};
            }
            if (tapOverlayButton(Panel::Overlay::Prestige, "ButtonConfirm")) {
                co_await NextFrame{};
                ++prestiges;
            } else if (Brain::world().bank() < bank) {
                ++purchases;
            } else {
                // The press neither spent anything nor led to a prestige. The same offer would
                // probably come up again, so the turn stops rather than using up its remaining
                // presses.
                break;
            }
        }
    }
}

namespace {

constexpr std::array<Panel::Overlay, 5> consentScreens{
    Panel::Overlay::GDPR, Panel::Overlay::GDPR2, Panel::Overlay::GDPRSelection, Panel::Overlay::GDPRValue,
    Panel::Overlay::GDPRWarning};

// Uses Panel::Overlay::num to mean that no consent screen shows, which covers a missing panel and
// other overlays.
Panel::Overlay shownConsentScreen() {
    const Panel* panel = Panel::self();
    const Panel::Overlay shown = panel ? panel->shownOverlay() : Panel::Overlay::num;
    return std::find(consentScreens.begin(), consentScreens.end(), shown) == consentScreens.end()
               ? Panel::Overlay::num
               : shown;
}

// Frames a screen change takes to show and be placed.
constexpr int framesToSettle = 3;
// The longest a doubled gathering's advert is waited for.
constexpr double secondsForAdvert = 60.0;

} // namespace

TimedTask Autoplayer::answerConsentScreens() {
    for (;;) {
        co_await WaitUntil{[] { return shownConsentScreen() != Panel::Overlay::num; }};
        for (int i = 0; i < framesToSettle; ++i) {
            co_await NextFrame{};
        }
        // Read again because the screen may have changed while it settled. After a successful
        // press the loop starts over, so a screen that needs several presses gets one per pass.
        const Panel::Overlay shown = shownConsentScreen();
        if (shown != Panel::Overlay::num && !answerConsentScreen(shown)) {
            // Nothing to press: look again a little later rather than every frame.
            co_await WaitSeconds{1.0};
        }
    }
}

bool Autoplayer::answerConsentScreen(Panel::Overlay shown) {
    switch (shown) {
    case Panel::Overlay::GDPR:
    case Panel::Overlay::GDPR2:
        return tapOverlayButton(shown, declinesConsent ? "ButtonSettings" : "ButtonAwesome");
    case Panel::Overlay::GDPRSelection: {
        const GameObject* root = Panel::self()->overlayObject(shown);
        for (const char* path : {"TextStuff1/Toggle", "TextStuff2/Toggle"}) {
            const GameObject* object = root ? root->find(path) : nullptr;
            const auto* toggle = object ? object->getComponent<Toggle>() : nullptr;
            // A toggle that is on stands for consent, so it is in the wrong state when isOn()
            // equals declinesConsent. When declining with both on, the first call flips the first
            // toggle, the second call the other, and the third presses the accept button.
            if (toggle && toggle->isOn() == declinesConsent) {
                return tapOverlayButton(shown, path);
            }
        }
        return tapOverlayButton(shown, "ButtonAccept");
    }
    case Panel::Overlay::GDPRValue:
        return tapOverlayButton(shown, declinesConsent ? "ButtonUnderstand" : "ButtonFix");
    case Panel::Overlay::GDPRWarning:
        return tapOverlayButton(shown, declinesConsent ? "ButtonClose" : "ButtonFix");
    default:
        return false;
    }
}

// The tap comes last in the chain, so nothing is pressed unless the other conditions hold. True
// means pressed; the overlay opens later.
bool Autoplayer::openAchievements() {
    const Panel* panel = Panel::self();
    return panel && !panel->isShowingOverlay() && Brain::achievement().isAvailable() &&
           tapPath("TopBar/Image/ButtonAchievementOn");
}

// Relies on the list's children being in the order of the achievement numbers.
bool Autoplayer::gatherNextAchievement() {
    const Panel* panel = Panel::self();
    GameObject* root = panel ? panel->overlayObject(Panel::Overlay::Achievements) : nullptr;
    GameObject* list = root ? root->find("List") : nullptr;
    if (!list || panel->shownOverlay() != Panel::Overlay::Achievements) {
        return false;
    }
    for (int i = 0; i < Brain::achievement().getAchievementCount(); ++i) {
        if (!Brain::achievement().canCollect(i) || static_cast<std::size_t>(i) >= list->childCount()) {
            continue;
        }
        const bool doubled = watchesAdverts && AdManager::IsRewardedVideoReady();
        GameObject* button =
            list->child(static_cast<std::size_t>(i)).find(doubled ? "ButtonGather2x" : "ButtonGather");
        // Only the first achievement that can be collected is tried. If its button cannot be
        // tapped the result is false, which ends the gathering.
        return button && finger.tap(*button);
    }
    return false;
}

TimedTask Autoplayer::gatherAchievements() {
    // The cap stops the loop if taps keep succeeding without collecting anything: 20 achievements
    // allow at most 160 presses.
    for (int i = 0; i < Brain::achievement().getAchievementCount() * 8 && gatherNextAchievement(); ++i) {
        co_await NextFrame{};
        ++achievementsGathered;
        if (Brain::isAchievementRW()) {
            // Closing the overlay now would give up the advert's second payment.
            const double giveUpAt = scene().time().time() + secondsForAdvert;
            const auto late = [this, giveUpAt] { return scene().time().time() >= giveUpAt; };
            // The advert goes up, then down again, paid or closed early.
            co_await WaitUntil{
                [late] { return Brain::world().stopUpdateAds || !Brain::isAchievementRW() || late(); }};
            co_await WaitUntil{[late] { return !Brain::world().stopUpdateAds || late(); }};
            co_await NextFrame{};
        }
    }
    if (AdManager::fullScreenAdvertUp()) {
        co_await advertGone();
    }
    if (tapOverlayButton(Panel::Overlay::Achievements, "ButtonClose")) {
        co_await NextFrame{};
    }
    // play() waits on this flag, so each way out of a side task has to clear it; an early
    // co_return would leave play() waiting for good.
    asideRunning = false;
}

// The flag is raised before the task starts, so it ends up right even if the task finishes at
// once. There is a single flag, so only one side task may run at a time.
WaitUntil Autoplayer::runAside(TimedTask task) {
    asideRunning = true;
    scene().tasks().start(std::move(task), scene().time(), refTo(gameObject()));
    return WaitUntil{[this] { return !asideRunning; }};
}

TimedTask Autoplayer::lookAtStatistics() {
    for (int press = 0; press < pressesPerTurn; ++press) {
        const PanelSettings* settings = PanelSettings::self();
        const Offer cell{0.0, Panel::PanelType::Settings,
                         settings ? settings->cellIndexOf(PanelSettings::Statistics) : -1};
        int frames = 1;
        // Reuses the shopping steps to reach the Settings cell. After Stuck the Statistics overlay
        // is not showing, so the tap on its close button fails and no look is counted.
        const Step step = stepTowards(cell, frames);
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame{};
        }
        if (step != Step::Waiting) {
            break;
        }
    }
    // The overlay opens in the frame after the press and is placed at the end of it.
    co_await NextFrame{};
    if (tapOverlayButton(Panel::Overlay::Statistics, "ButtonClose")) {
        ++statisticsLooks;
        co_await NextFrame{};
    }
    asideRunning = false;
}

// The flag is cleared as soon as the warning is gone, even under an overlay, so the next stop
// counts as new. A tap that fails leaves it unset, and the next look tries again.
bool Autoplayer::tapStopWarning() {
    const Panel* panel = Panel::self();
    const GameObject* warning = scene().find(stopWarningPath);
    if (!warning || !warning->activeInHierarchy()) {
        stopAnswered = false;
        return false;
    }
    if (stopAnswered || !panel || panel->isShowingOverlay() || !tapPath(stopWarningPath)) {
        return false;
    }
    stopAnswered = true;
    return true;
}
