/*
 * Ties the component names used in content to the panel, tab, top bar and toast classes. A factory
 * works in two steps: it reads an object's settings, then returns a builder that adds the
 * component to a game object. Factories that need cell, overlay, hint or toast templates also
 * append those names to the shared list in the first step, before a builder runs.
 */
#include "ui/PanelComponents.h"

#include "platform/scene/GameObject.h"
#include "ui/BuyAmountToggle.h"
#include "ui/FirstStepsHint.h"
#include "ui/JamNotice.h"
#include "ui/MultiplierTimer.h"
#include "ui/Panel.h"
#include "ui/PanelBalls.h"
#include "ui/PanelBoosts.h"
#include "ui/PanelSettings.h"
#include "ui/PanelUpgrades.h"
#include "ui/SaveMark.h"
#include "ui/ScorePanel.h"
#include "ui/Toast.h"

namespace {

// The shared pointer is captured by value, so the list lives as long as the registered factory.
// The builder keeps its own copy of the template name and needs neither the content object nor the
// context.
template <class Tab>
ComponentFactory tab(std::shared_ptr<std::vector<std::string>> referenced) {
    return [referenced](const ContentObject& s, const ContentContext&) -> ComponentBuilder {
        const std::string cell = s.string("cellTemplate");
        referenced->push_back(cell);
        return [cell](GameObject& object) { object.addComponent<Tab>(cell); };
    };
}

} // namespace

void addPanelComponents(ComponentRegistry& registry, const std::shared_ptr<std::vector<std::string>>& referenced) {
    registry.add("Panel", [referenced](const ContentObject&, const ContentContext&) -> ComponentBuilder {
        // Panel's templates come from fixed tables and not from its settings, so they are listed
        // here by hand.
        for (const OverlayScreen& screen : overlayScreens) {
            referenced->emplace_back(screen.templateName());
        }
        referenced->emplace_back(Panel::hintTemplate);
        referenced->emplace_back(Panel::toastTemplate);
        return [](GameObject& object) { object.addComponent<Panel>(); };
    });
    registry.addPlain<ScorePanel>("ScorePanel");
    registry.add("MultiplierTimer", [](const ContentObject& s, const ContentContext&) -> ComponentBuilder {
        const bool isOcta = s.boolean("isOcta", false);
        return [isOcta](GameObject& object) { object.addComponent<MultiplierTimer>(isOcta); };
    });
    registry.add("PanelBalls", tab<PanelBalls>(referenced));
    registry.add("PanelUpgrades", tab<PanelUpgrades>(referenced));
    registry.add("PanelBoosts", tab<PanelBoosts>(referenced));
    registry.add("PanelSettings", tab<PanelSettings>(referenced));
    registry.addPlain<Toast>("Toast");
    registry.addPlain<BuyAmountToggle>("BuyAmountToggle");
    registry.addPlain<FirstStepsHint>("FirstStepsHint");
    registry.addPlain<JamNotice>("JamNotice");
    registry.addPlain<SaveMark>("SaveMark");
}
