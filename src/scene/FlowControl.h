#pragma once

#include "model/BallType.h"
#include "scene/FactoryJam.h"
#include "scene/PipeSpawner.h"

#include <array>
#include <cstdint>
#include <vector>

class Ball;
class FactoryFloor;
class FactoryLayout;
struct FactoryStats;
class Scene;

// Watches every ball each frame and keeps the factory from choking: retires balls that
// leave or get stuck (paying for exits), marks occupied generator mouths, stops and restarts
// production and the hammers with the load, picks the large balls the hammers crush, shows
// the overflow signs and adds the side walls.
class FlowControl {
public:
    // The heights and edges of the hammer band, read from the hammers' current positions.
    struct Bands {
        float hammerTop;
        float hammerBottom;
        float bandBottom;
        float leftInnerEdge;
        float rightInnerEdge;
    };

    // radiuses: the ball radius by type.
    FlowControl(Scene& scene, FactoryLayout& layout, FactoryFloor& factory,
                const std::array<float, 3>& radiuses);

    // Classifies every ball: exits, losses, stuck balls, blocked generators, the controllers.
    void performChecks(float now);
    void controlProduction(int largeBalls, int mediumBalls, float now);
    void controlHammerSpeed(int mediumBalls, float now);
    // Crushing at the hammers, over the balls performChecks found in the hammer band.
    void checkContactsAtHammer();
    void updateOverflows();
    void addCollisionMasks();

    // Which stop is on, the one further down the factory when both are.
    FactoryJam jam() const;

    float spaceBetweenHammerAndGenerator() const;
    float spaceBetweenGrinderAndHammer() const;
    float volumeOfLargeBall() const;
    float volumeOfMediumBall() const;
    Bands bands() const;
    // Starts the wait for the next lucky ball over.
    static void restartLuckyBallWait();

    bool productionIsStopped = false;
    bool hammersAreStopped = false;
    float timeOfLastActionGenerators = 0.0f;
    float timeOfLastActionHammer = 0.0f;
    int largeBallCount = 0;
    int totalBallCount = 0;
    int ballStuckCounter = 0;
    // Balls in the hammer band this frame; emptied every frame, before any is freed.
    std::vector<Ball*> ballsAtHammer;
    bool collisionMasksAdded = false;

private:
    struct Counts {
        int large = 0;
        int medium = 0;
        int belowHammers = 0;
    };

    // Retires the ball if it left the factory or got stuck; marks the generator it blocks.
    // False when the ball needs no classification.
    bool check(Ball& ball, const Bands& bands, const std::vector<PipeSpawner::Mouth>& mouths,
               std::vector<bool>& blocked);
    void classify(Ball& ball, const Bands& bands, Counts& counts);
    // Takes a ball out of play without payment.
    void retire(Ball& ball, std::int64_t& counter);
    bool isStuck(const Ball& ball, const Bands& bands) const;
    bool caughtByTeeth(const Ball& ball) const;
    void hitByTeeth(Ball& ball, std::vector<Ball*>& toBreak);
    void placeMask(const char* templateName, float x, float y, float width, float height);
    float radius(BallType type) const { return radiuses[static_cast<std::size_t>(type)]; }
    float largeRadius() const { return radius(BallType::Large); }
    float mediumRadius() const { return radius(BallType::Medium); }
    // Balls pressed together count as large or, when not, as medium.
    float pressRadius(const Ball& ball) const;

    Scene& scene;
    FactoryLayout& layout;
    FactoryFloor& factory;
    FactoryStats& stats;
    const std::array<float, 3>& radiuses;
};
