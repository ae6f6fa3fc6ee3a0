#pragma once

#include "model/BuyAmount.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>

// The toggle over the Balls and Upgrades tabs that chooses how many levels a press on a cell
// buys: ×1, ×10, ×100 or Max. It shows while one of those two tabs is open; a choice is kept
// in the preferences and redraws both tabs' prices.
class BuyAmountToggle : public Component {
public:
    // Chooses the amount, as a tap on its button does; ignored while an overlay is showing.
    void choicePressed(BuyAmount::Choice choice);

protected:
    void start() override;
    void update() override;

private:
    void showChosen();

    ObjectRef<GameObject> choices;
    std::array<ObjectRef<GameObject>, BuyAmount::choiceCount> buttons;
};
