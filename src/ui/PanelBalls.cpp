/*
 * Fills the cells of the generators and the prestige cell, and turns presses on them into
 * purchases or the prestige overlay. start creates the cells and draws each through Refresh, which
 * sets text, price, colour and picture in turn. update then keeps the prices fresh one cell per
 * frame and redraws everything when it is due. Each setter looks its cell up again and branches on
 * prestigeIndex, since the last cell reads the prestige model where the others read their
 * generator.
 */
#include "ui/PanelBalls.h"

#include "model/BatchPurchase.h"
#include "model/Brain.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "game/Game.h"
#include "ui/Panel.h"
#include "ui/ScreenState.h"

namespace {

// The index is not checked. SetText and SetColour pass the prestige index too, so the array needs
// an entry for that cell as well as for the generators.
Components::source& generator(int index) { return *Brain::sourceArray()[static_cast<std::size_t>(index)]; }

Image* imageOf(GameObject& cell, const char* path) {
    GameObject* child = cell.find(path);
    return child ? child->getComponent<Image>() : nullptr;
}

constexpr Rgba prestigeReady{255, 150, 20, 255};

// "Lv 12  +$2.05": the generator's level beside the income of each of its balls.
std::string levelAndIncome(const Components::source& source) {
    return "Lv " + std::to_string(source.ballLevel()) + "  " + source.getCollectDisplay();
}

} // namespace

bool& PanelBalls::forceRefresh() {
    return ScreenState::current().forceRefresh[static_cast<std::size_t>(Panel::PanelType::Balls)];
}

void PanelBalls::start() {
    prestigeIndex = numBallsButtons - 1;
    Panel* panel = Panel::self();
    const auto ballSprite = panel ? panel->GetSpriteImage(Panel::PanelSprite::Ball) : nullptr;
    for (int i = 0; i <= prestigeIndex; ++i) {
        GameObject* copy = addCell(i, [this](int index) { buttonPressed(index); });
        if (!copy) {
            continue;
        }
        if (Image* image = imageOf(*copy, "Image")) {
            image->setSprite(ballSprite);
        }
        // Draws the whole cell at once, so no cell waits for its turn in update; SetImage also
        // replaces the sprite set just above.
        Refresh(i);
    }
    cacheLayout();
}

// The price turn runs 0 to 12 and back to 0, so each of the 13 prices is renewed once in 13 frames
// between full redraws.
void PanelBalls::update() {
    SetPrice(currentButton);
    currentButton = currentButton >= prestigeIndex ? 0 : currentButton + 1;
    if (fullRedrawDue(forceRefresh(), refreshSeconds)) {
        for (int i = 0; i <= prestigeIndex; ++i) {
            Refresh(i);
        }
    }
}

void PanelBalls::Refresh(int index) {
    SetText(index);
    SetPrice(index);
    SetColour(index);
    SetImage(index);
}

void PanelBalls::SetText(int index) {
    GameObject* target = cell(index);
    if (!target) {
        return;
    }
    const Components::source& source = generator(index);
    setText(*target, "TextTitle", source.getUpgradeTitle());
    if (index == prestigeIndex) {
        setText(*target, "TextLevel", Brain::prestige().getPrestigeInfo());
    } else {
        setText(*target, "TextLevel", source.isUnlocked() ? levelAndIncome(source) : "Locked");
    }
}

void PanelBalls::SetPrice(int index) {
    GameObject* target = cell(index);
    if (!target) {
        return;
    }
    if (index == prestigeIndex) {
        setButton(*target, Brain::prestige().getPrestigeCostDisplay(), Brain::prestige().canPrestige());
        return;
    }
    // The quote is made anew on each call, so the label and the affordable state follow the bank
    // balance and the chosen buy amount.
    const BatchPurchase::Quote quote = BatchPurchase::quoteChosen(generator(index).purchase());
    setButton(*target, BatchPurchase::buttonText(quote), quote.affordable);
}

void PanelBalls::SetColour(int index) {
    GameObject* target = cell(index);
    Image* image = target ? imageOf(*target, "Image") : nullptr;
    if (!image) {
        return;
    }
    Rgba colour = generator(index).getBallColourForIcon();
    // The prestige cell has no ball colour of its own: it is orange when prestige is possible and
    // takes the locked colour otherwise.
    if (index == prestigeIndex) {
        colour = Brain::prestige().canPrestige() ? prestigeReady : Components::source::ballColourLocked;
    }
    image->setColor(Color::fromBytes(colour.r, colour.g, colour.b, colour.a));
}

void PanelBalls::SetImage(int index) {
    GameObject* target = cell(index);
    if (!target) {
        return;
    }
    hideButtonImage(*target);
    Image* image = imageOf(*target, "Image");
    if (index == prestigeIndex) {
        if (image) {
            image->setSprite(Brain::sourceGraphics().getSprite(Components::sourceGraphics::Img::CircleIcon));
        }
        setText(*target, "Image/TextPrestige", "?");
        return;
    }
    if (image) {
        image->setSprite(
            Brain::sourceGraphics().getSprite(Brain::world().easterEggIndex(), index, !generator(index).isUnlocked()));
    }
}

void PanelBalls::buttonPressed(int n) {
    if (pressIgnored()) {
        return;
    }
    if (n < 0 || n > prestigeIndex) {
        return;
    }
    if (n != prestigeIndex) {
        Game* game = Game::of(scene());
        // Quoted again at the moment of the press, as the price on the button may be some frames
        // old.
        const BatchPurchase::Quote quote = BatchPurchase::quoteChosen(generator(n).purchase());
        if (game && BatchPurchase::buy(quote, [game, n] { return game->buyGenerator(n); }) > 0) {
            FlashCell(n);
        }
        // Redrawn whether or not anything was bought; only a purchase of at least one level
        // flashes the cell.
        Refresh(n);
        return;
    }
    // The press only opens the overlay; no prestige is carried out here. If prestige is not
    // possible, the press does nothing.
    if (Brain::prestige().canPrestige()) {
        if (Panel* panel = Panel::self()) {
            panel->showOverlay(Panel::Overlay::Prestige);
        }
        FlashCell(n);
    }
}
