#include "atlas/atlas_file.hpp"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "atlas/atlas.hpp"
#include "atlas/zone_names_file.hpp"
#include "common/files.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

// The atlas shipped with the program (when it can be read whole) with the
// zone names shipped beside it, or nothing.
std::optional<Atlas> ShippedAtlas(const Program& p) {
    namespace fs = std::filesystem;
    const std::string shipped = FindDataFile(p.run.dataDirectory, kAtlasFileName);
    if (shipped.empty()) return std::nullopt;
    const auto bytes = ReadWholeFile(shipped, kAtlasFileLimit);
    if (!bytes) return std::nullopt;
    Atlas atlas;
    if (ParseAtlasFile(atlas, *bytes).damaged || atlas.placeCount == 0) return std::nullopt;
    const fs::path names = fs::path(shipped).parent_path() / kZoneNamesFileName;
    if (const auto text = ReadWholeFile(names.string(), kZoneNamesFileLimit)) {
        Atlas named = atlas;
        if (!ApplyZoneNamesFile(named, *text).damaged) atlas = std::move(named);
    }
    return atlas;
}

// The atlas a new TOWNS.DAT starts with: the shipped atlas (fromShipped
// true), otherwise the single GREENWICH place.
Atlas NewAtlas(const Program& p, bool& fromShipped) {
    fromShipped = false;
    if (auto shipped = ShippedAtlas(p)) {
        fromShipped = true;
        return std::move(*shipped);
    }
    Atlas fresh;
    fresh.placeCount = 1;
    fresh.AtlasTable[0].count = 1;
    fresh.AtlasTable[1] = GreenwichRecord();
    return fresh;
}

// A file of the current directory: the name, or a differently cased name
// that already exists there.
std::string LocalPath(const Program& p, std::string_view name) {
    const std::string found = FindDataFile(p.run.dataDirectory, name);
    if (!found.empty() && std::filesystem::path(found).parent_path().empty()) return found;
    return std::string(name);
}

void Install(Program& p, Atlas atlas) {
    SortAtlasIndex(atlas);
    ReplaceAtlas(p, std::move(atlas));
}

// The zone names of TOWNZONE.TXT for the places loaded; the note when the
// file is missing or damaged.
std::string LoadZoneNames(const Program& p, Atlas& atlas) {
    const std::string path = LocalPath(p, kZoneNamesFileName);
    const FileRead file = ReadDataFile(path, kZoneNamesFileLimit);
    if (file.status == FileReadStatus::Missing) return MissingZoneNamesNote();
    const ZoneNamesParse parse =
        file.Ok() ? ApplyZoneNamesFile(atlas, file.bytes)
                  : ZoneNamesParse{true, FileReadMessage(path, file) + ": time-zone names are not used."};
    atlas.zoneNamesDamaged = parse.damaged;
    return parse.note;
}

// Writes a file through a temporary one; a damaged original is first kept
// aside (keptAs says where). False when nothing could be written safely.
bool ReplaceFile(const std::string& path, bool damaged, const std::vector<std::uint8_t>& bytes,
                 std::string& keptAs) {
    std::error_code ec;
    if (damaged && std::filesystem::exists(path, ec)) {
        // Never replace a damaged file with what could be read of it without a copy.
        const auto original = ReadWholeFile(path);
        keptAs = FreeBackupName(path);
        if (!original || !WriteOwnFileAtomically(keptAs, *original)) {
            keptAs.clear();
            return false;
        }
    }
    if (WriteOwnFileAtomically(path, bytes)) return true;
    keptAs.clear();
    return false;
}

}  // namespace

AtlasFileLoad LoadAtlasFile(Program& p) {
    const std::string path = LocalPath(p, kAtlasFileName);
    const FileRead file = ReadDataFile(path, kAtlasFileLimit);
    if (file.status == FileReadStatus::Missing) return {AtlasLoadStatus::Missing, {}, {}};
    Atlas atlas;
    atlas.filePath = path;
    AtlasParseResult result;
    if (file.Ok() || file.status == FileReadStatus::TooLarge) {
        // Of a longer file the first 1000 places are read; it counts as damaged.
        result = ParseAtlasFile(atlas, file.bytes);
        if (!file.Ok() && !result.damaged)
            result = {true, FileReadMessage(path, file) + ": " + std::to_string(atlas.placeCount) + " places loaded."};
    } else {
        ParseAtlasFile(atlas, {});
        result = {true, FileReadMessage(path, file) + ": no places loaded."};
    }
    atlas.loadedDamaged = result.damaged;
    atlas.damageNote = result.damaged ? result.note : std::string();
    std::string zoneNamesNote = LoadZoneNames(p, atlas);
    Install(p, std::move(atlas));
    if (result.damaged) return {AtlasLoadStatus::Damaged, result.note, std::move(zoneNamesNote)};
    return {AtlasLoadStatus::Loaded, {}, std::move(zoneNamesNote)};
}

bool CreateAtlasFile(Program& p, bool* fromShipped) {
    const std::string path = LocalPath(p, kAtlasFileName);
    bool copied = false;
    Atlas atlas = NewAtlas(p, copied);
    if (fromShipped) *fromShipped = copied;
    if (!WriteOwnFileAtomically(path, AtlasFileBytes(atlas))) return false;
    // Without its zone-name file the atlas still works; the next load says so.
    WriteOwnFileAtomically(LocalPath(p, kZoneNamesFileName), ZoneNamesFileBytes(atlas));
    atlas.filePath = path;
    Install(p, std::move(atlas));
    return true;
}

AtlasFileOpen OpenAtlasFile(Program& p) {
    AtlasFileOpen open;
    open.load = LoadAtlasFile(p);
    if (open.load.status == AtlasLoadStatus::Missing) open.created = CreateAtlasFile(p, &open.fromShipped);
    return open;
}

AtlasFileSave SaveAtlasFile(Program& p) {
    Atlas atlas = LoadedAtlas(p);
    const std::string path = atlas.filePath.empty() ? std::string(kAtlasFileName) : atlas.filePath;
    atlas.AtlasTable[0].count = atlas.placeCount;
    AtlasFileSave result;
    if (!ReplaceFile(path, atlas.loadedDamaged, AtlasFileBytes(atlas), result.keptAs)) return result;
    atlas.filePath = path;
    atlas.loadedDamaged = false;
    atlas.damageNote.clear();
    const bool namesWritten = ReplaceFile(LocalPath(p, kZoneNamesFileName), atlas.zoneNamesDamaged,
                                          ZoneNamesFileBytes(atlas), result.zoneNamesKeptAs);
    if (namesWritten) atlas.zoneNamesDamaged = false;
    result.ok = namesWritten;
    ReplaceAtlas(p, std::move(atlas));
    return result;
}

}  // namespace hilalix
