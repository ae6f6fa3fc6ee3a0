/*
 * Builds the overlays, hint and toast from templates, keeps references to them and to the tab
 * strips and buttons, and switches between them. awake creates the objects, start looks them up by
 * path and hides the overlays, and from then on SetActive moves between tabs while showOverlay,
 * changeOverlay and closeOverlay move between overlays. currentOverlay is the shared state that
 * decides whether a tab press counts and what the back action does. Tabs are asked to redraw
 * through the flags in ScreenState. Objects missing from the scene are tolerated: their references
 * stay empty and the steps that need them are skipped.
 */
#include "ui/Panel.h"

#include "model/Brain.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/ResourceLoader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "scene/FlowControl.h"
#include "scene/GameScene.h"
#include "scene/SceneUi.h"
#include "services/AdManager.h"
#include "ui/GlobalUIConstants.h"
#include "ui/JamNotice.h"
#include "ui/PanelBoosts.h"
#include "ui/PanelSceneUi.h"
#include "ui/PanelSettings.h"
#include "ui/ScreenState.h"
#include "ui/Toast.h"
#include "ui/Widgets.h"

#include <algorithm>

// Both sprite loaders index this list by the enum value, so a new name must stand at the same
// position as its enumerator. The empty last entry is never loaded, because the loaders stop short
// of spriteCount.
const std::array<std::string_view, Panel::spriteCount + 1> Panel::panelSpriteNames{
    "GravityBall", "Hammer_Upgrade", "Grinder_Upgrade", "Pipe_Upgrade", "ButtonBallImage", "Lighting_2", "warp",
    "Play_Video_Simple", "Gold1", "Chart", "Facebook", "Twitter", "Padlock", "Speaker", "MusicNote", ""};

Panel* Panel::self() { return InstanceSlot<Panel>::get(); }

namespace {

// Gives an overlay opened by name something to show, as the game would before opening it.
void prepareForShowing(Panel::Overlay overlay) {
    // The boost notice as after buying a day's time warp.
    if (overlay == Panel::Overlay::BoostsCollect) {
        // Only writes the notice's texts, for cell 1 (the 24 hour warp) at the present income;
        // nothing is bought and no money is paid out.
        PanelBoosts::announce(1, Brain::world().incomePerSecond());
    }
}

// The Settings tab with its strip at the end, where the sound cells are.
void showLastSettingsCells() {
    if (PanelSettings* settings = PanelSettings::self()) {
        settings->showLastCells();
    }
}

// The stop warning's explanation of what stopped the factory now, as after a tap on it.
void explainTheJam() {
    // Needs both the notice and the game scene, and does nothing when either is absent.
    GameScene* game = GameScene::self();
    if (JamNotice* notice = JamNotice::self(); notice && game) {
        notice->explain(game->flow().jam());
    }
}

// A tab shown with something more than its cells: its strip moved on from the start, for
// pictures of its last cells, or a notice over it.
struct TabView {
    std::string_view screenName;
    PanelType tab;
    // Runs after the tab has been made active, so it can work on the strip that is then showing.
    void (*prepare)();
};

// The Settings tab with its strip moved on to the Notation cell.
void showNotationSettingsCell() {
    if (PanelSettings* settings = PanelSettings::self()) {
        settings->showCell(PanelSettings::Notation);
    }
}

// The Balls tab with the first start's hints showing, as in a window played by hand.
void showFirstStepsHints() { ScreenState::current().firstStepsHints = true; }

constexpr std::array<TabView, 4> tabViews{{{"settings-sound", PanelType::Settings, showLastSettingsCells},
                                           {"settings-notation", PanelType::Settings, showNotationSettingsCell},
                                           {"hints", PanelType::Balls, showFirstStepsHints},
                                           {"jam", PanelType::Balls, explainTheJam}}};

} // namespace

// Built on the first call and kept for the rest of the run. The extra tab views stand between the
// tabs and the overlays.
const std::vector<std::string>& Panel::screenNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const TabScreen& tab : tabScreens) {
            all.emplace_back(tab.screenName);
        }
        for (const TabView& view : tabViews) {
            all.emplace_back(view.screenName);
        }
        for (const OverlayScreen& overlay : overlayScreens) {
            all.emplace_back(overlay.screenName);
        }
        return all;
    }();
    return names;
}

// All three tables are searched before anything changes, so an unknown name leaves the screen, and
// an overlay that is up, as they were. If a name stood in more than one table, the tab would win,
// then the tab view, then the overlay.
bool Panel::showScreen(std::string_view name) {
    const auto tab = std::find_if(tabScreens.begin(), tabScreens.end(),
                                  [name](const TabScreen& screen) { return screen.screenName == name; });
    const auto overlay =
        std::find_if(overlayScreens.begin(), overlayScreens.end(),
                     [name](const OverlayScreen& screen) { return screen.screenName == name; });
    const auto view = std::find_if(tabViews.begin(), tabViews.end(),
                                   [name](const TabView& screen) { return screen.screenName == name; });
    if (tab == tabScreens.end() && view == tabViews.end() && overlay == overlayScreens.end()) {
        return false;
    }
    // The screen asked for is the one that shows: an overlay up already, such as the
    // start-up consent notice, is closed unanswered first.
    closeOverlay();
    if (tab != tabScreens.end()) {
        SetActive(tab->tab, static_cast<int>(tab->tab));
    } else if (view != tabViews.end()) {
        SetActive(view->tab, static_cast<int>(view->tab));
        view->prepare();
    } else {
        // The texts must be in place before the overlay becomes active, the same order as in a
        // real purchase, where they are written first and the overlay is opened afterwards.
        prepareForShowing(overlay->overlay);
        showOverlay(overlay->overlay);
    }
    return true;
}

// The slot is claimed first so that self() finds this panel. The sprites are loaded here and not
// in start, so cells that ask for one in their own start can get it.
Panel::Panel() {
    slot.claim(*this);
    loadSprites();
}

// A failure here is logged but not entered in spriteFailedAt, so the first GetSpriteImage for that
// sprite tries again at once. Entries already loaded are kept.
void Panel::loadSprites() {
    for (int i = 0; i < spriteCount; ++i) {
        const std::string path = "Sprites/" + std::string(panelSpriteNames[static_cast<std::size_t>(i)]);
        auto& slot = panelSprites[static_cast<std::size_t>(i)];
        if (!slot) {
            slot = Platform::resources().loadSprite(path);
        }
        if (!slot) {
            Log::write("ERROR! Sprite not found!:" + path);
        }
    }
}

std::shared_ptr<const Sprite> Panel::GetSpriteImage(PanelSprite sprite) {
    const auto index = static_cast<std::size_t>(sprite);
    // Catches PanelSprite::Num, which has a name entry but no sprite entry.
    if (index >= panelSprites.size()) {
        return nullptr;
    }
    // A sprite that failed to load is tried again only after a while, not on every frame.
    const double now = scene().time().time();
    double& failedAt = spriteFailedAt[index];
    // With a retry time of 1 s, a load that failed at 5.0 is not repeated at 5.4 (0.4 is less than
    // 1) but is at 6.0. The starting value of -1 lets a request at time 0 through, since 0 - (-1)
    // is not less than 1.
    if (!panelSprites[index] && !(now - failedAt < spriteRetrySeconds)) {
        panelSprites[index] = Platform::resources().loadSprite("Sprites/" + std::string(panelSpriteNames[index]));
        failedAt = panelSprites[index] ? -spriteRetrySeconds : now;
    }
    return panelSprites[index];
}

// The templates are instantiated under the panel before start runs, because start finds the
// overlays by paths whose first step is the template's name: "OverlayLuckyCanvas/OverlayLucky"
// comes from "OverlayLuckyCanvas", while "OverlayGDPR", having no slash, is its own template.
void Panel::awake() {
    for (const OverlayScreen& screen : overlayScreens) {
        scene().instantiate(screen.templateName(), &gameObject());
    }
    scene().instantiate(hintTemplate, &gameObject());
    scene().instantiate(toastTemplate, &gameObject());
}

void Panel::start() {
    GameObject& root = gameObject();
    multiplierPanel = refOrEmpty(root.find("Multiplier"));
    goldPanel = refOrEmpty(root.find("Gold"));
    overlayOrigin = refOrEmpty(root.find("OverlayOrigin"));
    overlayOriginHigh = refOrEmpty(root.find("OverlayOriginHigh"));
    if (GameObject* toastCanvas = root.find(toastTemplate); toastCanvas && toastCanvas->getComponent<Toast>()) {
        toast_ = refTo(*toastCanvas->getComponent<Toast>());
    }
    // The reference is taken even when the lookup fails; it is then empty, and showOverlay refuses
    // that overlay with a log line. Those found are hidden, to match currentOverlay, which starts
    // as num.
    for (const OverlayScreen& screen : overlayScreens) {
        GameObject* overlay = root.find(screen.path);
        overlayObjects[static_cast<std::size_t>(screen.overlay)] = refOrEmpty(overlay);
        if (overlay) {
            overlay->SetActive(false);
        }
    }
    for (const TabScreen& screen : tabScreens) {
        const auto tab = static_cast<std::size_t>(screen.tab);
        tabStrips[tab] = refOrEmpty(root.find(screen.strip));
        buttonObjects[tab] = refOrEmpty(root.find(screen.button));
        // The tab number is captured by value, as the loop variable is gone by the time the button
        // is clicked.
        Widgets::wireButton(buttonObjects[tab], [this, tab] { buttonPressed(static_cast<int>(tab)); });
    }
    SceneUi::install(std::make_shared<PanelSceneUi>(*this));
    // Shows each tab once, from the last to the first, so the panel ends on tab 0 with its button
    // highlighted. The first of these calls that finds a strip also measures panelHeight.
    for (int tab = tabCount - 1; tab >= 0; --tab) {
        SetActive(static_cast<PanelType>(tab), tab);
    }
}

void Panel::onDestroy() {
    // Uninstalls only its own adapter, so one that has since been installed for another panel
    // stays in place.
    if (PanelSceneUi::isInstalledFor(*this)) {
        SceneUi::install(nullptr);
    }
}

// The strip's height is in canvas units, and the scale factor turns it into pixels: 300 units at a
// factor of 2 give 600. Without a canvas the factor counts as 1. The result is 0 until a strip has
// been measured.
float Panel::getPanelYPos() const {
    const Canvas* canvas = Canvas::rootCanvasOf(gameObject());
    return panelHeight * (canvas ? canvas->scaleFactor() : 1.0f);
}

// Both heights are in pixels: a canvas 1920 high over a panel of 300 units at factor 2 gives 1920
// / 600 = 3.2. It divides by panelHeight, so call it only after start has measured a strip.
float Panel::getPanelHeightRatio() const {
    const Canvas* canvas = Canvas::rootCanvasOf(gameObject());
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const float height = canvas ? canvas->pixelRect().height() : 0.0f;
    return height / (panelHeight * scale);
}

// The strip and the highlighted button are chosen by separate arguments, and the callers here pass
// the same tab for both. The multiplier and gold read-outs are switched along with the strips.
void Panel::SetActive(PanelType panel, int index) {
    const bool boosts = panel == PanelType::Boosts;
    if (GameObject* multiplier = multiplierPanel.get()) {
        multiplier->SetActive(boosts);
    }
    if (GameObject* gold = goldPanel.get()) {
        gold->SetActive(boosts);
    }
    for (const TabScreen& screen : tabScreens) {
        GameObject* strip = tabStrips[static_cast<std::size_t>(screen.tab)].get();
        if (!strip) {
            continue;
        }
        // Taken once, from the first strip that reports a height other than 0, and kept for later
        // calls, so all tabs share one panel height.
        if (panelHeight == 0.0f) {
            if (const auto* rect = strip->getComponent<RectTransform>()) {
                panelHeight = rect->rect().height();
            }
        }
        const bool shown = screen.tab == panel;
        strip->SetActive(shown);
        // currentActive follows only when the tab's strip exists; otherwise it keeps the earlier
        // tab, and refreshCurrentPanel goes on addressing that one.
        if (shown) {
            currentActive = panel;
        }
    }
    for (int i = 0; i < tabCount; ++i) {
        GameObject* button = buttonObjects[static_cast<std::size_t>(i)].get();
        if (!button) {
            continue;
        }
        if (GameObject* hilight = button->find("Hilight")) {
            if (auto* image = hilight->getComponent<Image>()) {
                image->setEnabled(i == index);
            }
        }
        if (GameObject* text = button->find("Text")) {
            if (auto* label = text->getComponent<Label>()) {
                label->setColor(i == index ? GlobalUIConstants::tabTextSelected
                                           : GlobalUIConstants::tabTextUnselected);
            }
        }
    }
}

// A number outside 0 to 3 changes no tab but still asks the current one to redraw.
void Panel::buttonPressed(int n) {
    if (isShowingOverlay()) {
        return;
    }
    if (n >= 0 && n <= 2) {
        SetActive(static_cast<PanelType>(n), n);
    } else if (n == 3) {
        ScreenState::current().forceRefresh[static_cast<std::size_t>(PanelType::Settings)] = true;
        SetActive(PanelType::Settings, 3);
    }
    refreshCurrentPanel();
}

// Only raises the flag; the tab that owns it reads it in its own update.
void Panel::refreshCurrentPanel() {
    ScreenState::current().forceRefresh[static_cast<std::size_t>(currentActive)] = true;
}

// Overlay::num lies past the end of the array and gives null, which lets callers pass
// currentOverlay without first testing whether anything is showing.
GameObject* Panel::overlayObject(Overlay overlay) const {
    const auto index = static_cast<std::size_t>(overlay);
    return index < overlayObjects.size() ? overlayObjects[index].get() : nullptr;
}

Toast* Panel::toast() const { return toast_.get(); }

// With no anchor in the scene, the overlay keeps the position it already has.
void Panel::place(GameObject& overlayRoot, const ObjectRef<GameObject>& origin) {
    if (const GameObject* anchor = origin.get()) {
        overlayRoot.transform().setPosition(anchor->transform().position());
    }
}

void Panel::showOverlay(Overlay overlay) {
    if (isShowingOverlay()) {
        return;
    }
    GameObject* object = overlayObject(overlay);
    // A root with nothing in it yet would cover the game with no way out.
    if (!object || object->childCount() == 0) {
        Log::write("Panel: overlay " + std::to_string(static_cast<int>(overlay)) + " has no content and is not shown");
        return;
    }
    // Set only once the overlay is known to have content. Setting it earlier would make
    // isShowingOverlay block the tab buttons with nothing on screen.
    currentOverlay = overlay;
    // Collect uses the high origin as long as ads have not been bought off; all other overlays,
    // and Collect after that purchase, use the normal one.
    const bool high = overlay == Overlay::Collect && !Brain::world().noAdsPurchased();
    place(*object, high ? overlayOriginHigh : overlayOrigin);
    object->SetActive(true);
}

// The new overlay is checked before the old one is hidden, so a failed change leaves the old one
// up and usable. It also works with nothing showing, as there is then nothing to hide.
void Panel::changeOverlay(Overlay overlay) {
    GameObject* next = overlayObject(overlay);
    if (!next || next->childCount() == 0) {
        Log::write("Panel: overlay " + std::to_string(static_cast<int>(overlay)) + " has no content and is not shown");
        return;
    }
    if (GameObject* shown = overlayObject(currentOverlay)) {
        shown->SetActive(false);
    }
    currentOverlay = overlay;
    place(*next, overlayOrigin);
    next->SetActive(true);
}

void Panel::closeOverlay() {
    if (!isShowingOverlay()) {
        return;
    }
    if (GameObject* shown = overlayObject(currentOverlay)) {
        shown->SetActive(false);
    }
    currentOverlay = Overlay::num;
    // Closing an overlay during the start-up screens ends that phase, and only then is the banner
    // advert set up. changeOverlay does not come through here, so stepping from one consent notice
    // to the next keeps the phase going.
    if (GameScene::showingStartupScreens()) {
        GameScene::setShowingStartupScreens(false);
        AdManager::initBannerAd();
    }
}

void Panel::update() {
    if (scene().input().backPressedThisFrame()) {
        pressWayOutOfShownOverlay();
    }
    updateMultiplierReadout();
    updateGoldReadout();
}

// Clicks the real button, so back does the same as a press on it. Each step yields null when
// something is missing, and the press is then ignored: no overlay showing, an empty wayOut as for
// Collect, or a button that is absent or inactive.
void Panel::pressWayOutOfShownOverlay() {
    GameObject* shown = isShowingOverlay() ? overlayObject(currentOverlay) : nullptr;
    const OverlayScreen* screen = shown ? overlayScreenOf(currentOverlay) : nullptr;
    const std::string_view wayOut = screen ? screen->wayOut : "";
    GameObject* button = wayOut.empty() ? nullptr : shown->find(wayOut);
    auto* control = button && button->activeInHierarchy() ? button->getComponent<Selectable>() : nullptr;
    if (control) {
        control->click();
    }
}

// Multiplies the boost multiplier, 2 while double income runs, and the active lucky multiple: 4
// with double income and a lucky 8 gives 4 * 2 * 8 = 64. The label is written only when the text
// differs.
void Panel::updateMultiplierReadout() {
    float multiplier = Brain::boost().globalMultiplier();
    if (Brain::boost().getDoubleIncomeTimeLeftSeconds() > 0.0f) {
        multiplier *= 2.0f;
    }
    const double product = static_cast<double>(multiplier) * Brain::luckyball().activeMultiple();
    GameObject* panel = multiplierPanel.get();
    GameObject* text = panel ? panel->find("Text") : nullptr;
    if (auto* label = text ? text->getComponent<Label>() : nullptr) {
        const std::string shown = "x" + Brain::convertValueToDisplayInt(product);
        if (label->text() != shown) {
            label->setText(shown);
        }
    }
}

void Panel::updateGoldReadout() {
    GameObject* gold = goldPanel.get();
    GameObject* container = gold ? gold->find("Container") : nullptr;
    GameObject* text = gold ? gold->find("Container/Text") : nullptr;
    GameObject* image = gold ? gold->find("Container/Image") : nullptr;
    auto* label = text ? text->getComponent<Label>() : nullptr;
    auto* imageRect = image ? image->getComponent<RectTransform>() : nullptr;
    if (!container || !label || !imageRect) {
        return;
    }
    const std::string shown = std::to_string(Brain::world().getGoldValue());
    if (label->text() != shown) {
        label->setText(shown);
    }
    // The layout must be brought up to date before preferredWidth is read, so that the width
    // belongs to the text just set.
    label->updateLayout();
    const float width = label->preferredWidth() + imageRect->rect().width();
    if (auto* placement = container->getComponent<RectTransform>()) {
        // Moves the container left by half the joint width of number and icon, which keeps the
        // pair centred as the number grows: a width of 80 gives x = 0, and 130 gives 40 - 65 =
        // -25.
        placement->setAnchoredPosition({40.0f - width / 2.0f, 0.0f});
    }
}
