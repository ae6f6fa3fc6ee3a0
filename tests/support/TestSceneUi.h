#pragma once

#include "scene/SceneUi.h"

// A panel and top bar whose answers the test sets, and which records what the scene asks.
class TestSceneUi : public SceneUi {
public:
    bool overlay = false;
    float panelTop = 0.0f;
    float topBar = 0.0f;
    int luckyOverlays = 0;
    int collectOverlays = 0;

    bool isShowingOverlay() const override { return overlay; }
    float getPanelYPos() const override { return panelTop; }
    float topBarHeight() const override { return topBar; }
    void showLuckyOverlay() override { ++luckyOverlays; }
    void showCollectOverlay() override { ++collectOverlays; }
};
