#pragma once

#include "model/BuyAmount.h"
#include "platform/loop/TimedTask.h"
#include "platform/scene/Component.h"
#include "platform/ui/Finger.h"
#include "run/AutoplayOffer.h"
#include "run/AutoplayStrategy.h"
#include "ui/Panel.h"

#include <cstdint>
#include <memory>
#include <optional>

class ScriptedInput;

// A scripted player that plays through the screens as a finger does. Every few seconds it
// presses the cash and the Collect overlay's gather button (the doubled one when it watches
// adverts and one is offered), spends its gold on the boost that gives the most hours of
// income per gold, then buys what its strategy picks from the shop, by pressing the tab
// buttons, the buy-amount toggle and the cells (dragging the strip to bring a cell into view); a prestige,
// whenever one can be had, it confirms first. Every statisticsEverySeconds it opens the Statistics from the
// Settings tab and closes them again. Between turns it taps the lucky balls it sees and
// watches their adverts, or closes their overlays when it does not watch adverts, and once in
// each stop of the factory it taps the stop warning and then its note, which opens the upgrade
// that helps. While a full-screen advert covers the screen it presses nothing.
class Autoplayer : public Component {
public:
    static constexpr double secondsBetweenTurns = 5.0;
    // The bank credits a gathering over a few ticks; shopping waits for them.
    static constexpr double secondsToCredit = 0.5;
    // Presses (tabs, drags and cells) one turn may take before it gives up.
    static constexpr int pressesPerTurn = 400;

    // pointer: a scripted source the frame loop reads.
    Autoplayer(Scene& scene, ScriptedInput& pointer);

    // How it spends the bank; payback unless set.
    void setStrategy(std::unique_ptr<AutoplayStrategy> chosen) { strategy = std::move(chosen); }
    const AutoplayStrategy& spending() const { return *strategy; }

    // Seconds between looks for a lucky ball while waiting for the next turn.
    static constexpr double secondsBetweenLooks = 0.25;
    // Hours of income a permanent multiple of m is reckoned to be worth, per unit of m - 1.
    static constexpr double multipleHorizonHours = 24.0;
    // How long a lucky overlay is left open for its advert to load before it is closed.
    static constexpr double secondsToWaitForLuckyAdvert = 10.0;
    // Game seconds between two looks at the Statistics, the first this long into the run.
    static constexpr double statisticsEverySeconds = 600.0;

    std::int64_t purchases = 0;
    std::int64_t prestiges = 0;
    std::int64_t boostsBought = 0;
    std::int64_t goldSpent = 0;
    std::int64_t luckyBallsTapped = 0;
    std::int64_t luckyAdvertsStarted = 0;
    std::int64_t doubledGathersStarted = 0;
    std::int64_t stopNotesTapped = 0;
    std::int64_t statisticsLooks = 0;
    // Takes the doubled gatherings and rewards a ready rewarded advert offers.
    bool watchesAdverts = true;
    // Declines both consents on the consent screens instead of accepting them.
    bool declinesConsent = false;
    // How many levels a press on a Balls or Upgrades cell buys; the toggle is set to it before a press.
    BuyAmount::Choice buyAmount = BuyAmount::Choice::One;
    std::int64_t achievementsGathered = 0;

protected:
    void start() override;

private:
    using Offer = AutoplayOffer;
    // What one step of bringing an offer's cell under the finger did.
    enum class Step { Pressed, Waiting, Stuck };

    // Resumes once no full-screen advert covers the screen; await it only while one does.
    static WaitUntil advertGone();
    TimedTask play();
    TimedTask answerConsentScreens();
    // Presses the next button of the consent screen showing on the way to the chosen answer.
    bool answerConsentScreen(Panel::Overlay shown);
    // Opens the Achievements overlay from the top bar when something can be gathered.
    bool openAchievements();
    // Presses the gather button (doubled when an advert is ready and watched) of the first
    // achievement that can be gathered; false when none can.
    bool gatherNextAchievement();
    // Takes the achievements the overlay offers and closes it, waiting out a doubled gathering's advert.
    TimedTask gatherAchievements();
    // Opens the Statistics from their Settings cell, then closes them with their own button.
    TimedTask lookAtStatistics();
    // Runs the task beside play(); await the result to resume once it has ended.
    WaitUntil runAside(TimedTask task);
    // Taps the stop warning when it shows for a stop not answered yet and nothing covers it.
    bool tapStopWarning();
    // What to press for next: a prestige, the best gold boost, or the strategy's purchase.
    std::optional<Offer> nextOffer();
    // Gets one step nearer to pressing the offer's cell: selects its tab, sets the buy-amount
    // toggle, drags the strip or presses the cell; framesToWait says how long the step takes.
    Step stepTowards(const Offer& offer, int& framesToWait);
    bool tapPath(const char* path);
    bool tapOverlayButton(Panel::Overlay overlay, const char* child);
    // The overlay's button, if it shows and can be pressed now.
    bool canPress(Panel::Overlay overlay, const char* child) const;
    // Gathers through the Collect overlay, doubled when an advert is offered and watched.
    bool gather();
    // The gold cell worth most hours of income per gold that the gold pays for; none without income.
    static std::optional<Offer> bestGoldBoost();
    // Taps a lucky ball in view above the panel and below the top bar; true when one was tapped.
    bool tapLuckyBall();
    // Takes the shown lucky overlay's prize by watching its advert, or closes it when adverts
    // are not watched or none has loaded for a while.
    bool answerLuckyOverlay();

    Finger finger;
    ScriptedInput& pointer;
    std::unique_ptr<AutoplayStrategy> strategy;
    // Game time since which the lucky overlay has shown; negative while it does not.
    double luckyShownSince = -1.0;
    bool asideRunning = false;
    // The stop warning was tapped since it last went away.
    bool stopAnswered = false;
    double statisticsDueAt = statisticsEverySeconds;
};
