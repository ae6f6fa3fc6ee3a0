#include "ui/Panel.h"

#include "model/Brain.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/ResourceLoader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Selectable.h"
#include "scene/GameScene.h"
#include "services/AdManager.h"
#include "scene/SceneUi.h"
#include "ui/DecimalMessage.h"
#include "ui/PanelBoosts.h"
#include "ui/PanelSceneUi.h"
#include "ui/ScreenState.h"
#include "ui/Toast.h"

#include <cctype>
#include <optional>

namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

constexpr std::array<std::string_view, Panel::tabCount> tabButtonNames{"ButtonBalls", "ButtonUpgrades", "ButtonBoosts",
                                                                       "ButtonSettings"};


const Color textSelected{1.0f, 1.0f, 1.0f, 1.0f};
const Color textUnselected{0.45f, 0.45f, 0.45f, 1.0f};

} // namespace

const std::array<std::string_view, Panel::overlayCount> Panel::overlayPaths{
    "OverlayPrestigeCanvas/OverlayPrestige",
    "OverlayBoostsCollectCanvas/OverlayBoostsCollect",
    "OverlayCollectCanvas/OverlayCollect",
    "OverlayLuckyCanvas/OverlayLucky",
    "OverlayAchievementsCanvas/OverlayAchievements",
    "OverlayGDPR",
    "OverlayGDPR2",
    "OverlayGDPRSelection",
    "OverlayGDPRValue",
    "OverlayGDPRWarning"};

// The notices that ask for consent have none: their buttons give it or lead on to the choice.
const std::array<std::string_view, Panel::overlayCount> Panel::wayOutButtons{
    "ButtonCancel", "ButtonOkay", "", "ButtonClose", "ButtonClose", "", "", "ButtonBack", "ButtonUnderstand", "ButtonClose"};

const std::array<std::string_view, Panel::spriteCount + 1> Panel::panelSpriteNames{
    "GravityBall", "Hammer_Upgrade", "Grinder_Upgrade", "Pipe_Upgrade", "ButtonBallImage", "Lighting_2", "warp",
    "Play_Video_Simple", "Gold1", "Chart", "Facebook", "Twitter", "Padlock", ""};

Panel* Panel::self() { return InstanceSlot<Panel>::get(); }

namespace {

struct NamedScreen {
    const char* name;
    std::optional<Panel::PanelType> tab;
    Panel::Overlay overlay;
    // Gives the overlay something to show, as the game would before opening it; may be null.
    void (*prepare)() = nullptr;
};

// The boost notice as after buying a day's time warp.
void announceTimeWarp() { PanelBoosts::announce(1, Brain::world().incomePerSecond()); }

const std::array<NamedScreen, 14> namedScreens{{
    {"balls", Panel::PanelType::Balls, Panel::Overlay::num},
    {"upgrades", Panel::PanelType::Upgrades, Panel::Overlay::num},
    {"boosts", Panel::PanelType::Boosts, Panel::Overlay::num},
    {"settings", Panel::PanelType::Settings, Panel::Overlay::num},
    {"collect", std::nullopt, Panel::Overlay::Collect},
    {"prestige", std::nullopt, Panel::Overlay::Prestige},
    {"lucky", std::nullopt, Panel::Overlay::Lucky},
    {"boosts-collect", std::nullopt, Panel::Overlay::BoostsCollect, announceTimeWarp},
    {"achievements", std::nullopt, Panel::Overlay::Achievements},
    {"consent", std::nullopt, Panel::Overlay::GDPR},
    {"consent2", std::nullopt, Panel::Overlay::GDPR2},
    {"consent-selection", std::nullopt, Panel::Overlay::GDPRSelection},
    {"consent-value", std::nullopt, Panel::Overlay::GDPRValue},
    {"consent-warning", std::nullopt, Panel::Overlay::GDPRWarning},
}};

} // namespace

const std::vector<std::string>& Panel::screenNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const NamedScreen& screen : namedScreens) {
            all.emplace_back(screen.name);
        }
        return all;
    }();
    return names;
}

bool Panel::showScreen(std::string_view name) {
    for (const NamedScreen& screen : namedScreens) {
        if (name != screen.name) {
            continue;
        }
        // The screen asked for is the one that shows: an overlay up already, such as the
        // start-up consent notice, is closed unanswered first.
        closeOverlay();
        if (screen.tab) {
            const int tab = static_cast<int>(*screen.tab);
            SetActive(*screen.tab, tab);
        } else {
            if (screen.prepare) {
                screen.prepare();
            }
            showOverlay(screen.overlay);
        }
        return true;
    }
    return false;
}

Panel::Panel() {
    slot.claim(*this);
    loadSprites();
}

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
    if (index >= panelSprites.size()) {
        return nullptr;
    }
    // A sprite that failed to load is tried again only after a while, not on every frame.
    const double now = scene().time().time();
    double& failedAt = spriteFailedAt[index];
    if (!panelSprites[index] && !(now - failedAt < spriteRetrySeconds)) {
        panelSprites[index] = Platform::resources().loadSprite("Sprites/" + std::string(panelSpriteNames[index]));
        failedAt = panelSprites[index] ? -spriteRetrySeconds : now;
    }
    return panelSprites[index];
}

void Panel::start() {
    GameObject& root = gameObject();
    multiplierPanel = refOrEmpty(root.find("Multiplier"));
    goldPanel = refOrEmpty(root.find("Gold"));
    overlayOrigin = refOrEmpty(root.find("OverlayOrigin"));
    overlayOriginHigh = refOrEmpty(root.find("OverlayOriginHigh"));
    if (GameObject* toastCanvas = root.find("ToastCanvas"); toastCanvas && toastCanvas->getComponent<Toast>()) {
        toast_ = refTo(*toastCanvas->getComponent<Toast>());
    }
    for (int i = 0; i < overlayCount; ++i) {
        GameObject* overlay = root.find(overlayPaths[static_cast<std::size_t>(i)]);
        overlayObjects[static_cast<std::size_t>(i)] = refOrEmpty(overlay);
        if (overlay) {
            overlay->SetActive(false);
        }
    }
    for (int i = 0; i < tabCount; ++i) {
        buttonObjects[static_cast<std::size_t>(i)] = refOrEmpty(root.find(tabButtonNames[static_cast<std::size_t>(i)]));
    }
    SceneUi::install(std::make_shared<PanelSceneUi>(*this));
    for (int tab = tabCount - 1; tab >= 0; --tab) {
        SetActive(static_cast<PanelType>(tab), tab);
    }
}

void Panel::onDestroy() {
    if (PanelSceneUi::isInstalledFor(*this)) {
        SceneUi::install(nullptr);
    }
}

float Panel::getPanelYPos() const {
    const Canvas* canvas = Canvas::rootCanvasOf(gameObject());
    return panelHeight * (canvas ? canvas->scaleFactor() : 1.0f);
}

float Panel::getPanelHeightRatio() const {
    const Canvas* canvas = Canvas::rootCanvasOf(gameObject());
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const float height = canvas ? canvas->pixelRect().height() : 0.0f;
    return height / (panelHeight * scale);
}

void Panel::SetActive(PanelType panel, int index) {
    const bool boosts = panel == PanelType::Boosts;
    if (GameObject* multiplier = multiplierPanel.get()) {
        multiplier->SetActive(boosts);
    }
    if (GameObject* gold = goldPanel.get()) {
        gold->SetActive(boosts);
    }
    GameObject& root = gameObject();
    int buttonNumber = 0;
    for (std::size_t position = 0; position < root.childCount(); ++position) {
        GameObject& child = root.child(position);
        if (startsWithIgnoringCase(child.name(), "Scroll View")) {
            if (panelHeight == 0.0f) {
                if (const auto* rect = child.getComponent<RectTransform>()) {
                    panelHeight = rect->rect().height();
                }
            }
            const bool shown = static_cast<int>(position) == static_cast<int>(panel);
            child.SetActive(shown);
            if (shown) {
                currentActive = panel;
            }
        }
        if (startsWithIgnoringCase(child.name(), "Button")) {
            if (auto* button = child.getComponent<Button>()) {
                const std::string message = std::to_string(buttonNumber);
                button->setOnlyListener([this, message] { buttonPressed(message); });
            }
            ++buttonNumber;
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
                label->setColor(i == index ? textSelected : textUnselected);
            }
        }
    }
}

void Panel::buttonPressed(const std::string& message) {
    if (isShowingOverlay()) {
        return;
    }
    const int n = parseDecimalMessage(message);
    if (n >= 0 && n <= 2) {
        SetActive(static_cast<PanelType>(n), n);
    } else if (n == 3) {
        ScreenState::current().forceRefresh[static_cast<std::size_t>(PanelType::Settings)] = true;
        SetActive(PanelType::Settings, 3);
    }
    refreshCurrentPanel();
}

void Panel::refreshCurrentPanel() {
    ScreenState::current().forceRefresh[static_cast<std::size_t>(currentActive)] = true;
}

GameObject* Panel::overlayObject(Overlay overlay) const {
    const auto index = static_cast<std::size_t>(overlay);
    return index < overlayObjects.size() ? overlayObjects[index].get() : nullptr;
}

Toast* Panel::toast() const { return toast_.get(); }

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
    currentOverlay = overlay;
    const bool high = overlay == Overlay::Collect && !Brain::world().noAdsPurchased();
    place(*object, high ? overlayOriginHigh : overlayOrigin);
    object->SetActive(true);
}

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

void Panel::pressWayOutOfShownOverlay() {
    GameObject* shown = isShowingOverlay() ? overlayObject(currentOverlay) : nullptr;
    const std::string_view wayOut = shown ? wayOutButtons[static_cast<std::size_t>(currentOverlay)] : "";
    GameObject* button = wayOut.empty() ? nullptr : shown->find(wayOut);
    auto* control = button && button->activeInHierarchy() ? button->getComponent<Selectable>() : nullptr;
    if (control) {
        control->click();
    }
}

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
    label->updateLayout();
    const float width = label->preferredWidth() + imageRect->rect().width();
    if (auto* placement = container->getComponent<RectTransform>()) {
        placement->setAnchoredPosition({40.0f - width / 2.0f, 0.0f});
    }
}
