#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class PhysicsWorld;
class b2Body;
class b2World;

// A fresh solver world holding copies of a physics world's bodies as they stand (shapes,
// filters, materials, poses, velocities, masses), with no game around it: the yardstick for what
// the game's own steps cost. Its kinematic bodies follow the originals' motion step by step.
// Valid while the original's kinematic bodies live.
class SolverReplica {
public:
    explicit SolverReplica(const PhysicsWorld& original);
    SolverReplica(const SolverReplica&) = delete;
    SolverReplica& operator=(const SolverReplica&) = delete;
    ~SolverReplica();

    // Sets every kinematic copy moving towards its original's present pose, to arrive at the end of
    // a step of seconds: called after the original stepped, before this replica steps.
    void followMachines(double seconds);
    // The solver's step alone, timed.
    void step(double seconds);
    // Wall-clock seconds the steps have taken so far.
    double solverSeconds() const { return solverTime; }
    // Pairs of fixtures whose bounds overlap, touching or not.
    std::size_t contactCount() const;
    // Kinematic copies that had to jump to keep up with their originals, so far.
    std::uint64_t jumpCount() const { return jumps; }

private:
    std::unique_ptr<b2World> world;
    // Each kinematic original with its copy.
    std::vector<std::pair<const b2Body*, b2Body*>> machines;
    double solverTime = 0.0;
    std::uint64_t jumps = 0;
};
