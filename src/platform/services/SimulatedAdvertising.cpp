/*
 * Plays the part of an advertising network with timers and seeded chance. A full-screen unit goes
 * from Idle through Loading to Ready and Showing, then back to Idle, and at most one such advert
 * is up at a time, held in current. State changes at once in the call or timer, while the matching
 * event goes through the main-thread queue, so a listener hears of it afterwards. Focus changes
 * skip that queue and reach their listener directly.
 */
#include "platform/services/SimulatedAdvertising.h"

#include "platform/Log.h"
#include "platform/services/AdvertisingError.h"

#include <algorithm>

namespace {

const std::string rewardLabel = "reward";
constexpr int rewardAmount = 1;

} // namespace

SimulatedAdvertising::SimulatedAdvertising(AdvertisingSettings settings, Scheduler& timers, MainThreadQueue& mainThread,
                                           std::uint64_t seed)
    : settings(settings), timers(timers), mainThread(mainThread), random(seed) {}

// The weak pointer to lifetime expires with the service, so an event still queued then is dropped
// before this is touched. The count goes up on delivery, even when no handler is set for the
// event.
void SimulatedAdvertising::post(std::string kind, std::function<void(AdvertisingEvents&)> event) {
    std::weak_ptr<int> alive = lifetime;
    mainThread.post([this, alive, kind = std::move(kind), event = std::move(event)] {
        if (!alive.expired()) {
            ++delivered[kind];
            event(events_);
        }
    });
}

// Guards timers as post guards events: call usually captures this, so it runs only while lifetime
// still exists.
void SimulatedAdvertising::after(double seconds, std::function<void()> call) {
    std::weak_ptr<int> alive = lifetime;
    timers.callAfter(seconds, [alive, call = std::move(call)] {
        if (!alive.expired()) {
            call();
        }
    });
}

// Each call takes the next number of the seeded sequence, so adding, removing or reordering rolls
// changes the later outcomes for a given seed.
bool SimulatedAdvertising::roll(double chance) { return random.uniform01() < chance; }

// The key includes the kind, so one name used for an interstitial and a rewarded advert has two
// separate states. An unknown pair is added as Idle.
SimulatedAdvertising::Unit& SimulatedAdvertising::unitFor(const std::string& unit, bool rewarded) {
    return units[{unit, rewarded}];
}

void SimulatedAdvertising::initialise() {
    // The flag is never cleared, so a repeated call does nothing, even after initialisation has
    // finished.
    if (initialising) {
        return;
    }
    initialising = true;
    after(settings.initialiseSeconds, [this] {
        initialised = true;
        const ConsentApplicability verdict = settings.consentApplicability;
        post("sdkInitialised", [verdict](AdvertisingEvents& e) {
            if (e.sdkInitialised) {
                e.sdkInitialised(verdict);
            }
        });
    });
}

void SimulatedAdvertising::load(const std::string& unit, bool rewarded) {
    Unit& slot = unitFor(unit, rewarded);
    if (slot.state != State::Idle) {
        return; // one advert per unit is loading, waiting or showing
    }
    slot.state = State::Loading;
    after(settings.loadSeconds, [this, unit, rewarded] {
        const bool filled = roll(settings.fillRate);
        // Set before the event is posted, so isReady can already be true when the loaded handler
        // has yet to run. A failed load returns to Idle, from where load may be tried again.
        unitFor(unit, rewarded).state = filled ? State::Ready : State::Idle;
        post(std::string(rewarded ? "rewarded" : "interstitial") + (filled ? "Loaded" : "LoadFailed"),
             [unit, rewarded, filled](AdvertisingEvents& e) {
            const auto& loaded = rewarded ? e.rewardedLoaded : e.interstitialLoaded;
            const auto& failed = rewarded ? e.rewardedLoadFailed : e.interstitialLoadFailed;
            if (filled && loaded) {
                loaded(unit);
            } else if (!filled && failed) {
                failed(unit, AdvertisingError::noFill);
            }
        });
    });
}

// Uses find rather than unitFor, so asking about an unknown unit adds no entry.
bool SimulatedAdvertising::isReady(const std::string& unit, bool rewarded) const {
    auto found = units.find({unit, rewarded});
    return found != units.end() && found->second.state == State::Ready;
}

void SimulatedAdvertising::show(const std::string& unit, bool rewarded) {
    Unit& slot = unitFor(unit, rewarded);
    const auto failToDisplay = [this, unit, rewarded](int error) {
        post(rewarded ? "rewardedDisplayFailed" : "interstitialDisplayFailed", [unit, rewarded, error](AdvertisingEvents& e) {
            const auto& failed = rewarded ? e.rewardedDisplayFailed : e.interstitialDisplayFailed;
            if (failed) {
                failed(unit, error);
            }
        });
    };
    // When another advert is up, a Ready unit stays Ready and can be shown later without a new
    // load. This refusal comes before the roll, so it uses up no random number.
    if (slot.state != State::Ready || current) {
        failToDisplay(AdvertisingError::notReady); // nothing loaded, or another advert is up
        return;
    }
    if (roll(settings.displayFailureRate)) {
        slot.state = State::Idle; // the advert is spent and must be loaded again
        failToDisplay(AdvertisingError::displayFailed);
        return;
    }
    slot.state = State::Showing;
    current = ShowingAdvert{unit, rewarded, false, timers.now(), timers.now() + settings.advertSeconds};
    // Numbers this show so that its timers can tell it from a later one. If show 1 of 30 seconds
    // is closed after 5 and show 2 starts at 10, the timer due at 30 finds showCount at 2 and
    // leaves show 2 alone.
    const std::uint64_t show = ++showCount;
    changeFocus(false);
    post(rewarded ? "rewardedDisplayed" : "interstitialDisplayed", [unit, rewarded](AdvertisingEvents& e) {
        const auto& displayed = rewarded ? e.rewardedDisplayed : e.interstitialDisplayed;
        if (displayed) {
            displayed(unit);
        }
    });
    if (settings.simulatedViewer) {
        simulateViewer(show, rewarded);
        return;
    }
    // With a real player the timer grants the reward but does not close the advert; it stays up
    // until closeAdvert is called.
    after(settings.advertSeconds, [this, show] { grantReward(show); });
}

// Decides the whole visit up front. For an advert of 20 seconds a click comes at 5, an early exit
// at 10 and a full viewing ends at 20, so a click precedes either ending. An interstitial never
// leaves early and skips that roll.
void SimulatedAdvertising::simulateViewer(std::uint64_t show, bool rewarded) {
    const bool clicks = roll(settings.clickRate);
    const bool leavesEarly = rewarded && roll(settings.earlyCloseRate);
    if (clicks) {
        after(settings.advertSeconds * 0.25, [this, show] {
            if (current && showCount == show) {
                clickAdvert();
            }
        });
    }
    after(settings.advertSeconds * (leavesEarly ? 0.5 : 1.0), [this, show, leavesEarly] {
        if (!current || showCount != show) {
            return;
        }
        if (leavesEarly) {
            closeAdvert();
        } else {
            finishShow(show);
        }
    });
}

void SimulatedAdvertising::grantReward(std::uint64_t show) {
    // rewardGranted limits a show to one reward, and the show number turns away a timer left from
    // an earlier advert.
    if (current && current->rewarded && !current->rewardGranted && showCount == show) {
        current->rewardGranted = true;
        post("rewardedReceivedReward", [unit = current->unit](AdvertisingEvents& e) {
            if (e.rewardedReceivedReward) {
                e.rewardedReceivedReward(unit, rewardLabel, rewardAmount);
            }
        });
    }
}

void SimulatedAdvertising::finishShow(std::uint64_t show) {
    // Must come before closeAdvert, which clears the current advert that the grant depends on; the
    // reward event is thus queued ahead of the hidden one.
    grantReward(show);
    closeAdvert();
}

// Held at 0 once the length has passed, since an advert can stay up beyond endsAt waiting to be
// closed.
double SimulatedAdvertising::secondsLeft() const { return current ? std::max(0.0, current->endsAt - timers.now()) : 0.0; }

void SimulatedAdvertising::changeFocus(bool focused) {
    if (focusListener) {
        focusListener(focused);
    }
}

void SimulatedAdvertising::tapCrossPromotion() {
    if (!crossPromotion) {
        return;
    }
    post("crossPromotionClicked", [](AdvertisingEvents& e) {
        if (e.crossPromotionClicked) {
            e.crossPromotionClicked();
        }
    });
    changeFocus(false);
    // The view itself stays up after a tap; just the focus goes away and returns after the visit.
    after(crossPromotionVisitSeconds, [this] { changeFocus(true); });
}

void SimulatedAdvertising::closeAdvert() {
    if (!current) {
        return;
    }
    // Copied because the reset destroys the original, whose unit and kind are still needed for the
    // slot and the event.
    const ShowingAdvert closed = *current;
    current.reset();
    unitFor(closed.unit, closed.rewarded).state = State::Idle;
    post(closed.rewarded ? "rewardedHidden" : "interstitialHidden", [closed](AdvertisingEvents& e) {
        const auto& hidden = closed.rewarded ? e.rewardedHidden : e.interstitialHidden;
        if (hidden) {
            hidden(closed.unit);
        }
    });
    // Comes last, so a listener that reacts by showing another advert finds current empty and the
    // unit Idle.
    changeFocus(true);
}

void SimulatedAdvertising::clickAdvert() {
    if (!current) {
        return;
    }
    post(current->rewarded ? "rewardedClicked" : "interstitialClicked",
         [unit = current->unit, rewarded = current->rewarded](AdvertisingEvents& e) {
        const auto& clicked = rewarded ? e.rewardedClicked : e.interstitialClicked;
        if (clicked) {
            clicked(unit);
        }
    });
}

// The first unit is kept for good and later calls are ignored; the position is not used.
void SimulatedAdvertising::createBanner(const std::string& unit, BannerPosition) {
    if (bannerUnit) {
        return;
    }
    bannerUnit = unit;
    after(settings.loadSeconds, [this] { loadBanner(); });
}

void SimulatedAdvertising::loadBanner() {
    if (roll(settings.fillRate)) {
        // bannerUnit is set before the first timer and never cleared, so it holds a value here.
        post("bannerLoaded", [unit = *bannerUnit](AdvertisingEvents& e) {
            if (e.bannerLoaded) {
                e.bannerLoaded(unit);
            }
        });
    }
    // Rearmed whether or not the load was filled, so one unfilled load, which posts no event, does
    // not end the refreshing.
    after(settings.bannerRefreshSeconds, [this] { loadBanner(); });
}

// An empty bannerUnit equals no name, so a call before createBanner leaves the banner hidden.
void SimulatedAdvertising::showBanner(const std::string& unit) { bannerVisible = bannerUnit == unit; }

void SimulatedAdvertising::hideBanner(const std::string& unit) {
    if (bannerUnit == unit) {
        bannerVisible = false;
    }
}

// The rotation is ignored. A further call while the view is up replaces its area.
void SimulatedAdvertising::showCrossPromotion(const ScreenPercentRect& area, float) {
    if (!crossPromotionReady) {
        Log::write("Advertising: cross-promotion shown before it was initialised");
        return;
    }
    crossPromotion = area;
}
