#pragma once

#include "ui/Panel.h"

// One thing the scripted player could press for: its price and the cell that buys it.
struct AutoplayOffer {
    double cost;
    Panel::PanelType tab;
    int cell;
};
