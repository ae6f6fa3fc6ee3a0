#pragma once

#include "model/BallType.h"
#include "platform/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Components {

// The ball pictures: eleven themes mapping every generator to an image, with normal and
// grey sprites loaded on first use and cached for the run.
class sourceGraphics {
public:
    enum Img {
        Circle, CircleIcon, Square, LuckyBall,
        Watermelon_Large, Watermelon_Medium, Watermelon_Small,
        CandyCorn, CarmelSquares, ChocolateKiss, CottonCandy, GumBall, GumDrop, GummyBear, JellyBean, Lollipop,
        Marshmallow, Mint, WhiteChocolate,
        OneBall, AmericanFootball, Baseball, Basketball, Beachball, Bowling, Football, GolfBall, Hockey,
        Tennisball, Volleyball, Yogaball,
        Asteroid, Pluto, Neptune, Uranus, Saturn, Jupiter, Mars, Moon, Earth, Venus, Mercury, Sun,
        Gem1, Gem2, Gem3, Gem4, Gem5, Gem6, Gem7, Gem8, Gem9, Gem10, Gem11, Gem12,
        Egg, Pancakes, Hamburger, Fries, Chicken, Pizza, Popcorn, Soda, Cookie, IceCream, Pie, Doughnut,
        UnitedStates, Germany, UnitedKingdom, France, Italy, China, Japan, Brazil, Canada, Russia, Switzerland,
        NorthKorea,
        Emoji1, Emoji2, Emoji3, Emoji4, Emoji5, Emoji6, Emoji7, Emoji8, Emoji9, Emoji10, Emoji11, Emoji12,
        Num
    };

    static constexpr int themeCount = 11;
    static constexpr int slotCount = 13;
    static constexpr const char* normalFolder = "Sprites/BallThemes/";
    static constexpr const char* greyFolder = "Sprites/BallThemesGrey/";

    using SpriteRef = std::shared_ptr<const Sprite>;

    sourceGraphics();

    std::array<SpriteRef, Num> ballSprites;
    std::array<SpriteRef, Num> ballSpritesGrey;
    // Resource path of each image below the theme folders.
    std::array<std::string, Num> imgNames;
    // The image of each generator in each theme.
    std::array<std::array<Img, slotCount>, themeCount> Images{};

    SpriteRef getSprite(Img image);
    // A ball in the factory; level -1 is the lucky ball.
    SpriteRef getSprite(std::int32_t generatorId, BallType Type, std::int32_t level);
    // A generator's icon in the balls tab; the grey version for locked generators.
    SpriteRef getSprite(std::int32_t ballSet, std::int32_t index, bool greyVersion);
    // Everything is built on construction.
    void load() {}

private:
    void buildImageNames();
    void buildImages();
    SpriteRef cachedNormal(Img image);
};

} // namespace Components
