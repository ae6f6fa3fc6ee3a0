#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "scene/FactoryConstants.h"
#include "scene/GrinderTemplates.h"

#include <string>
#include <vector>

class FactoryFloor;
class Tooth;

// One of the two grinders: a rotor against a wall with a chain of teeth running along a
// U-shaped path around its inner half; teeth on the lower part of the path grind medium balls.
class Grinder : public Component {
public:
    static constexpr float heightRelativeToScreenWidth = 0.042f;
    static constexpr float gapOnEachSideToScreenWidthRatio = (0.09f / 2.1f) * 0.7f;
    static constexpr float darkLayerMultiplier = 0.84f;
    static constexpr float middleLayerMultiplier = 0.75f;
    static constexpr float maxTeetSizeRelativeToViewWidth = 0.014f;
    static constexpr float toothWidthToHeightRatio = 1.5f;
    static constexpr float distanceFromBottomRelativeToScreenWidth = 0.53f;
    static constexpr float actionDuration = 10.0f;
    static constexpr float pathStep = 0.006666667f;
    static constexpr float arcStep = 1.2f;

    explicit Grinder(GrinderTemplates templates = {}) : templates(std::move(templates)) {}

    FactoryConstants::Side Side = FactoryConstants::Side::Left;
    std::vector<Vector2> pathPoints;
    std::vector<float> pathAngles;
    std::vector<Tooth*> teeth;
    Vector2 initialSize;
    Vector3 initialScale;
    ObjectRef<GameObject> outline0, outline1, outline2;
    GameObject* PolygonGO = nullptr;
    GameObject* BlockTop = nullptr;
    GameObject* BlockBottom = nullptr;
    GameObject* GrinderCollision = nullptr;
    GameObject* SmallBallBlocker = nullptr;
    // Carries balls resting on the flat top, from the wall to the rotor, towards the nip: the
    // top run's teeth sit too low to reach them.
    GameObject* TopConveyor = nullptr;
    float rotateTimer = 0.0f;
    float totalTime = 0.0f;
    // The factory around the grinder, handed on to its teeth; set by the factory that builds it.
    FactoryFloor* factory = nullptr;

    // The grinder's diameter H for the current size level.
    static float grinderHeight();
    void Resize();
    void calculatePath();
    void ResetTeeth();
    void ResizeTeeth();
    Vector2 centre() const;

protected:
    void start() override;
    void update() override;

private:
    float arcCentreOffset() const;
    void setPosition();
    void placeOutlines(Vector3 centre, float height);
    ObjectRef<GameObject> addOutline(Vector3 centre, float radius, float thickness, int sortingOrder);
    void placeBody(Vector3 centre, float height);
    void placeTopConveyor(Vector3 centre, float height);
    void addRun(float fromX, float toX, float y, float angle);
    void addArc(Vector2 centre, float radius);
    void InitialiseTeeth();
    void rotate();
    void updateBlocks();
    void placeBlock(GameObject* block, float innerEnd, float length, float y, float thickness);
    float rotatorPeriod() const;

    GrinderTemplates templates;
};
