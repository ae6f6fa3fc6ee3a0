#pragma once

#include "platform/input/PointerFilter.h"
#include "platform/math/Rect.h"
#include "platform/render/ScreenLayer.h"
#include "platform/ui/TextSurfaceCache.h"

#include <string>

class LocalLeaderboard;
class SimulatedAdvertising;

// The screens of the local advertising and leaderboard services, drawn over the game as a
// phone's system draws them: the banner at the top centre, the cross-promotion view, a
// full-screen advert with its countdown, close control and reward mark, and the ranking
// screen. A full-screen advert or the ranking screen takes every touch, so nothing beneath
// hears of it; the banner and the cross-promotion view take the touches that land on them.
class ServiceScreens : public ScreenLayer, public PointerFilter {
public:
    // Where the parts of the screens sit for a screen of a size, in pixels from the lower left.
    struct Layout {
        explicit Layout(Vector2 screen);
        Rect screen;
        float unit;
        Rect closeControl;
        Rect advertCard;
        Rect rewardMark;
        Rect progressBar;
        Rect banner;
        Rect rankingClose;
        // The cross-promotion view over an area given in percent from the top left.
        Rect crossPromotion(float left, float top, float width, float height) const;
    };

    ServiceScreens(SimulatedAdvertising& advertising, LocalLeaderboard& leaderboard, std::string leaderboardId);

    // Whether a screen now covers the whole game.
    bool covers() const;

    void draw(RenderContext& context) override;
    void filter(std::vector<PointerEvent>& events, Vector2 screen) override;

private:
    class Drawing;
    // A press at a point of a covering screen; true when something was pressed.
    void pressCovering(Vector2 at, const Layout& layout);

    SimulatedAdvertising& advertising;
    LocalLeaderboard& leaderboard;
    std::string leaderboardId;
    TextSurfaceCache texts;
};
