/*
 * Keeps a horizontal strip of copied cells and the helpers that draw them. cacheLayout must run
 * first: until it has found the RectTransform and GridLayout, layout passes and scrolling do
 * nothing. addCell then appends cells to buttonObjects, and cell, FlashCell and scrollToCell look
 * them up by position in that list. Each layout pass resizes the content to the live children,
 * while fullRedrawDue tells a tab's update when to redraw everything.
 */
#include "ui/TabGrid.h"

#include "platform/loop/TimedTask.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "ui/GlobalUIConstants.h"
#include "ui/Panel.h"
#include "ui/Widgets.h"

namespace {

// A coroutine that outlives the call starting it, so it holds the image by ObjectRef and looks it
// up again at each step in case the cell has gone. The scene is held by reference and must outlive
// the task.
TimedTask flash(ObjectRef<Image> image, const Scene& scene) {
    float elapsed = 0.0f;
    std::uint64_t frame = scene.time().frameCount();
    while (elapsed < TabGrid::flashSeconds) {
        if (Image* target = image.get()) {
            // Linear from 1 down to flashDarkGrey: halfway, at 0.075 s, v is 1 - 0.8393 * 0.5,
            // about 0.58.
            const float v = 1.0f + (TabGrid::flashDarkGrey - 1.0f) * (elapsed / TabGrid::flashSeconds);
            target->setColor({v, v, v, 1.0f});
        }
        elapsed += static_cast<float>(scene.time().deltaTime());
        // A flash started by a press is resumed once more in the same frame; one step a frame.
        do {
            co_await NextFrame{};
        } while (scene.time().frameCount() == frame);
        frame = scene.time().frameCount();
    }
    // The loop ends on elapsed time, before a step has drawn the exact end of the fade, so the
    // resting colour is set explicitly.
    if (Image* target = image.get()) {
        Widgets::tint(&target->gameObject(), TabGrid::restingCellColour);
    }
}

// Destroyed children can still be in the child list during a layout pass; counting them would
// leave the strip too wide.
int liveChildren(const GameObject& object) {
    int count = 0;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        count += object.child(i).isDestroyed() ? 0 : 1;
    }
    return count;
}

} // namespace

float TabGrid::rowWidthBeyondScreen(const Insets& padding, float cellWidth, float spacing, int cells,
                                    float screenWidth) {
    // Spacing is counted once per cell, then one is taken off because gaps lie only between cells.
    // Insets of 10 and 10, six cells of 100, spacing 5 and a screen of 400 give 20 + 630 - 400 - 5
    // = 245.
    return static_cast<float>(padding.left + padding.right) + (cellWidth + spacing) * static_cast<float>(cells) -
           screenWidth - spacing;
}

void TabGrid::onLayoutPass() {
    if (!myTransform || !layoutGroup) {
        return;
    }
    // Starting from the current size keeps the height; only x is replaced below.
    newScale = myTransform->sizeDelta();
    const float spacing = layoutGroup->spacing().x;
    const int cells = liveChildren(gameObject());
    if (const Canvas* canvas = Canvas::rootCanvasOf(gameObject())) {
        // Pixels divided by the scale factor give canvas units, the units of the cell sizes and
        // insets.
        const float screenWidth = canvas->pixelRect().width() / canvas->scaleFactor();
        newScale.x = rowWidthBeyondScreen(padding, cellSize.x, spacing, cells, screenWidth);
    } else {
        newScale.x = static_cast<float>(padding.left + padding.right) + (cellSize.x + spacing) * static_cast<float>(cells);
    }
    myTransform->setSizeDelta(newScale);
}

void TabGrid::FlashCell(int index) {
    GameObject* target = cell(index);
    Image* image = target ? target->getComponent<Image>() : nullptr;
    if (!image) {
        return;
    }
    // No owner: a flash that the tab's hiding interrupted would stay grey.
    scene().tasks().start(flash(refTo(*image), scene()), scene().time());
}

void TabGrid::scrollToCell(int index) {
    GameObject* view = gameObject().parent();
    auto* scroll = view ? view->getComponent<ScrollView>() : nullptr;
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content || !layoutGroup || index < 0 || index >= cellCount()) {
        return;
    }
    // The strip at its start, then moved on by the cells before this one.
    const Vector2 at = content->anchoredPosition();
    // Shifting right by the whole content width overshoots on purpose; clampContent then pulls the
    // strip back to its start, wherever it stood before.
    content->setAnchoredPosition({at.x + content->rect().width(), at.y});
    scroll->clampContent();
    const Vector2 start = content->anchoredPosition();
    // With cells of 100 and spacing 5, index 3 moves the strip 315 units left; the second clamp
    // stops late cells from pulling it past its end.
    const float before = (cellSize.x + layoutGroup->spacing().x) * static_cast<float>(index);
    content->setAnchoredPosition({start.x - before, start.y});
    scroll->clampContent();
}

GameObject* TabGrid::cell(int index) const {
    if (index < 0 || index >= cellCount()) {
        return nullptr;
    }
    return buttonObjects[static_cast<std::size_t>(index)].get();
}

// The index is only captured for the press, while cell() uses the order of adding. Callers must
// therefore add cells as 0, 1, 2 and so on for the two to agree.
GameObject* TabGrid::addCell(int index, std::function<void(int)> pressed) {
    GameObject* copy = scene().instantiate(upgradeButton, &gameObject());
    if (!copy) {
        return nullptr;
    }
    buttonObjects.push_back(refTo(*copy));
    if (GameObject* buttonObject = copy->find("Button")) {
        if (const auto* label = buttonObject->getComponentInChildren<Label>()) {
            // Taken from the fresh copy, before setButton can shrink its text, so later fits start
            // from the template's size.
            buttonFontSize = label->fontSize();
        }
        if (auto* button = buttonObject->getComponent<Button>()) {
            button->onClickEvent().addListener([pressed, index] { pressed(index); });
        }
    }
    return copy;
}

void TabGrid::cacheLayout() {
    myTransform = gameObject().getComponent<RectTransform>();
    layoutGroup = gameObject().getComponent<GridLayout>();
    if (layoutGroup) {
        cellSize = layoutGroup->cellSize();
        padding = layoutGroup->padding();
    }
}

bool TabGrid::pressIgnored() {
    const Panel* panel = Panel::self();
    return panel && panel->isShowingOverlay();
}

void TabGrid::setText(GameObject& cell, const char* path, const std::string& text) {
    Widgets::setLabel(cell, path, text);
}

void TabGrid::setButton(GameObject& cell, const std::string& text, bool active) {
    GameObject* button = cell.find("Button");
    if (!button) {
        return;
    }
    if (auto* label = button->getComponentInChildren<Label>()) {
        if (label->text() != text) {
            label->setText(text);
        }
        // Runs even when the text is unchanged, since the button may have had no width at an
        // earlier call.
        Widgets::shrinkToWidth(*label, buttonFontSize);
    }
    Widgets::tint(button,
                  active ? GlobalUIConstants::buttonColorActive : GlobalUIConstants::buttonColorInactive);
}

void TabGrid::hideButtonImage(GameObject& cell) {
    if (GameObject* image = cell.find("Button/ImageButton")) {
        image->SetActive(false);
    }
}

void TabGrid::setPicture(GameObject& cell, PanelSprite sprite) {
    GameObject* picture = cell.find("Image");
    Panel* panel = Panel::self();
    if (auto* image = picture ? picture->getComponent<Image>() : nullptr; image && panel) {
        image->setSprite(panel->GetSpriteImage(sprite));
    }
}

// The timer starts at 0, so the first call with time elapsed is already due. A redraw requested
// through forceRefresh leaves the count-down running, and a lapsed timer restarts at the full
// period without carrying over the overshoot.
bool TabGrid::fullRedrawDue(bool& forceRefresh, float periodSeconds) {
    refreshTimer -= static_cast<float>(scene().time().deltaTime());
    if (refreshTimer < 0.0f) {
        forceRefresh = true;
        refreshTimer = periodSeconds;
    }
    if (!forceRefresh) {
        return false;
    }
    forceRefresh = false;
    return true;
}
