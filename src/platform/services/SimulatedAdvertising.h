#pragma once

#include "platform/Scheduler.h"
#include "platform/SeededRandom.h"
#include "platform/loop/MainThreadQueue.h"
#include "platform/services/AdvertisingSdk.h"
#include "platform/services/AdvertisingSettings.h"

#include <map>
#include <memory>
#include <optional>

// A local advertising network: adverts load after a delay and may fail, full-screen adverts
// stay up for a while and may be clicked, closed early or watched to their reward. Timing is
// in game time through the scheduler; events are posted to the main-thread queue. The same
// seed gives the same outcomes.
class SimulatedAdvertising : public AdvertisingSdk {
public:
    struct ShowingAdvert {
        std::string unit;
        bool rewarded = false;
        bool rewardGranted = false;
        // Game times at which the advert went up and at which it has run its length.
        double startedAt = 0.0;
        double endsAt = 0.0;
    };
    // Game seconds a tap on the cross-promotion view keeps the player away from the game.
    static constexpr double crossPromotionVisitSeconds = 2.0;

    SimulatedAdvertising(AdvertisingSettings settings, Scheduler& timers, MainThreadQueue& mainThread,
                         std::uint64_t seed);
    // Timers and queued calls hold on to the service, so it stays where it was made.
    SimulatedAdvertising(const SimulatedAdvertising&) = delete;
    SimulatedAdvertising& operator=(const SimulatedAdvertising&) = delete;

    void setSdkKey(const std::string& key) override { sdkKey = key; }
    void initialise() override;
    void setHasUserConsent(bool consent) override { userConsent = consent; }
    void createBanner(const std::string& unit, BannerPosition position) override;
    void showBanner(const std::string& unit) override;
    void hideBanner(const std::string& unit) override;
    void loadInterstitial(const std::string& unit) override { load(unit, false); }
    bool isInterstitialReady(const std::string& unit) const override { return isReady(unit, false); }
    void showInterstitial(const std::string& unit) override { show(unit, false); }
    void loadRewarded(const std::string& unit) override { load(unit, true); }
    bool isRewardedReady(const std::string& unit) const override { return isReady(unit, true); }
    void showRewarded(const std::string& unit) override { show(unit, true); }
    void initialiseCrossPromotion() override { crossPromotionReady = true; }
    void showCrossPromotion(const ScreenPercentRect& area, float rotationDegrees) override;
    void hideCrossPromotion() override { crossPromotion.reset(); }

    // Told when the application loses focus to a full-screen advert (false) and gets it back
    // (true), as a device does around one.
    void setFocusListener(std::function<void(bool focused)> listener) { focusListener = std::move(listener); }

    // What a renderer draws and a player may act on.
    bool isInitialised() const { return initialised; }
    bool hasUserConsent() const { return userConsent; }
    bool isBannerVisible() const { return bannerVisible; }
    const std::optional<ShowingAdvert>& showing() const { return current; }
    const std::optional<ScreenPercentRect>& crossPromotionView() const { return crossPromotion; }
    // The viewer closes the advert on screen now; a rewarded one closed before its end pays nothing.
    void closeAdvert();
    // The viewer clicks the advert on screen.
    void clickAdvert();
    // How many events of each kind (such as "rewardedLoaded") have been delivered.
    const std::map<std::string, int>& deliveredEvents() const { return delivered; }
    // Game seconds until the advert on screen has run its length; 0 when none is up.
    double secondsLeft() const;
    // The player taps the cross-promotion view: the game loses focus while the promoted page
    // is visited, then gets it back.
    void tapCrossPromotion();

private:
    enum class State { Idle, Loading, Ready, Showing };
    struct Unit {
        State state = State::Idle;
    };

    void load(const std::string& unit, bool rewarded);
    bool isReady(const std::string& unit, bool rewarded) const;
    void show(const std::string& unit, bool rewarded);
    void finishShow(std::uint64_t show);
    // The advert has run its length: a rewarded one grants its reward.
    void grantReward(std::uint64_t show);
    void simulateViewer(std::uint64_t show, bool rewarded);
    void changeFocus(bool focused);
    void loadBanner();
    // Delivers an event of a kind on the main thread, counting it.
    void post(std::string kind, std::function<void(AdvertisingEvents&)> event);
    void after(double seconds, std::function<void()> call);
    bool roll(double chance);
    Unit& unitFor(const std::string& unit, bool rewarded);

    AdvertisingSettings settings;
    Scheduler& timers;
    MainThreadQueue& mainThread;
    SeededRandom random;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
    std::string sdkKey;
    bool initialising = false;
    bool initialised = false;
    bool userConsent = false;
    std::map<std::pair<std::string, bool>, Unit> units;
    std::optional<std::string> bannerUnit;
    bool bannerVisible = false;
    std::optional<ShowingAdvert> current;
    std::uint64_t showCount = 0;
    bool crossPromotionReady = false;
    std::optional<ScreenPercentRect> crossPromotion;
    std::function<void(bool)> focusListener;
    std::map<std::string, int> delivered;
};
