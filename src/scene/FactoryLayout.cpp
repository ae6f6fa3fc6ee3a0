#include "scene/FactoryLayout.h"

#include "platform/scene/Scene.h"
#include "scene/Ball.h"
#include "scene/GameScene.h"
#include "scene/Grinder.h"
#include "scene/Hammer.h"
#include "scene/HammerTeeth.h"
#include "scene/PipeSpawner.h"
#include "scene/SceneGeometry.h"

namespace {

constexpr float W = GameScene::gameWidth;
constexpr float largeBallSize = Ball::largeBallRadiusToScreenWidthRatio * 2.0f;
// Ramps are turned a hair past 9 degrees.
constexpr float rampAngle = 9.000001f;

void placeAt(GameObject* object, float x, float y) {
    if (object) {
        const float z = object->transform().position().z;
        object->transform().setPosition({x, y, z});
    }
}

void fit(GameObject* object, Vector2 size) {
    if (object) {
        SceneGeometry::scaleObject(*object, size);
    }
}

GameScene::Side sideOf(int side) { return side == 0 ? GameScene::Side::Left : GameScene::Side::Right; }

} // namespace

FactoryLayout::FactoryLayout(Scene& scene) : scene(scene) {}

void FactoryLayout::addRedButton() {
    using C = GameScene::GameSceneConstants;
    GameObject* button = scene.instantiate("RedButton");
    fit(button, {W * C::topImageWidthToViewWidthRatio, W * C::topImageHeightToWidthRatio});
    placeAt(button, W / 2.0f, -W * C::topImageOffsetFromTopToViewWidthRatio);
    GameObject* wire = scene.instantiate("Wire");
    fit(wire, {W * C::topImage2WidthToViewWidthRatio, W * C::topImage2HeightToWidthRatio});
    placeAt(wire, W / 2.0f, W * C::topImageHeightToWidthRatio * 0.5f - W * C::topImageOffsetFromTopToViewWidthRatio);
}

void FactoryLayout::addFunnel() {
    using F = GameScene::FunnelConstants;
    funnel = scene.instantiate("Funnel");
    fit(funnel, {W * F::widthRelativeToScreenWidth, W * F::heightRelativeToScreenHeight});
    placeAt(funnel, W / 2.0f, -GameScene::worldHeight());
}

void FactoryLayout::addOverflows() {
    overflowUpperOff = scene.instantiate("OverflowOff");
    overflowLowerOff = scene.instantiate("OverflowOff");
    overflowUpperOn = scene.instantiate("OverflowOn");
    overflowLowerOn = scene.instantiate("OverflowOn");
    const Vector2 size{W * GameScene::maxLevelWidthToViewWidthRatio, W * GameScene::maxLevelHeightToViewWidthRatio};
    for (GameObject* sign : {overflowUpperOff, overflowLowerOff, overflowUpperOn, overflowLowerOn}) {
        fit(sign, size);
    }
}

void FactoryLayout::addBox(int generatorId) {
    GameObject* box = nullptr;
    if (generatorId != 12) {
        box = scene.instantiate("Pipe");
        if (!box) {
            return;
        }
        PipeSpawner* spawner = box->getComponent<PipeSpawner>();
        spawner->Side = sideOf(generatorId % 2);
        spawner->generatorID = generatorId;
        pipes.push_back(spawner);
        spawner->setProductionRate();
        SceneGeometry::scaleObject(*box, {W * GameScene::boxWidthRelativeToBallSize * largeBallSize,
                                          W * GameScene::boxHeightRelativeToBallSize * largeBallSize});
        const Vector2 shown = SceneGeometry::renderedSize(*box);
        realBoxWidth = shown.x;
        realBoxHeight = shown.y;
        if (generatorId == 0) {
            setPosition(0, box, nullptr);
            return;
        }
    }
    GameObject* ramp = scene.instantiate("Ramp");
    fit(ramp, {W * GameScene::rampWidthRelativeToScreenWidth, W * GameScene::rampHeightRelativeToScreenWidth});
    if (ramp) {
        realRampWidth = SceneGeometry::renderedSize(*ramp).x;
    }
    setPosition(generatorId, box, ramp);
}

float FactoryLayout::generatorY(int generatorId) const {
    return (W * GameScene::firstGeneratorYPositionRelativeToScreenWidth - GameScene::worldHeight()) + realBoxHeight / 2.0f +
           (static_cast<float>(generatorId) + 0.5f) * W * GameScene::gapHeightRelativeToScreenWidth;
}

void FactoryLayout::setPosition(int generatorId, GameObject* box, GameObject* ramp) {
    const float y = generatorY(generatorId);
    const bool left = generatorId % 2 == 0;
    if (box) {
        if (!left) {
            const Vector3 scale = box->transform().localScale();
            box->transform().setLocalScale({-scale.x, scale.y, scale.z});
        }
        placeAt(box, left ? realBoxWidth / 2.0f : W - realBoxWidth / 2.0f, y);
    }
    if (ramp) {
        placeAt(ramp, left ? realRampWidth / 2.0f - 0.5f : W - realRampWidth / 2.0f + 0.5f,
                y - realBoxHeight * GameScene::rampOffsetRelativeToBoxHeight);
        ramp->transform().setLocalRotation(left ? -rampAngle : rampAngle);
    }
    if (generatorId == 0) {
        generatorBottom = y - W * GameScene::gapHeightRelativeToScreenWidth * GameScene::overFlowSignPositionMultiplier;
        placeAt(overflowUpperOff, W / 2.0f, generatorBottom);
        placeAt(overflowUpperOn, W / 2.0f, generatorBottom);
    }
}

void FactoryLayout::addHammer(int side) {
    GameObject* hammer = scene.instantiate("Hammer");
    GameObject* teeth = scene.instantiate("HammerTeeth");
    if (!hammer || !teeth) {
        return;
    }
    hammers[static_cast<std::size_t>(side)] = hammer->getComponent<Hammer>();
    hammers[static_cast<std::size_t>(side)]->Side = sideOf(side);
    hammerTeeth[static_cast<std::size_t>(side)] = teeth->getComponent<HammerTeeth>();
    hammerTeeth[static_cast<std::size_t>(side)]->Side = sideOf(side);
}

void FactoryLayout::addGrinder(int side) {
    GameObject* grinder = scene.instantiate("Grinder");
    if (!grinder) {
        return;
    }
    grinders[static_cast<std::size_t>(side)] = grinder->getComponent<Grinder>();
    grinders[static_cast<std::size_t>(side)]->Side = sideOf(side);
}
