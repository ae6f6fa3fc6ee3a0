/*
 * Runs the adverts from SDK start to reward. startup registers a handler and starts the SDK; its
 * consent verdict decides whether the adverts start at once or wait for startAdvertsIfNotStarted.
 * From then on the SDK's events drive the work: a closed or failed advert leads to the next load,
 * and the outcome goes to the game. The static methods reach the current manager through self,
 * while flags that outlast a single call sit in AdvertisingState. Showing an advert also marks the
 * coming return to the game as caused by it, and that mark is taken back if the game was never
 * paused.
 */
#include "services/AdManager.h"

#include "model/AnalyticsEvents.h"
#include "persistence/SaveData.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/scene/GameObject.h"
#include "services/AdvertisingState.h"
#include "services/Deployment.h"
#include "services/ServicesUi.h"

#include <utility>

namespace {

const char* trueOrFalse(bool value) {
    return value ? "True" : "False";
}

AdvertisingState::Flags& flags() {
    return AdvertisingState::current().flags;
}

AdvertisingSdk& sdk() {
    return Platform::advertising();
}

void log(const std::string& line) {
    Log::write("AdManager: " + line);
}

} // namespace

const std::string& AdManager::AdUnitIds::banner() {
    return Deployment::bannerUnit();
}
const std::string& AdManager::AdUnitIds::interstitial() {
    return Deployment::interstitialUnit();
}
const std::string& AdManager::AdUnitIds::reward() {
    return Deployment::rewardUnit();
}

AdManager* AdManager::self() {
    return InstanceSlot<AdManager>::get();
}
bool AdManager::ShowConsentsButton() {
    return flags().ShowConsentsButton;
}
bool AdManager::adManagerInitialised() {
    return flags().adManagerInitialised;
}
bool AdManager::adManagerCrossPromoInitialised() {
    return flags().adManagerCrossPromoInitialised;
}
bool AdManager::bannerShowing() {
    return flags().bannerShowing;
}
bool AdManager::fullScreenAdvertUp() {
    return self() && (self()->interstitialUp || self()->rewardedUp);
}

// alive is the one lasting strong reference to its pointer, so it expires with the manager; later
// relies on that to tell whether the manager still exists.
AdManager::AdManager(SaveData& saveData, AdvertisedGame& game, std::function<long long()> pauses)
    : slot(*this), saveData(saveData), game(game), pauses(std::move(pauses)),
      alive(std::make_shared<AdManager*>(this)) {}

AdManager::~AdManager() {
    // When another manager is the current one, the handlers may already be its own, so they are
    // left in place.
    if (self() == this) {
        // The network's handlers reach this manager; none may outlive it.
        sdk().events() = AdvertisingEvents{};
    }
}

void AdManager::later(double seconds, void (AdManager::*call)()) {
    // The delayed call holds a weak reference, not this: a retry that falls due after the manager
    // is gone finds nothing to lock and does nothing.
    std::weak_ptr<AdManager*> manager = alive;
    Platform::delayedCalls().callAfter(seconds, [manager, call] {
        if (auto live = manager.lock()) {
            ((*live)->*call)();
        }
    });
}

void AdManager::startup() {
    log("starting the advertising SDK");
    // Set before initialise, so that the verdict finds its handler however soon it comes.
    sdk().events().sdkInitialised = [this](ConsentApplicability state) { onSdkInitialised(state); };
    sdk().setSdkKey(Deployment::advertisingKey());
    sdk().initialise();
    AnalyticsService& analytics = Platform::analytics();
    analytics.setDeveloperKey(Deployment::analyticsKey());
    analytics.setApplicationId(Deployment::applicationId());
    analytics.initialise(Deployment::analyticsKey(), analyticsReceiver);
    // Means that the start calls were made, not that the SDK has answered; AdSdkInitialised
    // records the answer.
    flags().adManagerInitialised = true;
}

void AdManager::onSdkInitialised(ConsentApplicability state) {
    AdSdkInitialised = true;
    log("SDK initialised, consent applicability: " + std::to_string(static_cast<int>(state)));
    if (state == ConsentApplicability::DoesNotApply) {
        // Comes before tellGivenConsent below, so that the network is told the consent as it
        // stands after this verdict.
        game.consentRulesDoNotApply();
    } else if (state == ConsentApplicability::Applies) {
        flags().ShowConsentsButton = true;
        if (!game.hasChosenConsent()) {
            AdSdkShouldShowConsents = true;
        }
    }
    // The network hears the player's consent at every start, before any advert is asked for.
    tellGivenConsent();
    // Registered before initBannerAd can create the banner, because the banner is put on screen
    // from this event.
    sdk().events().bannerLoaded = [](const std::string&) { addBannerAd(); };
    // Adverts start here if the player has already chosen. With rules that apply and no choice
    // yet, nothing is loaded, and startAdvertsIfNotStarted has to be called once the choice is
    // made.
    if (!AdSdkShouldShowConsents && game.hasChosenConsent()) {
        initBannerAd();
    }
    sdk().events().crossPromotionClicked = [this] { OnCrossPromotionClickedEvent(); };
    sdk().initialiseCrossPromotion();
    flags().adManagerCrossPromoInitialised = true;
}

void AdManager::initBannerAd() {
    AdManager* manager = self();
    if (!manager) {
        return;
    }
    // The network hears the player's choice before it fills its first advert.
    tellGivenConsent();
    // Set even when no banner is created, so startAdvertsIfNotStarted does not register the
    // handlers and load the adverts a second time.
    flags().advertsStarted = true;
    // The no-ads purchase leaves out the banner alone at this point. Rewarded adverts stay
    // available to such a player, and showInterstitial makes its own check.
    if (!manager->game.noAdsPurchased()) {
        sdk().createBanner(AdUnitIds::banner(), BannerPosition::TopCenter);
    }
    manager->InitializeInterstitialAds();
    manager->InitializeRewardedAds();
}

void AdManager::startAdvertsIfNotStarted() {
    // The SDK must have answered first. A call before that does nothing, and onSdkInitialised then
    // starts the adverts itself if the choice has been made.
    if (!flags().advertsStarted && self() && self()->AdSdkInitialised) {
        initBannerAd();
    }
}

void AdManager::tellGivenConsent() {
    if (AdManager* manager = self()) {
        sdk().setHasUserConsent(manager->game.adConsentGiven());
    }
}

void AdManager::addBannerAd() {
    AdManager* manager = self();
    // Asked again here because the purchase may have been made between creating the banner and its
    // loading.
    if (!manager || manager->game.noAdsPurchased()) {
        return;
    }
    sdk().showBanner(AdUnitIds::banner());
    flags().bannerShowing = true;
    ServicesUi::current().setTopBarYConstraint(bannerYConstraint);
}

// The handlers are in place before the first load, so its result cannot be missed. They hold a
// plain this, which is why the destructor clears them.
void AdManager::InitializeInterstitialAds() {
    AdvertisingEvents& events = sdk().events();
    events.interstitialLoaded = [this](const std::string& unit) { OnInterstitialLoadedEvent(unit); };
    events.interstitialLoadFailed = [this](const std::string& unit, int) { OnInterstitialFailedEvent(unit); };
    events.interstitialDisplayFailed = [this](const std::string&, int) {
        InterstitialFailedToDisplayEvent();
    };
    events.interstitialHidden = [this](const std::string&) { OnInterstitialDismissedEvent(); };
    events.interstitialDisplayed = [this](const std::string& unit) { OnInterstitialDisplayedEvent(unit); };
    events.interstitialClicked = [this](const std::string& unit) { OnInterstitialClickedEvent(unit); };
    LoadInterstitial();
}

// Works like the interstitial set-up, with one more event for the reward, which arrives separately
// from the closing of the advert.
void AdManager::InitializeRewardedAds() {
    AdvertisingEvents& events = sdk().events();
    events.rewardedLoaded = [this](const std::string& unit) { OnRewardedAdLoadedEvent(unit); };
    events.rewardedHidden = [this](const std::string&) { OnRewardedAdDismissedEvent(); };
    events.rewardedLoadFailed = [this](const std::string& unit, int) { OnRewardedAdFailedEvent(unit); };
    events.rewardedDisplayFailed = [this](const std::string&, int) { RewardedAdFailedToDisplayEvent(); };
    events.rewardedDisplayed = [this](const std::string&) { OnRewardedAdDisplayedEvent(); };
    events.rewardedReceivedReward = [this](const std::string& unit, const std::string&, int) {
        OnRewardedAdReceivedRewardEvent(unit);
    };
    events.rewardedClicked = [this](const std::string& unit) { OnRewardedAdClickedEvent(unit); };
    LoadRewardedAd();
}

void AdManager::LoadInterstitial() {
    log("LoadInterstitial");
    sdk().loadInterstitial(AdUnitIds::interstitial());
}

void AdManager::LoadRewardedAd() {
    log("LoadRewardedAd");
    sdk().loadRewarded(AdUnitIds::reward());
}

void AdManager::showInterstitial() {
    log("showInterstitial");
    AdManager* manager = self();
    if (!manager) {
        return;
    }
    // Saved before the checks, so a request saves the game even when no advert follows.
    manager->saveData.Save();
    if (manager->game.noAdsPurchased() || !sdk().isInterstitialReady(AdUnitIds::interstitial())) {
        return;
    }
    // The return mark and the up flag are set before the SDK is called, so a display failure
    // reported straight away finds them set and can clear them. Set afterwards, they would stay on
    // with no advert on screen.
    manager->expectReturn();
    manager->interstitialUp = true;
    sdk().showInterstitial(AdUnitIds::interstitial());
}

bool AdManager::IsRewardedVideoReady() {
    // The SDK is not asked before startup has run.
    return adManagerInitialised() && sdk().isRewardedReady(AdUnitIds::reward());
}

void AdManager::showVideo() {
    AdManager* manager = self();
    if (!manager) {
        return;
    }
    manager->saveData.Save();
    log("showVideo");
    if (!IsRewardedVideoReady()) {
        return;
    }
    log("showVideo Ready");
    manager->expectReturn();
    // Remembers that the player is waiting for a reward. The failure and dismissal handlers take
    // it back, and use it to decide whether the player is owed a message.
    manager->rewardRequested = true;
    manager->rewardedUp = true;
    sdk().showRewarded(AdUnitIds::reward());
}

void AdManager::tellAdvertNotAvailable() {
    log("no rewarded advert can be shown");
    ServicesUi::current().showToast(advertNotAvailableText);
}

void AdManager::showCrossPromotion(float left, float top, float width, float height) {
    if (!self() || !adManagerCrossPromoInitialised()) {
        return;
    }
    // Only a tap on the view takes the player away; leaving the game with it merely on
    // screen is a return like any other.
    sdk().showCrossPromotion({left, top, width, height}, 0.0f);
}

void AdManager::OnCrossPromotionClickedEvent() {
    log("OnCrossPromotionClickedEvent");
    // The mark is set at the tap and not when the view goes up, since the view can stay on screen
    // while the player leaves for other reasons.
    expectReturn();
}

void AdManager::hideCrossPromotion() {
    sdk().hideCrossPromotion();
    if (AdManager* manager = self()) {
        // Without a tap there is no recorded count, so this changes nothing.
        manager->forgetReturnUnlessPaused();
    }
}

void AdManager::expectReturn() {
    AdvertisingState::current().AppWasPausedByVideo = true;
    // The count at this moment is compared later to see whether the game was paused in between.
    // With no counter, -1 says that the question cannot be answered.
    pausesWhenShown = pauses ? pauses() : -1;
}

void AdManager::forgetReturnUnlessPaused() {
    // With a count of 3 at the start, 3 now means no pause, and the mark is removed; 4 means the
    // game did go to the background, and the mark stays for that return. Without a recorded count
    // the mark is left as it is.
    if (pauses && pausesWhenShown >= 0 && pauses() == pausesWhenShown) {
        // The game never went into the background while it was up, so no return is on its way.
        forgetAdvertReturn();
    }
    pausesWhenShown = -1;
}

void AdManager::forgetAdvertReturn() {
    // Dropping the count as well keeps a later forgetReturnUnlessPaused from comparing against an
    // advert that is over.
    pausesWhenShown = -1;
    bool& pausedByVideo = AdvertisingState::current().AppWasPausedByVideo;
    if (pausedByVideo) {
        log("no advert showed, so the next return to the game counts");
        pausedByVideo = false;
    }
}

void AdManager::OnInterstitialLoadedEvent(const std::string& unit) {
    log("OnInterstitialLoadedEvent");
    AnalyticsEvents::interstitialCached(unit);
}

void AdManager::OnInterstitialFailedEvent(const std::string& unit) {
    log("OnInterstitialFailedEvent");
    // A failed load waits retrySeconds before the next try, so a lost connection does not cause a
    // tight loop of requests. As a further failure comes back here, the retries go on until a load
    // succeeds.
    later(retrySeconds, &AdManager::LoadInterstitial);
    AnalyticsEvents::interstitialFailedToCache(unit);
}

void AdManager::InterstitialFailedToDisplayEvent() {
    log("InterstitialFailedToDisplayEvent");
    interstitialUp = false;
    // The advert never covered the game, so the mark goes without comparing pauses.
    forgetAdvertReturn();
    LoadInterstitial();
}

void AdManager::OnInterstitialDismissedEvent() {
    log("OnInterstitialDismissedEvent");
    // Cleared before the game is told, so fullScreenAdvertUp no longer reports this advert when
    // the game reacts.
    interstitialUp = false;
    forgetReturnUnlessPaused();
    LoadInterstitial();
    game.fullScreenAdvertShowing(false);
}

void AdManager::OnInterstitialDisplayedEvent(const std::string& unit) {
    log("OnInterstitialDisplayedEvent");
    AnalyticsEvents::interstitialViewed(unit);
    game.fullScreenAdvertShowing(true);
}

void AdManager::OnInterstitialClickedEvent(const std::string& unit) {
    log("OnInterstitialClickedEvent");
    AnalyticsEvents::interstitialClicked(unit);
}

void AdManager::OnRewardedAdLoadedEvent(const std::string& unit) {
    log("OnRewardedAdLoadedEvent");
    AnalyticsEvents::videoCached(unit);
    // Lets the screens that offer a rewarded advert know that one is now ready.
    rewardedVideoDidLoadAd();
}

void AdManager::OnRewardedAdFailedEvent(const std::string& unit) {
    log("OnRewardedAdFailedEvent");
    later(retrySeconds, &AdManager::LoadRewardedAd);
    AnalyticsEvents::videoFailedToCache(unit);
}

void AdManager::RewardedAdFailedToDisplayEvent() {
    log("RewardedAdFailedToDisplayEvent");
    log("RewardedAdFailedToDisplayEvent");
    // Read and cleared in one step, before the game is called below, so a new request made from
    // there is not wiped out afterwards.
    const bool requested = std::exchange(rewardRequested, false);
    rewardedUp = false;
    forgetAdvertReturn();
    LoadRewardedAd();
    // The toast and the game's callback belong to a request of the player; without one the failure
    // leads just to a new load.
    if (requested) {
        tellAdvertNotAvailable();
        game.rewardedAdvertNotShown();
    }
}

void AdManager::OnRewardedAdDisplayedEvent() {
    log("OnRewardedAdDisplayedEvent");
    rewardedVideoDidPresent();
    game.fullScreenAdvertShowing(true);
}

void AdManager::OnRewardedAdReceivedRewardEvent(const std::string& unit) {
    log("OnRewardedAdReceivedRewardEvent");
    AnalyticsEvents::videoViewed(unit);
    // Nothing is paid yet: the reward waits for the dismissal, when the advert no longer covers
    // the game. The event therefore has to come before the advert closes.
    shouldGetReward = true;
}

void AdManager::OnRewardedAdClickedEvent(const std::string& unit) {
    log("OnRewardedAdClickedEvent");
    AnalyticsEvents::videoClicked(unit);
}

void AdManager::OnRewardedAdDismissedEvent() {
    game.fullScreenAdvertShowing(false);
    log(std::string("OnRewardedAdDismissedEvent shouldGetReward:") + trueOrFalse(shouldGetReward));
    rewardedUp = false;
    forgetReturnUnlessPaused();
    LoadRewardedAd();
    // Taken back whatever the outcome. A reward event leads to payment, a request without one to
    // the toast that asks the player to watch to the end, and neither to no message.
    const bool requested = std::exchange(rewardRequested, false);
    if (shouldGetReward) {
        rewardedVideoDidFinish();
    } else if (requested) {
        ServicesUi::current().showToast(watchToTheEndText);
    }
    // Reset so that the next advert has to earn its own reward.
    shouldGetReward = false;
}

void AdManager::rewardedVideoDidLoadAd() {
    log("rewardedVideoDidLoadAd");
    ServicesUi::current().luckyDidLoadAd();
    ServicesUi::current().collectDidLoadAd();
}

void AdManager::rewardedVideoDidPresent() {
    ServicesUi::current().collectDidStartAd();
}

void AdManager::rewardedVideoDidFinish() {
    log("rewarded video ad did finish");
    game.rewardedAdvertWatched();
}
