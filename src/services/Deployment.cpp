/*
 * Hands out settings fixed at build time, each macro's text copied into a function-local static on
 * the first call to its accessor. Later calls return a reference to that same string, so callers
 * can hold it without copying until the program's statics are destroyed. First calls made at once
 * from several threads still build it only once.
 */
#include "services/Deployment.h"

const std::string& Deployment::advertisingKey() {
    static const std::string value = PELLETWORKS_AD_SDK_KEY;
    return value;
}

const std::string& Deployment::analyticsKey() {
    static const std::string value = PELLETWORKS_ANALYTICS_KEY;
    return value;
}

const std::string& Deployment::applicationId() {
    static const std::string value = PELLETWORKS_APPLICATION_ID;
    return value;
}

const std::string& Deployment::bannerUnit() {
    static const std::string value = PELLETWORKS_AD_UNIT_BANNER;
    return value;
}

const std::string& Deployment::interstitialUnit() {
    static const std::string value = PELLETWORKS_AD_UNIT_INTERSTITIAL;
    return value;
}

const std::string& Deployment::rewardUnit() {
    static const std::string value = PELLETWORKS_AD_UNIT_REWARD;
    return value;
}

const std::string& Deployment::leaderboardId() {
    static const std::string value = PELLETWORKS_LEADERBOARD_ID;
    return value;
}

const std::string& Deployment::facebookPage() {
    static const std::string value = PELLETWORKS_FACEBOOK_PAGE;
    return value;
}

const std::string& Deployment::twitterPage() {
    static const std::string value = PELLETWORKS_TWITTER_PAGE;
    return value;
}

const std::array<std::string, 5>& Deployment::policyLinks() {
    // Element 0 is link 1 and element 4 is link 5. The size is fixed at five: a sixth initialiser
    // would not compile, but a dropped one would, leaving an empty string at the end.
    static const std::array<std::string, 5> links{PELLETWORKS_POLICY_LINK_1, PELLETWORKS_POLICY_LINK_2,
                                                  PELLETWORKS_POLICY_LINK_3, PELLETWORKS_POLICY_LINK_4,
                                                  PELLETWORKS_POLICY_LINK_5};
    return links;
}
