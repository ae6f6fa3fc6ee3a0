/*
 * Reads the settings of user-interface components from content and registers a builder for each
 * kind by name. Every reader works in two stages: it takes and checks the values at once, then
 * returns a function that adds the component to an object and applies them. Bad settings are thus
 * reported while content is read, before the component is added. The returned functions hold their
 * values by copy, since the reader's own variables are gone by the time they run.
 */
#include "platform/ui/UiComponents.h"

#include "platform/Platform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace {

ComponentBuilder rectTransform(const ContentObject& s, const ContentContext&) {
    const Vector2 anchorMin = s.vector2("anchorMin", {0.5f, 0.5f});
    // Defaults to the lower anchor, so content that gives only anchorMin gets a single anchor
    // point and a rectangle of exactly sizeDelta.
    const Vector2 anchorMax = s.vector2("anchorMax", anchorMin);
    const Vector2 pivot = s.vector2("pivot", {0.5f, 0.5f});
    const Vector2 position = s.vector2("anchoredPosition", {});
    const Vector2 sizeDelta = s.vector2("sizeDelta", {100.0f, 100.0f});
    return [=](GameObject& object) {
        auto& rect = object.addComponent<RectTransform>();
        rect.setAnchorMin(anchorMin);
        rect.setAnchorMax(anchorMax);
        rect.setPivot(pivot);
        rect.setSizeDelta(sizeDelta);
        // The setters above only store their values, while this one also moves the object, so it
        // comes once anchors, pivot and size are in place.
        rect.setAnchoredPosition(position);
    };
}

ComponentBuilder canvas(const ContentObject& s, const ContentContext&) {
    const int order = s.integer("sortingOrder", 0);
    const bool overrideSorting = s.boolean("overrideSorting", false);
    return [=](GameObject& object) {
        auto& canvas = object.addComponent<Canvas>();
        canvas.setSortingOrder(order);
        canvas.setOverrideSorting(overrideSorting);
    };
}

// [left, right, top, bottom], whole sprite pixels of 0 or more.
Insets slice(const ContentObject& s) {
    if (!s.has("slice")) {
        return {};
    }
    const std::vector<int> sides = s.integers("slice");
    // The return below reads indices 0 to 3, so exactly four sides are needed: [4, 4, 8, 8]
    // passes, while [4, 4] or a side of -1 is reported.
    if (sides.size() != 4 || std::any_of(sides.begin(), sides.end(), [](int side) { return side < 0; })) {
        s.fail("slice", "expected [left, right, top, bottom], each 0 or more");
    }
    return {sides[0], sides[1], sides[2], sides[3]};
}

ComponentBuilder image(const ContentObject& s, const ContentContext&) {
    const std::string sprite = s.string("sprite", "");
    const Color color = s.color("color", {});
    const bool raycastTarget = s.boolean("raycastTarget", true);
    const Insets border = slice(s);
    return [=](GameObject& object) {
        auto& image = object.addComponent<Image>();
        image.setSlice(border);
        // The sprite is loaded when the object is built, not when the content is read; an empty
        // name loads nothing.
        if (!sprite.empty()) {
            image.setSprite(Platform::resources().loadSprite(sprite));
        }
        image.setColor(color);
        image.setRaycastTarget(raycastTarget);
    };
}

ComponentBuilder label(const ContentObject& s, const ContentContext&) {
    const std::string text = s.string("text", "");
    const float fontSize = s.number("fontSize", 36.0f);
    const Color color = s.color("color", {});
    // The result is cast straight to the enum, so the order of the names must match the order of
    // the enumerators. The same holds for the other choices in these readers.
    const auto horizontal = static_cast<HorizontalAlignment>(s.choice("alignment", {"left", "center", "right"}, 0));
    const auto vertical = static_cast<VerticalAlignment>(s.choice("verticalAlignment", {"top", "middle", "bottom"}, 0));
    const bool wraps = s.boolean("wrap", false);
    const bool raycastTarget = s.boolean("raycastTarget", true);
    // Checked here rather than in the builder, so the error is tied to the content that holds the
    // value.
    if (fontSize <= 0.0f) {
        s.fail("fontSize", "must be above 0");
    }
    return [=](GameObject& object) {
        auto& label = object.addComponent<Label>();
        label.setText(text);
        label.setFontSize(fontSize);
        label.setColor(color);
        label.setAlignment(horizontal, vertical);
        label.setWraps(wraps);
        label.setRaycastTarget(raycastTarget);
    };
}

ComponentBuilder button(const ContentObject& s, const ContentContext&) {
    const bool interactable = s.boolean("interactable", true);
    return [=](GameObject& object) { object.addComponent<Button>().setInteractable(interactable); };
}

ComponentBuilder toggle(const ContentObject& s, const ContentContext&) {
    const bool interactable = s.boolean("interactable", true);
    const bool isOn = s.boolean("isOn", false);
    const std::string mark = s.string("mark", "");
    return [=](GameObject& object) {
        auto& toggle = object.addComponent<Toggle>();
        toggle.setInteractable(interactable);
        // Set without notifying, because the starting state is not a change that listeners should
        // hear of.
        toggle.setIsOnWithoutNotify(isOn);
        // Setting the path also shows or hides the mark, by the state set just before. If the
        // child does not exist yet, nothing happens now and the toggle's start tries again.
        toggle.setMarkPath(mark);
    };
}

ComponentBuilder scrollView(const ContentObject& s, const ContentContext&) {
    const std::string viewport = s.string("viewport", "");
    const std::string content = s.string("content", "Content");
    const bool horizontal = s.boolean("horizontal", true);
    const bool vertical = s.boolean("vertical", false);
    const bool inertia = s.boolean("inertia", true);
    const float deceleration = s.number("decelerationRate", 0.135f);
    // The scroll view multiplies its speed by this rate to the power of the elapsed seconds. At 0
    // the glide ends at once; at 1 it would never slow down, and above 1 it would speed up.
    if (deceleration < 0.0f || deceleration >= 1.0f) {
        s.fail("decelerationRate", "must be from 0 up to (not including) 1");
    }
    return [=](GameObject& object) {
        auto& view = object.addComponent<ScrollView>();
        view.setViewportPath(viewport);
        view.setContentPath(content);
        view.setHorizontal(horizontal);
        view.setVertical(vertical);
        view.setInertia(inertia);
        view.setDecelerationRate(deceleration);
    };
}

// Reads optional sides from a nested object. Without the key all sides take their defaults, and
// sides left out of the object are 0, so {"left": 8} pads the left alone.
Insets insets(const ContentObject& s, std::string_view key) {
    if (!s.has(key)) {
        return {};
    }
    const ContentObject sides = s.object(key);
    const Insets result{sides.integer("left", 0), sides.integer("right", 0), sides.integer("top", 0),
                        sides.integer("bottom", 0)};
    // Comes after the four reads, because a key counts as unknown when nothing has read it; a
    // misspelt side is then reported instead of being ignored.
    sides.rejectUnreadKeys();
    return result;
}

ComponentBuilder gridLayout(const ContentObject& s, const ContentContext&) {
    const Vector2 cellSize = s.vector2("cellSize", {100.0f, 100.0f});
    const Vector2 spacing = s.vector2("spacing", {});
    const Insets padding = insets(s, "padding");
    const auto axis = static_cast<GridLayout::Axis>(s.choice("startAxis", {"horizontal", "vertical"}, 0));
    const auto constraint = static_cast<GridLayout::Constraint>(
        s.choice("constraint", {"flexible", "fixedColumnCount", "fixedRowCount"}, 0));
    const int count = s.integer("constraintCount", 1);
    // Checked for the flexible constraint too, although the count is meant for a fixed number of
    // columns or rows; leaving it out gives 1, which passes.
    if (count < 1) {
        s.fail("constraintCount", "must be 1 or more");
    }
    return [=](GameObject& object) {
        auto& grid = object.addComponent<GridLayout>();
        grid.setCellSize(cellSize);
        grid.setSpacing(spacing);
        grid.setPadding(padding);
        grid.setStartAxis(axis);
        grid.setConstraint(constraint, count);
    };
}

} // namespace

// The names are the ones content uses for these components, so renaming one breaks content that
// mentions it. A new component needs a reader above and a line here; one without settings, like
// RectMask, needs only addPlain.
void addUiComponents(ComponentRegistry& registry) {
    registry.add("RectTransform", rectTransform);
    registry.add("Canvas", canvas);
    registry.add("Image", image);
    registry.add("Label", label);
    registry.add("Button", button);
    registry.add("Toggle", toggle);
    registry.add("ScrollView", scrollView);
    registry.add("GridLayout", gridLayout);
    registry.addPlain<RectMask>("RectMask");
}
