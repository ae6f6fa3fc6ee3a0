/*
 * Walks the screens at several sizes and measures whether the text of the labels fits. A label is
 * checked twice: its laid-out width against its own rectangle, and its drawn box against the
 * nearest image above it in the object tree. The tests first set levels, bank or gold that make
 * long texts, then let frames run so that the labels pick up the new values before they are
 * measured. Overflows are collected as messages, so one run reports them together.
 */
#include "support/HeadlessGame.h"

#include "model/Brain.h"
#include "model/BuyAmount.h"
#include "platform/render/PortraitColumn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/Panel.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// The screen sizes the game is pictured at: two phones and the portrait column of a
// landscape window.
std::vector<Vector2> screenSizes() {
    // The column is computed from a 1600 by 900 window, so this size follows whatever rule
    // PortraitColumn applies.
    const PortraitColumn landscape = PortraitColumn::of(1600, 900);
    return {{540.0f, 960.0f},
            {1080.0f, 2400.0f},
            {static_cast<float>(landscape.width), static_cast<float>(landscape.height)}};
}

// The full path of an object, for messages.
std::string pathOf(const GameObject& object) {
    // Starts from the object's own name and puts each parent in front, so the result reads from
    // the root down, as in Panel/Gold/Container.
    std::string path = object.name();
    for (const GameObject* parent = object.parent(); parent; parent = parent->parent()) {
        path = parent->name() + "/" + path;
    }
    return path;
}

// Every label on every screen, at every size, with gold enough to widen the gold read-out.
class LabelFitTest : public HeadlessGame {
protected:
    // The screen rectangle, in pixels, of the text the label draws.
    static Rect drawnText(Label& label) {
        // The layout is brought up to date first, because the block's origin and size are read
        // from it.
        const TextLayout& block = label.updateLayout();
        const Vector2 topLeft = label.blockOrigin();
        const Affine2& world = label.transform().worldMatrix();
        Rect box = Rect::around(world.apply(topLeft));
        // The height is subtracted because y grows upwards in the label's space. Two opposite
        // corners are enough to bound the text as long as the label is not rotated.
        box.include(world.apply({topLeft.x + block.width(), topLeft.y - block.height()}));
        return box;
    }

    // The nearest object above the label that draws an image: the surface its text sits on.
    static const RectTransform* surfaceUnder(const GameObject& labelObject) {
        // The search starts at the parent, so an image on the label's own object does not count as
        // its surface.
        for (const GameObject* above = labelObject.parent(); above; above = above->parent()) {
            if (above->getComponent<Image>()) {
                return above->getComponent<RectTransform>();
            }
        }
        return nullptr;
    }

    static bool holds(const Rect& outer, const Rect& inner) {
        // Half a pixel is allowed on each side for rounding: text ending at 100.4 still fits a
        // surface ending at 100, and text ending at 100.6 does not.
        constexpr float slack = 0.5f;
        return inner.min.x >= outer.min.x - slack && inner.max.x <= outer.max.x + slack &&
               inner.min.y >= outer.min.y - slack && inner.max.y <= outer.max.y + slack;
    }

    // The labels on screen whose text is wider than their rectangle or runs off the surface
    // under it.
    std::vector<std::string> overflowingLabels(const std::string& screen) {
        std::vector<std::string> found;
        for (Label* label : scene->findObjectsOfType<Label>()) {
            const RectTransform* rect = label->gameObject().getComponent<RectTransform>();
            // An empty label draws nothing, and one without a rectangle has nothing to be measured
            // against.
            if (label->text().empty() || !rect) {
                continue;
            }
            const std::string where = screen + ": " + pathOf(label->gameObject()) + " \"" + label->text() + "\"";
            const float width = label->updateLayout().width();
            // This comparison is made in the label's own units before any scaling, unlike the
            // surface check below, which is in screen pixels.
            if (width > rect->rect().width() + 0.5f) {
                found.push_back(where + " is " + std::to_string(width) + " wide in " +
                                std::to_string(rect->rect().width()));
            }
            // A label with no image above it gets the width check alone.
            const RectTransform* surface = surfaceUnder(label->gameObject());
            if (surface && !holds(surface->screenRect(), drawnText(*label))) {
                found.push_back(where + " runs off " + surface->gameObject().name());
            }
        }
        return found;
    }
};

TEST_F(LabelFitTest, EveryLabelOnEveryScreenFitsItsRectangle) {
    Brain::world().setGold(99999.0);
    for (const Vector2 size : screenSizes()) {
        scene->setScreenSize(size);
        for (const std::string& name : Panel::screenNames()) {
            Panel& panel = *Panel::self();
            panel.closeOverlay();
            ASSERT_TRUE(panel.showScreen(name));
            // The frames let the layout settle at the new screen size before anything is measured.
            frames(2);
            const std::string screen = name + " at " + std::to_string(static_cast<int>(size.x)) + " x " +
                                       std::to_string(static_cast<int>(size.y));
            for (const std::string& overflow : overflowingLabels(screen)) {
                // ADD_FAILURE does not stop the test, so the remaining labels, screens and sizes
                // are still checked.
                ADD_FAILURE() << overflow;
            }
        }
    }
}

TEST_F(LabelFitTest, TheShopCellsFitTheirLongestLevelsAndBatchPrices) {
    // Levels rise by 700 from 1000, giving 1000, 1700, 2400 and so on, so the cells have at least
    // four digits to show. The bound leaves the last entry of the array as it is, and writing it
    // as tag + 1 avoids the wrap-around that size() - 1 would have on an empty array.
    for (std::size_t tag = 0; tag + 1 < Brain::sourceArray().size(); ++tag) {
        Brain::sourceArray()[tag]->setBallLevel(static_cast<std::int32_t>(1000 + 700 * tag));
    }
    // Three banks, two batch sizes, three screen sizes and two tabs make 36 passes. The bank
    // matters because the batch that Max can buy depends on it.
    for (const double bank : {1e15, 1e80, 1e250}) {
        Brain::world().setBank(bank);
        for (const BuyAmount::Choice choice : {BuyAmount::Choice::Hundred, BuyAmount::Choice::Max}) {
            BuyAmount::choose(choice);
            for (const Vector2 size : screenSizes()) {
                scene->setScreenSize(size);
                for (const char* name : {"balls", "upgrades"}) {
                    Panel& panel = *Panel::self();
                    // An overlay left open would still be there when the next tab is shown, so it
                    // is closed before each switch.
                    panel.closeOverlay();
                    ASSERT_TRUE(panel.showScreen(name));
                    frames(2);
                    const std::string screen = std::string(name) + " " + BuyAmount::label(choice) + " at " +
                                               std::to_string(static_cast<int>(size.x)) + " x " +
                                               std::to_string(static_cast<int>(size.y));
                    for (const std::string& overflow : overflowingLabels(screen)) {
                        ADD_FAILURE() << overflow;
                    }
                }
            }
        }
    }
}

TEST_F(LabelFitTest, TheGoldAmountAndItsIconStayInTheBadgeUpToTheLargestAmountShown) {
    Panel& panel = *Panel::self();
    ASSERT_TRUE(panel.showScreen("boosts"));
    Label& amount = *panel.gameObject().find("Gold/Container/Text")->getComponent<Label>();
    const RectTransform& icon = *panel.gameObject().find("Gold/Container/Image")->getComponent<RectTransform>();
    const RectTransform& badge = *panel.gameObject().find("Gold")->getComponent<RectTransform>();
    for (const Vector2 size : screenSizes()) {
        scene->setScreenSize(size);
        // The amounts run from one digit to the ten digits of 2147483647, so both the shortest and
        // the longest texts move the icon.
        for (const std::int32_t gold : {0, 7, 1475, 99999, 2000000, std::numeric_limits<std::int32_t>::max()}) {
            Brain::world().setGold(gold);
            frames(1);
            const Rect shown = badge.screenRect();
            EXPECT_TRUE(holds(shown, drawnText(amount))) << gold << " gold at " << size.x << " x " << size.y;
            EXPECT_TRUE(holds(shown, icon.screenRect())) << gold << " gold at " << size.x << " x " << size.y;
        }
    }
}

} // namespace
