#pragma once

#include "platform/scene/Ref.h"

#include <array>
#include <vector>

class FactoryFloor;
class Grinder;
class Hammer;
class HammerTeeth;
class PipeSpawner;
class Scene;

// The factory's fixed parts, built once from their templates: generator boxes with their
// ramps, the red button and its wire, the exit funnel, the overflow signs, the hammers and
// the grinders; and the layout sizes measured while building.
class FactoryLayout {
public:
    // The machines built are handed factory.
    FactoryLayout(Scene& scene, FactoryFloor& factory);

    void addRedButton();
    void addFunnel();
    void addOverflows();
    // Ids 0 to 11 make a generator, 12 only the top ramp.
    void addBox(int generatorId);
    // Places a generator box and its ramp (either may be absent) for the generator id.
    void setPosition(int generatorId, GameObject* box, GameObject* ramp);
    void addHammer(int side);
    void addGrinder(int side);

    // Centre height of generator id's box (or, for 12, the top ramp's reference height).
    float generatorY(int generatorId) const;

    std::vector<PipeSpawner*> pipes;
    std::array<Hammer*, 2> hammers{};
    std::array<HammerTeeth*, 2> hammerTeeth{};
    std::array<Grinder*, 2> grinders{};
    GameObject* funnel = nullptr;
    GameObject* overflowUpperOff = nullptr;
    GameObject* overflowUpperOn = nullptr;
    GameObject* overflowLowerOff = nullptr;
    GameObject* overflowLowerOn = nullptr;
    float realBoxWidth = 0.0f;
    float realBoxHeight = 0.0f;
    float realRampWidth = 0.0f;
    // The upper overflow line: balls above it are ignored by the flow control.
    float generatorBottom = 0.0f;

private:
    Scene& scene;
    FactoryFloor& factory;
};
