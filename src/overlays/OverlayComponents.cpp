/*
 * Ties the type names used in content to the overlay components that they create. Types without
 * settings are registered plainly; the achievements grid and the consent notice each read one
 * setting first and return a builder that carries it. Reading and building are thus two steps, and
 * the builder must hold its own copy of what it needs.
 */
#include "overlays/OverlayComponents.h"

#include "overlays/OverlayAchievements.h"
#include "overlays/OverlayAchievementsGrid.h"
#include "overlays/OverlayBoostsCollect.h"
#include "overlays/OverlayCollect.h"
#include "overlays/OverlayGDPR.h"
#include "overlays/OverlayGDPRSelection.h"
#include "overlays/OverlayGDPRValue.h"
#include "overlays/OverlayGDPRWarning.h"
#include "overlays/OverlayLucky.h"
#include "overlays/OverlayPrestige.h"
#include "overlays/OverlayStatistics.h"
#include "platform/scene/GameObject.h"

void addOverlayComponents(ComponentRegistry& registry,
                          const std::shared_ptr<std::vector<std::string>>& referenced) {
    registry.addPlain<OverlayCollect>("OverlayCollect");
    registry.addPlain<OverlayPrestige>("OverlayPrestige");
    registry.addPlain<OverlayLucky>("OverlayLucky");
    registry.addPlain<OverlayBoostsCollect>("OverlayBoostsCollect");
    registry.addPlain<OverlayAchievements>("OverlayAchievements");
    registry.add("OverlayAchievementsGrid",
                 [referenced](const ContentObject& s, const ContentContext&) -> ComponentBuilder {
                     const std::string row = s.string("rowTemplate");
                     // Recorded when the setting is read, not when the component is built, so the
                     // name is listed even before an object uses it.
                     referenced->push_back(row);
                     return [row](GameObject& object) { object.addComponent<OverlayAchievementsGrid>(row); };
                 });
    registry.add("OverlayGDPR", [](const ContentObject& s, const ContentContext&) -> ComponentBuilder {
        // Content that leaves the setting out gets the first notice.
        const bool second = s.boolean("secondNotice", false);
        return [second](GameObject& object) { object.addComponent<OverlayGDPR>(second); };
    });
    registry.addPlain<OverlayGDPRSelection>("OverlayGDPRSelection");
    registry.addPlain<OverlayGDPRValue>("OverlayGDPRValue");
    registry.addPlain<OverlayGDPRWarning>("OverlayGDPRWarning");
    registry.addPlain<OverlayStatistics>("OverlayStatistics");
}
