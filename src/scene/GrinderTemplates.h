#pragma once

#include <string>

// The template names a grinder builds its parts from.
struct GrinderTemplates {
    std::string outline = "GrinderOutline";
    std::string tooth = "Tooth";
    std::string polygon = "GrinderHub";
    std::string collision = "GrinderCollision";
    std::string block = "GrinderBlock";
    std::string smallBallBlocker = "SmallBallBlocker";
    // A sensor box with an area effector that carries what rests on the flat top to the nip.
    std::string topConveyor = "GrinderTopConveyor";
};
