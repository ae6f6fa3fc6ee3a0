/*
 * Checks how text is measured, wrapped and placed, first with a fake measure whose widths are
 * exact and then with the real font. The layout table feeds RichText::parse into TextLayout::build
 * and compares the placed runs in canvas units, with y growing downward. The tests on the real
 * font mostly ask for relations, such as longer text being wider, since its glyph widths are not
 * round numbers.
 */
#include "UiFixture.h"

#include "platform/ui/FontLibrary.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMeasure.h"

#include <gtest/gtest.h>

namespace {

// Every character a tenth of the font size wide per point; lines twice that high.
class EvenMeasure : public TextMeasure {
public:
    // Multiplying before the integer division keeps widths exact at pixel size 100. "Permanent "
    // has 10 characters with its space, so 100 pixels or 50 units at scale 2, which is where x4
    // starts.
    int textWidth(const std::string& text, int pixelSize) override {
        return static_cast<int>(text.size()) * pixelSize / 10;
    }
    int lineHeight(int pixelSize) override { return pixelSize * 2 / 10; }
};

constexpr Color white = Color::fromBytes(255, 255, 255, 255);
constexpr Color orange = Color::fromBytes(255, 168, 0, 255);

struct Expected {
    std::string text;
    Vector2 topLeft;
    Color color;
};

struct LayoutCase {
    const char* markup;
    HorizontalAlignment alignment;
    // In canvas units; without a value, lines break at newlines only. At 60, "Gather your idle"
    // would need 80, so the line ends after "your", and the space at the break is dropped, leaving
    // 55. A single word too long for the limit is not split.
    std::optional<float> wrapWidth;
    // The widest line, not the wrap width. Shorter lines are aligned against it: "ab" takes 10 of
    // 20 units, so it starts at 5 when centred and at 10 when set right.
    float width;
    int lines;
    std::vector<Expected> runs;
};

// Font size 50 at scale 2: 100-pixel font, 10 pixels (5 units) a character, lines 10 units.
const LayoutCase layoutCases[] = {
    {"<color=\"white\">Permanent <color=#FFA800>x4\n<color=\"white\">cash boost", HorizontalAlignment::Left, {}, 60, 2,
     {{"Permanent ", {0, 0}, white}, {"x4", {50, 0}, orange}, {"cash boost", {0, 10}, white}}},
    {"ab\nabcd", HorizontalAlignment::Center, {}, 20, 2, {{"ab", {5, 0}, white}, {"abcd", {0, 10}, white}}},
    {"ab\nabcd", HorizontalAlignment::Right, {}, 20, 2, {{"ab", {10, 0}, white}, {"abcd", {0, 10}, white}}},
    {"Gather your idle cash!", HorizontalAlignment::Left, 60, 55, 2,
     {{"Gather your", {0, 0}, white}, {"idle cash!", {0, 10}, white}}},
    {"one <color=#FFA800>two three", HorizontalAlignment::Left, 40, 35, 2,
     {{"one ", {0, 0}, white}, {"two", {20, 0}, orange}, {"three", {0, 10}, orange}}},
    {"unbreakable", HorizontalAlignment::Left, 20, 55, 1, {{"unbreakable", {0, 0}, white}}},
};

} // namespace

TEST(TextLayout, RunsAreMeasuredPlacedAlignedAndWrappedAtSpaces) {
    EvenMeasure measure;
    for (const LayoutCase& c : layoutCases) {
        const TextLayout::Settings settings{50.0f, 2.0f, c.alignment, c.wrapWidth};
        const TextLayout layout = TextLayout::build(RichText::parse(c.markup, white), settings, measure);
        EXPECT_EQ(layout.pixelSize(), 100) << c.markup;
        EXPECT_FLOAT_EQ(layout.width(), c.width) << c.markup;
        EXPECT_EQ(layout.lineCount(), c.lines) << c.markup;
        EXPECT_FLOAT_EQ(layout.height(), 10.0f * static_cast<float>(c.lines)) << c.markup;
        // Fatal on a mismatch, because the loop below indexes both lists by the expected count.
        ASSERT_EQ(layout.runs().size(), c.runs.size()) << c.markup;
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            const PlacedRun& placed = layout.runs()[i];
            EXPECT_EQ(placed.run.text, c.runs[i].text) << c.markup;
            EXPECT_EQ(placed.run.color, c.runs[i].color) << c.markup;
            EXPECT_FLOAT_EQ(placed.topLeft.x, c.runs[i].topLeft.x) << c.markup << " run " << i;
            EXPECT_FLOAT_EQ(placed.topLeft.y, c.runs[i].topLeft.y) << c.markup << " run " << i;
        }
    }
}

TEST(FontLibrary, DejaVuSansIsFoundAndMeasuresWithoutAWindow) {
    const std::optional<std::filesystem::path> file = FontLibrary::locate();
    ASSERT_TRUE(file.has_value()) << "install fonts-dejavu-core";
    EXPECT_EQ(file->filename(), "DejaVuSans.ttf");
    FontLibrary& fonts = FontLibrary::shared();
    ASSERT_TRUE(fonts.isAvailable()) << fonts.problem();
    EXPECT_GT(fonts.textWidth("x88", 32), fonts.textWidth("x8", 32));
    EXPECT_GT(fonts.textWidth("x8", 64), fonts.textWidth("x8", 32));
    EXPECT_GT(fonts.lineHeight(32), 32);

    // Without a font file the library can still be called: it reports what to install and measures
    // the text as 0 wide.
    FontLibrary missing(std::nullopt);
    EXPECT_FALSE(missing.isAvailable());
    EXPECT_NE(missing.problem().find("fonts-dejavu-core"), std::string::npos);
    EXPECT_EQ(missing.textWidth("x8", 32), 0);
}

struct Labels : UiFixture {};

TEST_F(Labels, PreferredWidthGrowsWithTheTextAndHoldsInCanvasUnitsOnAnyScreen) {
    RectTransform& rect = box("Text", {270, 480}, {40, 40});
    auto& label = rect.gameObject().addComponent<Label>();
    label.setFontSize(40);
    label.setText("12");
    canvas().layout();
    const float two = label.preferredWidth();
    label.setText("1234");
    // No layout pass has run since the text changed, so preferredWidth has to follow the new text
    // by itself.
    const float four = label.preferredWidth();
    EXPECT_GT(two, 20.0f);
    EXPECT_NEAR(four, 2.0f * two, 2.0f);

    scene.setScreenSize({1080, 1920});
    canvas().layout();
    // Drawn at twice the pixels, the same canvas width, give or take the font's hinting.
    EXPECT_NEAR(label.preferredWidth(), four, 0.03f * four);

    label.setWraps(true);
    label.setText("1234 1234 1234");
    EXPECT_GT(label.preferredWidth(), 3.0f * four); // unwrapped
    // The checks above put four over 38 units (twice more than 20, less 2), so no two of the words
    // fit side by side in 40 and each takes a line.
    EXPECT_EQ(label.updateLayout().lineCount(), 3);  // wrapped to the 40-unit rectangle
}
