#pragma once

#include "platform/Rgba.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Insets.h"
#include "platform/ui/LayoutPassListener.h"
#include "ui/PanelSprite.h"

#include <functional>
#include <string>
#include <vector>

class GridLayout;
class RectTransform;

// What the tabs of the panel share, on the content object of a tab's scroll view: cells
// copied from one template, each cell's button reporting its index, a content
// exactly one row of live cells wide (set on every layout pass), and the brief flash of a
// cell after a press that took effect.
class TabGrid : public Component, public LayoutPassListener {
public:
    static constexpr float flashSeconds = 0.15f;
    // The grey level the flash fades to.
    static constexpr float flashDarkGrey = 0.1607f;
    // The colour a cell rests at, where every flash ends.
    static constexpr Rgba restingCellColour{41, 41, 43, 255};

    explicit TabGrid(std::string cellTemplate) : upgradeButton(std::move(cellTemplate)) {}

    // The content's width beyond the screen for one row of cells: both insets, every cell
    // with its spacing, less the screen width and one spacing.
    static float rowWidthBeyondScreen(const Insets& padding, float cellWidth, float spacing, int cells,
                                      float screenWidth);

    void onLayoutPass() override;
    // Fades the cell from white to dark grey over flashSeconds and leaves it at the resting
    // colour, whatever happens to the tab meanwhile.
    void FlashCell(int index);
    // The cell at index, or null.
    GameObject* cell(int index) const;
    int cellCount() const { return static_cast<int>(buttonObjects.size()); }
    // Moves the strip so that the cell at index stands first in view (as far as the strip
    // goes); nothing while the cells are not laid out.
    void scrollToCell(int index);

protected:
    // Copies the template as the last child of the content; its "Button" calls pressed with
    // index. Null when the template is missing.
    GameObject* addCell(int index, std::function<void(int)> pressed);
    // Reads the grid's cell size and insets; the layout pass works from then on.
    void cacheLayout();
    // The press is to be ignored: an overlay is showing.
    static bool pressIgnored();

    static void setText(GameObject& cell, const char* path, const std::string& text);
    // The price or verb on the cell's button, smaller where it is too wide for the button at the
    // template's size, and the button's colour.
    void setButton(GameObject& cell, const std::string& text, bool active);
    static void hideButtonImage(GameObject& cell);
    // The cell's "Image" shows the panel's shared sprite.
    static void setPicture(GameObject& cell, PanelSprite sprite);
    // Counts the periodic redraw down by this frame's time, setting forceRefresh when it runs
    // out; true (and the flag cleared) when every cell is to be redrawn now.
    bool fullRedrawDue(bool& forceRefresh, float periodSeconds);

    std::string upgradeButton;
    RectTransform* myTransform = nullptr;
    GridLayout* layoutGroup = nullptr;
    Vector2 cellSize;
    Insets padding;
    // The size of the cells' button text in the template.
    float buttonFontSize = 0.0f;
    Vector2 newScale;
    std::vector<ObjectRef<GameObject>> buttonObjects;
    // Count-down to the next periodic full redraw.
    float refreshTimer = 0.0f;
};
