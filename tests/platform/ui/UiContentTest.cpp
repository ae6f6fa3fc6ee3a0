/*
 * Builds an interface from JSON scene content and checks that it works once running. The fixture
 * loads the top bar text into a scene; the test instantiates its template, reads the settings back
 * through child paths, then steps frames with scripted taps over a collider to see which ones the
 * interface keeps. A table of faulty components goes through the same loading function, and each
 * has to be refused with an error that names the file and the key.
 */
#include "UiFixture.h"

#include "../Probe.h"
#include "platform/content/ContentError.h"
#include "platform/content/SceneContent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

// Mark is written as inactive although its toggle is on, so the test can see the toggle itself
// switch it on. The values of "mark" and "content" name children of the object that carries the
// component.
const char* const topBar = R"({
  "templates": {
    "TopBar": {
      "components": [{"type": "Canvas", "sortingOrder": 2}],
      "children": [{
        "name": "Image",
        "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
           "anchoredPosition": [0, -10], "sizeDelta": [0, 120]},
          {"type": "Image", "color": [0.1, 0.1, 0.12, 0.9]}
        ],
        "children": [
          {"name": "TextMeshBank",
           "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
                          {"type": "Label", "text": "1.5M", "fontSize": 40, "alignment": "center",
                           "verticalAlignment": "middle", "raycastTarget": false}]},
          {"name": "Button",
           "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]},
                          {"type": "Image", "color": [1, 0.59, 0.08, 1]},
                          {"type": "Button", "interactable": true}],
           "children": [
             {"name": "TextCash",
              "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                             {"type": "Label", "text": "<color=#FFA800>12.3K", "wrap": true}]}
           ]},
          {"name": "Toggle",
           "components": [{"type": "RectTransform"}, {"type": "Toggle", "isOn": true, "mark": "Mark"}],
           "children": [{"name": "Mark", "active": false, "components": [{"type": "RectTransform"}]}]},
          {"name": "Scroll View",
           "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0]},
                          {"type": "RectMask"},
                          {"type": "ScrollView", "content": "Content", "inertia": false}],
           "children": [{"name": "Content",
                         "components": [{"type": "RectTransform"},
                                        {"type": "GridLayout", "cellSize": [120, 200], "spacing": [12, 0],
                                         "padding": {"left": 6, "right": 9, "top": 4},
                                         "constraint": "fixedRowCount", "startAxis": "vertical"}]}]}
        ]
      }]
    }
  }
})";

// The text is registered as ui.json, the name a ContentError is expected to give back. Bad
// settings throw from here, before anything is instantiated.
std::shared_ptr<const SceneContent> load(const std::string& text) {
    return SceneContent::fromSources({{"ui.json", text}}, ComponentRegistry::withPlatformComponents());
}

// Members are initialised in the order they are declared, and loop is built from scene and
// delayed, so those two must stay above it.
struct UiContentScene : testing::Test {
    Scene scene{load(topBar)};
    DelayedCallQueue delayed;
    FrameLoop loop{scene, delayed};
    ScriptedInput input;
};

} // namespace

TEST_F(UiContentScene, AUiTreeFromSceneContentIsFoundByChildPathAndTakesClicks) {
    // This fixture does not connect its input by itself, so without this call the loop would never
    // see the taps below.
    loop.setInputSource(&input);
    GameObject* bar = scene.instantiate("TopBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getComponent<Canvas>()->sortingOrder(), 2);
    GameObject* cash = bar->find("Image/Button/TextCash");
    ASSERT_NE(cash, nullptr);
    // A search from the scene starts with the name of the root object, while one from the bar
    // starts with its child.
    EXPECT_EQ(scene.find("TopBar/Image/Button/TextCash"), cash);
    const auto* label = cash->getComponent<Label>();
    ASSERT_NE(label, nullptr);
    // The label keeps its markup as written; reading the content does not strip the tags.
    EXPECT_EQ(label->text(), "<color=#FFA800>12.3K");
    EXPECT_TRUE(label->wraps());
    const auto* bank = bar->find("Image/TextMeshBank")->getComponent<Label>();
    EXPECT_EQ(bank->horizontalAlignment(), HorizontalAlignment::Center);
    EXPECT_EQ(bank->verticalAlignment(), VerticalAlignment::Middle);
    EXPECT_FALSE(bank->raycastTarget());
    EXPECT_EQ(bar->find("Image")->getComponent<Image>()->color(), (Color{0.1f, 0.1f, 0.12f, 0.9f}));

    const auto& grid = *bar->find("Image/Scroll View/Content")->getComponent<GridLayout>();
    EXPECT_EQ(grid.cellSize(), (Vector2{120, 200}));
    // In the order left, right, top, bottom. The content gives no bottom, which therefore stays 0.
    EXPECT_EQ(grid.padding(), (Insets{6, 9, 4, 0}));
    EXPECT_EQ(grid.constraint(), GridLayout::Constraint::FixedRowCount);
    EXPECT_EQ(grid.startAxis(), GridLayout::Axis::Vertical);
    EXPECT_FALSE(bar->find("Image/Scroll View")->getComponent<ScrollView>()->inertia());

    // A factory collider under the whole top of the screen.
    scene.createObject("Main Camera").addComponent<Camera>().setOrthographicSize(5.0f);
    // The camera shows 10 world units over 960 pixels, 96 a unit. The roof spans 3 to 5 in y, so
    // it reaches from 768 pixels up to the top edge and lies behind all three taps.
    GameObject& roof = scene.createObject("Roof");
    roof.transform().setPosition({0.0f, 4.0f, 0.0f});
    roof.addComponent<BoxCollider>().setSize({10.0f, 2.0f});
    const Probe& world = roof.addComponent<Probe>();

    Button* button = bar->find("Image/Button")->getComponent<Button>();
    int clicks = 0;
    button->onClickEvent().addListener([&] { ++clicks; });
    // The first frame has to run before the checks below: it places the rectangles and lets the
    // toggle show its mark.
    loop.step(1);
    EXPECT_TRUE(bar->find("Image/Toggle/Mark")->activeSelf()); // the toggle starts on
    // The bar spans 830 to 950 from the bottom; the button is its right half, 10 units in.
    const RectTransform& buttonRect = *button->gameObject().getComponent<RectTransform>();
    // A sizeDelta is added to the anchored area, so -20 takes 10 from each side: 270 to 540 across
    // becomes 280 to 530, and 830 to 950 up becomes 840 to 940.
    expectRectNear(buttonRect.screenRect(), {{280, 840}, {530, 940}}, "button");
    input.tap(1, {400, 890}); // over the cash label, which is part of the button
    input.tap(2, {100, 890}); // over the bank label: no button, but the bar covers the roof
    input.tap(3, {400, 800}); // below the bar, on the roof
    loop.step(3);
    // The first tap lands on a child of the button, and the click is passed up to the button.
    EXPECT_EQ(clicks, 1);
    // The bank label is no raycast target, so it is the bar's image behind it that stops the
    // second tap. The third, at 800, is under the bar's lower edge at 830 but over the roof's at
    // 768.
    EXPECT_EQ(world.taps, 1);
}

TEST(UiContent, BadUiSettingsNameTheirFileAndKey) {
    // Wraps one component in the smallest content that can hold it, so that the component's fault
    // is what gets refused.
    const auto templateWith = [](const std::string& component) {
        return R"({"templates": {"T": {"components": [)" + component + "]}}}";
    };
    // Keys that a component does not know, such as inner and clickable, are refused like bad
    // values. A slice needs exactly four numbers, none of them negative or fractional.
    const std::pair<std::string, std::string> cases[] = {
        {templateWith(R"({"type": "Label", "alignment": "middle"})"), "alignment"},
        {templateWith(R"({"type": "Label", "fontSize": 0})"), "fontSize"},
        {templateWith(R"({"type": "RectTransform", "anchorMin": [0]})"), "anchorMin"},
        {templateWith(R"({"type": "GridLayout", "padding": {"left": 1, "inner": 2}})"), "inner"},
        {templateWith(R"({"type": "GridLayout", "constraintCount": 0})"), "constraintCount"},
        {templateWith(R"({"type": "ScrollView", "decelerationRate": 1})"), "decelerationRate"},
        {templateWith(R"({"type": "Button", "clickable": true})"), "clickable"},
        {templateWith(R"({"type": "Image", "slice": [8, 8, 8]})"), "slice"},
        {templateWith(R"({"type": "Image", "slice": [8, 8, -1, 8]})"), "slice"},
        {templateWith(R"({"type": "Image", "slice": [8, 8, 8.5, 8]})"), "slice"},
    };
    for (const auto& [text, key] : cases) {
        try {
            load(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "ui.json");
            // The key is searched for, not compared whole, so the error may also carry the path
            // that leads to it.
            EXPECT_NE(error.key().find(key), std::string::npos) << error.what();
        }
    }
}
