/*
 * Sorts the balls by height on their way from the generators to the exit, and turns what it finds
 * into payments, losses, blocked mouths and two stop flags. Heights grow upwards, and the factory
 * spans x from 0 to W. performChecks measures the hammer band once, runs each ball through check
 * and, if it passes, classify, then hands the counts to the two controllers. It also fills
 * ballsAtHammer, which checkContactsAtHammer drains, so that call has to follow in the same frame.
 */
#include "scene/FlowControl.h"

#include "model/Brain.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "scene/Ball.h"
#include "scene/FactoryConstants.h"
#include "scene/FactoryFloor.h"
#include "scene/FactoryLayout.h"
#include "scene/FactoryStats.h"
#include "scene/Grinder.h"
#include "scene/Hammer.h"
#include "scene/HammerTeeth.h"
#include "scene/PipeSpawner.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr float W = FactoryConstants::gameWidth;
constexpr float pi = std::numbers::pi_v<float>;
// Share of the shaft's area that the balls may cover; a fill of exactly 0.68 still lets production
// run.
constexpr float productionThreshold = 0.68f;
constexpr float hammerThreshold = 0.71f;
// Above this speed a large ball uses continuous collision detection.
constexpr float fastBallSpeed = 50.0f;
// The side walls reach this far out from the factory's edges. A large ball driven into a wall
// beside the crowded shaft above the hammers is pushed back out of the face its centre is nearest to, so a
// wall thinner than a large ball's diameter lets a hard press push it out through the far side.
constexpr float wallThickness = 8.0f;
// Balls pressed together count only while nearly at rest.
constexpr float restingSpeed = 8.0f;

bool contains(const std::vector<Ball*>& balls, const Ball* ball) {
    return std::find(balls.begin(), balls.end(), ball) != balls.end();
}

} // namespace

// Keeps references, the radius array included, so all four arguments have to outlive this object.
FlowControl::FlowControl(Scene& scene, FactoryLayout& layout, FactoryFloor& factory,
                         const std::array<float, 3>& radiuses)
    : scene(scene), layout(layout), factory(factory), stats(factory.stats()), radiuses(radiuses) {}

void FlowControl::restartLuckyBallWait() {
    constexpr float testWait = 3.0f;
    Brain::luckyball().timeTillNextLuckyBall =
        Components::luckyball::LUCKYBALLTEST() ? testWait : Components::luckyball::drawNextCountdown();
}

// Both heights come from the left hammer, so the right one has to stand level with it at the same
// size. With the hammer at -100, a height of 20 and a large radius of 8, the top is -90, the
// bottom -110 and bandBottom -114, half a radius lower.
FlowControl::Bands FlowControl::bands() const {
    const Hammer& left = *layout.hammers[0];
    const Hammer& right = *layout.hammers[1];
    const float y = left.transform().position().y;
    const float h = left.height();
    const float q = largeRadius() / 2.0f;
    return {y + h / 2.0f, y - h / 2.0f, y - q - h / 2.0f, left.transform().position().x + left.width() / 2.0f,
            right.transform().position().x - right.width() / 2.0f};
}

// An area despite the name, so that it can be divided by the areas the two space methods return.
float FlowControl::volumeOfLargeBall() const { return largeRadius() * largeRadius() * pi; }

float FlowControl::volumeOfMediumBall() const { return mediumRadius() * mediumRadius() * pi; }

float FlowControl::pressRadius(const Ball& ball) const {
    return ball.isLarge() ? largeRadius() : mediumRadius();
}

FactoryJam FlowControl::jam() const {
    if (hammersAreStopped) {
        return FactoryJam::GrindersFull;
    }
    return productionIsStopped ? FactoryJam::HammersFull : FactoryJam::None;
}

// W times the height from the hammers' top to a line set off from the first pipe. There has to be
// at least one pipe, as front() on an empty list is undefined.
float FlowControl::spaceBetweenHammerAndGenerator() const {
    const float generatorY = layout.pipes.front()->transform().position().y;
    using K = FactoryConstants;
    const float upperOverflow =
        generatorY - W * K::gapHeightRelativeToScreenWidth * K::overFlowSignPositionMultiplier;
    return W * (upperOverflow - bands().hammerTop);
}

float FlowControl::spaceBetweenGrinderAndHammer() const {
    const float grinderTop = layout.grinders[0]->centre().y + Grinder::grinderHeight() / 2.0f;
    return (bands().hammerBottom - grinderTop) * W;
}

void FlowControl::performChecks(float now) {
    // The list is taken before the loop, so a ball made by a break-up during it is first seen in
    // the next call, and totalBallCount still includes the balls that leave in this one.
    const std::vector<Ball*> balls = scene.findObjectsOfType<Ball>();
    largeBallCount = 0;
    totalBallCount = static_cast<int>(balls.size());
    const Bands band = bands();
    // The generators stand still while the balls are checked: their mouths are measured once.
    std::vector<PipeSpawner::Mouth> mouths;
    mouths.reserve(layout.pipes.size());
    for (const PipeSpawner* pipe : layout.pipes) {
        mouths.push_back(pipe->mouth());
    }
    // Starts from false in each call, so a mouth opens again as soon as no large ball is found in
    // it.
    std::vector<bool> blocked(layout.pipes.size(), false);
    Counts counts;
    for (Ball* ball : balls) {
        if (!ball->gameObject().isDestroyed() && check(*ball, band, mouths, blocked)) {
            classify(*ball, band, counts);
        }
    }
    for (std::size_t i = 0; i < layout.pipes.size(); ++i) {
        layout.pipes[i]->isBlocked = blocked[i];
    }
    stats.largestBallCount = std::max<std::int64_t>(stats.largestBallCount, totalBallCount);
    controlProduction(counts.large, counts.medium, now);
    controlHammerSpeed(counts.belowHammers, now);
}

bool FlowControl::check(Ball& ball, const Bands& band, const std::vector<PipeSpawner::Mouth>& mouths,
                        std::vector<bool>& blocked) {
    const Vector3 at = ball.position();
    if (at.y < layout.funnel->transform().position().y - 2.0f) {
        // A ball already marked falls through to the return, so its exit is paid for and counted
        // once.
        if (!ball.Destroyed) {
            ball.Destroyed = true;
            Brain::world().particleDidExit(ball.generatorID);
            ++stats.exited;
            factory.happened(GameEvent::BallExited, at);
            ball.gameObject().destroy();
        }
        return false;
    }
    // Tested after the exit, so a ball that is both below the funnel and outside the sides is paid
    // for rather than counted as lost.
    if (at.x < 0.0f || at.x > W) {
        retire(ball, stats.lostOutOfSides);
        return false;
    }
    // The counter is shared by the balls and drops by one for each that gets here. From 15 it
    // takes sixteen balls to fall below 0, so one ball in sixteen gets a turn, and a turn that
    // lands on a smaller ball passes without a test.
    if (--ballStuckCounter < 0) {
        ballStuckCounter = 15;
        if (ball.isLarge() && isStuck(ball, band)) {
            retire(ball, stats.retiredStuck);
            return false;
        }
    }
    if (!ball.isLarge()) {
        return true;
    }
    ++largeBallCount;
    if (ball._rigidbody) {
        // Set in both directions, so a ball that slows to 50 or less returns to the cheaper
        // discrete detection.
        ball._rigidbody->setCollisionDetection(ball.speed() > fastBallSpeed ? Rigidbody::CollisionDetection::Continuous
                                                                            : Rigidbody::CollisionDetection::Discrete);
    }
    for (std::size_t i = 0; i < mouths.size(); ++i) {
        if (mouths[i].contains(at)) {
            blocked[i] = true;
            // A ball in a mouth is part of largeBallCount but not of the shaft's fill, since
            // classify is skipped.
            return false;
        }
    }
    return true;
}

void FlowControl::retire(Ball& ball, std::int64_t& counter) {
    if (ball.Destroyed) {
        return;
    }
    if (ball.isLucky()) {
        restartLuckyBallWait();
    }
    ball.Destroyed = true;
    ++counter;
    ball.gameObject().destroy();
}

// Stuck means the centre lies inside a hammer's body by at least half a radius. With a band from
// -110 to -90, a large radius of 8 and a left inner edge at 40, that is a centre between -106 and
// -94 with x below 36.
bool FlowControl::isStuck(const Ball& ball, const Bands& band) const {
    const float q = largeRadius() / 2.0f;
    const Vector3 at = ball.position();
    return at.y - q >= band.hammerBottom && at.y + q <= band.hammerTop &&
           (at.x + q < band.leftInnerEdge || at.x - q > band.rightInnerEdge);
}

void FlowControl::classify(Ball& ball, const Bands& band, Counts& counts) {
    const float y = ball.position().y;
    if (y > layout.generatorBottom) {
        return;
    }
    if (y >= band.hammerTop) {
        // Whatever is not large counts as medium here, small balls included.
        ++(ball.isLarge() ? counts.large : counts.medium);
    } else if (y >= band.bandBottom) {
        // Smaller balls are queued too, since one of them can press on a large ball.
        ballsAtHammer.push_back(&ball);
    } else if (ball.isLarge()) {
        // A large ball this low got past the hammers whole, so it is broken here and counted apart
        // from the crushed ones; a lucky ball is removed without leaving pieces.
        if (!ball.isLucky()) {
            ball.breakUp(Ball::BallType::Medium);
            ++stats.brokenPastHammers;
        }
        ball.Destroyed = true;
        ball.gameObject().destroy();
    } else if (ball.Type == Ball::BallType::Medium && y > layout.grinders[0]->centre().y) {
        ++counts.belowHammers;
    }
}

void FlowControl::controlProduction(int largeBalls, int mediumBalls, float now) {
    // The stored time changes at a switch, not at a measurement, so this is the shortest time
    // between two switches. It keeps a fill hovering around the threshold from flipping the flag
    // every frame.
    if (now - timeOfLastActionGenerators <= FactoryConstants::timeBetweenChecks) {
        return;
    }
    // With a large radius of 8 and a space of 3000, ten large balls fill 0.67 and production runs;
    // an eleventh makes it 0.74 and production stops.
    const float fill = (static_cast<float>(largeBalls) * volumeOfLargeBall() +
                        static_cast<float>(mediumBalls) * volumeOfMediumBall()) /
                       spaceBetweenHammerAndGenerator();
    if (fill > productionThreshold && !productionIsStopped) {
        productionIsStopped = true;
        timeOfLastActionGenerators = now;
        stats.production.stop(now);
        factory.happened(GameEvent::ProductionJammed, layout.funnel->transform().position());
    } else if (fill <= productionThreshold && productionIsStopped) {
        productionIsStopped = false;
        timeOfLastActionGenerators = now;
        stats.production.restart(now);
    }
}

// Works like controlProduction but with its own timer, so a switch of one never delays the other.
void FlowControl::controlHammerSpeed(int mediumBalls, float now) {
    if (now - timeOfLastActionHammer <= FactoryConstants::timeBetweenChecks) {
        return;
    }
    const float fill = static_cast<float>(mediumBalls) * volumeOfMediumBall() / spaceBetweenGrinderAndHammer();
    if (fill > hammerThreshold && !hammersAreStopped) {
        hammersAreStopped = true;
        timeOfLastActionHammer = now;
        stats.hammers.stop(now);
    } else if (fill <= hammerThreshold && hammersAreStopped) {
        hammersAreStopped = false;
        timeOfLastActionHammer = now;
        stats.hammers.restart(now);
    }
}

bool FlowControl::caughtByTeeth(const Ball& ball) const {
    const float left = layout.hammerTeeth[0]->transform().position().x;
    const float right = layout.hammerTeeth[1]->transform().position().x;
    const float w = layout.hammerTeeth[0]->width();
    const float level = static_cast<float>(Brain::hammer().speedLevel());
    // The reach grows with the speed level: 1.05 radii at level 1, 1.10 at level 3.
    const float reach = largeRadius() * (1.0f + 0.05f * (1.0f + 0.5f * (level - 1.0f)));
    const float x = ball.position().x;
    // The ball has to be within reach of both rows of teeth at once, which is possible only when
    // they are close. With teeth at 33 and 57, a width of 5 and a reach of 8.4, x must lie between
    // 43.6 and 46.4; at 30 and 60 no x fits.
    return left + w + reach > x && x > right - w - reach;
}

void FlowControl::hitByTeeth(Ball& ball, std::vector<Ball*>& toBreak) {
    if (!ball.isLucky()) {
        toBreak.push_back(&ball);
        return;
    }
    Hammer& right = *layout.hammers[1];
    // Tested before the health is lowered, so the contact that takes the last health leaves the
    // ball in play and a later one removes it.
    if (ball.luckyBallHealth <= 0) {
        restartLuckyBallWait();
        ball.Destroyed = true;
        ball.gameObject().destroy();
    } else if (right.shouldTestLuckyBallCollision) {
        --ball.luckyBallHealth;
        // Clearing the flag limits the loss to one health each time it is raised, however many
        // frames the contact lasts.
        right.shouldTestLuckyBallCollision = false;
    }
}

void FlowControl::checkContactsAtHammer() {
    std::vector<Ball*> toBreak;
    while (!ballsAtHammer.empty()) {
        Ball* b = ballsAtHammer.front();
        // Taken out before the comparison, so a ball is not compared with itself and no pair comes
        // up twice.
        ballsAtHammer.erase(ballsAtHammer.begin());
        if (b->gameObject().isDestroyed()) {
            continue;
        }
        const float rb = pressRadius(*b);
        // A copy, because erasing from ballsAtHammer inside the loop would break the iteration
        // over it.
        const std::vector<Ball*> others = ballsAtHammer;
        for (Ball* o : others) {
            if (o->gameObject().isDestroyed() || (!b->isLarge() && !o->isLarge())) {
                continue;
            }
            const Vector2 gap = o->position().xy() - b->position().xy();
            // Touching is not enough: radii of 8 and 4 count as pressed below 9.6 between the
            // centres.
            if (gap.length() >= (rb + pressRadius(*o)) * 0.8f || b->speed() > restingSpeed || o->speed() > restingSpeed) {
                continue;
            }
            // A ball pressed by several neighbours must enter the list once, or it would be broken
            // and counted several times.
            if (b->isLarge() && !b->isLucky() && !contains(toBreak, b)) {
                toBreak.push_back(b);
            }
            if (o->isLarge() && !o->isLucky()) {
                if (!contains(toBreak, o)) {
                    toBreak.push_back(o);
                }
                std::erase(ballsAtHammer, o);
            }
        }
        if (b->isLarge() && !contains(toBreak, b) && caughtByTeeth(*b)) {
            hitByTeeth(*b, toBreak);
        }
    }
    // Breaking waits until the comparisons are done, so a picked ball is still there for its
    // remaining neighbours.
    for (Ball* ball : toBreak) {
        ball->breakUp(Ball::BallType::Medium);
        std::erase(ballsAtHammer, ball);
        ball->gameObject().destroy();
        ++stats.crushedAtHammers;
        factory.happened(GameEvent::HammerStruck, ball->position());
    }
}

void FlowControl::updateOverflows() {
    const auto show = [](GameObject* sign, bool shown) {
        if (sign) {
            sign->SetActive(shown);
        }
    };
    show(layout.overflowLowerOff, !hammersAreStopped);
    show(layout.overflowLowerOn, hammersAreStopped);
    show(layout.overflowUpperOff, !productionIsStopped);
    show(layout.overflowUpperOn, productionIsStopped);
}

void FlowControl::placeMask(const char* templateName, float x, float y, float width, float height) {
    GameObject* mask = scene.instantiate(templateName);
    if (!mask) {
        return;
    }
    mask->transform().setPosition({x, y, mask->transform().position().z});
    mask->transform().setLocalScale({width, height, 0.0f});
}

// Each side gets two walls that meet at the hammers' height. With the hammers at -100 and a world
// height of 300, the upper wall is centred at -50 and 100 high, the lower at -200 and 200 high.
// The hammers must have their final position by now, as the walls do not follow them.
void FlowControl::addCollisionMasks() {
    const Hammer& left = *layout.hammers[0];
    const float a = left.transform().position().y;
    const float wh = FactoryConstants::worldHeight();
    const float t = wallThickness;
    placeMask("CollisionMask", -t / 2.0f, a / 2.0f, t, -a);
    placeMask("CollisionMask", W + t / 2.0f, a / 2.0f, t, -a);
    placeMask("CollisionMask", -t / 2.0f, (a - wh) / 2.0f, t, a + wh);
    placeMask("CollisionMask", W + t / 2.0f, (a - wh) / 2.0f, t, a + wh);
    const float g = Hammer::filterBlockSize();
    // The centre lies 5 below the top edge of a block 10 high, which puts that edge 1.4 filter
    // blocks under the hammers.
    placeMask("UnderHammerBlocker", W / 2.0f, a - left.height() / 2.0f - g - 0.4f * g - 5.0f, W, 10.0f);
}
