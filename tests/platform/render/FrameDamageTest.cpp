/*
 * Checks how FrameDamage picks the rows to draw again. It is told through drawn what is on screen,
 * and rowsToDraw compares the next frame with that; no value means that the whole frame is to be
 * drawn.
 */
#include "platform/render/FrameDamage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

constexpr int height = 960;

// Three renderers at fixed addresses: only the order of their addresses matters.
std::array<int, 3> places{};
// The pointers are only compared and must not be followed, as there are plain ints behind them.
const Renderer* renderer(int index) { return reinterpret_cast<const Renderer*>(&places[static_cast<std::size_t>(index)]); }

// Puts the drawings in the order of their renderers' addresses, whatever order a case lists them
// in. std::less gives pointers a total order, which a bare < does not promise.
FrameDamage::Frame frameOf(std::vector<FrameDamage::Drawn> drawn, std::uint64_t whole = 1) {
    std::ranges::sort(drawn, std::less<const Renderer*>{}, &FrameDamage::Drawn::renderer);
    return {whole, std::move(drawn)};
}

const FrameDamage::Frame shown = frameOf({{renderer(0), 10, {100, 40}}, {renderer(1), 20, {300, 40}}});

TEST(FrameDamage, TheRowsDrawnAgainAreWhereARendererCameWentOrChangedAndWhereThePicturesRedrew) {
    struct Case {
        const char* what;
        FrameDamage::Frame now;
        std::vector<PixelRows> redrawn;
        std::vector<PixelRows> rows;
    };
    // A move from 100 to 120 covers rows 100 to 160. Runs of 700 to 720 and 725 to 730 are joined
    // across the gap of 5, and 940 + 40 is cut at 960, which leaves 20.
    const std::vector<Case> cases{
        {"nothing changed", shown, {}, {}},
        {"one moved", frameOf({{renderer(0), 11, {120, 40}}, {renderer(1), 20, {300, 40}}}), {}, {{100, 60}}},
        {"one changed in place", frameOf({{renderer(0), 10, {100, 40}}, {renderer(1), 21, {300, 40}}}), {}, {{300, 40}}},
        {"one came", frameOf({{renderer(0), 10, {100, 40}}, {renderer(1), 20, {300, 40}}, {renderer(2), 1, {600, 10}}}),
         {},
         {{600, 10}}},
        {"one went", frameOf({{renderer(1), 20, {300, 40}}}), {}, {{100, 40}}},
        {"a picture redrew, rows close by joined", shown, {{700, 20}, {725, 5}}, {{700, 30}}},
        {"rows past the frame cut off", frameOf({{renderer(0), 10, {100, 40}}, {renderer(1), 21, {940, 40}}}),
         {},
         {{300, 40}, {940, 20}}},
    };
    for (const Case& change : cases) {
        FrameDamage damage;
        damage.drawn(shown, true);
        const std::optional<std::vector<PixelRows>> rows = damage.rowsToDraw(change.now, change.redrawn, height);
        ASSERT_TRUE(rows.has_value()) << change.what;
        EXPECT_EQ(*rows, change.rows) << change.what;
    }
}

TEST(FrameDamage, TheWholeFrameIsDrawnFirstWhenItsWholeDigestOrMostRowsChangedAndNowAndThen) {
    FrameDamage damage;
    EXPECT_FALSE(damage.rowsToDraw(shown, {}, height)) << "nothing on screen yet";
    damage.drawn(shown, true);
    EXPECT_FALSE(damage.rowsToDraw(frameOf(shown.drawn, 2), {}, height)) << "the camera moved";
    EXPECT_FALSE(damage.rowsToDraw(shown, {{0, 800}}, height)) << "most rows redrawn";
    // Asking changes nothing on record; only drawn does. After the whole frame above, one fewer
    // than wholeFrameEvery frames may be partial, and the next has to be whole.
    for (int frame = 1; frame < FrameDamage::wholeFrameEvery; ++frame) {
        ASSERT_TRUE(damage.rowsToDraw(shown, {}, height)) << frame;
        damage.drawn(shown, false);
    }
    EXPECT_FALSE(damage.rowsToDraw(shown, {}, height)) << "a whole frame now and then";
    damage.forget();
    EXPECT_FALSE(damage.rowsToDraw(shown, {}, height)) << "forgotten";
}

} // namespace
