#include "services/SocialPages.h"

#include "model/AnalyticsEvents.h"
#include "model/Brain.h"
#include "model/PreferenceKeys.h"
#include "persistence/SaveData.h"
#include "platform/Platform.h"
#include "services/Deployment.h"

namespace {

const char* keyOf(SocialPages::Page page) {
    return page == SocialPages::Page::Facebook ? PreferenceKeys::facebook : PreferenceKeys::twitter;
}

} // namespace

bool SocialPages::hasVisited(Page page) { return Platform::preferences().getInt(keyOf(page), 0) != 0; }

bool SocialPages::visit(Page page, SaveData* saveData) {
    if (!hasVisited(page)) {
        Brain::world().addToGold(firstVisitGold);
        Platform::preferences().setInt(keyOf(page), 1);
        // The gold goes to the save with its flag, so no end of the run can keep one without the other.
        if (saveData) {
            saveData->Save();
        }
        if (page == Page::Facebook) {
            AnalyticsEvents::likedFacebook();
        } else {
            AnalyticsEvents::followedTwitter();
        }
    }
    return Platform::browser().open(page == Page::Facebook ? Deployment::facebookPage() : Deployment::twitterPage());
}
