/*
 * Switches the ball theme before refreshing the tab and the balls, so both redraw with the new
 * one; the switch happens even without a GameScene.
 */
#include "scene/RedButton.h"

#include "model/Brain.h"
#include "scene/CameraScroller.h"
#include "scene/GameScene.h"
#include "scene/SceneUi.h"

void RedButton::onTap() {
    if (GameScene::self()) {
        GameScene::self()->scroller().FlashBackground();
    }
    Brain::world().switchEasterEgg();
    SceneUi::current().forceRefreshBallsTab();
    if (GameScene::self()) {
        GameScene::self()->refreshBallGraphics();
    }
}
