#pragma once

#include <memory>
#include <string>

// What the service bridges ask of the screens. These answers are those of a game without
// screens; the screens install their own when they start.
class ServicesUi {
public:
    virtual ~ServicesUi() = default;

    virtual void showLuckyOverlay() {}
    virtual void showCollectOverlay() {}
    // A rewarded advert is ready: the Lucky and Collect overlays enable their advert buttons,
    // shown or hidden.
    virtual void luckyDidLoadAd() {}
    virtual void collectDidLoadAd() {}
    // A rewarded advert went up: the Collect overlay greys its advert button.
    virtual void collectDidStartAd() {}
    // Shows a short line over every screen for a moment; it takes no presses and pauses nothing.
    virtual void showToast(const std::string& line) { (void)line; }
    // Names the boost an advert just paid for.
    virtual void showBoostsCollectOverlay() {}
    // The top bar sits this many canvas units lower, leaving room for the banner.
    virtual void setTopBarYConstraint(float units) { (void)units; }
    // The settings tab redraws its cells at its next update.
    virtual void forceRefreshSettingsTab() {}

    static ServicesUi& current();
    // Installs the screens' answers; null restores these.
    static void install(std::shared_ptr<ServicesUi> ui);
};
