#include "atlas/atlas_file.hpp"

#include <filesystem>
#include <utility>
#include <vector>

#include "atlas/atlas.hpp"
#include "common/files.hpp"
#include "program/program.hpp"

namespace hilalix {
namespace {

// The bytes a new atlas starts with: the shipped atlas when it can be read
// whole (fromShipped true), otherwise the single GREENWICH place.
std::vector<std::uint8_t> NewAtlasBytes(const Program& p, bool& fromShipped) {
    fromShipped = false;
    const std::string shipped = FindDataFile(p.run.dataDirectory, kAtlasFileName);
    if (!shipped.empty()) {
        if (auto bytes = ReadWholeFile(shipped)) {
            Atlas probe;
            if (!ParseAtlasFile(probe, *bytes).damaged && probe.placeCount > 0) {
                fromShipped = true;
                return AtlasFileBytes(probe);
            }
        }
    }
    Atlas fresh;
    fresh.placeCount = 1;
    fresh.AtlasTable[1] = GreenwichRecord();
    return AtlasFileBytes(fresh);
}

// The atlas file of the current directory: TOWNS.DAT, or a differently cased
// name that already exists there.
std::string LocalAtlasPath(const Program& p) {
    const std::string found = FindDataFile(p.run.dataDirectory, kAtlasFileName);
    if (!found.empty() && std::filesystem::path(found).parent_path().empty()) return found;
    return std::string(kAtlasFileName);
}

void Install(Program& p, Atlas atlas) {
    SortAtlasIndex(atlas);
    ReplaceAtlas(p, std::move(atlas));
}

}  // namespace

AtlasFileLoad LoadAtlasFile(Program& p) {
    const std::string path = LocalAtlasPath(p);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {AtlasLoadStatus::Missing, {}};
    Atlas atlas;
    atlas.filePath = path;
    const auto bytes = ReadWholeFile(path);
    AtlasParseResult result;
    if (bytes) {
        result = ParseAtlasFile(atlas, *bytes);
    } else {
        ParseAtlasFile(atlas, {});
        result = {true, path + " cannot be read: no places loaded."};
    }
    atlas.loadedDamaged = result.damaged;
    atlas.damageNote = result.damaged ? result.note : std::string();
    Install(p, std::move(atlas));
    if (result.damaged) return {AtlasLoadStatus::Damaged, result.note};
    return {AtlasLoadStatus::Loaded, {}};
}

bool CreateAtlasFile(Program& p, bool* fromShipped) {
    const std::string path = LocalAtlasPath(p);
    bool copied = false;
    const std::vector<std::uint8_t> bytes = NewAtlasBytes(p, copied);
    if (fromShipped) *fromShipped = copied;
    if (!WriteFileAtomically(path, bytes)) return false;
    Atlas atlas;
    atlas.filePath = path;
    ParseAtlasFile(atlas, bytes);
    Install(p, std::move(atlas));
    return true;
}

AtlasFileSave SaveAtlasFile(Program& p) {
    Atlas atlas = LoadedAtlas(p);
    const std::string path = atlas.filePath.empty() ? std::string(kAtlasFileName) : atlas.filePath;
    atlas.AtlasTable[0].count = atlas.placeCount;
    AtlasFileSave result;
    bool ok = true;
    std::error_code ec;
    if (atlas.loadedDamaged && std::filesystem::exists(path, ec)) {
        // Never replace a damaged file with what could be read of it without a copy.
        const auto original = ReadWholeFile(path);
        result.keptAs = FreeBackupName(path);
        ok = original && WriteFileAtomically(result.keptAs, *original);
    }
    if (ok) ok = WriteFileAtomically(path, AtlasFileBytes(atlas));
    if (!ok) {
        result.keptAs.clear();
        return result;
    }
    result.ok = true;
    atlas.filePath = path;
    atlas.loadedDamaged = false;
    atlas.damageNote.clear();
    ReplaceAtlas(p, std::move(atlas));
    return result;
}

}  // namespace hilalix
