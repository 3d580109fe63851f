#include "shell/settings_storage.hpp"

#include <filesystem>
#include <optional>
#include <utility>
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
    p.shell.settingsFileBytes = read.bytes;
    return {};
}

namespace {

// A settings file as the record this version writes; nullopt when it does not decode.
std::optional<SettingsRecord> WholeRecord(const std::vector<std::uint8_t>& bytes, const Settings& defaults) {
    Settings s = defaults;
    if (DecodeSettingsRecord(bytes, s) != SettingsDecodeStatus::Ok) return std::nullopt;
    return EncodeSettingsRecord(s);
}

}  // namespace

bool SaveSettingsFile(Program& p) {
    const SettingsRecord inForce = EncodeSettingsRecord(p.settings);
    SettingsRecord r = inForce;
    // Under a lock: when another program saved since this one read the file,
    // its settings stay but for the fields changed here (the settings in
    // force here stay as they are).
    const DirectoryLock lock(kSettingsFileName);
    if (!lock.Held()) return false;
    const FileRead disk = ReadDataFile(kSettingsFileName, kSettingsFileLimit);
    if (disk.Ok() && !p.shell.settingsFileBytes.empty() && disk.bytes != p.shell.settingsFileBytes) {
        const auto base = WholeRecord(p.shell.settingsFileBytes, p.settings);
        const auto theirs = WholeRecord(disk.bytes, p.settings);
        if (base && theirs) r = MergeSettingsRecords(*base, r, *theirs);
    }
    if (!WriteOwnFileAtomically(kSettingsFileName, std::vector<std::uint8_t>(r.begin(), r.end()))) return false;
    // What the next save merges against is the record in force here: after a
    // merge the file differs from it, so the other program's fields are
    // merged again rather than overwritten by the settings in force.
    p.shell.settingsFileBytes.assign(inForce.begin(), inForce.end());
    return true;
}

}  // namespace hilalix
