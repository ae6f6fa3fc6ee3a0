#include "assets/SvgSubsetCheck.h"
#include "model/SourceGraphics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSprites = std::filesystem::path(PELLETWORKS_ASSET_DIR) / "Sprites";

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

// The screens' pieces, named as the scene content names them.
const std::vector<std::string> kScreenPieces = {
    "PanelBackground", "TabBar",      "Tab",          "TabHilight",    "Cell",          "Button",     "TopBar",
    "CashButton",      "Warning",     "SpeedGauge",   "AchievementOff", "AchievementOn", "Badge",      "BadgeRect",
    "BadgeCircle",     "OverlayPanel", "GatherButton", "ConfirmButton", "CancelButton", "CashPile",  "PrestigeEmblem",
    "BuyAmount",       "BuyAmountChoice",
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
    const Components::sourceGraphics graphics;
    for (const char* folder : {"BallThemes/", "BallThemesGrey/"}) {
        for (const std::string& image : graphics.imgNames) {
            std::filesystem::path file = spriteFile(folder + image);
            SvgSubsetReport report = expectSupportedSvg(file);
            EXPECT_EQ(report.viewBoxWidth, report.viewBoxHeight) << file << " is drawn as a round ball";
        }
    }
}

TEST(SpriteAssets, EveryUiSpriteFactoryPieceAndScreenPieceIsASupportedSvg) {
    for (const std::string& name : kUiSprites)
        expectSupportedSvg(spriteFile(name));
    for (const std::string& name : kFactoryPieces)
        expectSupportedSvg(spriteFile("Factory/" + name));
    for (const std::string& name : kScreenPieces)
        expectSupportedSvg(spriteFile("UI/" + name));
}
