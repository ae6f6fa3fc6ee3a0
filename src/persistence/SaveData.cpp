/*
 * Keeps the live game record and its file in step: Load brings the record in, Save and
 * saveIfChanged send it out. A save is made in two halves. On the caller's thread, post takes a
 * snapshot, encodes it and hands it to the SaveWriter; on the writer's thread, write looks after
 * the previous file and then replaces it. The writer's half works from the Save it is given and
 * not from the live record. savedEconomy remembers what was last posted or loaded, and
 * unreadSaveProblem, once set by Load, stops posting altogether.
 */
#include "persistence/SaveData.h"

#include "model/BankTimer.h"
#include "model/Brain.h"
#include "model/Utilities.h"

#include "persistence/NrbfReader.h"
#include "persistence/NrbfWriter.h"
#include "persistence/SaveFieldRanges.h"
#include "persistence/StatisticsFile.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <algorithm>

// The size of a literal counts its closing zero, hence the minus one. bytesOf copies a whole block
// without checking the length, so it relies on this.
static_assert(sizeof(PELLETWORKS_SECRET) - 1 == DesCipher::blockSize, "the save secret must be 8 bytes");

GameState& SaveData::gameState() {
    return GameState::live();
}
const std::string_view SaveData::secret = PELLETWORKS_SECRET;

namespace {

DesCipher::Block bytesOf(std::string_view text) {
    DesCipher::Block bytes{};
    std::copy_n(text.begin(), bytes.size(), bytes.begin());
    return bytes;
}

} // namespace

// Members are initialised in the order the header declares them, not the order written here, so
// key and iv must stay declared before des, which is built from them.
SaveData::SaveData() : key(bytesOf(secret)), iv(bytesOf(secret)), des(key, iv) {}

SaveData::~SaveData() {
    // The writer's thread calls back into this object and uses stored, writesFailing and
    // lastStoredAt_. These are declared after writer and would be destroyed before it, so the
    // writer has to go first, by hand.
    writer.reset();
}

void SaveData::Save() { post(true); }

void SaveData::post(bool withStatistics) {
    if (!unreadSaveProblem.empty()) {
        Log::write("The game is not saved: the save file could not be read at start (" + unreadSaveProblem +
                   ") and is kept as it is");
        return;
    }
    gameState().savegameVersion = saveGameCurrentVersion;
    if (!writer) {
        writer = std::make_unique<SaveWriter>([this](const SaveWriter::Save& save) { write(save); });
    }
    // One snapshot serves both the comparison value and the encoded bytes, so savedEconomy
    // describes exactly what this save holds.
    const GameState record = recordToSave();
    const SaveExtras::Values extras = extrasToSave();
    savedEconomy = economyOf(record, extras);
    const double now = Platform::clock().secondsSince1970();
    // The statistics go with a save asked for, and with those that follow changes at most every
    // statisticsEvery seconds: at full production the economy changes every frame.
    withStatistics = withStatistics || now - statisticsPostedAt >= statisticsEvery || now < statisticsPostedAt;
    // With the last statistics posted at 1000, a save after a change at 1020 goes without them and
    // one at 1030 takes them. A clock set back to 990 takes them too; otherwise they would wait
    // until the clock had caught up.
    if (withStatistics) {
        statisticsPostedAt = now;
    }
    writer->post({savePath(), encode(record), extras, now, Brain::statistics().counters,
                  statisticsWritable && withStatistics});
    ++savesMade;
}

void SaveData::saveIfChanged() {
    if (hasUnsavedChanges()) {
        post(false);
    }
}

// An empty savedEconomy differs from every value, so before the first save or load the game counts
// as changed.
bool SaveData::hasUnsavedChanges() const {
    return unreadSaveProblem.empty() && savedEconomy != economyOf(recordToSave(), extrasToSave());
}

// Works on a copy: with 100 in the bank and 20 pending, the save holds 120 while the live bank
// stays at 100 until the timer pays out. The version is stamped here as well, so that a live
// record with another version does not look like a change to hasUnsavedChanges.
GameState SaveData::recordToSave() const {
    GameState record = gameState();
    record.savegameVersion = saveGameCurrentVersion;
    const BankTimer* timer = BankTimer::self();
    if (timer && timer->pendingAmount() != 0) {
        record.bank = Utilities::clampDouble(record.bank + timer->pendingAmount());
    }
    if (const double running = Brain::world().tempCash; running != 0) {
        record.cash = Utilities::clampDouble(record.cash + running);
    }
    return record;
}

SaveExtras::Values SaveData::extrasToSave() {
    const Components::world& world = Brain::world();
    return {world.waitingIdleIncome(), static_cast<double>(world.waitingIdleSecondsAway())};
}

SaveData::Economy SaveData::economyOf(GameState record, const SaveExtras::Values& extras) {
    // What moves by itself is saved with the next change.
    return {withoutWhatMovesByItself(std::move(record)), extras};
}

// Used for comparing, not for saving. When only minutesInApp goes from 5 to 6, both sides compare
// as 0 and no save follows; when cash changes too, the full record is written, with the 6 in it. A
// new field that changes by itself has to be cleared here, or it would cause a save each time it
// moves.
GameState SaveData::withoutWhatMovesByItself(GameState record) {
    record.lastTimeStamp = 0;
    record.incomePerSecond = 0;
    record.elapsedTime = 0;
    record.minutesInApp = 0;
    record.minutesRetentionLV = 0;
    record.ballsProduced = 0;
    record.ballsCrushed = 0;
    record.ballsTapped = 0;
    record.secondsSpeedUp = 0;
    return record;
}

SaveExtras SaveData::extrasFile() const {
    return SaveExtras(savePath().parent_path() / SaveExtras::fileName);
}

void SaveData::waitUntilWritten() {
    if (writer) {
        writer->waitUntilWritten();
    }
}

void SaveData::write(const SaveWriter::Save& save) {
    const std::string problem = writeFiles(save);
    if (problem.empty()) {
        if (writesFailing) {
            Log::write("The game is saved again");
        }
        writesFailing = false;
        // Set before the count is raised, so a thread that sees the new count also sees a time at
        // least as recent.
        lastStoredAt_ = save.madeAt;
        ++stored;
        return;
    }
    // A disk that keeps failing would fill the log at every change: its first failure says it.
    if (!writesFailing) {
        Log::write(problem + "; the next saves try again, and the log says when one works");
    }
    writesFailing = true;
}

// The order matters: the previous file is dealt with before it is replaced, and a problem there
// ends the save before anything is overwritten.
std::string SaveData::writeFiles(const SaveWriter::Save& save) const {
    const std::string problem = keepPreviousSave(save);
    if (!problem.empty()) {
        return "The game is not saved: " + problem;
    }
    // Written before the save, under the fingerprint of the new bytes. After a crash between the
    // two, the old save still finds its own values. A failure here is reported only after the save
    // itself has been written, so it does not cost the player the save.
    const AtomicFile::Result extras =
        SaveExtras(save.file.parent_path() / SaveExtras::fileName).record(save.bytes, save.extras);
    const AtomicFile::Result written = AtomicFile::write(save.file, save.bytes);
    if (!written.ok()) {
        return "The game could not be saved (" + written.error + "), so the previous save is kept";
    }
    if (!extras.ok()) {
        return "The values kept beside the save could not be written (" + extras.error + ")";
    }
    if (save.writeStatistics) {
        const AtomicFile::Result statistics =
            StatisticsFile(save.file.parent_path() / StatisticsFile::fileName).write(save.statistics);
        if (!statistics.ok()) {
            return "The statistics could not be written (" + statistics.error + ")";
        }
    }
    return {};
}

std::filesystem::path SaveData::statisticsPath() const {
    return savePath().parent_path() / StatisticsFile::fileName;
}

void SaveData::Load() {
    // A save still in the writer's hands would otherwise leave an older file to be read here.
    waitUntilWritten();
    const StatisticsFile::Loaded statistics = StatisticsFile(statisticsPath()).load();
    Brain::statistics().restore(statistics.counters);
    statisticsWritable = statistics.writable;
    const std::filesystem::path file = savePath();
    const FileRead save = read(file);
    if (save.missing) {
        // On a first run there is neither file: nothing is logged and the live record stays as it
        // is.
        if (std::filesystem::exists(backupPath())) {
            Log::write("There is no save file " + file.string() + "; trying the backup");
            loadBackup();
        }
        return;
    }
    // A file that cannot be read may still hold a good save, so neither the backup nor a new game
    // may replace it. Nothing in this class clears unreadSaveProblem, so post refuses for as long
    // as this object lives.
    if (save.failed) {
        unreadSaveProblem = save.loaded.error;
        Log::write("The save file could not be read (" + unreadSaveProblem +
                   "); it is kept as it is, and this run plays a new game that is not saved over it");
        return;
    }
    if (save.loaded.gameState) {
        install(*save.loaded.gameState, file, save.bytes);
        Log::write("Loaded the save file " + file.string());
        return;
    }
    Log::write("EXCEPTION" + save.loaded.error);
    // With the file out of the way, the next save finds none and leaves the backup alone. The
    // result is not checked here: if the file is still in place, keepPreviousSave finds it
    // unreadable and tries to move it again before writing.
    AtomicFile::setAside(file);
    loadBackup();
}

std::vector<std::uint8_t> SaveData::encode(const GameState& state) const {
    return des.encrypt(NrbfWriter::write(state));
}

// Undoes encode. It runs on the writer's thread too, through keepPreviousSave, so it must not
// touch the live record.
LoadResult SaveData::decode(std::span<const std::uint8_t> file) const {
    DesCipher::Decrypted decrypted = des.decrypt(file);
    if (!decrypted.plain) {
        return {std::nullopt, decrypted.error};
    }
    return NrbfReader::read(*decrypted.plain);
}

std::filesystem::path SaveData::savePath() const {
    return Platform::dataDirectory() / saveGameFileName;
}

std::filesystem::path SaveData::backupPath() const {
    return backupOf(savePath());
}

std::filesystem::path SaveData::backupOf(const std::filesystem::path& file) {
    std::filesystem::path backup = file;
    backup += ".bak";
    return backup;
}

SaveData::FileRead SaveData::read(const std::filesystem::path& file) const {
    AtomicFile::Contents contents = AtomicFile::read(file, maxFileBytes);
    switch (contents.status) {
    case AtomicFile::Contents::Status::Missing:
        return {true, false, {}, {}};
    case AtomicFile::Contents::Status::Failed:
        return {false, true, {}, {std::nullopt, contents.error}};
    // Not marked as failed: a file over the limit counts as one that holds no save, so it is moved
    // aside like a damaged one and does not stop saving.
    case AtomicFile::Contents::Status::TooLarge:
        return {false, false, {}, {std::nullopt, contents.error}};
    case AtomicFile::Contents::Status::Read:
        break;
    }
    // Must come before the return, which moves the bytes away.
    LoadResult loaded = decode(contents.bytes);
    return {false, false, std::move(contents.bytes), std::move(loaded)};
}

std::string SaveData::keepPreviousSave(const SaveWriter::Save& save) const {
    const std::filesystem::path& path = save.file;
    // The file is decoded in full at each save, so that only one holding a valid record can take
    // the backup's place.
    const FileRead previous = read(path);
    if (previous.missing) {
        return {};
    }
    if (previous.failed) {
        return "the save file cannot be read (" + previous.loaded.error + ") and is not overwritten";
    }
    // The backup is left untouched on this path, since it may be the last good save. An empty
    // result then lets the new save be written where the old file was.
    if (!previous.loaded.gameState) {
        // Not moved (a read-only folder), it fails every save: said once, as a streak's failure.
        const std::filesystem::path aside = AtomicFile::setAsidePath(path, save.madeAt);
        const AtomicFile::Result moved = AtomicFile::move(path, aside);
        if (!moved.ok()) {
            return "the unreadable save file (" + previous.loaded.error + ") could not be moved aside (" +
                   moved.error + ")";
        }
        Log::write("The save file was unreadable (" + previous.loaded.error + "); it is kept as " +
                   aside.string());
        return {};
    }
    // The save is only ever replaced whole, so the backup can be the previous file itself, kept
    // under its name; where the disk cannot do that, it is a copy.
    if (AtomicFile::keepAs(path, backupOf(path)).ok()) {
        return {};
    }
    const AtomicFile::Result backedUp = AtomicFile::write(backupOf(path), previous.bytes);
    return backedUp.ok() ? std::string{} : "the backup save could not be updated (" + backedUp.error + ")";
}

// Starting a new game means leaving the live record as it is. A backup that cannot be read and one
// that holds no save are treated alike, and neither stops later saves.
void SaveData::loadBackup() {
    const std::filesystem::path backup = backupPath();
    const FileRead loaded = read(backup);
    if (loaded.missing) {
        Log::write("There is no backup save; starting a new game");
        return;
    }
    if (!loaded.loaded.gameState) {
        Log::write("The backup save " + backup.string() + " is unreadable too (" + loaded.loaded.error +
                   "); starting a new game");
        return;
    }
    install(*loaded.loaded.gameState, backup, loaded.bytes);
    Log::write("Loaded the backup save " + backup.string());
}

void SaveData::install(GameState loaded, const std::filesystem::path& file,
                       std::span<const std::uint8_t> bytes) {
    const std::vector<SaveFieldRanges::Correction> corrections =
        SaveFieldRanges::makeSound(loaded, Utilities::timeSince1970());
    // The untouched bytes are copied aside before the corrected record goes live, because the next
    // save will replace what the file held.
    if (!corrections.empty()) {
        keepAsItWas(file, bytes);
    }
    for (const SaveFieldRanges::Correction& correction : corrections) {
        Log::write(correction.change());
    }
    gameState() = std::move(loaded);
    // The extras are filed under the file as it is, whatever loading made of its record.
    const SaveExtras::Values extras = extrasFile().valuesFor(bytes);
    if (extras.idleIncomeWaiting > 0) {
        Log::write("Idle income of the last run is still waiting: " +
                   std::to_string(extras.idleIncomeWaiting));
    }
    Brain::world().restoreWaitingIdleIncome(extras.idleIncomeWaiting,
                                            static_cast<std::int64_t>(extras.idleSecondsAway));
    // Comes last, when both the record and the waiting income are in place; taken earlier, it
    // would differ from the live state and a save would follow at the next frame. It goes through
    // recordToSave because hasUnsavedChanges compares with the same.
    savedEconomy = economyOf(recordToSave(), extrasToSave());
}

// Copies and does not move, so the loaded file stays where it is. If the copy fails this is logged
// and loading goes on.
void SaveData::keepAsItWas(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path copy = AtomicFile::setAsidePath(file);
    const AtomicFile::Result kept = AtomicFile::write(copy, bytes);
    Log::write(kept.ok() ? "The save file as it was is kept in " + copy.string()
                         : "The save file as it was could not be kept aside (" + kept.error + ")");
}
