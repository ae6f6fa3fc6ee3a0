// Renders every ball image, normal and grey, with the game's own renderer into one PNG:
// a band per theme folder (the four one-picture folders share the first), the normal
// pictures on its upper row and the grey ones below, in the order of the image list.
//
//   pelletworks_contact_sheet [OUTPUT.png [ASSETS_FOLDER]]

#include "model/SourceGraphics.h"
#include "platform/FileResourceLoader.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderError.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A cell is one world unit wide and high, and this many pixels in the picture.
constexpr int cellPixels = 80;
constexpr int columns = 12;
// In world units, which leaves a margin of 0.07 on each side of a ball in its cell.
constexpr float ballSize = 0.86f;

struct Band {
    std::string title;
    std::vector<std::string> images;
};

// A name without a slash comes back whole, since find then gives npos.
std::string folderOf(const std::string& image) { return image.substr(0, image.find('/')); }

// The images grouped by folder in list order; folders of one picture join the first band.
std::vector<Band> bandsOf(const Components::sourceGraphics& graphics) {
    std::vector<Band> bands;
    for (const std::string& image : graphics.imgNames) {
        const std::string folder = folderOf(image);
        const bool small = folder == "Circle" || folder == "Square" || folder == "LuckyBall" || folder == "Watermelon";
        const std::string title = small ? "Basic" : folder;
        // Only the last band is compared, so bands follow the runs in the list. The four small
        // folders share one band only while they stand next to each other; a folder that came back
        // later would open a second band with the same title.
        if (bands.empty() || bands.back().title != title) {
            bands.push_back({title, {}});
        }
        bands.back().images.push_back(image);
    }
    return bands;
}

// Fills the full width from top down by height, as two triangles. Layer -1 puts it behind the
// balls, whose layer is left at its default.
void addStripe(Scene& scene, float top, float height, Color color) {
    auto& stripe = scene.createObject("Stripe").addComponent<MeshRenderer>();
    stripe.setMesh({{0.0f, top - height}, {columns, top - height}, {columns, top}, {0.0f, top}}, {{0, 1, 2}, {0, 2, 3}});
    stripe.setColor(color);
    stripe.setSortingLayer(-1);
}

// Puts the pictures of one row at y (the row's centre); false when one is missing.
bool addRow(Scene& scene, ResourceLoader& resources, const Band& band, const char* folder, float y) {
    bool complete = true;
    for (std::size_t column = 0; column < band.images.size(); ++column) {
        const std::string path = std::string(folder) + band.images[column];
        std::shared_ptr<const Sprite> sprite = resources.loadSprite(path);
        if (!sprite) {
            std::fprintf(stderr, "contact sheet: missing %s\n", path.c_str());
            // The column comes from the image's index, so a missing picture leaves a gap and the
            // rest of the row stays in place.
            complete = false;
            continue;
        }
        GameObject& ball = scene.createObject(path);
        // The half unit centres the ball in its cell: column 3 sits at x 3.5. A band may hold at
        // most as many images as there are columns, because the camera's view ends there.
        ball.transform().setPosition({static_cast<float>(column) + 0.5f, y, 0.0f});
        auto& shown = ball.addComponent<SpriteRenderer>();
        shown.setSprite(sprite);
        shown.setDrawSize(Vector2{ballSize, ballSize});
    }
    return complete;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string output = argc > 1 ? argv[1] : "docs/ball-contact-sheet.png";
    FileResourceLoader resources(argc > 2 ? argv[2] : PELLETWORKS_ASSETS_DIR);
    const Components::sourceGraphics graphics;
    const std::vector<Band> bands = bandsOf(graphics);
    // Each band is two units high, one for the normal row and one for the grey row.
    const float height = 2.0f * static_cast<float>(bands.size());

    Scene scene;
    GameObject& eye = scene.createObject("Camera");
    // The bands run from y 0 downwards, so the middle of the sheet has a negative y. The
    // orthographic size is half the visible height: five bands give a height of 10, the eye at (6,
    // -5), a size of 5 and a picture of 960 by 800 pixels, whose proportions match the 12 by 10
    // units in view.
    eye.transform().setPosition({columns * 0.5f, -height * 0.5f, 0.0f});
    auto& camera = eye.addComponent<Camera>();
    camera.setOrthographicSize(height * 0.5f);
    camera.setBackgroundColor(Color::fromBytes(46, 52, 64, 255));
    bool complete = true;
    for (std::size_t index = 0; index < bands.size(); ++index) {
        const float top = -2.0f * static_cast<float>(index);
        addStripe(scene, top, 1.0f, index % 2 == 0 ? Color::fromBytes(70, 80, 98, 255) : Color::fromBytes(86, 96, 116, 255));
        addStripe(scene, top - 1.0f, 1.0f, index % 2 == 0 ? Color::fromBytes(58, 66, 82, 255) : Color::fromBytes(72, 80, 98, 255));
        // addRow stands before the && so that it runs even when complete is already false. The
        // other way round, one missing picture would leave out all the rows after it.
        complete = addRow(scene, resources, bands[index], Components::sourceGraphics::normalFolder, top - 0.5f) && complete;
        complete = addRow(scene, resources, bands[index], Components::sourceGraphics::greyFolder, top - 1.5f) && complete;
    }
    try {
        OffscreenRenderer sheet(columns * cellPixels, static_cast<int>(height) * cellPixels);
        sheet.render(scene);
        sheet.savePng(output);
    } catch (const RenderError& error) {
        std::fprintf(stderr, "contact sheet: %s\n", error.what());
        return 1;
    }
    std::printf("contact sheet: %zu images in %zu bands written to %s\n", graphics.imgNames.size(), bands.size(),
                output.c_str());
    // The sheet is written even with pictures missing; the exit code then tells that it is
    // incomplete.
    return complete ? 0 : 1;
}
