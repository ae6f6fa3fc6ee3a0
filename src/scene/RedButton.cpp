#include "scene/RedButton.h"

#include "model/Brain.h"
#include "scene/GameScene.h"
#include "scene/SceneUi.h"

void RedButton::onTap() {
    Brain::world.switchEasterEgg();
    SceneUi::current().forceRefreshBallsTab();
    if (GameScene::self) {
        GameScene::self->refreshBallGraphics();
    }
}
