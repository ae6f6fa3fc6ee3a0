#pragma once

#include "ui/TabGrid.h"

// The Balls tab: a cell for each of the generators 0 to 11, showing its level and income per
// ball, bought and levelled with bank money through the scene as many levels a press as the
// buy-amount toggle says, and a last cell that opens the prestige overlay. One cell's price is
// redrawn per frame in turn; every cell at a forced refresh and every 1.6 s.
class PanelBalls : public TabGrid {
public:
    static constexpr int numBallsButtons = 13;
    static constexpr float refreshSeconds = 1.6f;

    using TabGrid::TabGrid;

    // Redraw every cell at the tab's next frame; a class-level flag of the session.
    static bool& forceRefresh();

    void buttonPressed(int index);
    void Refresh(int index);

    int prestigeIndex = numBallsButtons - 1;

protected:
    void start() override;
    void update() override;

private:
    void SetText(int index);
    void SetPrice(int index);
    void SetColour(int index);
    void SetImage(int index);

    int currentButton = 0;
};
