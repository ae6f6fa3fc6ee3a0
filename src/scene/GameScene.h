#pragma once

#include "model/BankTimer.h"
#include "model/Brain.h"
#include "persistence/SaveData.h"
#include "platform/loop/TimedTask.h"
#include "platform/scene/Component.h"
#include "scene/CameraScroller.h"
#include "scene/FactoryLayout.h"
#include "scene/FactoryStats.h"
#include "scene/FlowControl.h"
#include "scene/SceneLifecycle.h"
#include "scene/WorldSpeed.h"

#include <array>
#include <memory>
#include <string>

class AdManager;
class Ball;
class LeaderBoardManager;

// The scene controller on the object named "GameScene": builds the factory from its templates
// when it starts, runs the model and the flow control every frame, saves, and offers the
// upgrade actions that buy an upgrade and apply it to the machines at once.
class GameScene : public Component {
public:
    enum class Side { Left = 0, Right = 1 };

    static constexpr float gameWidth = 32.0f;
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
    static constexpr float timeBetweenChecks = 3.0f;
    // Generators stop spawning while more large balls than this are counted.
    static const int maximumAmountOfBallsOnScreen;
    // Consent screens opened at start-up are showing.
    static bool showingStartupScreens();
    static void setShowingStartupScreens(bool value);
    // The coming return to the foreground was caused by an advert; its idle-income check is skipped.
    static bool AppWasPausedByVideo();
    static void setAppWasPausedByVideo(bool value);
    // The scene controller of the current session, or null before it starts.
    static GameScene* self();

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

    // The template each new ball is made from.
    explicit GameScene(std::string ballTemplate = "BallTemplate");
    ~GameScene() override;

    // Ball radius by type (Large, Medium, Small).
    std::array<float, 3> radiuses;
    SaveData saveData;
    Brain brain;
    std::unique_ptr<BankTimer> bankTimer;
    // The service components on this scene's object, added when the scene starts.
    AdManager* adManager = nullptr;
    LeaderBoardManager* leaderBoardManager = nullptr;
    int layerBallSmall = -1;
    int layerBallMedium = -1;
    float gravityMultiplierRelativeToViewWidth = 0.003f;
    float secondTimer = 0.0f;
    float highScoreTimer = 0.0f;
    // Game time at the start of the current frame.
    float currentTime = 0.0f;

    FactoryLayout& layout() { return *layout_; }
    const FactoryLayout& layout() const { return *layout_; }
    FlowControl& flow() { return *flow_; }
    const FlowControl& flow() const { return *flow_; }
    WorldSpeed& speed() { return speed_; }
    SceneLifecycle& lifecycle() { return *lifecycle_; }
    CameraScroller& scroller() { return *scroller_; }
    FactoryStats& stats() { return stats_; }
    const FactoryStats& stats() const { return stats_; }
    float speedOfWorld() const { return speed_.speedOfWorld; }

    // A new ball from the ball template of the "GameScene" object, or null without one.
    static Ball* newBall();
    // Re-creates every ball but the lucky one, so that it shows the current ball theme.
    void refreshBallGraphics();
    // The first lucky ball in the scene, or null.
    Ball* findLuckyBall() const;
    // Applies the current hammer and grinder levels to both machines of each kind.
    void rebuildMachines();
    void setPhysicsGravity();
    // Glides the camera to the bottom edge of generator i's box.
    void scrollToPipe(int generatorIndex);

    bool buyBall(int generatorIndex);
    void increaseHammerSpeed();
    void increaseHammerHeight();
    void increaseGrinderSpeed();
    void increaseGrinderTeethCount();
    void increaseGrinderTeethSize();
    void increaseGrinderSize();
    void increaseGravity();
    void increaseProduction();

protected:
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void onApplicationQuit() override;

private:
    void startServices();
    // Waits for the advertising network, then puts up the consent screens if they are due.
    TimedTask ShowGDPR();
    void buildFactory();
    void cleanArrays();
    void updateSecond();
    void updateSaveHighScore();
    void refreshPanel();

    std::string ballTemplate;
    std::unique_ptr<FactoryLayout> layout_;
    std::unique_ptr<FlowControl> flow_;
    std::unique_ptr<CameraScroller> scroller_;
    WorldSpeed speed_;
    std::unique_ptr<SceneLifecycle> lifecycle_;
    FactoryStats stats_;
};
