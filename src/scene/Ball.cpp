#include "scene/Ball.h"

#include "model/Brain.h"
#include "platform/Platform.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"
#include "scene/FactoryLayout.h"
#include "scene/GameScene.h"
#include "scene/PipeSpawner.h"
#include "scene/SceneGeometry.h"
#include "scene/SceneUi.h"

#include <cmath>

namespace {

Components::source& generatorOf(const Ball& ball) {
    return *Brain::sourceArray()[static_cast<std::size_t>(ball.generatorID)];
}

Color toColor(Rgba c) { return Color::fromBytes(c.r, c.g, c.b, c.a); }

float sizeRadius(Ball::BallType type) { return GameScene::gameWidth * Ball::radiusRatio(type); }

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
}

void Ball::start() {
    Level = generatorOf(*this).getLevel(Type);
    setGraphics();
    setColour(Level == -1);
    setScale();
    if (Level == -1) {
        const float speedLevel = static_cast<float>(Brain::hammer().speedLevel());
        luckyBallHealth =
            luckyBallHealthInitial * static_cast<int>(std::ceil(((speedLevel - 1.0f) * 0.5f + 1.0f) * 0.5f));
        if (GameScene::self()) {
            ++GameScene::self()->stats().luckyBallsSpawned;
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
    BallColour = colour;
    if (renderer_) {
        renderer_->setColor(toColor(colour));
    }
}

void Ball::setScale() {
    Radius = radiusRatio(Type);
    SceneGeometry::scaleObject(gameObject(), GameScene::gameWidth * Radius * 2.0f);
    if (auto* circle = gameObject().getComponent<CircleCollider>()) {
        const float scaleY = transform().localScale().y;
        if (scaleY != 0.0f) {
            circle->setRadius(GameScene::gameWidth * Radius / scaleY);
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
    if (SceneUi::current().isShowingOverlay() || Type != BallType::Large || !GameScene::self()) {
        return;
    }
    GameScene& game = *GameScene::self();
    if (isLucky()) {
        Brain::luckyball().luckyBallTapped();
        SceneUi::current().showLuckyOverlay();
        ++game.stats().luckyBallsTapped;
        gameObject().destroy();
        return;
    }
    for (const PipeSpawner* pipe : game.layout().pipes) {
        if (pipe->doesContainPoint(position())) {
            return;
        }
    }
    Brain::achievement().increment(Components::achievement::type::ballsTapped, 1);
    breakUp(BallType::Medium);
    ++game.stats().brokenByTaps;
    gameObject().destroy();
}

void Ball::breakUp(BallType newSize) {
    if (newSize == BallType::Large || Broken || !GameScene::self()) {
        return;
    }
    Broken = true;
    GameScene& game = *GameScene::self();
    const float a = static_cast<float>(Platform::random().uniform01()) * childSpread;
    const float d = (sizeRadius(Type) - sizeRadius(newSize)) * 0.95f;
    const Vector3 at = position();
    const Vector2 velocity = _rigidbody ? _rigidbody->velocity() : Vector2{};
    const int layer = newSize == BallType::Small ? game.layerBallSmall : game.layerBallMedium;
    for (int i = 0; i < 3; ++i) {
        Ball* child = GameScene::newBall();
        if (!child) {
            return;
        }
        const float angle = a + static_cast<float>(i) * childSpread;
        child->_rigidbody->setCollisionDetection(Rigidbody::CollisionDetection::Discrete);
        child->generatorID = generatorID;
        child->setType(newSize);
        child->setScale();
        child->tint(BallColour);
        child->transform().setPosition({at.x + d * std::sin(angle), at.y + d * std::cos(angle), at.z});
        child->_rigidbody->setVelocity(velocity);
        child->gameObject().setLayer(layer);
    }
    Brain::achievement().increment(Components::achievement::type::ballsCrushed, 1);
}
