#pragma once

#include "model/GameState.h"
#include "persistence/DesCipher.h"
#include "persistence/LoadResult.h"

#include <cstdint>
#include <filesystem>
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
    // The live record that every model component reads and writes.
    static GameState& gameState();
    // The eight characters (a build setting) whose UTF-8 bytes are the cipher's key and IV.
    static const std::string_view secret;

    SaveData();

    // Writes the live record, stamped with the current version, to the save file in the data directory.
    // A failed write is logged and leaves the previous file as it was.
    void Save();
    // Replaces the live record with the save file's, or with the backup's when the save file is
    // missing or not a valid save; with neither, the live record stays. A save file that cannot be
    // read at all (permission, I/O error) is kept as it is, and this handler never overwrites it.
    void Load();

    // The content of a save file holding state.
    std::vector<std::uint8_t> encode(const GameState& state) const;
    // The record held by the content of a save file, or why it is unreadable.
    LoadResult decode(std::span<const std::uint8_t> file) const;

    std::filesystem::path savePath() const;
    std::filesystem::path backupPath() const;

    const std::string saveGameFileName = "pelletworks.dat";
    const DesCipher::Block key;
    const DesCipher::Block iv;
    const DesCipher des;

private:
    struct FileRead {
        bool missing = false;
        // The file is there but could not be read; nothing is known of its content.
        bool failed = false;
        std::vector<std::uint8_t> bytes;
        LoadResult loaded;
    };

    // The file's bytes and the record in them, or why it is unreadable.
    FileRead read(const std::filesystem::path& file) const;
    // Copies a readable save file to the backup, or moves an unreadable one aside; false when the
    // file at path must not be overwritten.
    bool keepPreviousSave(const std::filesystem::path& path) const;
    void loadBackup();
    // Installs a loaded record, with its money amounts made sound.
    void install(GameState loaded);

    // Why the save file found at load could not be read; saves are refused while it is set.
    std::string unreadSaveProblem;
};
