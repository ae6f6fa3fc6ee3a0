#pragma once

#include "model/NumberNotation.h"
#include "platform/InstanceSlot.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>

class Label;
class RectTransform;

// The top bar over the factory: bank and cash (pressing the cash opens the Collect overlay),
// the speed gauge easing towards the world speed, the stop warning (pressing it says what
// stopped, in the JamNotice), the privacy padlock, the
// x4 and x8 count-down badges and the achievements button, lit when something can be
// collected. The first time the bank shows a letter suffix (in the game's own notation), a line
// says once per data folder what those suffixes stand for. It sits yConstraint canvas units below its authored height, from the next frame.
class ScorePanel : public Component {
public:
    static constexpr float speedEasing = 0.1f;
    static constexpr int bannerRoom = 55;

    // The bar of the current session, or null.
    static ScorePanel* self();
    // How far below its authored height the bar sits; a class-level value of the session.
    static int& yConstraint();

    ScorePanel() = default;

    // The bar's bottom edge in screen pixels from the top.
    float getHeight() const;
    // Puts the x8 badge in the first slot when it is up, the x4 badge in the first or second.
    void updateMultiplierCountDowns();
    // Lights the achievements button (collectable) or shows it unlit.
    void showAchievementButton(bool collectable);
    float speedGauge() const { return speedMultiplierCurrent; }
    // The badge slots: the authored heights of the x4 and of the x8 badge.
    const std::array<float, 2>& badgeSlots() const { return timerPos; }

protected:
    void start() override;
    void update() override;

private:
    InstanceSlot<ScorePanel> slot;
    void updateTexts();
    // Says once what the letter suffixes stand for, when the bank first shows one.
    void explainLetterSuffixes(double bank);
    void cashPressed();
    void achievementsPressed();
    void padlockPressed();
    void warningPressed();

    ObjectRef<GameObject> textBank;
    ObjectRef<GameObject> textCash;
    ObjectRef<GameObject> warningImage;
    ObjectRef<GameObject> image;
    ObjectRef<GameObject> imageSpeedMultiplierBar;
    ObjectRef<GameObject> buttonPadlock;
    ObjectRef<GameObject> MultiplierTimerQuad;
    ObjectRef<GameObject> MultiplierTimerOcta;
    std::array<float, 2> timerPos{};
    float yPosOriginal = 0.0f;
    ObjectRef<GameObject> buttonObjAchievementOff;
    ObjectRef<GameObject> buttonObjAchievementOn;
    double bankValueLast = -1.0;
    double cashValueLast = -1.0;
    NumberNotation::Choice notationShown = NumberNotation::Suffixes;
    float speedMultiplierCurrent = 0.0f;
};
