#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// The overlay through which the player banks money by hand: the idle income waiting after a
// return ("Gather your idle cash!") or the cash collected so far ("Gather your cash!"). While
// it shows, the bank's animated top-up pauses. The doubled gather stays in its not-ready
// state ("Loading...") while no rewarded video can be shown.
class OverlayCollect : public Component {
public:
    static constexpr const char* idleTitle = "Gather your idle cash!";
    static constexpr const char* cashTitle = "Gather your cash!";

    // The overlay of the current session, or null.
    static OverlayCollect* self();

    OverlayCollect();
    ~OverlayCollect() override;

    // Banks the amount on offer once and closes the overlay; nothing unless it is showing.
    void gatherPressed();
    // The doubled gather cannot be had now: disabled, "Loading...".
    void disable2X();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    ObjectRef<GameObject> ButtonGather2x;
    ObjectRef<GameObject> TextButtonGather2x;
    ObjectRef<GameObject> ImagePadlock;
    ObjectRef<GameObject> TextTitle;
    ObjectRef<GameObject> TextCash;
    bool initialised = false;
};
