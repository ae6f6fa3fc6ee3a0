#pragma once

#include <string>

// Every analytics event the game sends, named in one place.
class AnalyticsEvents {
public:
    static void interstitialCached(const std::string& adUnitID);
    static void interstitialFailedToCache(const std::string& adUnitID);
    static void interstitialViewed(const std::string& adUnitID);
    static void interstitialClicked(const std::string& adUnitID);
    static void videoCached(const std::string& adUnitID);
    static void videoFailedToCache(const std::string& adUnitID);
    static void videoViewed(const std::string& adUnitID);
    static void videoClicked(const std::string& adUnitID);
    // Lifetime play time passed a milestone of this many minutes.
    static void played(double minutes);
    // Generator id was unlocked at this prestige level.
    static void ballUnlocked(int id, int prestige);
    static void likedFacebook();
    static void followedTwitter();
};
