#pragma once

#include "platform/InstanceSlot.h"
#include "platform/scene/Component.h"
#include "platform/services/ConsentApplicability.h"
#include "services/AdvertisedGame.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class SaveData;

// The bridge between the game and the advertising network: starts the advertising and
// analytics networks, creates the banner, keeps one interstitial and one rewarded advert
// loading or loaded (retrying failed loads), shows them on request, and hands the reward of
// a rewarded advert watched to its end to the game it serves. Every
// advert event is reported to analytics and written to the console. The game is saved
// before every full-screen advert. A rewarded advert that cannot be shown or is closed before
// its end says so in a toast; one that fails to show offers again the screen that asked for
// it where nothing was paid at the request (a doubled cash gather, a lucky ball).
class AdManager : public Component {
public:
    // The advert units, from the deployment's settings.
    struct AdUnitIds {
        static const std::string& banner();
        static const std::string& interstitial();
        static const std::string& reward();
    };
    static constexpr double retrySeconds = 5.0;
    // How far the top bar moves down for the banner, in canvas units.
    static constexpr float bannerYConstraint = 55.0f;
    // The scene object that takes the analytics network's own callbacks.
    static constexpr char analyticsReceiver[] = "GameScene";
    // What the player reads when a rewarded advert cannot be shown, and when one was closed
    // before it paid.
    static constexpr char advertNotAvailableText[] = "The advert is not available right now.";
    static constexpr char watchToTheEndText[] = "Watch the advert to the end to get the reward.";

    // The instance of the current session, or null before the scene has made it.
    static AdManager* self();
    // Consent rules apply to this player: the settings tab offers its privacy entry.
    static bool ShowConsentsButton();
    // startup has run: rewarded adverts may be asked about.
    static bool adManagerInitialised();
    static bool adManagerCrossPromoInitialised();
    // The banner is up, and the top bar sits bannerYConstraint lower for it.
    static bool bannerShowing();
    // A full-screen advert was asked for and has neither gone again nor failed to show: it
    // covers the screen, and a press lands on it rather than on the game.
    static bool fullScreenAdvertUp();

    // saveData is written before every full-screen advert; game decides what may be shown and
    // hears how each advert ended; pauses counts the times the game went into the background
    // (none when empty).
    AdManager(SaveData& saveData, AdvertisedGame& game, std::function<long long()> pauses = {});
    ~AdManager() override;

    bool AdSdkInitialised = false;
    bool AdSdkShouldShowConsents = false;
    bool shouldGetReward = false;

    // Starts both networks; the advertising network answers later with its verdict on consent.
    void startup();
    // Creates the banner (unless no-ads was bought) and starts loading the full-screen adverts.
    static void initBannerAd();
    // Starts the adverts unless they run already: a consent flow completed in a run whose
    // verdict left them unstarted.
    static void startAdvertsIfNotStarted();
    // Hands the advertising consent the player has given to the network: none until they have chosen.
    static void tellGivenConsent();
    static void addBannerAd();
    static void showInterstitial();
    static bool IsRewardedVideoReady();
    static void showVideo();
    // Tells the player that no rewarded advert can be shown now.
    static void tellAdvertNotAvailable();
    // The cross-promotion view goes up over the given part of the screen (percent of its
    // size); a return caused by a tap on it does not count as a return to the game, while a
    // return from leaving the game with it merely on screen does. Hiding it without such a
    // return forgets the tap again.
    static void showCrossPromotion(float left, float top, float width, float height);
    static void hideCrossPromotion();

    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void LoadInterstitial();
    void LoadRewardedAd();

    void onSdkInitialised(ConsentApplicability state);
    void OnInterstitialLoadedEvent(const std::string& unit);
    void OnInterstitialFailedEvent(const std::string& unit);
    void InterstitialFailedToDisplayEvent();
    void OnInterstitialDismissedEvent();
    void OnInterstitialDisplayedEvent(const std::string& unit);
    void OnInterstitialClickedEvent(const std::string& unit);
    void OnRewardedAdLoadedEvent(const std::string& unit);
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdFailedEvent(const std::string& unit);
    void RewardedAdFailedToDisplayEvent();
    void OnRewardedAdDisplayedEvent();
    void OnRewardedAdReceivedRewardEvent(const std::string& unit);
    void OnRewardedAdClickedEvent(const std::string& unit);
    void OnCrossPromotionClickedEvent();
    void rewardedVideoDidLoadAd();
    void rewardedVideoDidPresent();
    // The rewarded advert was watched to its end: the game pays what it was asked for.
    void rewardedVideoDidFinish();

private:
    // Runs call on this manager after seconds of game time, unless it is gone by then.
    void later(double seconds, void (AdManager::*call)());
    // A full-screen advert or the cross-promotion view goes up: the return it may cause is
    // not a return to the game.
    void expectReturn();
    // It has gone again; if the game never went into the background meanwhile, no such
    // return is coming.
    void forgetReturnUnlessPaused();
    // An advert that did not show causes no return to forget.
    void forgetAdvertReturn();

    InstanceSlot<AdManager> slot;
    SaveData& saveData;
    AdvertisedGame& game;
    std::function<long long()> pauses;
    std::shared_ptr<AdManager*> alive;
    // A rewarded advert was asked for and has neither shown and gone nor failed to show.
    bool rewardRequested = false;
    // Pauses the lifecycle had seen when the last advert went up; negative when none is up.
    long long pausesWhenShown = -1;
    // A full-screen advert of that kind was asked for and has neither gone nor failed to show.
    bool interstitialUp = false;
    bool rewardedUp = false;
};
