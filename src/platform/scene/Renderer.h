#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

#include <cstdint>

// Something an object shows on screen; drawn by sorting layer, then order, lower first.
class Renderer : public Component {
public:
    // World-space bounds of what is drawn.
    virtual Rect bounds() const = 0;

    int sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(int layer) {
        sortingLayer_ = layer;
        changed();
    }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) {
        sortingOrder_ = order;
        changed();
    }
    // A static background is drawn once into a picture that is reused while it and its
    // fellows stay unchanged; it is shown behind every other renderer.
    bool isStaticBackground() const { return staticBackground; }
    void setStaticBackground(bool isStatic) {
        staticBackground = isStatic;
        changed();
    }
    // Grows whenever what is drawn may have changed, apart from the object's transform.
    std::uint64_t revision() const { return revision_; }

protected:
    void changed() { ++revision_; }

private:
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    bool staticBackground = false;
    std::uint64_t revision_ = 0;
};
