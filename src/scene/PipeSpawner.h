#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "scene/FactoryConstants.h"

#include <optional>

class FactoryFloor;

// A generator box: drops a large ball every production period while its generator is
// unlocked and nothing blocks it, and pushes the new ball out into the shaft.
class PipeSpawner : public Component {
public:
    double nextTime = 0.0;
    // Seconds between spawn attempts; 0 means not producing.
    double spawnRate = 0.0;
    float xSpawn = 2600.0f;
    FactoryConstants::Side Side = FactoryConstants::Side::Left;
    // A large ball lies in the generator's mouth; set every frame by the flow control.
    bool isBlocked = false;
    int generatorID = 0;
    // The factory the generator feeds; set by the factory that builds it.
    FactoryFloor* factory = nullptr;

    void setProductionRate();
    void speedup();
    // The box and its mouth in world units, for the box where and as large as it was measured.
    struct Mouth {
        Vector3 position;
        Vector3 scale;
        float left, right, bottom, top;

        bool contains(Vector3 point) const {
            return point.y >= bottom && point.y <= top && point.x >= left && point.x <= right;
        }
    };

    // Whether point lies in the box or up to half a box width in front of its mouth.
    bool doesContainPoint(Vector3 point) const { return mouth().contains(point); }
    // The mouth of the box as it stands, measured again only when the box has moved or grown.
    const Mouth& mouth() const;

protected:
    void update() override;

private:
    void spawnAttempt(double now);
    bool spawnSuppressed() const;
    float spawnHeight(float radius) const;

    mutable std::optional<Mouth> measured;
};
