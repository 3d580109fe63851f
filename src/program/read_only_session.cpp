#include "program/read_only_session.hpp"

#include <filesystem>
#include <utility>

#include "atlas/atlas.hpp"
#include "magnetic/magnetic_model.hpp"
#include "atlas/zone_names_file.hpp"
#include "common/files.hpp"
#include "program/session.hpp"
#include "shell/settings_record.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

bool ReadSettings(Program& p, const std::string& explicitPath, ReadOnlySessionStart& start) {
    const std::string path = explicitPath.empty() ? FindDataFile("", kSettingsFileName) : explicitPath;
    if (path.empty()) return true;  // no DEFAULTS.HX here: the defaults stay
    const FileRead file = ReadDataFile(path, kSettingsFileLimit);
    if (!file.Ok()) {
        if (!explicitPath.empty()) {
            start.error = "--settings " + FileReadMessage(path, file);
            return false;
        }
        if (file.status != FileReadStatus::Missing) start.warning = FileReadMessage(path, file) + ": the defaults are used";
        return true;
    }
    Settings read = p.settings;
    if (DecodeSettingsRecord(file.bytes, read) != SettingsDecodeStatus::Ok) {
        if (!explicitPath.empty()) {
            start.error = "--settings " + path + ": not a settings file";
            return false;
        }
        start.warning = path + " is damaged: the defaults are used";
        return true;
    }
    read.yearWritten = p.settings.yearWritten;  // always the system year
    p.settings = read;
    p.CurrentPlace.name = p.settings.defaultPlaceName;
    start.settingsRead = path;
    return true;
}

// The time-zone names of TOWNZONE.TXT beside the atlas read (any case of the
// name), as the interactive load gives them; a damaged file gives none and a note.
void ReadZoneNames(const std::string& atlasPath, Atlas& atlas, ReadOnlySessionStart& start) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(atlasPath).parent_path();
    for (const char* name : {"TOWNZONE.TXT", "townzone.txt"}) {
        const fs::path path = dir / name;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path, ec))) continue;
        const FileRead file = ReadDataFile(path.string(), kZoneNamesFileLimit);
        const ZoneNamesParse parse =
            file.Ok() ? ApplyZoneNamesFile(atlas, file.bytes)
                      : ZoneNamesParse{true, FileReadMessage(path.string(), file) + ": time-zone names are not used."};
        if (parse.damaged && start.warning.empty()) start.warning = parse.note;
        return;
    }
}

bool ReadAtlas(Program& p, const std::string& explicitPath, ReadOnlySessionStart& start) {
    std::string path = explicitPath;
    if (path.empty()) path = FindDataFile(p.run.dataDirectory, kAtlasFileName);
    Atlas atlas;
    if (path.empty()) {
        atlas.placeCount = 1;
        atlas.AtlasTable[1] = GreenwichRecord();
    } else {
        const FileRead file = ReadDataFile(path, kAtlasFileLimit);
        if (!file.Ok()) {
            start.error = (explicitPath.empty() ? "" : "--atlas ") + FileReadMessage(path, file);
            return false;
        }
        const AtlasParseResult parsed = ParseAtlasFile(atlas, file.bytes);
        if (parsed.damaged) start.warning = parsed.note;
        ReadZoneNames(path, atlas, start);
        atlas.filePath = path;
        start.atlasRead = path;
    }
    SortAtlasIndex(atlas);
    ReplaceAtlas(p, std::move(atlas));
    return true;
}

}  // namespace

ReadOnlySessionStart StartReadOnlySession(Program& p, const DateTime& now, const ReadOnlySessionFiles& files) {
    ReadOnlySessionStart start;
    InitialiseProgram(p, now);
    start.ok = ReadSettings(p, files.settingsPath, start) && ReadAtlas(p, files.atlasPath, start);
    if (start.ok) FindPlaceByName(p, p.CurrentPlace.name);
    if (start.ok) InitMagneticModel(p);  // the data set's coefficients, loaded once for the run
    return start;
}

}  // namespace hilalix
