/*
 * Offers either the waiting idle income or the collected cash, and passes the player's choice to
 * the game, which moves the money. Enabling the overlay holds the world and sets the doubled
 * button from the advert state; later advert events switch that button through didLoadAd() and
 * disable2X(). Both press handlers first check that the overlay is showing, then have the game
 * gather, and only then close it. Disabling releases the hold.
 */
#include "overlays/OverlayCollect.h"

#include "game/Game.h"
#include "model/AwayTime.h"
#include "model/Brain.h"
#include "model/Utilities.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "services/AdManager.h"
#include "ui/GlobalUIConstants.h"
#include "ui/Panel.h"
#include "ui/Widgets.h"

using Widgets::setLabel;

namespace {

bool crossPromotionShown() { return AdManager::adManagerCrossPromoInitialised() && !Brain::world().noAdsPurchased(); }

} // namespace

OverlayCollect* OverlayCollect::self() { return InstanceSlot<OverlayCollect>::get(); }

OverlayCollect::OverlayCollect() { slot.claim(*this); }

void OverlayCollect::awake() {
    GameObject& root = gameObject();
    ButtonGather2x = refOrEmpty(root.find("ButtonGather2x"));
    TextButtonGather2x = refOrEmpty(root.find("ButtonGather2x/TextButtonGather2x"));
    ImagePadlock = refOrEmpty(root.find("ButtonGather2x/ImagePadlock"));
    TextCash = refOrEmpty(root.find("TextCash"));
    TextTitle = refOrEmpty(root.find("TextTitle"));
    TextAway = refOrEmpty(root.find("TextAway"));
    Widgets::wireButton(root, "ButtonGather", [this] { gatherPressed(); });
    Widgets::wireButton(root, "ButtonGather2x", [this] { gather2xPressed(); });
    initialised = true;
}

void OverlayCollect::onEnable() {
    if (!initialised) {
        // Until awake() has filled the references, there are no labels or buttons to set, and the
        // world stays unheld.
        return;
    }
    if (Game* game = Game::of(scene())) {
        game->holdWorld(true);
    }
    Log::detail("StopUpdate: true overlayCollect.onEnable");
    if (AdManager::IsRewardedVideoReady()) {
        // The same call serves an advert that was ready before the overlay opened and one that
        // loads while it shows.
        didLoadAd();
    } else {
        disable2X();
    }
    if (crossPromotionShown()) {
        // In percent of the screen, the height is 100 - 55 = 45, the width 45 x 80 / 70, about
        // 51.4, and the left edge (100 - 51.4) / 2, about 24.3.
        AdManager::showCrossPromotion(crossPromotionLeft, crossPromotionTop, crossPromotionWidth, crossPromotionHeight);
    }
}

void OverlayCollect::onDisable() {
    if (Game* game = Game::of(scene())) {
        game->holdWorld(false);
    }
    Log::detail("StopUpdate: false overlayCollect.onDisable");
}

void OverlayCollect::update() {
    const Components::world& world = Brain::world();
    // Idle income takes precedence: while any waits, the collected cash isn't shown. The choice is
    // made anew on each update, so the texts follow the model if the idle income is gathered
    // meanwhile.
    if (world.canGetIdleIncomeToCollect()) {
        setLabel(TextCash, world.getIdleIncomeToCollectDisplay());
        setLabel(TextTitle, idleTitle);
        setLabel(TextAway, AwayTime::label(world.waitingIdleSecondsAway()));
    } else {
        setLabel(TextCash, world.getCashDisplay());
        setLabel(TextTitle, cashTitle);
        setLabel(TextAway, "");
    }
}

void OverlayCollect::didLoadAd() {
    // The label and padlock change together or not at all, while the button is enabled either way.
    // One consent alone still gives the 1.5x label and the padlock.
    if (TextButtonGather2x && ImagePadlock) {
        const bool fullConsent = Brain::adConsent() && Brain::analyticConsent();
        setLabel(TextButtonGather2x, fullConsent ? "Gather 2x" : "Gather 1.5x");
        ImagePadlock->SetActive(!fullConsent);
    }
    Widgets::setButtonState(ButtonGather2x, true, GlobalUIConstants::buttonColorActive);
}

void OverlayCollect::disable2X() {
    setLabel(TextButtonGather2x, "Loading...");
    Widgets::setButtonState(ButtonGather2x, false, GlobalUIConstants::buttonColorInactiveAlphad);
}

bool OverlayCollect::showing() {
    const Panel* panel = Panel::self();
    return panel && panel->shownOverlay() == Panel::Overlay::Collect;
}

void OverlayCollect::hideCrossPromotion() {
    if (crossPromotionShown()) {
        AdManager::hideCrossPromotion();
    }
}

void OverlayCollect::interstitialCheck() {
    // The first plain gather only sets the flag and leaves the stamp at 0, so it doesn't start the
    // waiting time. Doubled gathers don't come through here and don't count.
    if (!isSecondCollect) {
        isSecondCollect = true;
        return;
    }
    const std::int32_t now = Utilities::timeSince1970();
    // The sum is taken in 64 bits so that a large stamp can't overflow. With a stamp of 1000, a
    // gather at 1045 returns because 1045 >= 1045, and one at 1046 goes on.
    if (static_cast<std::int64_t>(lastCollectStamp) + interstitialSpacingSeconds >= now) {
        return;
    }
    // Stamped before the request and without asking for its outcome, so the waiting time starts
    // even if no interstitial appears.
    lastCollectStamp = now;
    AdManager::showInterstitial();
}

void OverlayCollect::gather2xPressed() {
    // A second press that arrives after the first closed the overlay starts nothing more.
    if (!showing()) {
        return;
    }
    // The advert offered has gone since the button was enabled: nothing moves and the
    // overlay stays open.
    if (!AdManager::IsRewardedVideoReady()) {
        AdManager::tellAdvertNotAvailable();
        disable2X();
        return;
    }
    hideCrossPromotion();
    // Only the log line is written here; the hold itself is released in onDisable().
    Log::detail("StopUpdate: false overlayCollect.gather2xPressed");
    Log::detail("attempting to show ad");
    if (Game* game = Game::of(scene())) {
        game->gatherDoubled();
    }
    // showing() returned true only because a panel exists, so no null test is made here.
    Panel::self()->closeOverlay();
}

void OverlayCollect::gatherPressed() {
    // A second press that arrives after the first closed the overlay pays nothing more.
    if (!showing()) {
        return;
    }
    Panel* panel = Panel::self();
    hideCrossPromotion();
    Log::detail("StopUpdate: false overlayCollect.gatherPressed");
    if (Game* game = Game::of(scene())) {
        game->gather();
    }
    // Comes after the gather, so the money is banked before an interstitial can take over the
    // screen.
    interstitialCheck();
    panel->closeOverlay();
    panel->refreshCurrentPanel();
}
