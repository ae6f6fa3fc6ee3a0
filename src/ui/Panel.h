#pragma once

#include "platform/InstanceSlot.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/Sprite.h"
#include "ui/OverlayScreens.h"
#include "ui/PanelSprite.h"
#include "ui/TabScreens.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Toast;

// The bottom panel on its root UI object: the tab bar over one tab's strip of cells, the
// shared UI sprites, the multiplier and gold read-outs of the Boosts tab, the overlays, at
// most one showing at a time, and the toast drawn over all of them. While one shows, the tab bar, the cells and the factory
// ignore presses. Tab and overlay changes show from the next frame drawn.
class Panel : public Component {
public:
    using PanelType = ::PanelType;
    static constexpr int tabCount = ::tabCount;
    using Overlay = ::Overlay;
    static constexpr int overlayCount = ::overlayCount;
    using PanelSprite = ::PanelSprite;
    static constexpr int spriteCount = static_cast<int>(PanelSprite::Num);
    // Game seconds before a sprite that failed to load is tried again.
    static constexpr double spriteRetrySeconds = 1.0;

    // The resource name of each shared sprite (under "Sprites/"), in PanelSprite order; Num's is empty.
    static const std::array<std::string_view, spriteCount + 1> panelSpriteNames;
    // The panel of the current session, or null.
    static Panel* self();
    // The tabs and overlays that showScreen opens, by name: the tabs in tab order, then the
    // overlays in overlay order.
    static const std::vector<std::string>& screenNames();

    Panel();

    // The shared sprite, loaded again if an earlier load failed at least spriteRetrySeconds
    // ago; null when it cannot be had.
    std::shared_ptr<const Sprite> GetSpriteImage(PanelSprite sprite);
    // The panel's top edge in screen pixels from the bottom.
    float getPanelYPos() const;
    // Screen height over panel height.
    float getPanelHeightRatio() const;
    // Shows the strip of tab `panel` and highlights tab button `index`.
    void SetActive(PanelType panel, int index);
    // The current tab redraws all its cells in its next frame.
    void refreshCurrentPanel();
    // Shows the overlay unless one is showing already (then the request is dropped).
    void showOverlay(Overlay overlay);
    // Replaces the overlay showing by another, at the normal placement.
    void changeOverlay(Overlay overlay);
    void closeOverlay();
    bool isShowingOverlay() const { return currentOverlay != Overlay::num; }
    // The click of tab button n.
    void buttonPressed(int n);

    PanelType activeTab() const { return currentActive; }
    Overlay shownOverlay() const { return currentOverlay; }
    float measuredPanelHeight() const { return panelHeight; }
    // Shows the named tab, or the named overlay over the current tab, in place of any overlay
    // showing; false for an unknown name.
    bool showScreen(std::string_view name);
    // The root object of an overlay; null when the scene has none.
    GameObject* overlayObject(Overlay overlay) const;
    // The toast over every screen; null when the scene has none.
    Toast* toast() const;
    // The template of the toast, which the panel builds after every overlay so that it is drawn over them.
    static constexpr char toastTemplate[] = "ToastCanvas";

protected:
    // Builds each overlay of the table from its template, in table order, then the toast.
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    InstanceSlot<Panel> slot;
    void loadSprites();
    // The back action (Escape) presses the shown overlay's way out, if it has one.
    void pressWayOutOfShownOverlay();
    void updateMultiplierReadout();
    void updateGoldReadout();
    void place(GameObject& overlayRoot, const ObjectRef<GameObject>& origin);

    ObjectRef<GameObject> multiplierPanel;
    ObjectRef<GameObject> goldPanel;
    PanelType currentActive = PanelType::Balls;
    std::array<std::shared_ptr<const Sprite>, spriteCount> panelSprites{};
    // Game time of each sprite's last failed load.
    std::array<double, spriteCount> spriteFailedAt = [] {
        std::array<double, spriteCount> never{};
        never.fill(-spriteRetrySeconds);
        return never;
    }();
    float panelHeight = 0.0f;
    Overlay currentOverlay = Overlay::num;
    std::array<ObjectRef<GameObject>, overlayCount> overlayObjects{};
    ObjectRef<GameObject> overlayOrigin;
    ObjectRef<GameObject> overlayOriginHigh;
    std::array<ObjectRef<GameObject>, tabCount> buttonObjects{};
    // Each tab's strip of cells, by PanelType.
    std::array<ObjectRef<GameObject>, tabCount> tabStrips{};
    ObjectRef<Toast> toast_;
};
