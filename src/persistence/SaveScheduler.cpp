/*
 * Saves pending changes after a frame, asking for them only once the spacing has passed.
 */
#include "persistence/SaveScheduler.h"

#include "persistence/SaveData.h"

void SaveScheduler::afterFrame(double seconds) {
    if (seconds - lastSaveAt < spacingSeconds || !saveData.hasUnsavedChanges()) {
        return;
    }
    saveData.Save();
    lastSaveAt = seconds;
    ++savesMade;
}
