#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

// Something an object shows on screen; drawn by sorting layer, then order, lower first.
class Renderer : public Component {
public:
    // World-space bounds of what is drawn.
    virtual Rect bounds() const = 0;

    int sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(int layer) { sortingLayer_ = layer; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};
