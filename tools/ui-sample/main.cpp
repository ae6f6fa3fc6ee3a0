// Renders a sample of the user-interface toolkit offscreen into one PNG: a top bar and a
// bottom panel with a tab bar over a strip of thirteen cells, built from scene content,
// after the strip has been dragged and has glided to a stop.
//
//   pelletworks_ui_sample [OUTPUT.png [WIDTH HEIGHT]]

#include "platform/DelayedCallQueue.h"
#include "platform/FileResourceLoader.h"
#include "platform/Platform.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/content/SceneContent.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderError.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayer.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What one cell shows. The level text may hold colour tags and a line break.
struct CellText {
    const char* title;
    const char* sprite;
    const char* level;
    const char* price;
};

// The cells stand in the strip in this order. The strip's width is worked out from the number of
// children, so a row can be added here without changing anything else.
const CellText cells[] = {
    {"Circle", "Sprites/ButtonBallImage", "Level 12\n<color=#FFA800>+1.5K", "2.4K"},
    {"Gravity", "Sprites/GravityBall", "Level 3", "950"},
    {"Hammer", "Sprites/Hammer_Upgrade", "Speed 4", "12K"},
    {"Grinder", "Sprites/Grinder_Upgrade", "Teeth 6", "88K"},
    {"Pipes", "Sprites/Pipe_Upgrade", "Rate 2", "1.2M"},
    {"Cash Multiple!", "Sprites/Lighting_2",
     "<color=\"white\">2 hours of\n<color=#FFA800>x2 <color=\"white\">cash boost", "Watch"},
    {"Time Warp!", "Sprites/warp", "<color=\"white\">24 hours of cash\n<color=#FFA800>3.4B", "40"},
    {"Gold", "Sprites/Gold1", "<color=#FFA800>120", "Get"},
    {"Leaderboard", "Sprites/Chart", "Sign in", "Open"},
    {"Facebook", "Sprites/Facebook", "<color=#FFA800>+5 gold", "Like"},
    {"Twitter", "Sprites/Twitter", "<color=#FFA800>+5 gold", "Follow"},
    {"Privacy", "Sprites/Padlock", "Your choices", "Edit"},
    {"Video", "Sprites/Play_Video_Simple", "Free gold", "Play"},
};

// A path that is not in the cell is passed over, but a child that is found must have a Label,
// because the result is used unchecked.
void setLabel(GameObject& cell, const char* path, const char* text) {
    if (GameObject* child = cell.find(path)) {
        child->getComponent<Label>()->setText(text);
    }
}

void fillStrip(Scene& scene, GameObject& content) {
    for (const CellText& text : cells) {
        GameObject* cell = scene.instantiate("SampleCell", &content);
        setLabel(*cell, "TextTitle", text.title);
        setLabel(*cell, "TextLevel", text.level);
        setLabel(*cell, "Button/Text", text.price);
        cell->find("Image")->getComponent<Image>()->setSprite(Platform::resources().loadSprite(text.sprite));
    }
    // One row of all the cells, scrolling over the screen's width.
    auto& rect = *content.getComponent<RectTransform>();
    const auto& grid = *content.getComponent<GridLayout>();
    // Each cell is counted with a gap after it, and the last gap is taken off again. With paddings
    // of 10 and 10, cells of 100, gaps of 5 and 13 cells this is 20 + 105 * 13 - 5 = 1380. Every
    // child of the content counts, so it must hold nothing but the cells.
    const float row = static_cast<float>(grid.padding().left + grid.padding().right) +
                      (grid.cellSize().x + grid.spacing().x) * static_cast<float>(content.childCount()) - grid.spacing().x;
    Canvas& canvas = *Canvas::rootCanvasOf(content);
    // Brings the canvas's rectangle and scale up to date with the screen size before the next line
    // reads them.
    canvas.layout();
    // The size delta is what the content has beyond its anchors, here taken to span the screen's
    // width. Dividing by the scale turns pixels into canvas units: 540 pixels at a scale of 0.5
    // are 1080 units, so a row of 1380 gets 300, which is the distance it can scroll.
    rect.setSizeDelta({row - canvas.pixelRect().width() / canvas.scaleFactor(), 0.0f});
}

} // namespace

int main(int argc, char** argv) {
    const std::string output = argc > 1 ? argv[1] : "ui-sample.png";
    // Width and height count only as a pair; with a width alone both keep their defaults.
    const int width = argc > 3 ? std::atoi(argv[2]) : 540;
    const int height = argc > 3 ? std::atoi(argv[3]) : 960;
    try {
        // Has to come before fillStrip, which loads the cells' pictures through
        // Platform::resources().
        Platform::setResources(std::make_shared<FileResourceLoader>(PELLETWORKS_ASSETS_DIR));
        const SceneContent::Source source{PELLETWORKS_SAMPLE_UI, readContentFile(PELLETWORKS_SAMPLE_UI)};
        Scene scene(SceneContent::fromSources({source}, ComponentRegistry::withPlatformComponents()));
        // Set before the panel is built, because fillStrip measures the strip against the canvas
        // at this size.
        scene.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
        scene.createObject("Main Camera").addComponent<Camera>().setBackgroundColor(Color::fromBytes(58, 74, 96, 255));
        scene.instantiate("SampleTopBar");
        GameObject* panel = scene.instantiate("SamplePanel");
        fillStrip(scene, *panel->find("Background/Scroll View/Content"));

        DelayedCallQueue delayed;
        FrameLoop loop(scene, delayed);
        ScriptedInput input;
        loop.setInputSource(&input);
        // Low on the screen, where the bottom panel has its strip.
        const float y = static_cast<float>(height) * 0.15f;
        input.at(1, {PointerEvent::Kind::Down, {static_cast<float>(width) * 0.8f, y}});
        // Moves the finger left by a twentieth of the width per frame, from 0.75 in frame 2 to 0.5
        // in frame 7. At a width of 540 it goes from 432 at the press to 270, in steps of 27
        // pixels.
        for (int frame = 2; frame < 8; ++frame) {
            input.at(static_cast<std::uint64_t>(frame),
                     {PointerEvent::Kind::Move, {static_cast<float>(width) * (0.8f - 0.05f * (frame - 1)), y}});
        }
        // Lets go where the last move ended, so the release adds no jump and the strip glides on
        // with the speed of the drag.
        input.at(8, {PointerEvent::Kind::Up, {static_cast<float>(width) * 0.5f, y}});
        // The drag is over by frame 8; the rest of the 240 give the glide time to run out before
        // the picture is taken.
        loop.step(240);

        OffscreenRenderer picture(width, height);
        CanvasLayer canvases(scene);
        picture.addLayer(canvases);
        picture.render(scene);
        picture.savePng(output);
        std::printf("wrote %s\n", output.c_str());
        return 0;
    } catch (const ContentError& error) {
        std::fprintf(stderr, "pelletworks_ui_sample: %s\n", error.what());
    } catch (const RenderError& error) {
        std::fprintf(stderr, "pelletworks_ui_sample: %s\n", error.what());
    }
    // Reached only after one of the handlers above has printed its message.
    return 1;
}
