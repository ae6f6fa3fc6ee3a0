#pragma once

#include "platform/scene/Component.h"
#include "scene/FactoryConstants.h"

#include <string>

class FactoryFloor;
class HammerTeeth;
class Rigidbody;

// One of the two hammers: slides towards the other and back in a steady rhythm, its teeth
// on the inner face. Under the hammers the left one lays the grate that holds large balls.
class Hammer : public Component {
public:
    static constexpr float teethXOffsetToHammerHeight = 0.09f;
    static constexpr float teethYOffsetToHammerHeight = 0.08f;
    static constexpr float maxGapLengthToScreenWidthRatio = 0.83f - 2.0f * 0.09f;
    static constexpr float filterGapToLargeBallRadiusRatio = 1.5f;
    static constexpr float maxHeightRelativeToScreenWidth = 0.05f;
    static constexpr float distanceFromBottomRelativeToScreenWidth = 1.2f;
    static constexpr float maxLevelOffsetFromHammerToViewWidthRatio = 0.08f;
    static constexpr float areaEffectorForceMagnitude = 300.0f;
    // Seconds of stroke per unit of lerpTime at speed multiple 1, inverted.
    static constexpr float strokeRate = 0.3333f;

    // filter names the template of a grate block.
    explicit Hammer(std::string filter = "Filter") : Filter(std::move(filter)) {}

    FactoryConstants::Side Side = FactoryConstants::Side::Left;
    float xposMin = 0.0f;
    float xposMax = 0.0f;
    float lerpTime = 0.0f;
    float initialYSize = 0.0f;
    float initialYPos = 0.0f;
    bool shouldTestLuckyBallCollision = false;
    bool initialised = false;
    std::string Filter;
    // The teeth on the hammer's inner face and the factory around it; set by the factory that builds it.
    HammerTeeth* teeth = nullptr;
    FactoryFloor* factory = nullptr;

    void setHeightLevel();
    // One physics step of the stroke.
    void animate();
    float width() const;
    float height() const;
    // The grate block side and the gap between blocks.
    static float filterBlockSize();
    static float filterGap();

protected:
    void start() override;
    void fixedUpdate() override;
    void update() override;

private:
    void setPosition();
    void addFilters();
    void setEffector();
    // Puts the teeth on the hammer's inner face for the hammer at x; by physics when asked.
    void placeTeeth(float x, bool byPhysics);
    // The teeth's rigid body when the physics drives it.
    Rigidbody* teethBody() const;

    Rigidbody* body = nullptr;
};
