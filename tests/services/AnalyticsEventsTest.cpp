/*
 * Sends each analytics event through AnalyticsEvents and compares what reaches the sink with a
 * table of expected names and parameters. The static senders take no sink themselves, so they
 * reach the recording one through the services that the fixture's session was given.
 */
#include "model/AnalyticsEvents.h"

#include "session/GameSession.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class AnalyticsEventsTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingAnalytics> sink = std::make_shared<RecordingAnalytics>();
    // Declared after sink because members are initialised in order of declaration, and the session
    // must receive a sink that already exists.
    GameSession session{{.analytics = sink}};
};

TEST_F(AnalyticsEventsTest, EveryEventHasItsNameAndParameters) {
    using Parameters = std::map<std::string, std::string>;
    const Parameters unit{{"adUnitID", "unit-7"}};
    // A number may end up in the name or in a parameter: played(10) gives played_10_mins, while
    // ballUnlocked(0, 2) gives ball_0 and sends the 2 as the text of prestige.
    const struct {
        std::function<void()> send;
        const char* name;
        Parameters parameters;
    } cases[] = {
        {[] { AnalyticsEvents::interstitialCached("unit-7"); }, "interstitial_cached", unit},
        {[] { AnalyticsEvents::interstitialFailedToCache("unit-7"); }, "interstitial_failed_to_cache", unit},
        {[] { AnalyticsEvents::interstitialViewed("unit-7"); }, "interstitial_viewed", unit},
        {[] { AnalyticsEvents::interstitialClicked("unit-7"); }, "interstitial_clicked", unit},
        {[] { AnalyticsEvents::videoCached("unit-7"); }, "video_cached", unit},
        {[] { AnalyticsEvents::videoFailedToCache("unit-7"); }, "video_failed_to_cache", unit},
        {[] { AnalyticsEvents::videoViewed("unit-7"); }, "video_viewed", unit},
        {[] { AnalyticsEvents::videoClicked("unit-7"); }, "video_clicked", unit},
        {[] { AnalyticsEvents::played(10); }, "played_10_mins", {}},
        {[] { AnalyticsEvents::played(1); }, "played_1_mins", {}},
        {[] { AnalyticsEvents::ballUnlocked(0, 2); }, "ball_0", {{"prestige", "2"}}},
        {[] { AnalyticsEvents::ballUnlocked(11, 0); }, "ball_11", {{"prestige", "0"}}},
        {[] { AnalyticsEvents::likedFacebook(); }, "liked_facebook", {}},
        {[] { AnalyticsEvents::followedTwitter(); }, "followed_twitter", {}},
    };
    for (const auto& c : cases) {
        // The sink is shared by the cases, so without this the count below would grow by one with
        // each of them.
        sink->events.clear();
        c.send();
        // Asserts rather than expects, because the next lines index events[0], which does not
        // exist when nothing was sent.
        ASSERT_EQ(sink->events.size(), 1u) << c.name;
        EXPECT_EQ(sink->events[0].name, c.name);
        EXPECT_EQ(sink->events[0].parameters, c.parameters) << c.name;
    }
}

} // namespace
