/*
 * Checks which picture each ball and icon gets, and how sprites are loaded and kept. A theme and a
 * generator number select an image, the image selects a resource path, and the loader is asked for
 * that path when no sprite is held yet. The tests put a recording loader in place, so they can
 * read the path from the returned sprite and count the requests. The theme in use comes from the
 * world's easterEggIndex.
 */
#include "support/ModelTest.h"

#include "platform/EmptyResourceLoader.h"
#include "platform/Platform.h"

#include <set>

namespace {

// Serves every path it is asked for, except those it is told to fail once.
class CountingLoader : public ResourceLoader {
public:
    std::shared_ptr<const Sprite> loadSprite(const std::string& path) override {
        requests.push_back(path);
        // erase returns 1 when the path was listed and removes it, so the same path succeeds on
        // the next request. The request was recorded before this, so failures count too.
        if (failOnce.erase(path) != 0) {
            return nullptr;
        }
        return std::make_shared<Sprite>(Sprite{path, 64, 64});
    }
    std::vector<std::string> requests;
    std::set<std::string> failOnce;
};

class SourceGraphicsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Installed after the base set-up, so that nothing done there can replace it. The test
        // keeps its own pointer to inspect the requests.
        Platform::setResources(loader);
    }
    std::shared_ptr<CountingLoader> loader = std::make_shared<CountingLoader>();
    Components::sourceGraphics& graphics = Brain::sourceGraphics();
    using Img = Components::sourceGraphics::Img;
};

TEST_F(SourceGraphicsTest, ImagePathsFollowTheirMembers) {
    const struct {
        Img image;
        const char* path;
    } cases[] = {
        {Img::Circle, "Circle/Circle"},          {Img::LuckyBall, "LuckyBall/LuckyBall"},
        {Img::Watermelon_Small, "Watermelon/Watermelon3_1"}, {Img::WhiteChocolate, "Candy/White_Chocolate"},
        {Img::OneBall, "Sports/1ball"},          {Img::Sun, "Planets/Sun"},
        {Img::Gem12, "Gems/Gem_12"},             {Img::IceCream, "Food/Ice Cream"},
        {Img::Doughnut, "Food/Doughnut"},        {Img::NorthKorea, "Flags/north-korea"},
        {Img::Emoji12, "Emoji/Emoji12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(graphics.imgNames[c.image], c.path);
    }
    EXPECT_EQ(Img::Num, 91);
    // Catches an image number that was given no path.
    for (const auto& name : graphics.imgNames) {
        EXPECT_FALSE(name.empty());
    }
}

TEST_F(SourceGraphicsTest, EachThemeMapsTheGeneratorsToItsOwnImages) {
    // The first index is the theme and the second the generator. Slot 12 is the prestige slot: the
    // emoji theme has twelve pictures for slots 0 to 11 and uses the circle there.
    EXPECT_EQ(graphics.Images[0][5], Img::Circle);
    EXPECT_EQ(graphics.Images[2][12], Img::Square);
    EXPECT_EQ(graphics.Images[3][0], Img::Emoji1);
    EXPECT_EQ(graphics.Images[3][11], Img::Emoji12);
    EXPECT_EQ(graphics.Images[3][12], Img::Circle);
    EXPECT_EQ(graphics.Images[4][7], Img::Watermelon_Large);
    EXPECT_EQ(graphics.Images[5][11], Img::WhiteChocolate);
    EXPECT_EQ(graphics.Images[6][0], Img::OneBall);
    EXPECT_EQ(graphics.Images[7][0], Img::UnitedStates);
    EXPECT_EQ(graphics.Images[8][11], Img::Gem12);
    EXPECT_EQ(graphics.Images[9][11], Img::Sun);
    EXPECT_EQ(graphics.Images[10][0], Img::Egg);
}

TEST_F(SourceGraphicsTest, WatermelonBallsFollowTheirSizeWhileTheTabShowsTheWholeMelon) {
    Brain::world().setEasterEggIndex(4);
    // This form takes generator, ball size and level, and uses the current theme. In the
    // watermelon theme the size picks the picture, and the generator does not.
    EXPECT_EQ(graphics.getSprite(2, BallType::Large, 1)->path, "Sprites/BallThemes/Watermelon/Watermelon1");
    EXPECT_EQ(graphics.getSprite(2, BallType::Medium, 1)->path, "Sprites/BallThemes/Watermelon/Watermelon2_1");
    EXPECT_EQ(graphics.getSprite(2, BallType::Small, 1)->path, "Sprites/BallThemes/Watermelon/Watermelon3_1");
    // This form takes theme, generator and a grey flag, and serves the icons, which have no ball
    // size.
    EXPECT_EQ(graphics.getSprite(4, 9, false)->path, "Sprites/BallThemes/Watermelon/Watermelon1");
}

TEST_F(SourceGraphicsTest, TheLuckyBallShowsTheLuckyImageInEveryTheme) {
    Brain::world().setEasterEggIndex(9);
    // Level -1 is the mark that a generator's getLevel returns for the lucky ball. It overrides
    // the theme, while the same call with level 1 gives the planet.
    EXPECT_EQ(graphics.getSprite(3, BallType::Large, -1)->path, "Sprites/BallThemes/LuckyBall/LuckyBall");
    EXPECT_EQ(graphics.getSprite(3, BallType::Large, 1)->path, "Sprites/BallThemes/Planets/Uranus");
}

TEST_F(SourceGraphicsTest, SpritesAreLoadedOnceAndAFailedLoadIsTriedAgain) {
    loader->failOnce.insert("Sprites/BallThemes/Square/Square");
    Brain::world().setEasterEggIndex(2);
    // The failed load must not be remembered, or the square would stay without a picture for good.
    EXPECT_EQ(graphics.getSprite(0, BallType::Large, 1), nullptr);
    const auto sprite = graphics.getSprite(0, BallType::Large, 1);
    ASSERT_NE(sprite, nullptr);
    // Another generator, size and level, but the same image in this theme, so the sprite already
    // held is returned. The two requests are the failed one and its repetition.
    EXPECT_EQ(graphics.getSprite(5, BallType::Small, 3), sprite);
    EXPECT_EQ(loader->requests.size(), 2u);
}

TEST_F(SourceGraphicsTest, IconsUseTheIconCircleAndTheGreyVersionWhenAsked) {
    // Grey is requested before the coloured version here. The order matters, as the case with the
    // balls drawn first shows.
    const auto grey = graphics.getSprite(0, 3, true);
    EXPECT_EQ(grey->path, "Sprites/BallThemesGrey/Circle/CircleIcon");
    EXPECT_EQ(graphics.getSprite(0, 3, false)->path, "Sprites/BallThemes/Circle/CircleIcon");
    // The emoji theme maps slot 12 to the circle, and icons replace that by the icon circle.
    EXPECT_EQ(graphics.getSprite(3, 12, true)->path, "Sprites/BallThemesGrey/Circle/CircleIcon");
    EXPECT_EQ(graphics.getSprite(8, 0, true)->path, "Sprites/BallThemesGrey/Gems/Gem_1");
}

TEST_F(SourceGraphicsTest, AnIconWhoseBallsWereDrawnFirstHasNoGreyVersion) {
    Brain::world().setEasterEggIndex(8);
    // Loads the coloured gem. From then on a request for the grey icon returns this sprite, so its
    // path lies in the coloured folder.
    graphics.getSprite(0, BallType::Large, 1);
    EXPECT_EQ(graphics.getSprite(8, 0, true)->path, "Sprites/BallThemes/Gems/Gem_1");
}

TEST_F(SourceGraphicsTest, WithoutResourcesEveryBallIsDrawnWithoutAPicture) {
    Platform::setResources(std::make_shared<EmptyResourceLoader>());
    // Callers have to accept a null sprite.
    EXPECT_EQ(graphics.getSprite(Img::CircleIcon), nullptr);
}

} // namespace
