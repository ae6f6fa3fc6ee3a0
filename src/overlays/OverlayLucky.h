#pragma once

#include "model/Luckyball.h"
#include "platform/InstanceSlot.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/AdvertOffer.h"
#include "ui/PanelSprite.h"

// The overlay a tapped lucky ball opens: names its prize (gold, a 4x or 8x income multiple
// for a while, or an hour of cash) and offers to watch a rewarded video for it, or to close
// and forfeit it. The prize is paid when the video has been watched to its end.
class OverlayLucky : public Component, public AdvertOffer {
public:
    // The overlay of the current session, or null.
    static OverlayLucky* self();

    OverlayLucky();
    // The picture of a prize.
    static PanelSprite getLuckyImage(const Components::luckyball& lucky);

    // A rewarded video is ready: the watch button is enabled ("Watch"), shown or hidden.
    void didLoadAd() override;
    // No video can be watched now: the watch button is disabled ("Loading...").
    void disable2X();
    void closePressed();
    // Asks for the video, whose reward goes to the lucky ball, and closes; without a video to
    // show, says so and stays open.
    void watchPressed();

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    InstanceSlot<OverlayLucky> slot;
    ObjectRef<GameObject> TextTitle;
    ObjectRef<GameObject> TextInfo;
    ObjectRef<GameObject> ButtonWatch;
    ObjectRef<GameObject> TextButtonText;
    ObjectRef<GameObject> ImageType;
    bool initialised = false;
};
