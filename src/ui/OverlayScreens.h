#pragma once

#include "ui/ScreenTable.h"

#include <array>
#include <cstddef>
#include <string_view>

// The overlays of the panel, in this order; num is the count and means "none".
enum class Overlay {
    Prestige,
    BoostsCollect,
    Collect,
    Lucky,
    Achievements,
    GDPR,
    GDPR2,
    GDPRSelection,
    GDPRValue,
    GDPRWarning,
    Statistics,
    num
};

// Where an overlay stands in the panel's tree and how it is named and left.
struct OverlayScreen {
    Overlay overlay;
    // The overlay root's path under the panel.
    std::string_view path;
    // The name by which --screen opens it.
    std::string_view screenName;
    // The button under the root that leaves the overlay without doing anything else; empty
    // where it has none (the notices that ask for consent: their buttons give it or lead on).
    std::string_view wayOut;

    // The template the panel builds the overlay from: the first step of its path.
    constexpr std::string_view templateName() const { return path.substr(0, path.find('/')); }
};

inline constexpr int overlayCount = static_cast<int>(Overlay::num);

// One row per overlay, in Overlay order.
inline constexpr std::array<OverlayScreen, overlayCount> overlayScreens{{
    {Overlay::Prestige, "OverlayPrestigeCanvas/OverlayPrestige", "prestige", "ButtonCancel"},
    {Overlay::BoostsCollect, "OverlayBoostsCollectCanvas/OverlayBoostsCollect", "boosts-collect",
     "ButtonOkay"},
    {Overlay::Collect, "OverlayCollectCanvas/OverlayCollect", "collect", ""},
    {Overlay::Lucky, "OverlayLuckyCanvas/OverlayLucky", "lucky", "ButtonClose"},
    {Overlay::Achievements, "OverlayAchievementsCanvas/OverlayAchievements", "achievements", "ButtonClose"},
    {Overlay::GDPR, "OverlayGDPR", "consent", ""},
    {Overlay::GDPR2, "OverlayGDPR2", "consent2", ""},
    {Overlay::GDPRSelection, "OverlayGDPRSelection", "consent-selection", "ButtonBack"},
    {Overlay::GDPRValue, "OverlayGDPRValue", "consent-value", "ButtonUnderstand"},
    {Overlay::GDPRWarning, "OverlayGDPRWarning", "consent-warning", "ButtonClose"},
    {Overlay::Statistics, "OverlayStatisticsCanvas/OverlayStatistics", "statistics", "ButtonClose"},
}};

static_assert(rowsInKeyOrder(overlayScreens, &OverlayScreen::overlay),
              "overlayScreens holds one row per Overlay, in Overlay order");

// The row of an overlay; null for num.
constexpr const OverlayScreen* overlayScreenOf(Overlay overlay) {
    const auto index = static_cast<std::size_t>(overlay);
    return index < overlayScreens.size() ? &overlayScreens[index] : nullptr;
}
