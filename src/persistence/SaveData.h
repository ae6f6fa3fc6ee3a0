#pragma once

#include "model/GameState.h"
#include "platform/cipher/DesCipher.h"
#include "persistence/LoadResult.h"
#include "persistence/SaveExtras.h"
#include "persistence/SaveWriter.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Owner of the live game record and of the encrypted save file it is written to. The previous
// good save is kept beside it as a backup; an unreadable save file is moved aside, never overwritten.
class SaveData {
public:
    static constexpr std::int32_t saveGameCurrentVersion = 1;
    // Larger files are unreadable without being decrypted.
    static constexpr std::size_t maxFileBytes = 64 * 1024;
    // Seconds between the statistics written with saves that follow changes.
    static constexpr double statisticsEvery = 30.0;
    // The live record that every model component reads and writes.
    static GameState& gameState();
    // The eight characters (a build setting) whose UTF-8 bytes are the cipher's key and IV.
    static const std::string_view secret;

    SaveData();
    // Waits for the last save to be written.
    ~SaveData();
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    // Writes the live record, stamped with the current version, to the save file in the data directory:
    // the record is encoded at once, the file is written and synced on the writer's thread. A failed
    // write is logged and leaves the previous file as it was. The save holds everything earned: the
    // bank's pending top-up and the cash of the running second are credited in it (not in the live
    // record), and idle income waiting for collection is kept beside it.
    void Save();
    // Something a player would miss (money, gold, a level, a boost, an achievement, waiting idle
    // income) differs from the last save; the clocks and the progress counters do not count. Never
    // while saves are refused.
    bool hasUnsavedChanges() const;
    // Saves when there are unsaved changes. Called once a frame, so that several changes in one
    // frame make one save, and saves made while the writer is busy are written as one. The
    // statistics are written with such a save only every statisticsEvery seconds (always with Save).
    void saveIfChanged();
    // Saves made in this run, and how many of them went to the disk (saves made while the writer
    // was busy are written as one).
    long long saves() const { return savesMade; }
    long long savesWritten() const { return writer ? writer->writes() : 0; }
    // Saves whose files all reached the disk, and when the last of them was made (seconds since
    // 1970; 0 before the first). Read from any thread.
    long long savesStored() const { return stored; }
    double lastStoredAt() const { return lastStoredAt_; }
    // Returns once every save made so far is on the disk.
    void waitUntilWritten();
    // Replaces the live record with the save file's, or with the backup's when the save file is
    // missing or not a valid save; with neither, the live record stays. A save file that cannot be
    // read at all (permission, I/O error) is kept as it is, and this handler never overwrites it.
    void Load();

    // The record less what changes by itself as time passes (the clocks, the income average, the
    // play time and the progress counters).
    static GameState withoutWhatMovesByItself(GameState record);
    // The live record as a save holds it: the bank with its pending top-up, the cash with that
    // of the running second.
    GameState recordToSave() const;

    // The content of a save file holding state.
    std::vector<std::uint8_t> encode(const GameState& state) const;
    // The record held by the content of a save file, or why it is unreadable. Reads no clock and
    // no other platform or session state, so it may run on any thread.
    LoadResult decode(std::span<const std::uint8_t> file) const;

    std::filesystem::path savePath() const;
    std::filesystem::path backupPath() const;
    // The backup beside a save file.
    static std::filesystem::path backupOf(const std::filesystem::path& file);

    const std::string saveGameFileName = "pelletworks.dat";
    const DesCipher::Block key;
    const DesCipher::Block iv;
    const DesCipher des;

private:
    // Encodes the live record and hands it to the writer, with the statistics when asked or due.
    void post(bool withStatistics);
    struct FileRead {
        bool missing = false;
        // The file is there but could not be read; nothing is known of its content.
        bool failed = false;
        std::vector<std::uint8_t> bytes;
        LoadResult loaded;
    };

    // The file's bytes and the record in them, or why it is unreadable.
    FileRead read(const std::filesystem::path& file) const;
    // On the writer's thread, before save is written: copies the save file's bytes to the backup
    // when they hold a save, or moves the file aside when they do not; why not when the file must
    // not be overwritten. Touches only files.
    std::string keepPreviousSave(const SaveWriter::Save& save) const;
    void loadBackup();
    // Installs the record loaded from file, whose content is bytes, with every field brought into
    // its range (the file as it was kept aside first when one was not), and the values kept beside it.
    void install(GameState loaded, const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
    // Keeps a copy of file, whose content is bytes, under a set-aside name beside it.
    static void keepAsItWas(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
    // What a save holds of the record and beside it, less what changes by itself as time passes.
    struct Economy {
        GameState record;
        SaveExtras::Values extras;
        bool operator==(const Economy&) const = default;
    };
    static Economy economyOf(GameState record, const SaveExtras::Values& extras);
    static SaveExtras::Values extrasToSave();
    SaveExtras extrasFile() const;
    // On the writer's thread: keeps the previous save as the backup and writes this one, with the
    // values beside it; a streak of failures is logged once.
    void write(const SaveWriter::Save& save);
    // What failed, or empty.
    std::string writeFiles(const SaveWriter::Save& save) const;

    // Why the save file found at load could not be read; saves are refused while it is set.
    std::string unreadSaveProblem;
    // Made with the first save.
    std::unique_ptr<SaveWriter> writer;
    // As of the last save or load; none before either.
    std::optional<Economy> savedEconomy;
    long long savesMade = 0;
    // Touched by the writer's thread only.
    bool writesFailing = false;
    std::atomic<long long> stored = 0;
    std::atomic<double> lastStoredAt_ = 0;
    // True once Load has read the statistics file, or found none, and it may be written over.
    bool statisticsWritable = false;
    // When the statistics last went with a save, in seconds since 1970.
    double statisticsPostedAt = 0;
    std::filesystem::path statisticsPath() const;
};
