#include "services/SocialPages.h"

#include "model/Brain.h"
#include "persistence/PreferenceKeys.h"
#include "platform/Platform.h"
#include "scene/GameScene.h"
#include "services/AnalyticsEvents.h"
#include "services/Deployment.h"

namespace {

const char* keyOf(SocialPages::Page page) {
    return page == SocialPages::Page::Facebook ? PreferenceKeys::facebook : PreferenceKeys::twitter;
}

} // namespace

bool SocialPages::hasVisited(Page page) { return Platform::preferences().getInt(keyOf(page), 0) != 0; }

bool SocialPages::visit(Page page) {
    if (!hasVisited(page)) {
        Brain::world().addToGold(firstVisitGold);
        Platform::preferences().setInt(keyOf(page), 1);
        // The gold goes to the save with its flag, so no end of the run can keep one without the other.
        if (GameScene* game = GameScene::self()) {
            game->saveData.Save();
        }
        if (page == Page::Facebook) {
            AnalyticsEvents::likedFacebook();
        } else {
            AnalyticsEvents::followedTwitter();
        }
    }
    return Platform::browser().open(page == Page::Facebook ? Deployment::facebookPage() : Deployment::twitterPage());
}
