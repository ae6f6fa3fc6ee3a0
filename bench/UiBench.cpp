/*
 * Times three costs of the interface on one synthetic panel: the layout pass, the press hit-test
 * and a software-drawn frame. Each benchmark builds its own PanelScene, which fills a scene
 * through buildPanel, addCell, label and element, so building stays outside the timed loop. The
 * hit-test and the drawing lay the canvas out once beforehand, since they work on placed
 * rectangles.
 */
#include "platform/FileResourceLoader.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayer.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int tabs = 4;
constexpr int cellsPerTab = 13;

// Creates a child with a RectTransform, the base of the panel's other parts. Anchors are fractions
// of the parent's rectangle and sizeDelta is added to the span between them: equal anchors with
// {160, 280} give a fixed size, while {0, 0} to {1, 1} with {0, -70} gives the parent's full width
// and 70 less than its height.
RectTransform& element(Scene& scene, GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 sizeDelta) {
    GameObject& object = scene.createObject(name, &parent);
    auto& rect = object.addComponent<RectTransform>();
    rect.setAnchorMin(anchorMin);
    rect.setAnchorMax(anchorMax);
    rect.setSizeDelta(sizeDelta);
    return rect;
}

// The zero size delta makes the text's rectangle exactly the anchored fraction of its parent.
Label& label(Scene& scene, GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
             const std::string& text) {
    auto& shown = element(scene, parent, name, anchorMin, anchorMax, {0, 0}).gameObject().addComponent<Label>();
    shown.setText(text);
    shown.setFontSize(22);
    shown.setAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    return shown;
}

// The anchors stack the parts from the bottom up without overlap: button 0.03 to 0.25, level text
// 0.3 to 0.5, picture 0.5 to 0.85, title 0.85 to 1. The index varies the texts, so index 2 reads
// "Generator 2", "Level 2" with "+74K", and "6.5M" on the button.
void addCell(Scene& scene, GameObject& content, FileResourceLoader& resources, int index) {
    GameObject& cell = element(scene, content, "Cell", {0, 1}, {0, 1}, {160, 280}).gameObject();
    cell.addComponent<Image>().setColor(Color::fromBytes(41, 41, 43, 255));
    label(scene, cell, "TextTitle", {0, 0.85f}, {1, 1}, "Generator " + std::to_string(index));
    GameObject& picture = element(scene, cell, "Image", {0.2f, 0.5f}, {0.8f, 0.85f}, {0, 0}).gameObject();
    picture.addComponent<Image>().setSprite(resources.loadSprite("Sprites/ButtonBallImage"));
    label(scene, cell, "TextLevel", {0, 0.3f}, {1, 0.5f}, "<color=\"white\">Level " + std::to_string(index) +
                                                             "\n<color=#FFA800>+" + std::to_string(index * 37) + "K");
    GameObject& button = element(scene, cell, "Button", {0.05f, 0.03f}, {0.95f, 0.25f}, {0, 0}).gameObject();
    button.addComponent<Image>().setColor(Color::fromBytes(255, 150, 20, 255));
    button.addComponent<Button>();
    label(scene, button, "Text", {0, 0}, {1, 1}, std::to_string(index * 3) + ".5M");
}

// A bottom panel of four tab strips of thirteen cells (one strip showing) under a top bar.
GameObject& buildPanel(Scene& scene, FileResourceLoader& resources) {
    GameObject& root = scene.createObject("Panel");
    root.addComponent<Canvas>();
    GameObject& panel = element(scene, root, "Background", {0, 0}, {1, 0}, {0, 370}).gameObject();
    panel.getComponent<RectTransform>()->setPivot({0.5f, 0});
    panel.addComponent<Image>().setColor(Color::fromBytes(23, 23, 26, 245));
    for (int t = 0; t < tabs; ++t) {
        GameObject& view = element(scene, panel, "Scroll View", {0, 0}, {1, 1}, {0, -70}).gameObject();
        view.addComponent<RectMask>();
        view.addComponent<ScrollView>();
        // The extra width is 1690 - 540 = 1150, so in a view 540 wide the content is 1690 wide and
        // has room to scroll.
        RectTransform& content = element(scene, view, "Content", {0, 0}, {1, 1}, {1690.0f - 540.0f, 0});
        content.setPivot({0, 0.5f});
        auto& grid = content.gameObject().addComponent<GridLayout>();
        grid.setCellSize({160, 280});
        grid.setSpacing({10, 0});
        grid.setPadding({10, 10, 10, 0});
        grid.setConstraint(GridLayout::Constraint::FixedRowCount, 1);
        for (int i = 0; i < cellsPerTab; ++i) {
            addCell(scene, content.gameObject(), resources, i);
        }
        // The strips are all built in full, but those after the first are switched off, as behind
        // unselected tabs.
        view.SetActive(t == 0);
    }
    GameObject& bar = element(scene, root, "Image", {0, 1}, {1, 1}, {-20, 110}).gameObject();
    bar.addComponent<Image>().setColor(Color::fromBytes(31, 31, 38, 235));
    label(scene, bar, "TextMeshBank", {0, 0}, {0.5f, 1}, "<color=\"white\">Bank\n<color=#FFA800>1.23M");
    label(scene, bar, "TextCash", {0.5f, 0}, {1, 1}, "12.3K");
    return root;
}

// The member order matters: buildPanel needs resources and scene already constructed, and canvas
// is looked up on root. The lookup cannot give null, because buildPanel puts a Canvas on the
// object it returns.
struct PanelScene {
    FileResourceLoader resources{PELLETWORKS_ASSET_DIR};
    Scene scene;
    GameObject& root = buildPanel(scene, resources);
    Canvas& canvas = *root.getComponent<Canvas>();
};

// One layout pass over the panel: 4 strips of 13 cells, about 400 objects.
void BM_UiLayoutPass(benchmark::State& state) {
    PanelScene ui;
    for (auto _ : state) {
        ui.canvas.layout();
    }
}
BENCHMARK(BM_UiLayoutPass)->Unit(benchmark::kMicrosecond);

// The press hit-test at a cell's button.
void BM_UiRaycast(benchmark::State& state) {
    PanelScene ui;
    ui.canvas.layout();
    for (auto _ : state) {
        // The result is otherwise unused; DoNotOptimize keeps the call from being dropped.
        benchmark::DoNotOptimize(ui.scene.ui().raycast({100, 40}));
    }
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

// The panel and top bar drawn in software over an empty 540 x 960 world: one strip of
// thirteen cells, 44 labels; text is drawn into textures anew every frame.
void BM_UiSoftwareFrame(benchmark::State& state) {
    PanelScene ui;
    ui.canvas.layout();
    OffscreenRenderer frame(540, 960);
    CanvasLayer canvases(ui.scene);
    // The layer is added before the first render, so that the untimed frame warms up the
    // interface's textures too.
    frame.addLayer(canvases);
    frame.render(ui.scene); // sprite textures and text surfaces made once, outside the timing
    for (auto _ : state) {
        frame.render(ui.scene);
        // Makes the compiler treat the drawn pixels as observed, so the writes of a frame cannot
        // be optimised away.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UiSoftwareFrame)->Unit(benchmark::kMillisecond);

} // namespace
