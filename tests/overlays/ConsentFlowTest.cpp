/*
 * Walks a headless game through the privacy consent screens and checks three things against each
 * other: the choice stored in Brain, the consent the advertising network was told, and whether
 * adverts were requested. A fake network records its calls and lets a test decide when start-up
 * finishes and whether consent rules apply. The first suite replays a table of step sequences,
 * each beginning with the network's answer, because the start-up flow waits for it. The second
 * covers screens opened by name and the policy links. In both, frames must run between presses so
 * that the next screen is showing before it is used.
 */
#include "model/Brain.h"
#include "model/PreferenceKeys.h"
#include "platform/LoggingWebBrowser.h"
#include "platform/Platform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "services/Deployment.h"
#include "support/FakeAdvertising.h"
#include "support/HeadlessGame.h"
#include "ui/Panel.h"
#include "ui/PanelSettings.h"

#include <algorithm>

namespace {

using Overlay = Panel::Overlay;

// One walk through the consent screens: what was stored before the run, the network's
// verdict, the steps (an entry, a button or toggle of the screen showing, or the stored
// choices changed behind the screens' back) and what must hold at the end.
struct Sequence {
    // Also becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    // Stored before the run: -1 absent, else the key's value.
    int hasChosen;
    // Written to the store independently of hasChosen, so a stored refusal can exist without a
    // recorded choice, as in one undetermined row.
    int adConsent;
    ConsentApplicability verdict;
    std::vector<std::string> steps;
    // The value num stands for no overlay showing.
    Overlay showingAtEnd;
    bool analyticsStored;
    // What Brain answers at the end, not proof of a written key: an absent key also reads as true.
    bool advertisingStored;
    // The last consent the network was told, "consent:1" or "consent:0".
    const char* networkTold;
    // Means that a rewarded advert was requested at least once. Adverts may start without consent;
    // the network is then told "consent:0".
    bool advertsStarted;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Sequence. Without it, a failure would print the struct as raw bytes.
void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

// Each test gets its own game, fake network and browser, and one row of the table.
class ConsentFlowTest : public HeadlessGame, public ::testing::WithParamInterface<Sequence> {
protected:
    void configure(GameSession::Services& services) override {
        services.advertising = advertising;
        services.browser = browser;
    }

    // The choices must be in the store before the game starts, since that is when an earlier run's
    // answer is read. Values of -1 write nothing, which keeps an absent key distinct from a stored
    // 0.
    void beforeStart() override {
        if (GetParam().hasChosen >= 0) {
            Platform::preferences().setInt(PreferenceKeys::hasShownConsent, GetParam().hasChosen);
        }
        if (GetParam().adConsent >= 0) {
            Platform::preferences().setInt(PreferenceKeys::adConsent, GetParam().adConsent);
        }
    }

    Overlay shown() const { return Panel::self()->shownOverlay(); }

    // Carries out one step and then lets frames pass. A failed assertion leaves only this method,
    // so the caller has to check for it. Names that are not special steps are looked up as
    // controls on the overlay showing.
    void step(const std::string& what) {
        SCOPED_TRACE(what);
        if (what == "start") {
            // Until this event the network has given no verdict.
            advertising->events().sdkInitialised(GetParam().verdict);
        } else if (what == "settings") {
            ASSERT_TRUE(press("Panel/ButtonSettings"));
            frames(2);
            // The cell is looked up after the settings tab has had two frames to appear.
            GameObject* cell = PanelSettings::self()->cellOf(PanelSettings::Privacy);
            ASSERT_NE(cell, nullptr);
            // The privacy cell lies beyond the right edge of a phone; without gliding, a swipe back
            // to the strip's start and one of 300 pixels bring it just into view.
            auto& strip = *Panel::self()->gameObject().find("Scroll View Settings")->getComponent<ScrollView>();
            // With inertia the strip would keep moving after the finger lifts, and its resting
            // place would depend on the frames run.
            strip.setInertia(false);
            // The drag of 2000 pixels to the right goes well past the start, so the following 300
            // to the left are counted from a known position, also on a second visit.
            strip.beginDrag({100.0f, 150.0f});
            strip.drag({2100.0f, 150.0f});
            strip.endDrag();
            strip.beginDrag({400.0f, 150.0f});
            strip.drag({100.0f, 150.0f});
            strip.endDrag();
            frames(30);
            ASSERT_TRUE(press(*cell->find("Button")));
        } else if (what == "padlock") {
            ASSERT_TRUE(press("TopBar/Image/ButtonPadlock"));
        } else if (what == "both stored on") {
            // Changes the store while the switches still hold their earlier positions. The next
            // visit has to read the store again, or leaving by the back button could keep the old
            // refusal.
            Brain::setAnalyticConsent(true);
            Brain::setAdConsent(true);
        } else {
            // The lookup starts at the overlay showing now, so the same name can mean different
            // buttons: "ButtonSettings" twice in a row presses the one on the first notice and
            // then the one on the second.
            GameObject* root = Panel::self()->overlayObject(shown());
            GameObject* control = root ? root->find(what) : nullptr;
            ASSERT_NE(control, nullptr);
            ASSERT_TRUE(press(*control));
        }
        // Gives the press time to change the overlay, because the next step asks which one is
        // showing.
        frames(3);
    }

    // Whether the network heard a consent before the first advert was asked for.
    bool toldBeforeFirstAdvert() const {
        // A search that finds nothing yields the end of the list. No consent call therefore makes
        // the answer false, and a consent without any advert makes it true, so the test asks only
        // when adverts have started.
        const auto& calls = advertising->calls;
        const auto firstAdvert = std::find(calls.begin(), calls.end(), "loadRewarded");
        const auto firstConsent = std::find_if(calls.begin(), calls.end(),
                                               [](const std::string& call) { return call.rfind("consent:", 0) == 0; });
        return firstConsent < firstAdvert;
    }

    std::string lastConsentTold() const {
        const auto& calls = advertising->calls;
        // Searches from the back, since the network may be told more than once in a walk and only
        // its latest knowledge counts.
        const auto last = std::find_if(calls.rbegin(), calls.rend(),
                                       [](const std::string& call) { return call.rfind("consent:", 0) == 0; });
        return last == calls.rend() ? "none" : *last;
    }

    std::shared_ptr<FakeAdvertising> advertising = std::make_shared<FakeAdvertising>();
    std::shared_ptr<LoggingWebBrowser> browser = std::make_shared<LoggingWebBrowser>();
};

TEST_P(ConsentFlowTest, EachWalkStoresTheChoiceAndTellsTheNetworkTheStoredOne) {
    const Sequence& sequence = GetParam();
    for (const std::string& what : sequence.steps) {
        step(what);
        // Later steps would press controls on the wrong screen and bury the first failure under
        // others.
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_EQ(shown(), sequence.showingAtEnd);
    EXPECT_EQ(Brain::analyticConsent(), sequence.analyticsStored);
    EXPECT_EQ(Brain::adConsent(), sequence.advertisingStored);
    EXPECT_EQ(lastConsentTold(), sequence.networkTold);
    EXPECT_EQ(advertising->count("loadRewarded") > 0, sequence.advertsStarted);
    // Consent has to reach the network before the first request, or that advert would be loaded
    // without regard to the choice.
    if (sequence.advertsStarted) {
        EXPECT_TRUE(toldBeforeFirstAdvert());
    }
}

const auto applies = ConsentApplicability::Applies;
// Paths below the selection overlay's root. The first switch sets analytics and the second
// adverts, as the stored results in the table show.
const std::string toggleAnalytics = "TextStuff1/Toggle";
const std::string toggleAdverts = "TextStuff2/Toggle";

// Someone who has not chosen yet finds both switches off, so the undetermined padlock row needs
// both toggles to end with two yeses. After an earlier choice the switches follow the store, so
// "padlock_fix_and_accept_both" flips only the advert switch. Accepting with a switch off leads to
// a warning first, and "ButtonUnderstand" there keeps the refusal and still starts adverts. Going
// back from the start-up selection stores the switches but starts none. When the rules do not
// apply, a stored refusal ends as a yes.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ConsentFlowTest,
    ::testing::Values(
        Sequence{"startup_accepts_everything", -1, -1, applies, {"start", "ButtonAwesome"}, Overlay::num, true, true,
                 "consent:1", true},
        Sequence{"startup_second_notice_accepts", -1, -1, applies, {"start", "ButtonSettings", "ButtonAwesome"},
                 Overlay::num, true, true, "consent:1", true},
        // Before the player has chosen the network hears no consent, though the absent keys read as allowed.
        Sequence{"startup_notice_waiting_tells_no_consent", -1, -1, applies, {"start"}, Overlay::GDPR, true, true,
                 "consent:0", false},
        Sequence{"startup_selection_starts_with_both_switches_off", -1, -1, applies,
                 {"start", "ButtonSettings", "ButtonSettings", "ButtonAccept"}, Overlay::GDPRValue, false, false,
                 "consent:0", false},
        Sequence{"startup_declines_adverts_and_understands", -1, -1, applies,
                 {"start", "ButtonSettings", "ButtonSettings", toggleAnalytics, "ButtonAccept", "ButtonUnderstand"},
                 Overlay::num, true, false, "consent:0", true},
        Sequence{"startup_declines_then_fixes_and_accepts", -1, -1, applies,
                 {"start", "ButtonSettings", "ButtonSettings", toggleAnalytics, "ButtonAccept", "ButtonFix",
                  toggleAdverts, "ButtonAccept"},
                 Overlay::num, true, true, "consent:1", true},
        Sequence{"startup_back_from_the_selection_returns_to_the_second_notice", -1, -1, applies,
                 {"start", "ButtonSettings", "ButtonSettings", toggleAnalytics, "ButtonBack"}, Overlay::GDPR2, true,
                 false, "consent:0", false},
        Sequence{"settings_back_with_both_on_tells_the_stored_yes", 1, 1, applies, {"start", "settings", "ButtonBack"},
                 Overlay::num, true, true, "consent:1", true},
        Sequence{"settings_toggles_follow_the_stored_choice_each_time", 1, 1, applies,
                 {"start", "settings", toggleAdverts, "ButtonAccept", "ButtonUnderstand", "both stored on", "settings",
                  "ButtonBack"},
                 Overlay::num, true, true, "consent:1", true},
        Sequence{"padlock_shows_the_stored_no_and_back_leads_to_the_warning", 1, 0, applies,
                 {"start", "padlock", "ButtonFix", "ButtonBack"}, Overlay::GDPRWarning, true, false, "consent:0", true},
        Sequence{"padlock_fix_and_accept_both", 1, 0, applies, {"start", "padlock", "ButtonFix", toggleAdverts, "ButtonAccept"},
                 Overlay::num, true, true, "consent:1", true},
        Sequence{"a_stored_no_is_told_at_start", 1, 0, ConsentApplicability::DoesNotApply, {"start"}, Overlay::num, true,
                 true, "consent:1", true},
        Sequence{"a_stored_choice_is_told_at_start_when_rules_apply", 1, 0, applies, {"start"}, Overlay::num, true, false,
                 "consent:0", true},
        Sequence{"undetermined_run_starts_adverts_when_the_flow_completes", -1, 0, ConsentApplicability::Undetermined,
                 {"start", "padlock", "ButtonFix", toggleAnalytics, toggleAdverts, "ButtonAccept"}, Overlay::num, true,
                 true, "consent:1", true},
        Sequence{"undetermined_run_without_the_flow_starts_no_adverts", -1, -1, ConsentApplicability::Undetermined,
                 {"start"}, Overlay::num, true, true, "consent:0", false}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

// The start-up screens with a network that says consent rules apply.
class ConsentScreensTest : public HeadlessGame {
protected:
    // Hands the game the fakes that the test keeps, so calls made by the game can be read here.
    void configure(GameSession::Services& services) override {
        services.advertising = advertising;
        services.browser = browser;
    }

    std::shared_ptr<FakeAdvertising> advertising = std::make_shared<FakeAdvertising>();
    std::shared_ptr<LoggingWebBrowser> browser = std::make_shared<LoggingWebBrowser>();
};

// Opening a screen by name takes the place of the waiting notice but must not count as an answer:
// no choice is recorded and the network is never told yes. A tab name such as "upgrades" closes
// the overlay and switches the tab, while an overlay name leaves the Balls tab active.
TEST_F(ConsentScreensTest, AScreenAskedForByNameShowsInsteadOfTheStartupNoticeWhichStaysUnanswered) {
    const struct {
        const char* screen;
        Overlay overlay;
        Panel::PanelType tab;
    } cases[] = {
        {"upgrades", Overlay::num, Panel::PanelType::Upgrades},
        {"prestige", Overlay::Prestige, Panel::PanelType::Balls},
        {"consent-selection", Overlay::GDPRSelection, Panel::PanelType::Balls},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // Each case needs a fresh start with the notice waiting, as the previous one replaced it.
        restart();
        advertising->events().sdkInitialised(ConsentApplicability::Applies);
        frames(3);
        ASSERT_EQ(Panel::self()->shownOverlay(), Overlay::GDPR);
        ASSERT_TRUE(Panel::self()->showScreen(c.screen));
        frames(2);
        EXPECT_EQ(Panel::self()->shownOverlay(), c.overlay);
        EXPECT_EQ(Panel::self()->activeTab(), c.tab);
        EXPECT_FALSE(Brain::hasChosenConsent());
        // The list is not cleared between cases, so a yes told in an earlier case would show up
        // here too.
        EXPECT_EQ(std::count(advertising->calls.begin(), advertising->calls.end(), "consent:1"), 0);
    }
}

TEST_F(ConsentScreensTest, APolicyLinkOpensItsPlainAddressAndTheSelectionStays) {
    advertising->events().sdkInitialised(ConsentApplicability::Applies);
    frames(3);
    GameObject* notice = Panel::self()->overlayObject(Overlay::GDPR);
    // The selection is reached through both notices, as a player would, with frames between the
    // presses so that each screen is up.
    ASSERT_TRUE(press(*notice->find("ButtonSettings")));
    frames(2);
    ASSERT_TRUE(press(*Panel::self()->overlayObject(Overlay::GDPR2)->find("ButtonSettings")));
    frames(2);
    ASSERT_EQ(Panel::self()->shownOverlay(), Overlay::GDPRSelection);
    GameObject* selection = Panel::self()->overlayObject(Overlay::GDPRSelection);
    for (int link = 1; link <= 5; ++link) {
        ASSERT_TRUE(press(*selection->find("ButtonLink" + std::to_string(link))));
    }
    // Compares the full list in order, so each button must open its own link exactly once, with
    // nothing added to the address.
    EXPECT_EQ(browser->opened(), std::vector<std::string>(Deployment::policyLinks().begin(), Deployment::policyLinks().end()));
    EXPECT_EQ(Panel::self()->shownOverlay(), Overlay::GDPRSelection);
}

} // namespace
