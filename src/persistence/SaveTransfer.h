#pragma once

#include "persistence/SaveData.h"

#include <filesystem>
#include <string>
#include <string_view>

// A save carried outside the game as one line of text ("pelletworks-save 1 " and the save file
// in base64), which a player can keep, mail or move to another machine.
class SaveTransfer {
public:
    static constexpr std::string_view header = "pelletworks-save 1 ";

    struct Exported {
        std::string text;
        // Why there is nothing to export; empty on success.
        std::string error;
    };

    explicit SaveTransfer(const std::filesystem::path& dataDirectory);

    // The text of the save file, which must be a valid save.
    Exported exportSave() const;
    // Installs the save that text holds, keeping the current save as the backup; when text does
    // not hold a valid save, or one with a field outside the values the game can play, nothing
    // changes and the reason is returned (empty on success).
    std::string importSave(std::string_view text) const;

private:
    std::filesystem::path saveFile;
    std::filesystem::path backupFile;
    SaveData saveData;
};
