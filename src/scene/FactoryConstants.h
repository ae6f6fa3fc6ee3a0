#pragma once

#include "model/WorldScale.h"

// The factory's coordinate system, its sizes and the constants its parts share. The factory
// is gameWidth wide, from x = 0 at the left wall; its top is y = 0 and its exit funnel lies at
// y = -worldHeight. Sizes relative to the screen or view width are multiples of gameWidth,
// since the camera always shows exactly that width.
struct FactoryConstants {
    // Slot 0 of every two-machine array is the left machine.
    enum class Side { Left = 0, Right = 1 };

    static constexpr float gameWidth = WorldScale::gameWidth;
    static constexpr float heightMultiplier = 11.3f;
    // Set at start-up to gameWidth x heightMultiplier.
    static float worldHeight();
    static constexpr float boxWidthRelativeToBallSize = 0.81f;
    static constexpr float boxHeightRelativeToBallSize = 1.5f;
    static constexpr float rampWidthRelativeToScreenWidth = 0.55f;
    static constexpr float rampHeightRelativeToScreenWidth = 0.05f;
    static constexpr float firstGeneratorYPositionRelativeToScreenWidth = 2.7f;
    static constexpr float gapHeightRelativeToScreenWidth = 0.7f;
    static constexpr float rampOffsetRelativeToBoxHeight = 4.5f;
    static constexpr float maxLevelWidthToViewWidthRatio = 1.0f;
    static constexpr float maxLevelHeightToViewWidthRatio = 0.04415f;
    static constexpr float overFlowSignPositionMultiplier = 1.12f;
    // Seconds between two decisions of one flow controller.
    static constexpr float timeBetweenChecks = 3.0f;
    // Generators stop spawning while more large balls than this are counted.
    static const int maximumAmountOfBallsOnScreen;

    struct GameSceneConstants {
        static constexpr float slowDownDelay = 1.0f;
        static constexpr float topImageWidthToViewWidthRatio = 0.135f;
        static constexpr float topImageHeightToWidthRatio = 0.135f * 1.082f;
        static constexpr float topImageOffsetFromTopToViewWidthRatio = 0.3f;
        static constexpr float topImage2WidthToViewWidthRatio = 0.04f;
        static constexpr float topImage2HeightToWidthRatio = 0.04f * 33.33f;
    };
    struct FunnelConstants {
        static constexpr float widthRelativeToScreenWidth = 0.6f;
        static constexpr float heightRelativeToScreenHeight = 0.6f * 2.0f;
    };
};
