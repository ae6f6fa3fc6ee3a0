#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>
#include <vector>

// The Achievements overlay's list: one row per achievement, made from a row template, with
// its title, progress, gold, a gather button and a doubled gather paid by a rewarded advert.
// The rows are rewritten every frame while the list shows.
class OverlayAchievementsGrid : public Component {
public:
    explicit OverlayAchievementsGrid(std::string rowTemplate) : rowTemplate(std::move(rowTemplate)) {}

    void Populate();
    void Refresh();
    void buttonGatherPressed(int index);
    void buttonGather2xPressed(int index);
    // The row of achievement index, or null.
    GameObject* row(int index) const;

protected:
    void start() override;
    void onEnable() override;
    void update() override;

private:
    std::string rowTemplate;
    std::vector<ObjectRef<GameObject>> achievementItemObjects;
};
