/*
 * Builds the statistics as name and figure pairs and draws them as two multi-line labels. On each
 * update the live record, the counters, the achievement count and the age of the last save go into
 * rows, and column then joins one half of the pairs for each label. Both labels come from the same
 * list in the same order, which keeps a figure level with its name.
 */
#include "overlays/OverlayStatistics.h"

#include "model/AwayTime.h"
#include "model/Brain.h"
#include "platform/Platform.h"
#include "platform/scene/GameObject.h"
#include "scene/GameScene.h"
#include "ui/Panel.h"
#include "ui/Widgets.h"

#include <cmath>

namespace {

// Rounded down first, so a part of a ball or of a gold piece is not counted: 12.9 shows as 12.
std::string count(double value) { return Brain::convertValueToDisplayInt(std::floor(value)); }

// The cast drops fractions of a second, so 90.9 becomes 90.
std::string length(double seconds) { return AwayTime::span(static_cast<std::int64_t>(seconds)); }

// Each line of the column, one after another.
std::string column(const std::vector<OverlayStatistics::Row>& rows, std::string OverlayStatistics::Row::*part) {
    // The member pointer chooses names or figures. The line break goes in front of a row once
    // there is text before it, so "A" and "B" give two lines with no empty one at the end.
    std::string text;
    for (const OverlayStatistics::Row& row : rows) {
        text += (text.empty() ? "" : "\n") + row.*part;
    }
    return text;
}

} // namespace

std::vector<OverlayStatistics::Row> OverlayStatistics::rows(const GameState& record,
                                                            const PlayStatistics::Counters& counters,
                                                            int achievementsGathered,
                                                            std::optional<double> lastSaveAgeSeconds) {
    // Minutes are turned into seconds for length: 1.5 minutes give 90. A fastest prestige of 0 or
    // less counts as none yet.
    return {
        {"Time played", length(record.minutesInApp * 60.0)},
        {"Balls produced", count(counters.ballsProduced)},
        {"Balls crushed", count(record.ballsCrushed)},
        {"Balls ground", count(counters.ballsGround)},
        {"Balls paid out", count(counters.ballsPaidOut)},
        {"Lifetime bank", Brain::convertValueToDisplay(record.lifetimeBank)},
        {"Best income", Brain::convertValueToDisplay(counters.bestIncomePerSecond) + "/s"},
        {"Prestiges", std::to_string(record.prestigeLevel)},
        {"Fastest prestige",
         counters.fastestPrestigeMinutes > 0 ? length(counters.fastestPrestigeMinutes * 60.0) : "None yet"},
        {"Gold earned", count(counters.goldEarned)},
        {"Gold spent", count(counters.goldSpent)},
        {"Adverts watched", count(counters.advertsWatched)},
        {"Achievements gathered", std::to_string(achievementsGathered)},
        {"Last save", lastSaveAgeSeconds ? length(*lastSaveAgeSeconds) + " ago" : "Not yet"},
    };
}

void OverlayStatistics::awake() {
    names = refOrEmpty(gameObject().find("TextNames"));
    values = refOrEmpty(gameObject().find("TextValues"));
    Widgets::wireButton(gameObject(), "ButtonClose", [this] { closePressed(); });
}

void OverlayStatistics::update() {
    std::optional<double> lastSaveAge;
    if (const GameScene* game = GameScene::self(); game && game->saveData.savesStored() > 0) {
        // A device clock set back since the save would give a negative age; it is held at 0.
        lastSaveAge = std::max(Platform::clock().secondsSince1970() - game->saveData.lastStoredAt(), 0.0);
    }
    const std::vector<Row> shown =
        rows(GameState::live(), Brain::statistics().counters, Brain::achievement().gathered(), lastSaveAge);
    Widgets::setLabel(names, column(shown, &Row::first));
    Widgets::setLabel(values, column(shown, &Row::second));
}

void OverlayStatistics::closePressed() {
    if (Panel* panel = Panel::self()) {
        panel->closeOverlay();
    }
}
