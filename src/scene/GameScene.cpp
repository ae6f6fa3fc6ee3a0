/*
 * Sets the game up and drives it frame by frame. start brings up the services and the saved game,
 * builds the factory from them and creates the screens last. update then moves the model on, lets
 * FlowControl judge the balls, and refreshes scrolling, signs, statistics and the save. Purchases
 * go through the model first, and the machines are changed only once it has accepted.
 */
#include "scene/GameScene.h"
#include "scene/FrameRateChoice.h"

#include "model/BankTimer.h"
#include "platform/content/ContentError.h"
#include "platform/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/Ball.h"
#include "scene/CameraScroller.h"
#include "scene/FactoryLayout.h"
#include "scene/FlowControl.h"
#include "scene/GameEventListener.h"
#include "scene/Grinder.h"
#include "scene/Hammer.h"
#include "scene/PipeSpawner.h"
#include "scene/SceneGeometry.h"
#include "scene/SceneHooks.h"
#include "scene/SceneLifecycle.h"
#include "scene/SceneState.h"
#include "scene/SceneUi.h"
#include "services/AdManager.h"
#include "services/AdvertisingState.h"
#include "services/LeaderBoardManager.h"

#include <algorithm>

namespace {

// The index is not checked here; buyBall tests the range before it calls this.
Components::source& generator(int index) {
    return *Brain::sourceArray()[static_cast<std::size_t>(index)];
}

} // namespace

bool GameScene::showingStartupScreens() {
    return SceneState::current().showingStartupScreens;
}
void GameScene::setShowingStartupScreens(bool value) {
    SceneState::current().showingStartupScreens = value;
}
bool GameScene::AppWasPausedByVideo() {
    return AdvertisingState::current().AppWasPausedByVideo;
}
void GameScene::setAppWasPausedByVideo(bool value) {
    AdvertisingState::current().AppWasPausedByVideo = value;
}
// Finds the scene through the slot that startServices claims and onDestroy releases.
GameScene* GameScene::self() {
    return InstanceSlot<GameScene>::get();
}

// The radii stand in the order large, medium, small and are looked up by the number of the
// BallType, so the two orders have to agree. FlowControl keeps a reference to this array.
GameScene::GameScene(std::string ballTemplate, std::vector<std::string> uiTemplates)
    : radiuses{gameWidth * Ball::largeBallRadiusToScreenWidthRatio,
               gameWidth * Ball::mediumBallRadiusToScreenWidthRatio,
               gameWidth * Ball::smallBallRadiusToScreenWidthRatio},
      ballTemplate(std::move(ballTemplate)), uiTemplates(std::move(uiTemplates)) {}

// Defined here, where the types held by unique_ptr are complete, so the header can do without
// their definitions.
GameScene::~GameScene() = default;

void GameScene::start() {
    startServices();
    layerBallSmall = scene().physics().layerNamed("BallSmall");
    layerBallMedium = scene().physics().layerNamed("BallMedium");
    SceneState::current().worldHeight = gameWidth * heightMultiplier;
    buildFactory();
    scroller_ = std::make_unique<CameraScroller>(scene(), worldHeight(), SceneUi::current());
    scroller_->resetCamera();
    // Gravity is worked out from the model, so it has to wait until startServices has loaded the
    // saved game.
    setPhysicsGravity();
    // The screens read the generators and the machines as they start, so they come last.
    for (const std::string& name : uiTemplates) {
        scene().instantiate(name);
    }
    // Runs as a task because it may wait many frames for the advert SDK, and the start must not be
    // held up by that.
    scene().tasks().start(ShowGDPR(), scene().time(), refTo(gameObject()));
}

void GameScene::startServices() {
    slot.claim(*this);
    scene().timing().vSync = false;
    scene().timing().targetFrameRate = 60.0;
    FrameRateChoice::apply(FrameRateChoice::stored(), scene().timing());
    brain.start();
    saveData.Load();
    // Has to exist before the AdManager is added, as the callback given to it dereferences
    // lifecycle_.
    lifecycle_ = std::make_unique<SceneLifecycle>(saveData);
    ModelHooks::install(std::make_shared<SceneHooks>(*this));
    adManager = &gameObject().addComponent<AdManager>(saveData, advertisedGame(),
                                                      [this] { return lifecycle_->pauses(); });
    bankTimer = std::make_unique<BankTimer>();
    adManager->startup();
    leaderBoardManager = &gameObject().addComponent<LeaderBoardManager>();
}

AdvertisedGame& GameScene::advertisedGame() const {
    AdvertisedGame* game = gameObject().getComponent<AdvertisedGame>();
    // Fails here with the name of the content at fault instead of returning a reference to
    // nothing.
    if (!game) {
        throw ContentError("scene content", "templates.GameScene", "has no component that answers for the adverts");
    }
    return *game;
}

TimedTask GameScene::ShowGDPR() {
    co_await WaitUntil{[] {
        const AdManager* ads = AdManager::self();
        return ads && ads->AdSdkInitialised;
    }};
    // When the player has already chosen, or the SDK asks for no consent, the task ends without
    // raising the start-up flag.
    if (Brain::hasChosenConsent() || !AdManager::self()->AdSdkShouldShowConsents) {
        co_return;
    }
    setShowingStartupScreens(true);
    SceneUi& ui = SceneUi::current();
    if (ui.hasConsentOverlay()) {
        // The start-up flag is still set when the task ends here, since the overlay stays open for
        // the player's answer.
        ui.showConsentOverlay();
        co_return;
    }
    // Without consent screens the start-up goes on as if the player had closed them unanswered;
    // they are offered again at the next start.
    Log::write("startup: no consent screens to show; adverts start now");
    setShowingStartupScreens(false);
    AdManager::initBannerAd();
}

void GameScene::buildFactory() {
    layout_ = std::make_unique<FactoryLayout>(scene(), *this);
    // FlowControl can be made before the machines are added because its constructor only stores
    // references to the layout; the hammers, pipes and grinders are first read in performChecks.
    flow_ = std::make_unique<FlowControl>(scene(), *layout_, *this, radiuses);
    layout_->addRedButton();
    layout_->addFunnel();
    layout_->addOverflows();
    for (int id = 0; id <= 12; ++id) {
        layout_->addBox(id);
    }
    layout_->addHammer(static_cast<int>(Side::Left));
    layout_->addHammer(static_cast<int>(Side::Right));
    layout_->addGrinder(static_cast<int>(Side::Left));
    layout_->addGrinder(static_cast<int>(Side::Right));
}

void GameScene::setPhysicsGravity() {
    scene().physics().setGravity({0.0f, Brain::world().calculateWorldGravity()});
}

void GameScene::update() {
    currentTime = static_cast<float>(scene().time().time());
    brain.update(static_cast<float>(scene().time().deltaTime()));
    // Drops what is left from the last frame before performChecks adds to the list, as an old
    // pointer could belong to a ball that is gone.
    cleanArrays();
    flow_->performChecks(currentTime);
    flow_->checkContactsAtHammer();
    scroller_->setPanel(SceneUi::current());
    scroller_->updateScroll();
    // Comes after performChecks, so the signs show a stop in the same frame it is made.
    flow_->updateOverflows();
    updateSecond();
    updateSaveHighScore();
    lifecycle_->showCollectVC();
    speed_.adjustWorldSpeed(currentTime);
    speed_.adjustWorldSpeedTap(scene().input(), scene().screenSize(), currentTime, currentTime);
    followStatistics();
    Hammer* left = layout_->hammers[0];
    // The walls are placed from the left hammer's position, so they wait until it is initialised;
    // the flag then makes this happen once.
    if (!flow_->collisionMasksAdded && left && left->initialised) {
        flow_->collisionMasksAdded = true;
        flow_->addCollisionMasks();
    }
    // Each change a player would miss is on its way to the disk before the frame shows it.
    if (!lifecycle_->appExited) {
        saveData.saveIfChanged();
    }
}

// Called after the ball checks, so the exits and crushed balls of this frame are already in the
// totals.
void GameScene::followStatistics() {
    PlayStatistics& statistics = Brain::statistics();
    statistics.followRun(stats_.spawned, stats_.groundByTeeth, stats_.exited);
    statistics.followRecord(GameState::live());
}

void GameScene::cleanArrays() {
    flow_->ballsAtHammer.clear();
}

void GameScene::updateSecond() {
    secondTimer -= static_cast<float>(scene().time().deltaTime());
    if (secondTimer > 0.0f) {
        return;
    }
    // Set to a full second rather than added to, so the overshoot is dropped and one long frame
    // does not cause several runs to catch up.
    secondTimer = 1.0f;
    SceneUi& ui = SceneUi::current();
    ui.updateMultiplierCountDowns();
    bool collectable = false;
    // The loop ends at the first achievement that can be collected, as one is enough to show the
    // button.
    for (int type = 0; type < Components::achievement::achievementCount && !collectable; ++type) {
        collectable = Brain::achievement().canCollect(type);
    }
    ui.showAchievementButton(collectable);
}

// A full save every 300 seconds, on top of the saves update makes when something changed. After
// the app has exited the timer still runs but nothing is written.
void GameScene::updateSaveHighScore() {
    highScoreTimer -= static_cast<float>(scene().time().deltaTime());
    if (highScoreTimer > 0.0f) {
        return;
    }
    highScoreTimer = 300.0f;
    if (!lifecycle_->appExited) {
        saveData.Save();
    }
}

void GameScene::onDestroy() {
    // Only the instance in the slot may clear it; another one being destroyed would otherwise take
    // the hooks away from the running game. The hooks were built with a reference to this scene,
    // so they must not stay installed after it.
    if (self() == this) {
        slot.release();
        ModelHooks::install(nullptr);
    }
}

void GameScene::onApplicationPause(bool paused) {
    lifecycle_->onPause(paused);
}

void GameScene::onApplicationFocus(bool focused) {
    lifecycle_->onFocus(focused);
}

void GameScene::onApplicationQuit() {
    lifecycle_->onExit();
}

bool GameScene::productionIsStopped() const {
    return flow_->productionIsStopped;
}

bool GameScene::hammersAreStopped() const {
    return flow_->hammersAreStopped;
}

int GameScene::largeBallCount() const {
    return flow_->largeBallCount;
}

// Returns null when the template cannot be created or carries no Ball, so callers have to test the
// result.
Ball* GameScene::newBall(BallType type) {
    GameObject* object = scene().instantiate(ballTemplate);
    Ball* ball = object ? object->getComponent<Ball>() : nullptr;
    if (ball) {
        ball->factory = this;
        ball->setType(type);
    }
    return ball;
}

bool GameScene::isInAnyGeneratorMouth(Vector3 point) const {
    return std::any_of(layout_->pipes.begin(), layout_->pipes.end(),
                       [point](const PipeSpawner* pipe) { return pipe->doesContainPoint(point); });
}

std::array<Grinder*, 2> GameScene::grinders() const {
    return layout_->grinders;
}

std::array<GameObject*, 2> GameScene::lowerOverflowSigns() const {
    return {layout_->overflowLowerOff, layout_->overflowLowerOn};
}

// Swaps each ordinary ball for a new one of the same type that goes on with the same motion. Lucky
// balls are left as they are; their health is not among the values copied here.
void GameScene::refreshBallGraphics() {
    for (Ball* old : scene().findObjectsOfType<Ball>()) {
        if (old->isLucky()) {
            continue;
        }
        Ball* replacement = newBall(old->Type);
        if (!replacement) {
            // If no new ball can be made, the rest of the old ones stay in play instead of being
            // lost.
            return;
        }
        replacement->_rigidbody->setVelocity(old->_rigidbody->velocity());
        replacement->transform().setPosition(old->position());
        // The exit is credited to this generator, so the new ball has to carry it on.
        replacement->generatorID = old->generatorID;
        replacement->setColour(false);
        old->gameObject().destroy();
    }
}

Ball* GameScene::findLuckyBall() const {
    for (Ball* ball : scene().findObjectsOfType<Ball>()) {
        if (ball->isLucky()) {
            return ball;
        }
    }
    return nullptr;
}

void GameScene::rebuildMachines() {
    for (Grinder* grinder : layout_->grinders) {
        grinder->Resize();
        grinder->ResetTeeth();
        grinder->ResizeTeeth();
        // Worked out last, when the size and the teeth have both been renewed.
        grinder->calculatePath();
    }
    for (Hammer* hammer : layout_->hammers) {
        hammer->setHeightLevel();
    }
}

void GameScene::resetCamera() {
    scroller_->resetCamera();
}

bool GameScene::prestige() {
    // If the model refuses, neither the balls nor the camera are touched.
    if (!Brain::prestige().commitPrestige()) {
        return false;
    }
    for (Ball* ball : scene().findObjectsOfType<Ball>()) {
        // Marked as well as destroyed, so that FlowControl does not pay for a ball it still finds.
        ball->Destroyed = true;
        ball->gameObject().destroy();
    }
    resetCamera();
    return true;
}

void GameScene::scrollToPipe(int generatorIndex) {
    const GameObject& box = layout_->pipes.at(static_cast<std::size_t>(generatorIndex))->gameObject();
    // Aims at the lower edge of the box: one at -40 that is 20 high gives -50. An index without a
    // pipe throws from at().
    scroller_->scrollToY(box.transform().position().y - SceneGeometry::renderedSize(box).y / 2.0f);
}

void GameScene::happened(GameEvent event, std::optional<Vector3> at) {
    if (eventListener) {
        eventListener->happened(event, at);
    }
}

void GameScene::refreshPanel() {
    ModelHooks::current().refreshCurrentPanel();
}

bool GameScene::buyBall(int generatorIndex) {
    // The range is tested first, so buy() is not reached, and nothing is spent, for an index
    // without a pipe.
    if (generatorIndex < 0 || generatorIndex >= static_cast<int>(layout_->pipes.size()) ||
        !generator(generatorIndex).buy()) {
        return false;
    }
    // Level 1 right after buying means this was the generator's first ball, so the camera goes to
    // its pipe; later purchases leave the view alone.
    if (generator(generatorIndex).ballLevel() == 1) {
        scrollToPipe(generatorIndex);
    }
    layout_->pipes[static_cast<std::size_t>(generatorIndex)]->speedup();
    refreshPanel();
    return true;
}

// Each row pairs a purchase with the change it makes to the factory. buyUpgrade picks the row by
// the number of the Upgrade, so the rows have to keep the order of that enum. The two speed rows
// change nothing here; caughtByTeeth, for one, reads the hammers' speed level afresh at each call.
const std::array<GameScene::UpgradeRow, static_cast<std::size_t>(GameScene::Upgrade::Count)>
    GameScene::upgradeRows{{
        {[] { return Brain::world().buy(Components::world::type::ballPeriod); },
         [](GameScene& game) {
             for (PipeSpawner* pipe : game.layout_->pipes) {
                 pipe->speedup();
             }
         }},
        {[] { return Brain::hammer().buy(Components::hammer::type::speed); }, [](GameScene&) {}},
        {[] { return Brain::hammer().buy(Components::hammer::type::height); },
         [](GameScene& game) {
             for (Hammer* hammer : game.layout_->hammers) {
                 hammer->setHeightLevel();
             }
         }},
        {[] { return Brain::grinder().buy(Components::grinder::type::speed); }, [](GameScene&) {}},
        {[] { return Brain::grinder().buy(Components::grinder::type::teethCount); },
         [](GameScene& game) {
             for (Grinder* grinder : game.layout_->grinders) {
                 grinder->ResetTeeth();
             }
         }},
        {[] { return Brain::grinder().buy(Components::grinder::type::teethSize); },
         [](GameScene& game) { game.refitGrinders(&Grinder::ResizeTeeth); }},
        {[] { return Brain::grinder().buy(Components::grinder::type::size); },
         [](GameScene& game) { game.refitGrinders(&Grinder::Resize); }},
        {[] { return Brain::world().buy(Components::world::type::gravity); },
         [](GameScene& game) { game.setPhysicsGravity(); }},
    }};

// Two loops, so that no path is worked out while the other grinder still has its old shape.
void GameScene::refitGrinders(void (Grinder::*fit)()) {
    for (Grinder* grinder : layout_->grinders) {
        (grinder->*fit)();
    }
    for (Grinder* grinder : layout_->grinders) {
        grinder->calculatePath();
    }
}

bool GameScene::buyUpgrade(Upgrade upgrade) {
    const std::size_t row = static_cast<std::size_t>(upgrade);
    // A value past the last row, Upgrade::Count included, is refused before the table is read. A
    // negative one turns into a huge index and is refused as well.
    if (row >= upgradeRows.size() || !upgradeRows[row].buy()) {
        return false;
    }
    // Reached only after the purchase went through, so the machines are refitted from the new
    // level.
    upgradeRows[row].apply(*this);
    refreshPanel();
    return true;
}
