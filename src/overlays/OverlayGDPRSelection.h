#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Toggle;

// The consent selection: a toggle for analytics and one for personalised adverts, set from
// the consents given each time the selection shows (both off before the player has chosen),
// five policy links, accept and back.
class OverlayGDPRSelection : public Component {
public:
    static constexpr int linkCount = 5;

    void AcceptPressed();
    void BackPressed();
    // Opens policy link 1 to 5 in the browser.
    void LinkPressed(int link);

protected:
    void awake() override;
    void onEnable() override;

private:
    Toggle* toggle(const char* path) const;
    // Stores what the toggles show.
    void storeToggles();
};
