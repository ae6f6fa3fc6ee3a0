#include "overlays/OverlayCollect.h"

#include "model/Brain.h"
#include "platform/Log.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/GameScene.h"
#include "services/GameSession.h"
#include "ui/Panel.h"

namespace {

void setLabel(const ObjectRef<GameObject>& object, const std::string& text) {
    if (auto* label = object ? object->getComponent<Label>() : nullptr; label && label->text() != text) {
        label->setText(text);
    }
}

} // namespace

OverlayCollect* OverlayCollect::self() { return GameSession::current().overlayCollect; }

OverlayCollect::OverlayCollect() { GameSession::current().overlayCollect = this; }

OverlayCollect::~OverlayCollect() {
    GameSession& session = GameSession::current();
    if (session.overlayCollect == this) {
        session.overlayCollect = nullptr;
    }
}

void OverlayCollect::awake() {
    GameObject& root = gameObject();
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        GameObject& child = root.child(i);
        if (child.name() == "ButtonGather") {
            if (auto* button = child.getComponent<Button>()) {
                button->onClickEvent().removeAllListeners();
                button->onClickEvent().addListener([this] { gatherPressed(); });
            }
        } else if (child.name() == "ButtonGather2x") {
            ButtonGather2x = refTo(child);
            if (GameObject* caption = child.find("TextButtonGather2x")) {
                TextButtonGather2x = refTo(*caption);
            }
            if (GameObject* padlock = child.find("ImagePadlock")) {
                ImagePadlock = refTo(*padlock);
            }
        } else if (child.name() == "TextCash") {
            TextCash = refTo(child);
        } else if (child.name() == "TextTitle") {
            TextTitle = refTo(child);
        }
    }
    initialised = true;
}

void OverlayCollect::onEnable() {
    if (!initialised) {
        return;
    }
    Brain::world().stopUpdate = true;
    Log::detail("StopUpdate: true overlayCollect.onEnable");
    disable2X();
}

void OverlayCollect::onDisable() {
    Brain::world().stopUpdate = false;
    Log::detail("StopUpdate: false overlayCollect.onDisable");
}

void OverlayCollect::update() {
    const Components::world& world = Brain::world();
    if (world.canGetIdleIncomeToCollect()) {
        setLabel(TextCash, world.getIdleIncomeToCollectDisplay());
        setLabel(TextTitle, idleTitle);
    } else {
        setLabel(TextCash, world.getCashDisplay());
        setLabel(TextTitle, cashTitle);
    }
}

void OverlayCollect::disable2X() {
    setLabel(TextButtonGather2x, "Loading...");
    if (GameObject* button = ButtonGather2x.get()) {
        if (auto* control = button->getComponent<Button>()) {
            control->setInteractable(false);
        }
        if (auto* image = button->getComponent<Image>()) {
            const Rgba c = GameScene::GlobalUIConstants::buttonColorInactiveAlphad;
            image->setColor(Color::fromBytes(c.r, c.g, c.b, c.a));
        }
    }
}

void OverlayCollect::gatherPressed() {
    Panel* panel = Panel::self();
    // A second press that arrives after the first closed the overlay pays nothing more.
    if (!panel || panel->shownOverlay() != Panel::Overlay::Collect) {
        return;
    }
    Components::world& world = Brain::world();
    world.stopUpdate = false;
    Log::detail("StopUpdate: false overlayCollect.gatherPressed");
    if (world.canGetIdleIncomeToCollect()) {
        world.collectIdleIncome();
    } else {
        world.convertCashToBank();
    }
    Brain::achievement().increment(Components::achievement::type::gather, 1);
    panel->closeOverlay();
    panel->refreshCurrentPanel();
}
