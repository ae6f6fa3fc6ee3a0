#pragma once

class SaveData;

// Saves soon after every change a player would miss (a purchase, a gather, a reward, a prestige,
// a boost, an achievement gathered, the cash of each second), so that a crash loses almost
// nothing. The first change after a quiet spell is saved at once; changes that follow within
// the spacing are saved together when it has passed, so a burst of taps writes once or twice.
class SaveScheduler {
public:
    static constexpr double spacingSeconds = 0.5;

    explicit SaveScheduler(SaveData& saveData) : saveData(saveData) {}

    // Once per frame, with the real time the frames have run for.
    void afterFrame(double seconds);
    long long saves() const { return savesMade; }

private:
    SaveData& saveData;
    double lastSaveAt = -spacingSeconds;
    long long savesMade = 0;
};
