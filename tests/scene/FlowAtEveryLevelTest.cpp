/*
 * Runs the whole factory for two minutes at several combinations of levels and checks that balls
 * get from the generators through hammers and grinders to the exit. Each case is written to a save
 * before the game starts, then played frame by frame while every ball's position is checked
 * against the side walls. The game's own counters are read at the end to show that each stage did
 * some work.
 */
#include "model/Brain.h"
#include "persistence/SaveData.h"
#include "support/HeadlessGame.h"

#include <ostream>
#include <string>

namespace {

// Machine and world levels to run the whole factory at.
struct Levels {
    // Doubles as the test's name once spaces are replaced, so it may hold only letters, digits and
    // spaces and must differ from the other cases.
    const char* name;
    int generators;
    int gravity;
    int production;
    int hammerSpeed;
    int hammerHeight;
    int grinderSpeed;
    int grinderSize;
    int teethCount;
    int teethSize;
    // Holds the tap speed-up at its top all the way.
    bool tapping;
};

// Test listings name a case rather than dump its bytes.
void PrintTo(const Levels& levels, std::ostream* out) { *out << levels.name; }

// The factory started from a save at the given levels, its first generators unlocked.
class FlowAtEveryLevelTest : public HeadlessGame, public testing::WithParamInterface<Levels> {
protected:
    void beforeStart() override {
        const Levels& l = GetParam();
        GameState& s = SaveData::gameState();
        // Level 1 unlocks a generator; those beyond the count keep the level of a fresh state.
        for (int i = 0; i < l.generators; ++i) {
            s.ballLevel[static_cast<std::size_t>(i)] = 1;
        }
        s.gravityLevel = l.gravity;
        s.periodLevel = l.production;
        s.speedLevel_Hammer = l.hammerSpeed;
        s.heightLevel_Hammer = l.hammerHeight;
        s.speedLevel_Grinder = l.grinderSpeed;
        s.sizeLevel_Grinder = l.grinderSize;
        s.teethCountLevel_Grinder = l.teethCount;
        s.teethSizeLevel_Grinder = l.teethSize;
        SaveData().Save();
        // With the state in memory back at its defaults, the levels can reach the game only by
        // being loaded from the save.
        s = GameState{};
    }
};

TEST_P(FlowAtEveryLevelTest, BallsFlowFromTheGeneratorsToTheExitWithoutLeavingThroughAWall) {
    const bool tapping = GetParam().tapping;
    // 7200 frames, two minutes at 60 frames a second.
    for (int frame = 0; frame < 120 * 60; ++frame) {
        if (tapping) {
            // Written again before every frame, with the last tap set to the present moment, so
            // that the speed does not fade between frames.
            game->speed().speedOfWorld = WorldSpeed::maximumSpeed;
            game->speed().lastTimeTapped = game->currentTime;
        }
        frames(1);
        for (const Ball* ball : scene->findObjectsOfType<Ball>()) {
            const Vector3 at = ball->position();
            // Tests the ball's centre, so a ball pressed against a wall still passes. The first
            // ball outside ends the run, and the message tells which frame and where.
            ASSERT_TRUE(at.x >= 0.0f && at.x <= 32.0f)
                << "frame " << frame << ": a ball of size " << static_cast<int>(ball->Type) << " at (" << at.x << ", "
                << at.y << ") is outside the walls";
        }
    }
    const FactoryStats& stats = game->stats();
    EXPECT_EQ(stats.lostOutOfSides, 0);
    EXPECT_GT(stats.crushedAtHammers, 0);
    // Guards the last check, which scales with this count: 100 ground balls ask for more than 150
    // exits, half of the 300 small ones they make.
    EXPECT_GT(stats.groundByTeeth, 0);
    // Every ground medium ball has made three small ones; most of them have left by now.
    EXPECT_GT(stats.exited, stats.groundByTeeth * 3 / 2);
}

// Values follow the order of the struct's fields. Tooth counts start at 0, the other levels at 1.
const Levels levels[] = {
    {"lowest", 1, 1, 1, 1, 1, 1, 1, 0, 1, false},
    {"fastest production", 12, 1, 20, 1, 1, 1, 1, 0, 1, false},
    {"strongest gravity", 12, 20, 20, 1, 1, 1, 1, 0, 1, false},
    {"highest", 12, 20, 20, 29, 35, 31, 21, 20, 13, false},
    {"biggest machines at their slowest", 12, 20, 20, 1, 35, 1, 21, 20, 13, false},
    {"fastest hammers with the tap speedup held", 12, 20, 20, 29, 1, 31, 21, 20, 13, true},
    {"highest with the tap speedup held", 12, 20, 20, 29, 35, 31, 21, 20, 13, true},
    {"fast hammers with the tap speedup held", 12, 20, 20, 20, 1, 31, 21, 20, 13, true},
};

INSTANTIATE_TEST_SUITE_P(Levels, FlowAtEveryLevelTest, testing::ValuesIn(levels),
                         [](const testing::TestParamInfo<Levels>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // GoogleTest accepts only letters, digits and underscores here,
                                 // so "fastest production" becomes "fastest_production".
                                 c = c == ' ' ? '_' : c;
                             }
                             return name;
                         });

} // namespace
