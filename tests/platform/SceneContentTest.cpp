/*
 * Checks the way from JSON text to live objects: text is parsed into templates, and a Scene built
 * on that content instantiates them by name. Some tests pass text in memory through load(), while
 * others write real files and read them with loadDirectory; both use registry(), so templates can
 * name Probe as a component type. Faulty content must fail while loading, with a ContentError that
 * tells where the fault lies, and not later when an object is made.
 */
#include "Probe.h"

#include "platform/content/ContentError.h"
#include "platform/content/SceneContent.h"
#include "platform/physics/AreaEffector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Adds Probe to the platform's own component types, so that a template can list it and a test can
// read which hooks ran on the instance.
ComponentRegistry registry() {
    ComponentRegistry r = ComponentRegistry::withPlatformComponents();
    r.addPlain<Probe>("Probe");
    return r;
}

// The source name given here is the one the fault test expects back from ContentError::file().
std::shared_ptr<const SceneContent> load(const std::string& text) {
    return SceneContent::fromSources({{"factory.json", text}}, registry());
}

// Layer names stand for their place in the lists: BallMedium is 1, BallSmall 2 and Blocker 3, and
// among the sorting layers Sprite is 1 and Top 2. The test below checks these numbers, so
// reordering either list changes what it must expect.
const char* const factory = R"({
  "physics": {"layers": ["Default", "BallMedium", "BallSmall", "Blocker"],
              "ignoreCollisions": [["BallSmall", "Blocker"]]},
  "sortingLayers": ["Default", "Sprite", "Top"],
  "templates": {
    "Pipe": {
      "position": [1, 2], "rotation": 9, "scale": [2, 3],
      "components": [
        {"type": "SpriteRenderer", "pivot": [0.5, 0], "sortingLayer": "Top", "sortingOrder": 4, "size": [1, 2],
         "staticBackground": true},
        {"type": "MeshRenderer", "color": [0.23, 0.23, 0.23], "sortingLayer": "Sprite", "sortingOrder": 5},
        {"type": "BoxCollider", "size": [1, 2], "offset": [0, 0.5]},
        {"type": "BoxCollider", "size": [3, 1], "usedByEffector": true},
        {"type": "AreaEffector", "forceAngle": 180, "forceMagnitude": 2600, "colliderMask": ["BallMedium"]},
        {"type": "Probe"}
      ],
      "children": [
        {"name": "Mouth", "layer": "Blocker", "active": false,
         "children": [{"name": "Lip", "components": [{"type": "CircleCollider", "radius": 0.25}]}]}
      ]
    },
    "Ball": {
      "layer": "BallMedium",
      "components": [{"type": "Rigidbody", "mass": 2, "collisionDetection": "continuous"},
                     {"type": "CircleCollider", "radius": 0.5, "bounciness": 0.1}]
    }
  }
})";

} // namespace

TEST(SceneContent, TemplatesBuildTheirObjectsComponentsAndChildren) {
    Scene scene(load(factory));
    GameObject* pipe = scene.instantiate("Pipe");
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(pipe->name(), "Pipe");
    // Two-number vectors are completed differently: the position [1, 2] gets z 0, while the scale
    // [2, 3] gets z 1, which leaves depth unscaled.
    EXPECT_EQ(pipe->transform().localPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(pipe->transform().localRotation(), 9.0f);
    EXPECT_EQ(pipe->transform().localScale(), (Vector3{2, 3, 1}));
    const auto* renderer = pipe->getComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sortingLayer(), 2);
    EXPECT_EQ(renderer->sortingOrder(), 4);
    EXPECT_EQ(renderer->pivot(), (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(renderer->localSize(), (Vector2{1.0f, 2.0f}));
    EXPECT_TRUE(renderer->isStaticBackground());
    const auto* mesh = pipe->getComponent<MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->sortingLayer(), 1);
    EXPECT_EQ(mesh->sortingOrder(), 5);
    EXPECT_FLOAT_EQ(mesh->color().g, 0.23f);
    // The mesh entry has no staticBackground, so this checks the default, and that the sprite's
    // setting does not spill over to it.
    EXPECT_FALSE(mesh->isStaticBackground());
    const auto boxes = pipe->getComponents<BoxCollider>();
    // Components of the same type are all kept, in the order they are listed: the first box has
    // the offset, the second is used by the effector.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->offset(), (Vector2{0.0f, 0.5f}));
    EXPECT_TRUE(boxes[1]->usedByEffector());
    const auto* effector = pipe->getComponent<AreaEffector>();
    ASSERT_NE(effector, nullptr);
    EXPECT_EQ(effector->forceMagnitude(), 2600.0f);
    // The mask has one bit per physics layer; BallMedium is layer 1, so the value is 2.
    EXPECT_EQ(effector->colliderMask(), 1u << 1);
    // Instantiating runs awake and enable at once. No frame has been stepped, so start is not yet
    // among the calls.
    EXPECT_EQ(pipe->getComponent<Probe>()->calls, (std::vector<std::string>{"awake", "enable"}));

    GameObject* lip = pipe->find("Mouth/Lip");
    ASSERT_NE(lip, nullptr);
    // Lip has no active setting of its own. It is hidden because Mouth above it is inactive, yet
    // the path still finds it.
    EXPECT_FALSE(lip->activeInHierarchy());
    EXPECT_EQ(pipe->find("Mouth")->layer(), 3);

    GameObject* ball = scene.instantiate("Ball");
    const auto* body = ball->getComponent<Rigidbody>();
    EXPECT_EQ(body->mass(), 2.0f);
    EXPECT_EQ(body->collisionDetection(), Rigidbody::CollisionDetection::Continuous);
    EXPECT_EQ(ball->layer(), 1);

    const PhysicsLayers& layers = scene.physics().layers();
    EXPECT_EQ(scene.physics().layerNamed("BallSmall"), 2);
    // Only the listed pair BallSmall and Blocker, 2 and 3, is ignored. Layer 1 is not in the list,
    // so it still collides with 3.
    EXPECT_FALSE(layers.collides(2, 3));
    EXPECT_TRUE(layers.collides(1, 3));
    // An unknown template name gives null here instead of an exception.
    EXPECT_EQ(scene.instantiate("Nothing"), nullptr);
}

// Each text holds one fault. The expected key is the path down to the faulty setting, with list
// positions in brackets, as in templates.A.components[0].radius. File and key must match exactly,
// but the problem only has to occur somewhere in the message, so the words around it may change.
TEST(SceneContent, EveryFaultNamesTheFileAndTheKey) {
    struct Case {
        const char* text;
        const char* key;
        const char* problem;
    };
    // Unknown settings such as "sise" or "template" must be refused and not ignored, or a spelling
    // mistake would silently leave a default in place. The last text breaks off inside an object,
    // so it fails in the parser before any setting is looked at.
    const Case cases[] = {
        {R"({"templates": {"A": {"components": [{"type": "CircleCollider", "radius": "big"}]}}})",
         "templates.A.components[0].radius", "expected a number"},
        {R"({"templates": {"A": {"components": [{"type": "Spinner"}]}}})", "templates.A.components[0].type",
         "no component type is named \"Spinner\""},
        {R"({"templates": {"A": {"components": [{"type": "BoxCollider", "sise": [1, 1]}]}}})",
         "templates.A.components[0].sise", "is not a known setting"},
        {R"({"templates": {"A": {"children": [{"position": [1]}]}}})", "templates.A.children[0].position",
         "expected [x, y] or [x, y, z]"},
        {R"({"templates": {"A": {"components": [{"type": "SpriteRenderer", "size": [1, 0]}]}}})",
         "templates.A.components[0].size", "must be above 0 in both directions"},
        {R"({"templates": {"A": {"layer": "Water"}}})", "templates.A.layer", "no physics layer is named \"Water\""},
        {R"({"templates": {"A": {"components": [{"type": "Rigidbody", "bodyType": "floating"}]}}})",
         "templates.A.components[0].bodyType", "\"floating\" is not one of dynamic, kinematic, static"},
        {R"({"physics": {"layers": ["A", "A"]}})", "physics.layers", "physics layer \"A\" is named twice"},
        {R"({"physics": {"layers": ["A"], "ignoreCollisions": [["A", "B"]]}})", "physics.ignoreCollisions",
         "each entry must name two physics layers"},
        {R"({"template": {}})", "template", "is not a known setting"},
        {R"({"templates": {"A": {"components": [{"type": "Probe"}]}, )", "", "is not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            load(c.text);
            // Reached only when load() did not throw. It marks the test as failed but lets the
            // loop go on to the other cases.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "factory.json") << c.text;
            EXPECT_EQ(e.key(), c.key) << c.text;
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

// The layers come from a.json and the template that uses them from b.json, so the layer name can
// only be resolved if both files count as one content.
TEST(SceneContent, FilesOfAFolderAreMergedAndATemplateMayBeDefinedOnlyOnce) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "scene-content-merge";
    // The folder name is fixed, so files of an earlier run may still be there. A leftover c.json
    // would make the first load below fail with its second Ball.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the folder is loaded.
    const auto write = [&](const char* name, const char* text) { std::ofstream(folder / name) << text; };
    write("a.json", R"({"physics": {"layers": ["Default", "Ball"]}})");
    write("b.json", R"({"templates": {"Ball": {"layer": "Ball"}}})");
    // Its text is not JSON, so loading would fail if files with other extensions were read too.
    write("notes.txt", "not content");
    auto content = SceneContent::loadDirectory(folder, registry());
    EXPECT_EQ(content->templateNames(), (std::vector<std::string>{"Ball"}));
    EXPECT_EQ(content->findTemplate("Ball")->layer, 1);
    EXPECT_NO_THROW(content->requireTemplates({"Ball"}));
    // One missing name is enough to throw, even though Ball exists.
    EXPECT_THROW(content->requireTemplates({"Ball", "Ramp"}), ContentError);

    // Even an empty second definition counts as a duplicate. The error must name c.json, the later
    // file, and not b.json, where Ball was first defined.
    write("c.json", R"({"templates": {"Ball": {}}})");
    try {
        SceneContent::loadDirectory(folder, registry());
        ADD_FAILURE() << "a template defined twice was accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), (folder / "c.json").string());
        EXPECT_EQ(e.key(), "templates.Ball");
    }
    // A folder that does not exist is an error and does not count as empty content.
    EXPECT_THROW(SceneContent::loadDirectory(folder / "missing", registry()), ContentError);
}

// Panel refers to Tab by its template name alone, although Tab lies in a subfolder, so the folder
// is read with its subfolders and references do not depend on paths.
TEST(SceneContent, AChildMayBeACopyOfATemplateFromAnyFileOfTheFolderTree) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "scene-content-include";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "ui");
    const auto write = [&](const std::filesystem::path& name, const char* text) { std::ofstream(folder / name) << text; };
    write("panel.json", R"({"templates": {"Panel": {"children": [
        {"template": "Tab", "name": "Scroll View Balls"}, {"template": "Tab", "active": false}, {"name": "Button"}]}}})");
    write(std::filesystem::path("ui") / "tab.json", R"({"templates": {"Tab": {"children": [{"name": "Content"}]}}})");
    Scene scene(SceneContent::loadDirectory(folder, registry()));
    GameObject* panel = scene.instantiate("Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->childCount(), 3u);
    EXPECT_EQ(panel->child(0).name(), "Scroll View Balls");
    // Content is defined only inside Tab, so finding it here shows that a copy brings the
    // template's children along.
    EXPECT_NE(panel->find("Scroll View Balls/Content"), nullptr);
    // Without a name of its own the copy takes the template's name; the first copy replaces it
    // with its own.
    EXPECT_EQ(panel->child(1).name(), "Tab");
    EXPECT_FALSE(panel->child(1).activeSelf());
    EXPECT_TRUE(panel->child(0).activeSelf());

    // In the second text A contains B and B contains A, so building either would never end; it has
    // to be refused at load. The third shows that a copy may not set a position, while name and
    // active are accepted above.
    const std::vector<std::pair<const char*, const char*>> faults{
        {R"({"templates": {"A": {"children": [{"template": "Missing"}]}}})", "missing template"},
        {R"({"templates": {"A": {"children": [{"template": "B"}]}, "B": {"children": [{"template": "A"}]}}})",
         "includes itself"},
        {R"({"templates": {"A": {"children": [{"template": "B", "position": [1, 2]}]}, "B": {}}})", "position"},
    };
    for (const auto& [text, problem] : faults) {
        try {
            load(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
    }
}
