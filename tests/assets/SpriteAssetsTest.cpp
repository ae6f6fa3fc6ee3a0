#include "assets/SvgSubsetCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSprites = std::filesystem::path(PELLETWORKS_ASSET_DIR) / "Sprites";

// Resource paths of the ball images, in the order of the ball-image enumeration.
// clang-format off
const std::vector<std::string> kBallImages = {
    "Circle/Circle", "Circle/CircleIcon", "Square/Square", "LuckyBall/LuckyBall",
    "Watermelon/Watermelon1", "Watermelon/Watermelon2_1", "Watermelon/Watermelon3_1",
    "Candy/Candy_Corn", "Candy/Carmel_Squares", "Candy/Chocolate_Kiss", "Candy/Cotton_Candy", "Candy/Gum_Ball",
    "Candy/Gum_Drop", "Candy/Gummy_Bear", "Candy/Jelly_Bean", "Candy/Lollipop", "Candy/Marshmallow",
    "Candy/Mint", "Candy/White_Chocolate",
    "Sports/1ball", "Sports/American_Football", "Sports/Baseball", "Sports/Basketball", "Sports/Beachball",
    "Sports/Bowling", "Sports/Football", "Sports/GolfBall", "Sports/Hockey", "Sports/Tennisball",
    "Sports/Volleyball", "Sports/Yogaball",
    "Planets/Asteroid", "Planets/Pluto", "Planets/Neptune", "Planets/Uranus", "Planets/Saturn",
    "Planets/Jupiter", "Planets/Mars", "Planets/Moon", "Planets/Earth", "Planets/Venus", "Planets/Mercury",
    "Planets/Sun",
    "Gems/Gem_1", "Gems/Gem_2", "Gems/Gem_3", "Gems/Gem_4", "Gems/Gem_5", "Gems/Gem_6", "Gems/Gem_7",
    "Gems/Gem_8", "Gems/Gem_9", "Gems/Gem_10", "Gems/Gem_11", "Gems/Gem_12",
    "Food/Egg", "Food/Pancakes", "Food/Hamburger", "Food/Fries", "Food/Chicken", "Food/Pizza", "Food/Popcorn",
    "Food/Soda", "Food/Cookie", "Food/Ice Cream", "Food/Pie", "Food/Doughnut",
    "Flags/united-states", "Flags/germany", "Flags/united-kingdom", "Flags/france", "Flags/italy",
    "Flags/china", "Flags/japan", "Flags/brazil", "Flags/canada", "Flags/russia", "Flags/switzerland",
    "Flags/north-korea",
    "Emoji/Emoji1", "Emoji/Emoji2", "Emoji/Emoji3", "Emoji/Emoji4", "Emoji/Emoji5", "Emoji/Emoji6",
    "Emoji/Emoji7", "Emoji/Emoji8", "Emoji/Emoji9", "Emoji/Emoji10", "Emoji/Emoji11", "Emoji/Emoji12",
};
// clang-format on

// Resource names of the panel's shared sprites, in table order.
const std::vector<std::string> kUiSprites = {
    "GravityBall", "Hammer_Upgrade", "Grinder_Upgrade",   "Pipe_Upgrade", "ButtonBallImage",
    "Lighting_2",  "warp",           "Play_Video_Simple", "Gold1",        "Chart",
    "Facebook",    "Twitter",        "Padlock",
};

// The factory's pieces, named after the scene templates that show them.
const std::vector<std::string> kFactoryPieces = {
    "Pipe",   "Ramp",   "RedButton", "Wire",  "Funnel",        "OverflowOff",    "OverflowOn",
    "Hammer", "Filter", "Grinder",   "Tooth", "ConveyorBlock", "BackgroundTile", "BackgroundShade",
    "Wall",
};

std::filesystem::path spriteFile(const std::string& resource) {
    return kSprites / (resource + ".svg");
}

// The report for one sprite; a missing or unreadable file is reported as a problem.
SvgSubsetReport scan(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SvgSubsetReport missing;
        missing.problems.push_back("cannot read " + file.string());
        return missing;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return checkSvgSubset(text.str());
}

// Fails the test for every problem of the file and returns its report.
SvgSubsetReport expectSupportedSvg(const std::filesystem::path& file) {
    SCOPED_TRACE(file.string());
    SvgSubsetReport report = scan(file);
    for (const std::string& problem : report.problems)
        ADD_FAILURE() << problem;
    return report;
}

} // namespace

TEST(SpriteAssets, EveryBallImageHasANormalAndAGreySquareSvg) {
    ASSERT_EQ(kBallImages.size(), 91u);
    for (const char* folder : {"BallThemes/", "BallThemesGrey/"}) {
        for (const std::string& image : kBallImages) {
            std::filesystem::path file = spriteFile(folder + image);
            SvgSubsetReport report = expectSupportedSvg(file);
            EXPECT_EQ(report.viewBoxWidth, report.viewBoxHeight) << file << " is drawn as a round ball";
        }
    }
}

TEST(SpriteAssets, EveryUiSpriteAndFactoryPieceIsASupportedSvg) {
    for (const std::string& name : kUiSprites)
        expectSupportedSvg(spriteFile(name));
    for (const std::string& name : kFactoryPieces)
        expectSupportedSvg(spriteFile("Factory/" + name));
}
