/*
 * Tells the content loader how to build each component that scene content can name. A component
 * with settings is made in two stages: the registered function reads and checks the settings, then
 * returns a builder that holds copies of them and adds the component to a given object. Template
 * names read in the first stage also go into a shared list.
 */
#include "scene/GameComponents.h"

#include "platform/scene/GameObject.h"
#include "scene/Ball.h"
#include "scene/CameraController.h"
#include "scene/ExitPipe.h"
#include "scene/FactoryBackdrop.h"
#include "scene/GameScene.h"
#include "scene/Grinder.h"
#include "scene/Hammer.h"
#include "scene/HammerTeeth.h"
#include "scene/MeshCircle.h"
#include "scene/PipeSpawner.h"
#include "scene/RedButton.h"
#include "scene/Tooth.h"

namespace {

// Reads a template name from settings and notes it for the check after loading.
std::string templateName(const ContentObject& settings, std::string_view key, std::string fallback,
                         const GameComponents::TemplateNames& referenced) {
    std::string name = settings.string(key, std::move(fallback));
    // The name is noted whether it came from the settings or is the fallback, so a default
    // template is checked as well.
    referenced->push_back(name);
    return name;
}

} // namespace

// The functions registered here each hold a share of the list, so it stays alive as long as they
// do. It must not be null, as names are added without a test.
ComponentRegistry GameComponents::registry(TemplateNames referenced) {
    ComponentRegistry registry = ComponentRegistry::withPlatformComponents();
    registry.add("GameScene", [referenced](const ContentObject& s, const ContentContext&) -> ComponentBuilder {
        const std::string ball = templateName(s, "ballTemplate", "BallTemplate", referenced);
        // Without a "ui" setting the list is empty and GameScene creates no screens.
        std::vector<std::string> screens = s.has("ui") ? s.strings("ui") : std::vector<std::string>{};
        referenced->insert(referenced->end(), screens.begin(), screens.end());
        return [ball, screens](GameObject& object) { object.addComponent<GameScene>(ball, screens); };
    });
    registry.add("Hammer", [referenced](const ContentObject& s, const ContentContext&) -> ComponentBuilder {
        const std::string filter = templateName(s, "filter", "Filter", referenced);
        return [filter](GameObject& object) { object.addComponent<Hammer>(filter); };
    });
    registry.add("Grinder", [referenced](const ContentObject& s, const ContentContext&) -> ComponentBuilder {
        // The names start with the defaults of GrinderTemplates, and each is passed as the
        // fallback for its own setting.
        GrinderTemplates names;
        names.outline = templateName(s, "outlineTemplate", names.outline, referenced);
        names.tooth = templateName(s, "toothTemplate", names.tooth, referenced);
        names.polygon = templateName(s, "polygonTemplate", names.polygon, referenced);
        names.collision = templateName(s, "grinderCollisionTemplate", names.collision, referenced);
        names.block = templateName(s, "blockTemplate", names.block, referenced);
        names.smallBallBlocker = templateName(s, "smallBallBlockerTemplate", names.smallBallBlocker, referenced);
        names.topConveyor = templateName(s, "topConveyorTemplate", names.topConveyor, referenced);
        return [names](GameObject& object) { object.addComponent<Grinder>(names); };
    });
    registry.add("FactoryBackdrop", [referenced](const ContentObject& s, const ContentContext&) -> ComponentBuilder {
        FactoryBackdrop::Pieces pieces;
        pieces.tile = templateName(s, "tile", pieces.tile, referenced);
        pieces.shade = templateName(s, "shade", pieces.shade, referenced);
        pieces.wall = templateName(s, "wall", pieces.wall, referenced);
        pieces.tileSize = s.number("tileSize", pieces.tileSize);
        pieces.wallSize = s.vector2("wallSize", pieces.wallSize);
        pieces.margin = s.number("margin", pieces.margin);
        // Written as a negated comparison so that NaN fails too; a test for 0 or less would let it
        // through.
        if (!(pieces.tileSize > 0.0f)) {
            s.fail("tileSize", "must be above 0");
        }
        if (!(pieces.wallSize.x > 0.0f && pieces.wallSize.y > 0.0f)) {
            s.fail("wallSize", "must be above 0 in both directions");
        }
        return [pieces](GameObject& object) { object.addComponent<FactoryBackdrop>(pieces); };
    });
    // These take no settings, so they add nothing to the list of template names.
    registry.addPlain<Ball>("Ball");
    registry.addPlain<PipeSpawner>("PipeSpawner");
    registry.addPlain<HammerTeeth>("HammerTeeth");
    registry.addPlain<Tooth>("Tooth");
    registry.addPlain<MeshCircle>("MeshCircle");
    registry.addPlain<RedButton>("RedButton");
    registry.addPlain<CameraController>("CameraController");
    registry.addPlain<ExitPipe>("ExitPipe");
    return registry;
}
