#pragma once

#include "platform/InstanceSlot.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/AdvertOffer.h"

#include <cstdint>

// The overlay through which the player banks money by hand: the idle income waiting after a
// return ("Gather your idle cash!", with how long the player was away under it) or the cash
// collected so far ("Gather your cash!"). While
// it shows, the bank's animated top-up pauses and the cross-promotion view shows below it.
// The player gathers the amount once, or watches a rewarded video to gather it doubled (one
// and a half times without consent to both analytics and advertising). Plain gathers, but
// never the first of a run, may be followed by an interstitial, at most one in 46 seconds.
class OverlayCollect : public Component, public AdvertOffer {
public:
    static constexpr const char* idleTitle = "Gather your idle cash!";
    static constexpr const char* cashTitle = "Gather your cash!";
    // Seconds after an interstitial from here during which a gather shows none.
    static constexpr std::int32_t interstitialSpacingSeconds = 45;
    // The cross-promotion view, in percent of the screen: below the overlay, as wide as
    // 8/7 of its height, reaching down to the screen's bottom edge and centred across it.
    static constexpr float crossPromotionTop = 55.0f;
    static constexpr float crossPromotionHeight = 100.0f - crossPromotionTop;
    static constexpr float crossPromotionWidth = crossPromotionHeight * 80.0f / 70.0f;
    static constexpr float crossPromotionLeft = (100.0f - crossPromotionWidth) / 2.0f;

    // The overlay of the current session, or null.
    static OverlayCollect* self();

    OverlayCollect();

    // Banks the amount on offer once and closes the overlay; nothing unless it is showing.
    void gatherPressed();
    // Starts the doubled gather through a rewarded video and closes the overlay; without a
    // video to show, says so and stays open.
    void gather2xPressed();
    // A rewarded video is ready: the doubled gather is enabled, "Gather 2x" with both
    // consents, else "Gather 1.5x" with the padlock.
    void didLoadAd() override;
    // The doubled gather cannot be had now: disabled, "Loading...".
    void disable2X();
    void didStartAd() override { disable2X(); }
    // After a plain gather: an interstitial, unless this is the run's first gather or the
    // last one shown from here is too recent.
    void interstitialCheck();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    InstanceSlot<OverlayCollect> slot;
    // The overlay closes by a gather button: the cross-promotion view goes.
    void hideCrossPromotion();
    // This overlay is the one showing.
    static bool showing();

    ObjectRef<GameObject> ButtonGather2x;
    ObjectRef<GameObject> TextButtonGather2x;
    ObjectRef<GameObject> ImagePadlock;
    ObjectRef<GameObject> TextTitle;
    ObjectRef<GameObject> TextCash;
    ObjectRef<GameObject> TextAway;
    bool initialised = false;
    bool isSecondCollect = false;
    std::int32_t lastCollectStamp = 0;
};
