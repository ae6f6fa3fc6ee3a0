// Prepares a data folder whose factory runs at full production, for measuring the game at its
// heaviest load: every generator unlocked, gravity and production at their top, the consent
// already given, so that a start goes straight to the factory and its panel.
//
//   pelletworks_full_factory DATA_FOLDER [--highest]
//
// --highest puts every machine level at its top too; without it the machines stay at their
// lowest and the shaft stands full of large balls.

#include "model/PreferenceKeys.h"
#include "persistence/SaveData.h"
#include "platform/FileKeyValueStore.h"
#include "session/GameSession.h"
#include "support/FullProduction.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    const bool highest = argc == 3 && std::string(argv[2]) == "--highest";
    if (argc < 2 || argc > 3 || (argc == 3 && !highest)) {
        std::fprintf(stderr, "usage: pelletworks_full_factory DATA_FOLDER [--highest]\n");
        return 2;
    }
    const std::filesystem::path data = argv[1];
    std::error_code error;
    std::filesystem::create_directories(data, error);
    if (!std::filesystem::is_directory(data)) {
        std::fprintf(stderr, "pelletworks_full_factory: %s cannot be used as a data folder\n", data.string().c_str());
        return 2;
    }
    auto preferences = std::make_shared<FileKeyValueStore>(data / FileKeyValueStore::fileName);
    GameSession session({.preferences = preferences, .dataDirectory = data});
    for (const char* key : {PreferenceKeys::adConsent, PreferenceKeys::analyticConsent, PreferenceKeys::hasShownConsent}) {
        preferences->setInt(key, 1);
    }
    GameState& state = SaveData::gameState();
    state = GameState{};
    setFullProduction(state, highest);
    SaveData saves;
    saves.Save();
    saves.waitUntilWritten();
    std::printf("pelletworks_full_factory: %s holds a factory at full production\n", data.string().c_str());
    return 0;
}
