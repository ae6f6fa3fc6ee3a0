// Writes the fuzzers' seed corpus into the directory given: save files and their decrypted
// streams for a new game, a game in progress and a record of extreme values, and preference files.
#include "model/PreferenceKeys.h"
#include "persistence/NrbfWriter.h"
#include "persistence/SaveData.h"
#include "platform/AtomicFile.h"
#include "platform/KeyValueText.h"

#include <cstdio>
#include <limits>
#include <string>

namespace {

// A plausible record with ordinary values in many fields, so that mutations start from a stream
// whose fields differ from their defaults. It is also the base of extremes().
GameState inProgress() {
    GameState state;
    state.savegameVersion = SaveData::saveGameCurrentVersion;
    state.bank = 1.25e15;
    state.lifetimeBank = 8.5e17;
    state.cash = 4321.5;
    state.gold = 75;
    state.prestigeLevel = 2;
    state.globalMultiplier = 3.0f;
    state.noAdsPurchased = true;
    state.easterEggIndex = 2;
    state.gravityLevel = 12;
    state.speedLevel_Hammer = 7;
    state.lastTimeStamp = 1'700'000'000;
    // The first nine slots fall from 100 to 20 in steps of ten; later slots keep their default.
    for (std::size_t slot = 0; slot < 9; ++slot) {
        state.ballLevel[slot] = static_cast<std::int32_t>(100 - 10 * slot);
    }
    return state;
}

// The fields not overwritten here keep their in-progress values, so the edge values sit in an
// otherwise ordinary record.
GameState extremes() {
    GameState state = inProgress();
    state.bank = std::numeric_limits<double>::max();
    // Negative zero compares equal to zero but has another bit pattern, so only a comparison of
    // bytes shows whether its sign survives.
    state.cash = -0.0;
    state.gold = std::numeric_limits<double>::infinity();
    // A NaN is unequal even to itself, so a round trip of this record has to be checked on encoded
    // bytes and not with == on the field.
    state.incomePerSecond = std::numeric_limits<double>::quiet_NaN();
    state.spareDouble1 = std::numeric_limits<double>::denorm_min();
    state.elapsedTime = -std::numeric_limits<float>::infinity();
    state.globalMultiplier = std::numeric_limits<float>::denorm_min();
    state.spareInt1 = std::numeric_limits<std::int32_t>::min();
    state.lastTimeStamp = std::numeric_limits<std::int32_t>::max();
    state.ballLevel.fill(std::numeric_limits<std::int32_t>::max());
    return state;
}

// A failed write is reported on stderr and returned as false, leaving the caller to go on with the
// other files.
bool put(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    const AtomicFile::Result written = AtomicFile::write(file, bytes);
    if (!written.ok()) {
        std::fprintf(stderr, "%s\n", written.error.c_str());
    }
    return written.ok();
}

// Passes the text's own bytes without a copy and without the terminating null.
bool putText(const std::filesystem::path& file, const std::string& text) {
    return put(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace

// Exits with 0 when all seeds were written, 1 when a write failed and 2 on wrong usage.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    // A new game is the default record plus a version and a fixed time, so repeated runs give it
    // the same content.
    GameState fresh;
    fresh.savegameVersion = SaveData::saveGameCurrentVersion;
    fresh.lastTimeStamp = 1'700'000'000;
    const std::pair<const char*, GameState> records[] = {
        {"new-game", fresh}, {"in-progress", inProgress()}, {"extremes", extremes()}};
    const SaveData saveData;
    bool written = true;
    for (const auto& [name, state] : records) {
        // &= does not short-circuit, so after one failure the remaining seeds are still attempted.
        // Each record is written twice, as the encoded save file and as the plain stream, because
        // the two fuzzers take their input at different layers.
        written &= put(corpus / "save-file" / (std::string(name) + ".dat"), saveData.encode(state));
        written &= put(corpus / "save-stream" / (std::string(name) + ".bin"), NrbfWriter::write(state));
    }
    written &= putText(corpus / "preferences" / "empty.txt", KeyValueText::format({}));
    // The last entry has a space, a percent sign and a newline in its key, which the format must
    // carry through, and a value one above the lowest 32-bit integer.
    written &= putText(corpus / "preferences" / "all-keys.txt",
                       KeyValueText::format({{PreferenceKeys::hasShownConsent, 1},
                                             {PreferenceKeys::analyticConsent, 0},
                                             {PreferenceKeys::adConsent, 1},
                                             {PreferenceKeys::facebook, 1},
                                             {PreferenceKeys::twitter, 1},
                                             {PreferenceKeys::everAttemptedSignIn, 1},
                                             {PreferenceKeys::everSuccessfullySignedIn, 0},
                                             {"odd key%\n", -2147483647}}));
    return written ? 0 : 1;
}
