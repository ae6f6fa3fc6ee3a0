/*
 * Instantiates the factory's parts from named templates, sizes them as shares of the factory's
 * width, places most of them and keeps pointers to the machines, funnel and signs in public
 * members. Order matters: addBox measures the box size that generatorY uses, so the top ramp,
 * which has no box of its own, needs a generator built before it. The overflow signs must exist
 * before generator 0, whose placing also moves the upper pair, and the world height must be set
 * before the funnel or a box is added.
 */
#include "scene/FactoryLayout.h"

#include "platform/scene/Scene.h"
#include "scene/Ball.h"
#include "scene/FactoryConstants.h"
#include "scene/Grinder.h"
#include "scene/Hammer.h"
#include "scene/HammerTeeth.h"
#include "scene/PipeSpawner.h"
#include "scene/SceneGeometry.h"

namespace {

using Sizes = FactoryConstants;
constexpr float W = Sizes::gameWidth;
constexpr float largeBallSize = Ball::largeBallRadiusToScreenWidthRatio * 2.0f;
// Ramps are turned a hair past 9 degrees.
constexpr float rampAngle = 9.000001f;

// Takes null, so callers can pass on whatever instantiate returned, and keeps the object's own z.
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

Sizes::Side sideOf(int side) { return side == 0 ? Sizes::Side::Left : Sizes::Side::Right; }

} // namespace

FactoryLayout::FactoryLayout(Scene& scene, FactoryFloor& factory) : scene(scene), factory(factory) {}

void FactoryLayout::addRedButton() {
    using C = Sizes::GameSceneConstants;
    GameObject* button = scene.instantiate("RedButton");
    // The height ratio already contains the 0.135 of the width, so both are multiplied by W: the
    // button is 0.135 W wide and about 0.146 W high.
    fit(button, {W * C::topImageWidthToViewWidthRatio, W * C::topImageHeightToWidthRatio});
    placeAt(button, W / 2.0f, -W * C::topImageOffsetFromTopToViewWidthRatio);
    GameObject* wire = scene.instantiate("Wire");
    fit(wire, {W * C::topImage2WidthToViewWidthRatio, W * C::topImage2HeightToWidthRatio});
    // Centres the wire on the button's upper edge: 0.073 W - 0.3 W = -0.227 W.
    placeAt(wire, W / 2.0f, W * C::topImageHeightToWidthRatio * 0.5f - W * C::topImageOffsetFromTopToViewWidthRatio);
}

void FactoryLayout::addFunnel() {
    using F = Sizes::FunnelConstants;
    funnel = scene.instantiate("Funnel");
    fit(funnel, {W * F::widthRelativeToScreenWidth, W * F::heightRelativeToScreenHeight});
    placeAt(funnel, W / 2.0f, -Sizes::worldHeight());
}

void FactoryLayout::addOverflows() {
    overflowUpperOff = scene.instantiate("OverflowOff");
    overflowLowerOff = scene.instantiate("OverflowOff");
    overflowUpperOn = scene.instantiate("OverflowOn");
    overflowLowerOn = scene.instantiate("OverflowOn");
    const Vector2 size{W * Sizes::maxLevelWidthToViewWidthRatio, W * Sizes::maxLevelHeightToViewWidthRatio};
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
        spawner->factory = &factory;
        pipes.push_back(spawner);
        spawner->setProductionRate();
        SceneGeometry::scaleObject(*box, {W * Sizes::boxWidthRelativeToBallSize * largeBallSize,
                                          W * Sizes::boxHeightRelativeToBallSize * largeBallSize});
        // Placement works from the size as rendered, so these must be stored before setPosition is
        // called.
        const Vector2 shown = SceneGeometry::renderedSize(*box);
        realBoxWidth = shown.x;
        realBoxHeight = shown.y;
        // Generator 0 is the lowest and gets no ramp.
        if (generatorId == 0) {
            setPosition(0, box, nullptr);
            return;
        }
    }
    GameObject* ramp = scene.instantiate("Ramp");
    fit(ramp, {W * Sizes::rampWidthRelativeToScreenWidth, W * Sizes::rampHeightRelativeToScreenWidth});
    if (ramp) {
        realRampWidth = SceneGeometry::renderedSize(*ramp).x;
    }
    setPosition(generatorId, box, ramp);
}

float FactoryLayout::generatorY(int generatorId) const {
    // The exit lies at -worldHeight. Generator 0 sits 2.7 + 0.5 * 0.7 = 3.05 widths plus half a
    // box above it, and each further id 0.7 widths higher. Id 12 comes to 11.45 widths, which with
    // a world height of 11.3 widths is 0.15 widths plus half a box above the factory's top.
    return (W * Sizes::firstGeneratorYPositionRelativeToScreenWidth - Sizes::worldHeight()) +
           realBoxHeight / 2.0f +
           (static_cast<float>(generatorId) + 0.5f) * W * Sizes::gapHeightRelativeToScreenWidth;
}

void FactoryLayout::setPosition(int generatorId, GameObject* box, GameObject* ramp) {
    const float y = generatorY(generatorId);
    const bool left = generatorId % 2 == 0;
    if (box) {
        if (!left) {
            const Vector3 scale = box->transform().localScale();
            // Negates the current scale, so a second call for the same right-hand box would turn
            // it back.
            box->transform().setLocalScale({-scale.x, scale.y, scale.z});
        }
        placeAt(box, left ? realBoxWidth / 2.0f : W - realBoxWidth / 2.0f, y);
    }
    if (ramp) {
        // The half unit pushes the ramp's outer end past the side of the factory, on the left to x
        // = -0.5 before the turn.
        placeAt(ramp, left ? realRampWidth / 2.0f - 0.5f : W - realRampWidth / 2.0f + 0.5f,
                y - realBoxHeight * Sizes::rampOffsetRelativeToBoxHeight);
        ramp->transform().setLocalRotation(left ? -rampAngle : rampAngle);
    }
    if (generatorId == 0) {
        // The line lies 0.7 * 1.12 = 0.784 widths below the centre of generator 0.
        generatorBottom =
            y - W * Sizes::gapHeightRelativeToScreenWidth * Sizes::overFlowSignPositionMultiplier;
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
    // side indexes two-slot arrays, so it must be 0 or 1. After the early return above, the slots
    // stay null, which users of these arrays have to expect.
    const auto slot = static_cast<std::size_t>(side);
    hammerTeeth[slot] = teeth->getComponent<HammerTeeth>();
    hammerTeeth[slot]->Side = sideOf(side);
    hammers[slot] = hammer->getComponent<Hammer>();
    hammers[slot]->Side = sideOf(side);
    hammers[slot]->teeth = hammerTeeth[slot];
    hammers[slot]->factory = &factory;
}

void FactoryLayout::addGrinder(int side) {
    GameObject* grinder = scene.instantiate("Grinder");
    if (!grinder) {
        return;
    }
    const auto slot = static_cast<std::size_t>(side);
    grinders[slot] = grinder->getComponent<Grinder>();
    grinders[slot]->Side = sideOf(side);
    grinders[slot]->factory = &factory;
}
