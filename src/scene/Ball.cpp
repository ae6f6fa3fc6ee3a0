/*
 * Runs a ball from its set-up to its breaking. The factory gives it a size and a generator, start
 * reads its level from that generator and derives picture, colour, scale and lucky health from it.
 * A tap on a large ball either pays out the lucky ball or breaks the ball into three smaller ones
 * that inherit its generator, colour and velocity. breakUp only makes the children, so whoever
 * calls it must destroy the parent.
 */
#include "scene/Ball.h"

#include "model/Brain.h"
#include "platform/Platform.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"
#include "scene/FactoryFloor.h"
#include "scene/FactoryStats.h"
#include "scene/SceneGeometry.h"
#include "scene/SceneUi.h"

#include <cmath>

namespace {

Components::source& generatorOf(const Ball& ball) {
    return *Brain::sourceArray()[static_cast<std::size_t>(ball.generatorID)];
}

Color toColor(Rgba c) { return Color::fromBytes(c.r, c.g, c.b, c.a); }

} // namespace

float Ball::radiusRatio(BallType type) {
    switch (type) {
    case BallType::Large:
        return largeBallRadiusToScreenWidthRatio;
    case BallType::Medium:
        return mediumBallRadiusToScreenWidthRatio;
    case BallType::Small:
        break;
    }
    return smallBallRadiusToScreenWidthRatio;
}

void Ball::awake() {
    _rigidbody = gameObject().getComponent<Rigidbody>();
    renderer_ = gameObject().getComponent<SpriteRenderer>();
    // Remembered before setType can change the layer, so that a ball turned large again can go
    // back to it.
    templateLayer_ = gameObject().layer();
}

void Ball::setType(BallType type) {
    Type = type;
    gameObject().setLayer(type == BallType::Large || !factory ? templateLayer_ : factory->ballLayer(type));
}

void Ball::start() {
    // Comes first, as picture, colour and lucky health below all depend on Level. The generatorID
    // has to be set before start runs, and a Level set earlier is overwritten here.
    Level = generatorOf(*this).getLevel(Type);
    setGraphics();
    setColour(Level == -1);
    setScale();
    if (Level == -1) {
        const float speedLevel = static_cast<float>(Brain::hammer().speedLevel());
        // Health grows with the hammers' speed in whole steps of 10: level 1 gives ceil(0.5) = 1
        // and so 10, level 3 gives ceil(1.0) and still 10, level 4 gives ceil(1.25) = 2 and so 20.
        luckyBallHealth =
            luckyBallHealthInitial * static_cast<int>(std::ceil(((speedLevel - 1.0f) * 0.5f + 1.0f) * 0.5f));
        if (factory) {
            ++factory->stats().luckyBallsSpawned;
        }
    } else {
        luckyBallHealth = -1;
    }
}

void Ball::setGraphics() {
    if (renderer_) {
        renderer_->setSprite(Brain::sourceGraphics().getSprite(generatorID, Type, Level));
    }
}

void Ball::setColour(bool luckyBallActive) { tint(generatorOf(*this).getBallColour(luckyBallActive)); }

void Ball::tint(Rgba colour) {
    // Stored even without a renderer, because breakUp hands this colour to the children.
    BallColour = colour;
    if (renderer_) {
        renderer_->setColor(toColor(colour));
    }
}

void Ball::setScale() {
    Radius = radiusRatio(Type);
    if (!factory) {
        return;
    }
    const float radius = factory->radius(Type);
    SceneGeometry::scaleObject(gameObject(), radius * 2.0f);
    if (auto* circle = gameObject().getComponent<CircleCollider>()) {
        // The collider's radius is in local units and grows with the object's scale, so the wanted
        // radius is divided by the scale just set. A zero scale would divide by zero, and the
        // collider then keeps its radius.
        const float scaleY = transform().localScale().y;
        if (scaleY != 0.0f) {
            circle->setRadius(radius / scaleY);
        }
    }
}

void Ball::update() {
    if (Type == BallType::Large && Brain::world().easterEggIndex() == 2) {
        transform().setLocalYaw(180.0f);
    }
}

Vector3 Ball::position() const { return transform().position(); }

float Ball::speed() const { return _rigidbody ? _rigidbody->velocity().length() : 0.0f; }

void Ball::onTap() {
    if (SceneUi::current().isShowingOverlay() || Type != BallType::Large || !factory) {
        return;
    }
    // Handled before the mouth check, so a lucky ball can be tapped even inside a generator's
    // mouth. It pays out and goes without breaking into children.
    if (isLucky()) {
        Brain::luckyball().luckyBallTapped();
        SceneUi::current().showLuckyOverlay();
        ++factory->stats().luckyBallsTapped;
        gameObject().destroy();
        return;
    }
    if (factory->isInAnyGeneratorMouth(position())) {
        return;
    }
    Brain::achievement().increment(Components::achievement::type::ballsTapped, 1);
    breakUp(BallType::Medium);
    ++factory->stats().brokenByTaps;
    factory->happened(GameEvent::LargeBallTapped, position());
    gameObject().destroy();
}

void Ball::breakUp(BallType newSize) {
    // Broken makes a second call before the ball is destroyed harmless: it adds no children and no
    // achievement count.
    if (newSize == BallType::Large || Broken || !factory) {
        return;
    }
    Broken = true;
    // A random turn of less than a third of a circle is enough, since turning three evenly spread
    // children by a full third gives the same arrangement.
    const float a = static_cast<float>(Platform::random().uniform01()) * childSpread;
    // Keeps the children inside the parent's outline: with radii of 0.09 and 0.0429 of the width,
    // d is 0.0448 and a child reaches out to 0.0877.
    const float d = (factory->radius(Type) - factory->radius(newSize)) * 0.95f;
    const Vector3 at = position();
    const Vector2 velocity = _rigidbody ? _rigidbody->velocity() : Vector2{};
    for (int i = 0; i < 3; ++i) {
        Ball* child = factory->newBall(newSize);
        if (!child) {
            // When the factory gives no ball, the remaining children and the achievement count
            // below are skipped, while the parent stays marked as broken.
            return;
        }
        const float angle = a + static_cast<float>(i) * childSpread;
        // newBall has to return a ball that is already awake and has its size class, because
        // _rigidbody is used at once and setScale reads Type.
        child->_rigidbody->setCollisionDetection(Rigidbody::CollisionDetection::Discrete);
        child->generatorID = generatorID;
        child->setScale();
        child->tint(BallColour);
        child->transform().setPosition({at.x + d * std::sin(angle), at.y + d * std::cos(angle), at.z});
        child->_rigidbody->setVelocity(velocity);
    }
    Brain::achievement().increment(Components::achievement::type::ballsCrushed, 1);
}
