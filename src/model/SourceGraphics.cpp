/*
 * Chooses and loads the picture for a ball in the factory or an icon in the balls tab.
 * Construction fills two tables, one from image to resource path and one from theme and generator
 * to image. A lookup goes through the second table to an image, applies the special cases for
 * watermelon sizes, lucky balls and round icons, and then fetches the sprite from a cache indexed
 * by image. The enum order ties these tables together, so images must be added to the enum and the
 * path list at the same position.
 */
#include "model/SourceGraphics.h"

#include "model/Brain.h"
#include "platform/Platform.h"

namespace Components {

namespace {

// Each theme's twelve generator images are consecutive members starting here, or one image for all.
struct ThemeRow {
    // Image of generator 0, and of the other eleven too when consecutive is false.
    sourceGraphics::Img first;
    bool consecutive;
    // Slot 12 lies outside the run of twelve images, so it is named separately.
    sourceGraphics::Img prestigeSlot;
};

// Indexed by theme, in the same order as source::ballNames. A consecutive row depends on twelve
// neighbouring enum members: theme 5 starts at CandyCorn, and tag 11 lands on WhiteChocolate.
constexpr std::array<ThemeRow, sourceGraphics::themeCount> themeRows{{
    {sourceGraphics::Circle, false, sourceGraphics::Circle},
    {sourceGraphics::Circle, false, sourceGraphics::Circle},
    {sourceGraphics::Square, false, sourceGraphics::Square},
    {sourceGraphics::Emoji1, true, sourceGraphics::Circle},
    {sourceGraphics::Watermelon_Large, false, sourceGraphics::Watermelon_Large},
    {sourceGraphics::CandyCorn, true, sourceGraphics::Circle},
    {sourceGraphics::OneBall, true, sourceGraphics::Circle},
    {sourceGraphics::UnitedStates, true, sourceGraphics::Circle},
    {sourceGraphics::Gem1, true, sourceGraphics::Circle},
    {sourceGraphics::Asteroid, true, sourceGraphics::Circle},
    {sourceGraphics::Egg, true, sourceGraphics::Circle},
}};

// An out-of-range theme would index past the tables, so it falls back to theme 0, as the names in
// source do.
int validTheme(int theme) { return theme >= 0 && theme < sourceGraphics::themeCount ? theme : 0; }

} // namespace

sourceGraphics::sourceGraphics() {
    buildImageNames();
    buildImages();
}

void sourceGraphics::buildImageNames() {
    // Must follow the Img order exactly, with one path per member. A swapped pair would show the
    // wrong pictures, and a shorter list would still compile but leave null pointers, which cannot
    // be turned into strings below.
    const std::array<const char*, Num> paths{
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
    for (std::size_t i = 0; i < paths.size(); ++i) {
        imgNames[i] = paths[i];
    }
}

void sourceGraphics::buildImages() {
    for (std::size_t theme = 0; theme < themeRows.size(); ++theme) {
        const ThemeRow& row = themeRows[theme];
        for (int tag = 0; tag < slotCount - 1; ++tag) {
            Images[theme][static_cast<std::size_t>(tag)] = row.consecutive ? static_cast<Img>(row.first + tag) : row.first;
        }
        Images[theme][slotCount - 1] = row.prestigeSlot;
    }
}

sourceGraphics::SpriteRef sourceGraphics::cachedNormal(Img image) {
    // A reference into the cache, so the assignment below stores the sprite for later calls. If a
    // load yields null, the slot stays empty and the next call tries again.
    SpriteRef& slot = ballSprites[image];
    if (!slot) {
        slot = Platform::resources().loadSprite(normalFolder + imgNames[image]);
    }
    return slot;
}

sourceGraphics::SpriteRef sourceGraphics::getSprite(Img image) {
    // Num is a count, not an image, and a cast integer may lie outside the enum, so both are
    // turned away before indexing.
    if (image < 0 || image >= Num) {
        return nullptr;
    }
    return cachedNormal(image);
}

sourceGraphics::SpriteRef sourceGraphics::getSprite(std::int32_t generatorId, BallType Type, std::int32_t level) {
    const int theme = validTheme(Brain::world().easterEggIndex());
    Img image;
    // The watermelon theme picks by ball size instead of generator. Adding Type to
    // Watermelon_Large needs the BallType values to count up from 0 in the order of the three
    // Watermelon members.
    if (theme == 4) {
        image = static_cast<Img>(Watermelon_Large + static_cast<int>(Type));
    } else if (generatorId >= 0 && generatorId < slotCount) {
        image = Images[static_cast<std::size_t>(theme)][static_cast<std::size_t>(generatorId)];
    } else {
        image = Circle;
    }
    // Comes last so that the lucky picture replaces whatever the theme chose. The -1 is what
    // source::getLevel hands out for a lucky ball.
    if (level == -1) {
        image = LuckyBall;
    }
    return cachedNormal(image);
}

sourceGraphics::SpriteRef sourceGraphics::getSprite(std::int32_t ballSet, std::int32_t index, bool greyVersion) {
    if (index < 0 || index >= slotCount) {
        return nullptr;
    }
    Img image = Images[static_cast<std::size_t>(validTheme(ballSet))][static_cast<std::size_t>(index)];
    // The tab uses a separate round picture. This also covers the prestige slot of the themes that
    // put Circle there.
    if (image == Circle) {
        image = CircleIcon;
    }
    if (!ballSprites[image]) {
        ballSprites[image] = Platform::resources().loadSprite(normalFolder + imgNames[image]);
        ballSpritesGrey[image] = Platform::resources().loadSprite(greyFolder + imgNames[image]);
    }
    if (greyVersion && ballSpritesGrey[image]) {
        return ballSpritesGrey[image];
    }
    return ballSprites[image];
}

} // namespace Components
