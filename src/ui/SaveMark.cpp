/*
 * Watches the game's count of stored saves and lights a small label when it changes, then fades
 * that label through its alpha. update polls the count each frame, so nothing has to call this
 * component.
 */
#include "ui/SaveMark.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "scene/GameScene.h"

void SaveMark::awake() {
    GameObject* found = gameObject().find("Text");
    mark = refOrEmpty(found);
    if (auto* label = found ? found->getComponent<Label>() : nullptr) {
        text = refTo(*label);
        textColour = label->color();
    }
    if (found) {
        found->SetActive(false);
    }
}

bool SaveMark::isShowing() const { return mark && mark->activeSelf(); }

void SaveMark::update() {
    const GameScene* game = GameScene::self();
    const long long stored = game ? game->saveData.savesStored() : savesSeen;
    const double now = scene().time().time();
    if (stored != savesSeen) {
        // The count is taken over even in the quiet time, so a save made then is dropped rather
        // than shown late.
        savesSeen = stored;
        if (!shownAt || now - *shownAt >= quietSeconds) {
            shownAt = now;
            if (GameObject* target = mark.get()) {
                target->SetActive(true);
            }
        }
    }
    if (!isShowing()) {
        return;
    }
    const double shownFor = now - *shownAt;
    if (shownFor >= holdSeconds + fadeSeconds) {
        mark->SetActive(false);
        return;
    }
    // Negative while the mark holds; at 0.65 s it is 0.35, giving 1 - 0.35 / 0.7, half the
    // authored alpha.
    const double fading = shownFor - holdSeconds;
    Color colour = textColour;
    colour.a *= fading > 0.0 ? static_cast<float>(1.0 - fading / fadeSeconds) : 1.0f;
    if (Label* label = text.get()) {
        label->setColor(colour);
    }
}
