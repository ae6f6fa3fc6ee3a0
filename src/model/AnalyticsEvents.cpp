/*
 * Turns game events into a name with a map of text parameters and passes them to
 * Platform::analytics(). The methods keep no state and all end in send; the advert events get
 * there through sendWithUnit, which puts the ad unit under one shared key. Names are fixed except
 * in played and ballUnlocked, which build a number into them.
 */
#include "model/AnalyticsEvents.h"

#include "platform/Platform.h"

#include <charconv>
#include <cmath>
#include <map>

namespace {

using Parameters = std::map<std::string, std::string>;

void send(const std::string& name, const Parameters& parameters = {}) {
    Platform::analytics().sendEvent(name, parameters);
}

void sendWithUnit(const char* name, const std::string& adUnitID) {
    send(name, {{"adUnitID", adUnitID}});
}

// Plain decimal: whole numbers without a point, others in their shortest exact form.
std::string decimal(double value) {
    // Whole numbers take the integer path because the shortest form from std::to_chars can have an
    // exponent: 100000 would become "1e+05". The finite test and the 1e15 limit keep the cast
    // within long long.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char text[32];
    // std::to_chars writes no terminating null, so the end comes from result.ptr. The shortest
    // form of a double needs at most 24 characters, so 32 are enough.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

} // namespace

void AnalyticsEvents::interstitialCached(const std::string& adUnitID) {
    sendWithUnit("interstitial_cached", adUnitID);
}

void AnalyticsEvents::interstitialFailedToCache(const std::string& adUnitID) {
    sendWithUnit("interstitial_failed_to_cache", adUnitID);
}

void AnalyticsEvents::interstitialViewed(const std::string& adUnitID) {
    sendWithUnit("interstitial_viewed", adUnitID);
}

void AnalyticsEvents::interstitialClicked(const std::string& adUnitID) {
    sendWithUnit("interstitial_clicked", adUnitID);
}

void AnalyticsEvents::videoCached(const std::string& adUnitID) {
    sendWithUnit("video_cached", adUnitID);
}

void AnalyticsEvents::videoFailedToCache(const std::string& adUnitID) {
    sendWithUnit("video_failed_to_cache", adUnitID);
}

void AnalyticsEvents::videoViewed(const std::string& adUnitID) {
    sendWithUnit("video_viewed", adUnitID);
}

void AnalyticsEvents::videoClicked(const std::string& adUnitID) {
    sendWithUnit("video_clicked", adUnitID);
}

void AnalyticsEvents::played(double minutes) {
    // 60 gives "played_60_mins" and 2.5 gives "played_2.5_mins".
    send("played_" + decimal(minutes) + "_mins");
}

void AnalyticsEvents::ballUnlocked(int id, int prestige) {
    send("ball_" + std::to_string(id), {{"prestige", std::to_string(prestige)}});
}

void AnalyticsEvents::likedFacebook() {
    send("liked_facebook");
}

void AnalyticsEvents::followedTwitter() {
    send("followed_twitter");
}
