#include "shell/settings_storage.hpp"

#include <filesystem>
#include <vector>

#include "common/files.hpp"
#include "shell/settings_record.hpp"
#include "state/program.hpp"

namespace hilalix {

SettingsFileLoad LoadSettingsFile(Program& p) {
    const std::string file = kSettingsFileName;
    const auto bytes = ReadWholeFile(file);
    if (!bytes) return {SettingsLoadStatus::Missing, {}, {}, {}};
    const std::int16_t yearWritten = p.settings.yearWritten;
    std::string problem;
    if (DecodeSettingsRecord(*bytes, p.settings, problem) != SettingsDecodeStatus::Ok) {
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
    return WriteFileAtomically(kSettingsFileName, std::vector<std::uint8_t>(r.begin(), r.end()));
}

}  // namespace hilalix
