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
    int boostNotices = 0;
    int settingsRefreshes = 0;
    float topBarYConstraint = 0.0f;

    bool isShowingOverlay() const override { return overlay; }
    float getPanelYPos() const override { return panelTop; }
    float topBarHeight() const override { return topBar; }
    void showLuckyOverlay() override { ++luckyOverlays; }
    void showCollectOverlay() override { ++collectOverlays; }
    void showBoostsCollectOverlay() override { ++boostNotices; }
    void forceRefreshSettingsTab() override { ++settingsRefreshes; }
    void setTopBarYConstraint(float units) override { topBarYConstraint = units; }
};
