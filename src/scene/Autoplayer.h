#pragma once

#include "platform/loop/TimedTask.h"
#include "platform/scene/Component.h"
#include "platform/ui/Finger.h"
#include "ui/Panel.h"

#include <cstdint>
#include <optional>

class ScriptedInput;

// A scripted player that plays through the screens as a finger does. Every few seconds it
// presses the cash and the Collect overlay's gather button, then buys whatever the bank
// affords, cheapest first, by pressing the tab buttons and the cells (dragging the strip to
// bring a cell into view); a prestige, whenever one can be had, it confirms first.
class Autoplayer : public Component {
public:
    static constexpr double secondsBetweenTurns = 5.0;
    // The bank credits a gathering over a few ticks; shopping waits for them.
    static constexpr double secondsToCredit = 0.5;
    // Presses (tabs, drags and cells) one turn may take before it gives up.
    static constexpr int pressesPerTurn = 400;

    // pointer: a scripted source the frame loop reads.
    Autoplayer(Scene& scene, ScriptedInput& pointer) : finger(scene, pointer) {}

    std::int64_t purchases = 0;
    std::int64_t prestiges = 0;
    // Takes the doubled gatherings and rewards a ready rewarded advert offers.
    bool watchesAdverts = true;
    // Declines both consents on the consent screens instead of accepting them.
    bool declinesConsent = false;
    std::int64_t achievementsGathered = 0;

protected:
    void start() override;

private:
    // One thing the player could buy now: its price and the cell that buys it.
    struct Offer {
        double cost;
        Panel::PanelType tab;
        int cell;
    };
    // What one step of bringing an offer's cell under the finger did.
    enum class Step { Pressed, Waiting, Stuck };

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
    static std::optional<Offer> cheapestOffer();
    // Gets one step nearer to pressing the offer's cell: selects its tab, drags the strip or
    // presses the cell; framesToWait says how long the step takes.
    Step stepTowards(const Offer& offer, int& framesToWait);
    bool tapPath(const char* path);
    bool tapOverlayButton(Panel::Overlay overlay, const char* child);

    Finger finger;
    bool gatheringAchievements = false;
};
