#pragma once

#include "model/Brain.h"
#include "persistence/SaveData.h"
#include "platform/InstanceSlot.h"
#include "platform/loop/TimedTask.h"
#include "platform/scene/Component.h"
#include "scene/FactoryConstants.h"
#include "scene/FactoryFloor.h"
#include "scene/FactoryStats.h"
#include "scene/WorldSpeed.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AdManager;
class AdvertisedGame;
class BankTimer;
class CameraScroller;
class FactoryLayout;
class FlowControl;
class GameEventListener;
class Grinder;
class LeaderBoardManager;
class SceneLifecycle;

// The scene controller on the object named "GameScene": builds the factory from its templates
// when it starts, runs the model and the flow control every frame, saves, and offers the
// upgrade actions that buy an upgrade and apply it to the machines at once.
class GameScene : public Component, public FactoryConstants, public FactoryFloor {
public:
    // Consent screens opened at start-up are showing.
    static bool showingStartupScreens();
    static void setShowingStartupScreens(bool value);
    // The coming return to the foreground was caused by an advert; its idle-income check is skipped.
    static bool AppWasPausedByVideo();
    static void setAppWasPausedByVideo(bool value);
    // The scene controller of the current session, or null before it starts.
    static GameScene* self();

    // The template each new ball is made from, and the screens (top bar, panel) put up once
    // the factory is built, in order.
    explicit GameScene(std::string ballTemplate = "BallTemplate", std::vector<std::string> uiTemplates = {});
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
    const FactoryStats& stats() const { return stats_; }

    // What the machines ask of the factory.
    float speedOfWorld() const override { return speed_.speedOfWorld; }
    bool productionIsStopped() const override;
    bool hammersAreStopped() const override;
    int largeBallCount() const override;
    FactoryStats& stats() override { return stats_; }
    // A new ball of the given size from the ball template, handed this factory, or null without one.
    Ball* newBall(BallType type) override;
    float radius(BallType type) const override { return radiuses[static_cast<std::size_t>(type)]; }
    int ballLayer(BallType type) const override {
        return type == BallType::Small ? layerBallSmall : layerBallMedium;
    }
    bool isInAnyGeneratorMouth(Vector3 point) const override;
    std::array<Grinder*, 2> grinders() const override;
    std::array<GameObject*, 2> lowerOverflowSigns() const override;
    void happened(GameEvent event, Vector3 at) override { happened(event, std::optional<Vector3>(at)); }
    // Tells the listener, if one is set, what happened and where.
    void happened(GameEvent event, std::optional<Vector3> at);
    // Hears what happens in the game from now on; null stops telling anyone.
    void setEventListener(GameEventListener* listener) { eventListener = listener; }

    // Re-creates every ball but the lucky one, so that it shows the current ball theme.
    void refreshBallGraphics();
    // The first lucky ball in the scene, or null.
    Ball* findLuckyBall() const;
    // Applies the current hammer and grinder levels to both machines of each kind.
    void rebuildMachines();
    void setPhysicsGravity();
    // Glides the camera to the bottom edge of generator i's box.
    void scrollToPipe(int generatorIndex);
    // Scrolls back to the starting view.
    void resetCamera();
    // Commits a prestige; once it is made, the factory is cleared of its balls and the camera
    // goes back to the top. False (and nothing changes) when the bank falls short.
    bool prestige();

    // The machine upgrades a player can buy.
    enum class Upgrade {
        Production,
        HammerSpeed,
        HammerHeight,
        GrinderSpeed,
        GrinderTeethCount,
        GrinderTeethSize,
        GrinderSize,
        Gravity,
        Count
    };

    // Buys the next level of a generator; false (and nothing changes) when it cannot be had.
    bool buyBall(int generatorIndex);
    // Buys the next level of an upgrade and fits the machines to it; false (and nothing
    // changes) when it cannot be had.
    bool buyUpgrade(Upgrade upgrade);
    void increaseHammerSpeed() { buyUpgrade(Upgrade::HammerSpeed); }
    void increaseHammerHeight() { buyUpgrade(Upgrade::HammerHeight); }
    void increaseGrinderSpeed() { buyUpgrade(Upgrade::GrinderSpeed); }
    void increaseGrinderTeethCount() { buyUpgrade(Upgrade::GrinderTeethCount); }
    void increaseGrinderTeethSize() { buyUpgrade(Upgrade::GrinderTeethSize); }
    void increaseGrinderSize() { buyUpgrade(Upgrade::GrinderSize); }
    void increaseGravity() { buyUpgrade(Upgrade::Gravity); }
    void increaseProduction() { buyUpgrade(Upgrade::Production); }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void onApplicationQuit() override;

private:
    // An upgrade's purchase in the model and what the factory does once it is bought.
    struct UpgradeRow {
        bool (*buy)();
        void (*apply)(GameScene& game);
    };
    static const std::array<UpgradeRow, static_cast<std::size_t>(Upgrade::Count)> upgradeRows;
    // Fits both grinders to their new sizes, then works out their paths again.
    void refitGrinders(void (Grinder::*fit)());

    InstanceSlot<GameScene> slot;
    void startServices();
    // The component beside this one that answers the advertising bridge for the game.
    AdvertisedGame& advertisedGame() const;
    // Waits for the advertising network, then puts up the consent screens if they are due.
    TimedTask ShowGDPR();
    void buildFactory();
    void cleanArrays();
    // The lifetime figures follow the factory's counts and the record.
    void followStatistics();
    void updateSecond();
    void updateSaveHighScore();
    void refreshPanel();

    std::string ballTemplate;
    std::vector<std::string> uiTemplates;
    std::unique_ptr<FactoryLayout> layout_;
    std::unique_ptr<FlowControl> flow_;
    std::unique_ptr<CameraScroller> scroller_;
    WorldSpeed speed_;
    std::unique_ptr<SceneLifecycle> lifecycle_;
    FactoryStats stats_;
    GameEventListener* eventListener = nullptr;
};
