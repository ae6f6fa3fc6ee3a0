// Prepares a data folder whose factory runs at full production, for measuring the game at its
// heaviest load: every generator unlocked, gravity and production at their top, the consent
// already given, so that a start goes straight to the factory and its panel.
//
//   pelletworks_full_factory DATA_FOLDER [--highest] [--bank AMOUNT]
//
// --highest puts every machine level at its top too; without it the machines stay at their
// lowest and the shaft stands full of large balls. --bank puts AMOUNT (a number such as 2.5e16)
// in the bank and the lifetime bank.

#include "model/PreferenceKeys.h"
#include "persistence/SaveData.h"
#include "platform/FileKeyValueStore.h"
#include "session/GameSession.h"
#include "support/FullProduction.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

struct Options {
    bool highest = false;
    std::optional<double> bank;
};

// The options after the data folder; nothing when one is not understood.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--highest") {
            options.highest = true;
        } else if (option == "--bank" && i + 1 < argc) {
            char* end = nullptr;
            const double amount = std::strtod(argv[++i], &end);
            if (*end != '\0' || !std::isfinite(amount) || amount < 0) {
                return std::nullopt;
            }
            options.bank = amount;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = argc >= 2 ? parse(argc, argv) : std::nullopt;
    if (!options) {
        std::fprintf(stderr, "usage: pelletworks_full_factory DATA_FOLDER [--highest] [--bank AMOUNT]\n");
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
    setFullProduction(state, options->highest);
    if (options->bank) {
        state.bank = *options->bank;
        state.lifetimeBank = *options->bank;
    }
    SaveData saves;
    saves.Save();
    saves.waitUntilWritten();
    std::printf("pelletworks_full_factory: %s holds a factory at full production\n", data.string().c_str());
    return 0;
}
