/*
 * Visits each social page twice and checks the gold, the analytics events and the opened address
 * after every visit. The reward and the event come with the first visit only, while the browser
 * opens the page each time.
 */
#include "platform/LoggingWebBrowser.h"
#include "platform/Platform.h"
#include "services/Deployment.h"
#include "services/SocialPages.h"
#include "support/ModelTest.h"

namespace {

class SocialPagesTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Platform::setBrowser(browser);
    }
    std::shared_ptr<LoggingWebBrowser> browser = std::make_shared<LoggingWebBrowser>();
};

} // namespace

TEST_F(SocialPagesTest, TheFirstVisitToEachPagePaysAndReportsOnceAndEveryVisitOpensIt) {
    using Page = SocialPages::Page;
    struct Case {
        Page page;
        double goldAfter;
        std::vector<std::string> events;
        const std::string& address;
    };
    // The expected values are running totals, since neither the gold nor the recorded events are
    // cleared between visits: 25 after Facebook, still 25 after its repeat, then 50 with Twitter.
    const Case visits[] = {
        {Page::Facebook, 25.0, {"liked_facebook"}, Deployment::facebookPage()},
        {Page::Facebook, 25.0, {"liked_facebook"}, Deployment::facebookPage()},
        {Page::Twitter, 50.0, {"liked_facebook", "followed_twitter"}, Deployment::twitterPage()},
        {Page::Twitter, 50.0, {"liked_facebook", "followed_twitter"}, Deployment::twitterPage()},
    };
    // Starts from zero so that the totals in the table are the rewards alone.
    Brain::world().setGold(0.0);
    for (std::size_t i = 0; i < std::size(visits); ++i) {
        SCOPED_TRACE(i);
        const Case& c = visits[i];
        EXPECT_TRUE(SocialPages::visit(c.page));
        EXPECT_TRUE(SocialPages::hasVisited(c.page));
        // Lets the delayed ticks run before the gold is read.
        runTicks(1.0);
        EXPECT_DOUBLE_EQ(Brain::world().gold(), c.goldAfter);
        EXPECT_EQ(analytics->names(), c.events);
        EXPECT_EQ(browser->opened().back(), c.address);
    }
    // Four openings against two rewards show that a repeated visit still reaches the browser.
    EXPECT_EQ(browser->opened().size(), 4u);
    EXPECT_TRUE(analytics->events.front().parameters.empty());
}
