/*
 * Draws the banner, the cross-promotion view, the full-screen advert and the ranking screen, and
 * takes the pointer presses meant for them. filter() and draw() each build a Layout from the
 * screen size, so the areas that react match those drawn as long as both receive the same size.
 * What is open is not stored here: it is read from the advertising and leaderboard objects on each
 * call, and presses are passed on to them. Positions are in pixels with y growing upwards.
 */
#include "platform/services/ServiceScreens.h"

#include "platform/render/RenderContext.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/services/SimulatedAdvertising.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/UiPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr Color backdrop = Color::fromBytes(16, 20, 34, 255);
constexpr Color cardTop = Color::fromBytes(236, 120, 40, 255);
constexpr Color cardText = Color::fromBytes(255, 255, 255, 255);
constexpr Color faint = Color::fromBytes(170, 178, 196, 255);
constexpr Color earned = Color::fromBytes(46, 170, 90, 255);
constexpr Color closeLit = Color::fromBytes(245, 245, 245, 255);
constexpr Color closeDim = Color::fromBytes(90, 96, 112, 255);
constexpr Color dark = Color::fromBytes(20, 20, 24, 255);
constexpr Color bannerFill = Color::fromBytes(250, 246, 232, 255);
constexpr Color badge = Color::fromBytes(250, 200, 40, 255);
constexpr Color promotionFill = Color::fromBytes(40, 110, 200, 255);
constexpr Color promotionText = Color::fromBytes(214, 230, 250, 255);
constexpr Color rowFill = Color::fromBytes(32, 40, 64, 255);
constexpr Color gold = Color::fromBytes(250, 210, 90, 255);
constexpr std::size_t rowsShown = 10;

// Turns a distance from the top edge into upward y: on a screen 1000 high, top 100 and height 50
// give y from 850 to 900.
Rect rectFromTop(const Rect& screen, float left, float top, float width, float height) {
    const float x = screen.min.x + left;
    const float y = screen.max.y - top;
    return {{x, y - height}, {x + width, y}};
}

Rect centred(Vector2 centre, float width, float height) {
    return {{centre.x - width / 2.0f, centre.y - height / 2.0f}, {centre.x + width / 2.0f, centre.y + height / 2.0f}};
}

} // namespace

// Fills and centred or left-aligned lines of text in screen pixels.
class ServiceScreens::Drawing {
public:
    Drawing(RenderContext& context, TextSurfaceCache& texts) : painter(context, texts), texts(texts) {}

    void fill(const Rect& area, Color color) { painter.drawRect({}, area, nullptr, color); }
    // A line of text whose middle is at centre.
    void centredText(const std::string& text, Vector2 centre, float size, Color color) {
        const Vector2 extent = measure(text, size);
        // Text is placed by its upper left corner, so half the height is added to y, not
        // subtracted.
        painter.drawText({}, {centre.x - extent.x / 2.0f, centre.y + extent.y / 2.0f}, text, pixels(size), 1.0f, color);
    }
    // A line of text starting at left, its middle at height y.
    void leftText(const std::string& text, float left, float y, float size, Color color) {
        const Vector2 extent = measure(text, size);
        painter.drawText({}, {left, y + extent.y / 2.0f}, text, pixels(size), 1.0f, color);
    }
    void rightText(const std::string& text, float right, float y, float size, Color color) {
        const Vector2 extent = measure(text, size);
        painter.drawText({}, {right - extent.x, y + extent.y / 2.0f}, text, pixels(size), 1.0f, color);
    }

    // The size, made smaller where needed, at which text is no wider than width.
    float fit(const std::string& text, float size, float width) {
        // Starts on a whole number so that each step down is a real change of pixel size; 14.4
        // begins at 14.
        float fitted = std::round(size);
        // Stops at 6 even if the text is still too wide, as pixels() would not go smaller anyway.
        while (fitted > 6.0f && measure(text, fitted).x > width) {
            fitted -= 1.0f;
        }
        return fitted;
    }

private:
    // Measuring and drawing both round through here, so the extent used for alignment belongs to
    // the size that is drawn.
    static int pixels(float size) { return std::max(6, static_cast<int>(std::lround(size))); }
    Vector2 measure(const std::string& text, float size) {
        const SDL_Surface* surface = texts.surface(text, pixels(size));
        // Without a surface the extent is zero, and the text is then placed from the given point
        // itself.
        return surface ? Vector2{static_cast<float>(surface->w), static_cast<float>(surface->h)} : Vector2{};
    }

    UiPainter painter;
    TextSurfaceCache& texts;
};

// The unit is an eighteenth of the shorter side, so sizes follow the screen in either orientation.
// At 1080 by 1920 it is 60 pixels, and the close control is a 96 pixel square lying 30 pixels from
// the top and right edges.
ServiceScreens::Layout::Layout(Vector2 size) : screen{{0.0f, 0.0f}, size}, unit(std::min(size.x, size.y) / 18.0f) {
    const float margin = unit * 0.5f;
    closeControl = rectFromTop(screen, size.x - margin - unit * 1.6f, margin, unit * 1.6f, unit * 1.6f);
    const Vector2 middle = screen.center();
    // The first limit governs narrow screens and the second wide ones: 1080 by 1920 gives a card
    // of about 886 by 720, 1920 by 1080 one of 960 by 486.
    advertCard = centred({middle.x, middle.y + unit}, std::min(size.x * 0.82f, unit * 16.0f),
                         std::min(size.y * 0.45f, unit * 12.0f));
    // Hangs from the card's lower edge, so it follows when the card's height changes. At unit 60
    // its centre is 108 pixels below that edge, which leaves a gap of 54.
    rewardMark = centred({middle.x, advertCard.min.y - unit * 1.8f}, unit * 9.0f, unit * 1.8f);
    progressBar = {{0.0f, 0.0f}, {size.x, unit * 0.35f}};
    // The height is 55 pixels for a shorter side of 540 and grows in proportion. At 1080 by 1920
    // that makes 110 by 704, centred against the top edge.
    const float bannerHeight = 55.0f * std::min(size.x, size.y) / 540.0f;
    const float bannerWidth = std::min(size.x, bannerHeight * 6.4f);
    banner = rectFromTop(screen, (size.x - bannerWidth) / 2.0f, 0.0f, bannerWidth, bannerHeight);
    rankingClose = centred({middle.x, unit * 2.2f}, unit * 6.0f, unit * 1.8f);
}

// Takes percentages measured from the top left. On 1000 by 2000, left 10, top 20, width 50 and
// height 25 cover x from 100 to 600 and y from 1100 to 1600.
Rect ServiceScreens::Layout::crossPromotion(float left, float top, float width, float height) const {
    const Vector2 size = screen.size();
    return rectFromTop(screen, size.x * left / 100.0f, size.y * top / 100.0f, size.x * width / 100.0f,
                       size.y * height / 100.0f);
}

ServiceScreens::ServiceScreens(SimulatedAdvertising& advertising, LocalLeaderboard& leaderboard, std::string leaderboardId)
    : advertising(advertising), leaderboard(leaderboard), leaderboardId(std::move(leaderboardId)),
      texts(FontLibrary::shared()) {}

bool ServiceScreens::covers() const { return advertising.showing().has_value() || leaderboard.isShowingLeaderboard(); }

// The positions must be in the same pixels, with y upwards, as the size passed in, or the areas
// tested will not be those on view.
void ServiceScreens::filter(std::vector<PointerEvent>& events, Vector2 screen) {
    const Layout layout(screen);
    if (covers()) {
        for (const PointerEvent& event : events) {
            if (event.kind == PointerEvent::Kind::Down) {
                pressCovering(event.position, layout);
            }
        }
        // Moves and releases go too, and so does the rest of the batch after a press that closed
        // the cover, so the game gets nothing from a call that began covered.
        events.clear();
        return;
    }
    // Only presses are taken out here. The moves and the release that follow a taken press still
    // reach the game.
    std::erase_if(events, [&](const PointerEvent& event) {
        if (event.kind != PointerEvent::Kind::Down) {
            return false;
        }
        // Tested before the banner, so where the two overlap the press counts as a tap on the
        // cross-promotion view.
        if (const auto& area = advertising.crossPromotionView()) {
            if (layout.crossPromotion(area->left, area->top, area->width, area->height).contains(event.position)) {
                advertising.tapCrossPromotion();
                return true;
            }
        }
        // A press on the banner is withheld from the game but not reported to the advertising
        // object.
        return advertising.isBannerVisible() && layout.banner.contains(event.position);
    });
}

void ServiceScreens::pressCovering(Vector2 at, const Layout& layout) {
    // The advert comes before the ranking, in the same order as in draw(), and the return holds
    // even for a press that hit nothing, so a ranking hidden behind an advert cannot be closed by
    // it.
    if (advertising.showing()) {
        if (layout.closeControl.contains(at)) {
            // Passed on whatever time is left; this code does not itself check whether the advert
            // has run to its end.
            advertising.closeAdvert();
        } else if (layout.advertCard.contains(at)) {
            advertising.clickAdvert();
        }
        return;
    }
    if (layout.rankingClose.contains(at)) {
        leaderboard.closeLeaderboard();
    }
}

void ServiceScreens::draw(RenderContext& context) {
    const Layout layout({static_cast<float>(context.pixelWidth), static_cast<float>(context.pixelHeight)});
    {
        // Lives in its own block so that it and its painter are gone before the text cache's
        // endFrame() is called below.
        Drawing drawing(context, texts);
        const float u = layout.unit;
        // The banner and the cross-promotion view are drawn first, so the backdrop of an advert or
        // ranking paints over them.
        if (advertising.isBannerVisible()) {
            const Rect& b = layout.banner;
            drawing.fill(b, bannerFill);
            const Rect mark{{b.min.x + u * 0.3f, b.center().y - u * 0.45f}, {b.min.x + u * 1.5f, b.center().y + u * 0.45f}};
            drawing.fill(mark, badge);
            drawing.centredText("Ad", mark.center(), u * 0.6f, dark);
            const std::string line = "Your game could be advertised here";
            // The 0.8 units are 0.4 between badge and text and 0.4 at the right end. At 1080 by
            // 1920 the badge ends at 278 and the banner at 892, which leaves 566 pixels for the
            // line.
            const float room = b.max.x - mark.max.x - u * 0.8f;
            drawing.leftText(line, mark.max.x + u * 0.4f, b.center().y, drawing.fit(line, u * 0.62f, room), dark);
        }
        if (const auto& area = advertising.crossPromotionView()) {
            const Rect view = layout.crossPromotion(area->left, area->top, area->width, area->height);
            drawing.fill(view, promotionFill);
            drawing.centredText("More games from us", {view.center().x, view.center().y + u * 0.6f}, u * 0.8f, cardText);
            drawing.centredText("Tap to have a look", {view.center().x, view.center().y - u * 0.6f}, u * 0.6f, promotionText);
        }
        if (const auto& shown = advertising.showing()) {
            drawing.fill(layout.screen, backdrop);
            drawing.leftText(shown->rewarded ? "Rewarded video" : "Advertisement", u * 0.6f,
                             layout.closeControl.center().y, u * 0.7f, faint);
            const double left = advertising.secondsLeft();
            const bool ran = left <= 0.0;
            if (!ran) {
                // Rounded up, so 4.2 seconds show as 5 and the last fraction as 1; the countdown
                // never reads 0 because it is left out once the time has run.
                const std::string countdown = std::to_string(static_cast<int>(std::ceil(left))) + " s";
                drawing.rightText(countdown, layout.closeControl.min.x - u * 0.5f, layout.closeControl.center().y,
                                  u * 0.8f, closeLit);
            }
            // An ordinary advert has its control lit from the start, a rewarded one only when its
            // time has run. This sets the colour alone; the area reacts to presses in both states.
            drawing.fill(layout.closeControl, ran || !shown->rewarded ? closeLit : closeDim);
            drawing.centredText("X", layout.closeControl.center(), u * 0.9f, dark);
            const Rect& card = layout.advertCard;
            drawing.fill(card, cardTop);
            drawing.centredText("Stand-in advert", {card.center().x, card.center().y + u * 1.4f}, u * 1.1f, cardText);
            drawing.centredText("Tap here to learn more", {card.center().x, card.center().y - u * 0.6f}, u * 0.7f,
                                cardText);
            if (shown->rewarded) {
                // Follows the granted flag and not the countdown, so the mark appears only when
                // the reward has really been recorded.
                if (shown->rewardGranted) {
                    drawing.fill(layout.rewardMark, earned);
                    drawing.centredText("\u2713 Reward earned", layout.rewardMark.center(), u * 0.75f, cardText);
                } else {
                    drawing.centredText("Watch to the end for your reward", layout.rewardMark.center(), u * 0.62f, faint);
                }
            }
            const double length = shown->endsAt - shown->startedAt;
            // An advert with no length counts as done, which avoids dividing by zero. One running
            // from 10 to 15 with 2 seconds left gives 1 - 2/5, a bar filled to 0.6.
            const float done = ran || length <= 0.0 ? 1.0f : static_cast<float>(1.0 - left / length);
            Rect bar = layout.progressBar;
            // The dim bar is drawn at full width first, and the finished part then covers its left
            // end.
            drawing.fill(bar, closeDim);
            bar.max.x = bar.min.x + bar.width() * done;
            drawing.fill(bar, earned);
        } else if (leaderboard.isShowingLeaderboard()) {
            drawing.fill(layout.screen, backdrop);
            const float top = layout.screen.max.y;
            const Vector2 middle = layout.screen.center();
            drawing.centredText("Leaderboard", {middle.x, top - u * 2.0f}, u * 1.3f, gold);
            drawing.centredText("Best lifetime bank", {middle.x, top - u * 3.4f}, u * 0.65f, faint);
            // Fetched afresh on each draw and sorted best first, so cutting the list at rowsShown
            // keeps the highest scores.
            const std::vector<LocalLeaderboard::Entry> ranking = leaderboard.ranking(leaderboardId);
            // Rows reach 8 units to each side of the middle but stay at least 0.8 from the edges:
            // at 1080 by 1920 they run from 60 to 1020.
            const float rowLeft = std::max(u * 0.8f, middle.x - u * 8.0f);
            const float rowRight = layout.screen.max.x - rowLeft;
            float y = top - u * 5.2f;
            if (ranking.empty()) {
                drawing.centredText("No scores yet", {middle.x, y}, u * 0.8f, faint);
            }
            for (std::size_t i = 0; i < ranking.size() && i < rowsShown; ++i) {
                drawing.fill({{rowLeft, y - u * 0.65f}, {rowRight, y + u * 0.65f}}, rowFill);
                drawing.leftText(std::to_string(i + 1) + ".  " + ranking[i].player, rowLeft + u * 0.5f, y, u * 0.7f,
                                 cardText);
                drawing.rightText(std::to_string(ranking[i].score), rowRight - u * 0.5f, y, u * 0.7f, gold);
                // Rows are 1.3 units high and 1.6 apart, leaving a gap of 0.3.
                y -= u * 1.6f;
            }
            drawing.fill(layout.rankingClose, closeLit);
            drawing.centredText("Close", layout.rankingClose.center(), u * 0.8f, dark);
        }
    }
    // Comes after the last text of the draw, and is skipped when the context carries a
    // fingerprint.
    if (!context.fingerprint) {
        texts.endFrame();
    }
}
