#include "shell/settings_storage.hpp"

#include <filesystem>
#include <vector>

#include "common/files.hpp"
#include "shell/settings_record.hpp"
#include "state/program.hpp"

namespace hilalix {

SettingsFileLoad LoadSettingsFile(Program& p) {
    const std::string file = kSettingsFileName;
    const FileRead read = ReadDataFile(file, kSettingsFileLimit);
    if (read.status == FileReadStatus::Missing) return {SettingsLoadStatus::Missing, {}, {}, {}};
    if (read.status == FileReadStatus::NotAFile || read.status == FileReadStatus::Unreadable)
        return {SettingsLoadStatus::Unreadable, {}, FileReadMessage(file, read) + ".",
                "The defaults are used for this run; the file is left as it is."};
    const std::int16_t yearWritten = p.settings.yearWritten;
    std::string problem = read.status == FileReadStatus::TooLarge ? read.problem : "";
    if (!read.Ok() || DecodeSettingsRecord(read.bytes, p.settings, problem) != SettingsDecodeStatus::Ok) {
        // A file that opens but cannot be read as a record is kept for
        // inspection instead of ending the program.
        std::error_code ec;
        std::string keptAs = FreeBackupName(file);
        std::filesystem::rename(file, keptAs, ec);
        if (ec) return {SettingsLoadStatus::Damaged, {}, file + " is damaged and cannot be read: the defaults are used", problem};
        return {SettingsLoadStatus::Damaged, keptAs, file + " is damaged: kept as " + keptAs + ", the defaults are used",
                problem};
    }
    p.settings.yearWritten = yearWritten;  // always the system year
    p.CurrentPlace.name = p.settings.defaultPlaceName;
    return {};
}

bool SaveSettingsFile(const Program& p) {
    const SettingsRecord r = EncodeSettingsRecord(p.settings);
    return WriteOwnFileAtomically(kSettingsFileName, std::vector<std::uint8_t>(r.begin(), r.end()));
}

}  // namespace hilalix
