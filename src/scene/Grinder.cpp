/*
 * Sizes, places and turns one rotor of a mirrored pair and lays out the path its teeth follow. At
 * start the rotor is measured before it is scaled, then the parts are placed, the path is worked
 * out from the resulting centre, and the teeth are made and spread along it. A size change repeats
 * the placing and the path but leaves the teeth to separate calls. Each frame advances one timer
 * that gives both the rotor's angle and the position of the sliding blocks.
 */
#include "scene/Grinder.h"

#include "model/Brain.h"
#include "platform/physics/AreaEffector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "scene/FactoryFloor.h"
#include "scene/MeshCircle.h"
#include "scene/SceneGeometry.h"
#include "scene/Tooth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float W = FactoryConstants::gameWidth;
constexpr float pi = std::numbers::pi_v<float>;
constexpr float degreesToRadians = pi / 180.0f;
constexpr float radiansToDegrees = static_cast<float>(180.0 / std::numbers::pi);

float lerp(float from, float to, float t) { return from + (to - from) * t; }

void placeAt(GameObject* object, Vector3 at) {
    if (object) {
        object->transform().setPosition(at);
    }
}

} // namespace

float Grinder::grinderHeight() { return W * heightRelativeToScreenWidth * Brain::grinder().getSizeMultiple(); }

// Signed so that the left centre is at c and the right one at W + c. Taking off half the height
// keeps the inner rim still as the rotor grows: at size multiple 1 the left centre is at 0.449 W,
// at multiple 2 at 0.428 W, and the rim stays at 0.47 W.
float Grinder::arcCentreOffset() const {
    const float c = W * 0.5f - W * gapOnEachSideToScreenWidthRatio - grinderHeight() * 0.5f;
    return Side == FactoryConstants::Side::Right ? -c : c;
}

Vector2 Grinder::centre() const { return transform().position().xy(); }

void Grinder::start() {
    initialSize = SceneGeometry::renderedSize(gameObject());
    initialScale = transform().localScale();
    PolygonGO = scene().instantiate(templates.polygon);
    BlockTop = scene().instantiate(templates.block);
    BlockBottom = scene().instantiate(templates.block);
    setPosition();
    calculatePath();
    InitialiseTeeth();
    ResetTeeth();
}

void Grinder::setPosition() {
    const float h = grinderHeight();
    const float d = darkLayerMultiplier * h;
    // Scaling from the size recorded at start, not the current one, keeps repeated resizes from
    // compounding. A zero measurement leaves the scale alone, as it would be a divisor.
    if (initialSize.x > 0.0f && initialSize.y > 0.0f) {
        transform().setLocalScale({d * initialScale.x / initialSize.x, d * initialScale.y / initialSize.y, 0.0f});
    }
    const float c = arcCentreOffset();
    const float y = W * distanceFromBottomRelativeToScreenWidth - FactoryConstants::worldHeight();
    const Vector3 at{Side == FactoryConstants::Side::Left ? c : W + c, y, transform().position().z};
    transform().setPosition(at);
    placeOutlines(at, h);
    placeBody(at, h);
    placeAt(PolygonGO, at);
}

void Grinder::placeOutlines(Vector3 at, float h) {
    // Radius and thickness are set when an outline is made, so a resize replaces the old ones.
    for (ObjectRef<GameObject>* outline : {&outline0, &outline1, &outline2}) {
        if (GameObject* old = outline->get()) {
            old->destroy();
        }
    }
    const float radius = h / 2.0f;
    outline0 = addOutline(at, radius, h / 4.0f, 0);
    if (GameObject* outline = outline0.get()) {
        if (auto* mesh = outline->getComponent<MeshRenderer>()) {
            mesh->setColor({0.23f, 0.23f, 0.23f, 1.0f});
        }
    }
    outline1 = addOutline(at, radius, radius * (1.0f - darkLayerMultiplier), 5);
    outline2 = addOutline(at, radius * middleLayerMultiplier, radius * middleLayerMultiplier, 5);
}

ObjectRef<GameObject> Grinder::addOutline(Vector3 at, float radius, float thickness, int sortingOrder) {
    GameObject* outline = scene().instantiate(templates.outline);
    if (!outline) {
        return {};
    }
    outline->transform().setPosition(at);
    if (auto* circle = outline->getComponent<MeshCircle>()) {
        circle->radius = radius;
        circle->thickness = thickness;
        circle->side = Side == FactoryConstants::Side::Right ? 1 : 0;
    }
    if (auto* mesh = outline->getComponent<MeshRenderer>()) {
        mesh->setSortingOrder(sortingOrder);
    }
    return refTo(*outline);
}

void Grinder::placeBody(Vector3 at, float h) {
    if (!GrinderCollision) {
        GrinderCollision = scene().instantiate(templates.collision);
    }
    if (GrinderCollision) {
        GrinderCollision->transform().setPosition(at);
        if (auto* capsule = GrinderCollision->getComponent<CapsuleCollider>()) {
            capsule->setSize({W, h});
            // Shifting the W-wide capsule this far towards the wall puts its inner end over the
            // rotor's rim, at.x + h / 2 on the left, while the other end runs past the wall.
            const float reach = (W - h) * 0.5f;
            capsule->setOffset({Side == FactoryConstants::Side::Right ? reach : -reach, 0.0f});
        }
    }
    if (!SmallBallBlocker) {
        SmallBallBlocker = scene().instantiate(templates.smallBallBlocker);
    }
    placeAt(SmallBallBlocker, at);
    placeTopConveyor(at, h);
}

void Grinder::placeTopConveyor(Vector3 at, float h) {
    if (!TopConveyor) {
        TopConveyor = scene().instantiate(templates.topConveyor);
    }
    if (!TopConveyor) {
        return;
    }
    // From the wall to the rotor's centre, one medium ball high, on the top face.
    const bool left = Side == FactoryConstants::Side::Left;
    const float wall = left ? 0.0f : W;
    const float length = std::abs(at.x - wall);
    const float depth = factory ? 2.0f * factory->radius(BallType::Medium) : h * 0.2f;
    TopConveyor->transform().setPosition({(wall + at.x) / 2.0f, at.y + h / 2.0f + depth / 2.0f, at.z});
    if (auto* box = TopConveyor->getComponent<BoxCollider>()) {
        box->setSize({length, depth});
    }
    if (auto* effector = TopConveyor->getComponent<AreaEffector>()) {
        effector->setUseGlobalAngle(true);
        effector->setForceAngle(left ? 0.0f : 180.0f);
    }
}

// Needs the transform already placed, and must run again after a change of rotor or tooth size,
// since both enter the radius.
void Grinder::calculatePath() {
    const Vector2 p = centre();
    const float h = grinderHeight();
    const float a = Tooth::currentToothHeight() * 0.75f;
    const float radius = (h - a) / 2.0f;
    // Equals pi * radius, the length of the half circle. Runs advance by 1/150 of their length and
    // the arc by 180/150 = 1.2 degrees, so points are evenly spaced within all three pieces and
    // equal index steps cover equal distances.
    const float run = (h - a) * 2.0f * pi * 0.25f;
    const float outer = Side == FactoryConstants::Side::Left ? p.x - run : p.x + run;
    pathPoints.clear();
    pathAngles.clear();
    addRun(outer, p.x, p.y + radius, 0.0f);
    addArc(p, radius);
    addRun(p.x, outer, p.y - radius, 180.0f);
}

void Grinder::addRun(float fromX, float toX, float y, float angle) {
    for (float e = 0.0f; e <= 1.0f; e += pathStep) {
        pathPoints.push_back({lerp(fromX, toX, e), y});
        pathAngles.push_back(angle);
    }
    // The arc starts where the top run ends, so keeping the last point would put two almost on the
    // same spot.
    pathPoints.pop_back();
    pathAngles.pop_back();
}

void Grinder::addArc(Vector2 p, float radius) {
    for (float e = 0.0f; e < 180.0f; e += arcStep) {
        // Angles count clockwise from straight up. Halfway, e = 90 gives p.x + radius on the left,
        // while f = 270 gives p.x - radius on the right, so both arcs bulge towards the middle.
        const float f = Side == FactoryConstants::Side::Left ? e : 360.0f - e;
        pathPoints.push_back({p.x + std::sin(f * degreesToRadians) * radius, p.y + std::cos(f * degreesToRadians) * radius});
        pathAngles.push_back(f);
    }
    pathPoints.pop_back();
    pathAngles.pop_back();
}

// Makes the pool once, getMaxTeethCount() + 1 inactive teeth, so that ResetTeeth need only switch
// them on or off. A failed template ends the loop with a shorter pool, which ResetTeeth handles by
// going over teeth.size().
void Grinder::InitialiseTeeth() {
    for (int i = 0; i <= Brain::grinder().getMaxTeethCount(); ++i) {
        GameObject* object = scene().instantiate(templates.tooth);
        Tooth* tooth = object ? object->getComponent<Tooth>() : nullptr;
        if (!tooth) {
            return;
        }
        tooth->grinder = this;
        tooth->factory = factory;
        tooth->active = false;
        tooth->initialSize = SceneGeometry::renderedSize(*object);
        tooth->initialScale = object->transform().localScale();
        teeth.push_back(tooth);
    }
}

void Grinder::ResetTeeth() {
    const int n = std::max(2, Brain::grinder().getTeethCount());
    const float count = static_cast<float>(pathPoints.size());
    const float spacing = count / static_cast<float>(n);
    for (std::size_t i = 0; i < teeth.size(); ++i) {
        Tooth& tooth = *teeth[i];
        if (static_cast<int>(i) < n) {
            // Works out to i / n, a fraction of the path: four teeth on the left get 0, 0.25, 0.5
            // and 0.75. The right adds half a spacing, 0.125 here, so its teeth fall between those
            // of the left. pathPoints must be filled first, as its size is a divisor.
            tooth.currentIndex = spacing * static_cast<float>(i) / count;
            if (Side == FactoryConstants::Side::Right) {
                tooth.currentIndex += spacing * 0.5f / count;
            }
            tooth.setActive(true);
        } else {
            tooth.setActive(false);
        }
    }
}

void Grinder::ResizeTeeth() {
    for (Tooth* tooth : teeth) {
        tooth->resize();
    }
}

void Grinder::Resize() {
    setPosition();
    calculatePath();
}

// The order matters: rotate sets totalTime, which starts at zero and which updateBlocks divides
// by.
void Grinder::update() {
    rotate();
    updateBlocks();
}

// Seconds per turn at speed multiple 1: the dark layer's circumference over a surface speed of rim
// / 10 per second.
float Grinder::rotatorPeriod() const {
    const float h = grinderHeight();
    const float rim = 2.0f * std::fabs(arcCentreOffset()) + h * pi;
    return static_cast<float>(static_cast<double>(darkLayerMultiplier * h) * std::numbers::pi /
                              (static_cast<double>(rim) / 10.0));
}

void Grinder::rotate() {
    totalTime = rotatorPeriod() / Brain::grinder().getSpeedMultiple();
    rotateTimer += static_cast<float>(scene().time().deltaTime());
    if (rotateTimer >= totalTime) {
        rotateTimer = 0.0f;
    }
    const float turn = Side == FactoryConstants::Side::Right ? 2.0f * pi : -2.0f * pi;
    transform().setLocalRotation(lerp(0.0f, turn, rotateTimer / totalTime) * radiansToDegrees);
}

void Grinder::updateBlocks() {
    const float h = grinderHeight();
    const float length = darkLayerMultiplier * h * pi * 0.25f;
    const float thickness = h * 0.5f * (darkLayerMultiplier - middleLayerMultiplier);
    const float b = h * 0.5f * middleLayerMultiplier + thickness * 0.5f;
    const Vector2 p = centre();
    const float half = totalTime / 2.0f;
    float t = rotateTimer;
    if (t > half) {
        t -= half;
    }
    // Runs from 0 to 2 twice per turn. Blocks move one length, a quarter of the dark layer's
    // circumference, per unit of phase, which matches the rotor's surface speed. The right side is
    // half a cycle ahead: 0.5 becomes 1.5, and 1.5 wraps to 0.5.
    float phase = 2.0f * t / half;
    if (Side == FactoryConstants::Side::Right) {
        phase += 1.0f;
        if (phase > 2.0f) {
            phase -= 2.0f;
        }
    }
    const float outward = Side == FactoryConstants::Side::Left ? -1.0f : 1.0f;
    // At phase 0.25 the top block is full length and starts 0.75 of a length from the centre,
    // sliding in; the bottom one starts 0.25 out and shrinks against a fixed outer end. From phase
    // 1 the top shrinks at the centre while the bottom grows outwards from it.
    if (phase < 1.0f) {
        placeBlock(BlockTop, p.x + outward * length * (1.0f - phase), length, p.y + b, thickness);
        placeBlock(BlockBottom, p.x + outward * length * phase, length * (1.0f - phase), p.y - b, thickness);
    } else {
        placeBlock(BlockTop, p.x, length * (2.0f - phase), p.y + b, thickness);
        placeBlock(BlockBottom, p.x, length * (phase - 1.0f), p.y - b, thickness);
    }
}

void Grinder::placeBlock(GameObject* block, float innerEnd, float length, float y, float thickness) {
    if (!block) {
        return;
    }
    // Position is the block's middle, so half the length is added on the wall side of innerEnd.
    const float outward = Side == FactoryConstants::Side::Left ? -1.0f : 1.0f;
    Transform& t = block->transform();
    t.setPosition({innerEnd + outward * length / 2.0f, y, t.position().z});
    t.setLocalScale({length, thickness, t.localScale().z});
}
