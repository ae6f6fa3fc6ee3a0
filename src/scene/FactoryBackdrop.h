#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

#include <string>

// Lines the factory with its backdrop when it starts: wall panels tiled over the whole shaft,
// a shade stretched over them and wall columns down both edges, from margin above the top to
// margin below the bottom. The pieces' templates decide how they are drawn.
class FactoryBackdrop : public Component {
public:
    struct Pieces {
        std::string tile = "BackgroundTile";
        std::string shade = "BackgroundShade";
        std::string wall = "Wall";
        // Side of a wall panel; the panels of a row are widened a little to span the width exactly.
        float tileSize = 8.0f;
        Vector2 wallSize{0.6f, 2.4f};
        float margin = 40.0f;
    };

    explicit FactoryBackdrop(Pieces pieces) : pieces(std::move(pieces)) {}

protected:
    void start() override;

private:
    void addTiles(float top, float bottom);
    void addShade(float top, float bottom);
    void addWalls(float top, float bottom);
    // An instance of the template with its centre at (x, y), fitted to size; none if the template made nothing.
    GameObject* place(const std::string& name, float x, float y, Vector2 size);

    Pieces pieces;
};
