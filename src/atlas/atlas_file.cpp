#include "atlas/atlas_file.hpp"

#include <algorithm>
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
std::string LoadZoneNames(const Program& p, Atlas& atlas, std::uint64_t atlasFingerprint) {
    const std::string path = LocalPath(p, kZoneNamesFileName);
    const FileRead file = ReadDataFile(path, kZoneNamesFileLimit);
    if (file.status == FileReadStatus::Missing) return MissingZoneNamesNote();
    const ZoneNamesParse parse =
        file.Ok() ? ApplyZoneNamesFile(atlas, file.bytes)
                  : ZoneNamesParse{true, FileReadMessage(path, file) + ": time-zone names are not used."};
    atlas.zoneNamesDamaged = parse.damaged;
    if (!parse.damaged && parse.atlasFingerprint != 0 && parse.atlasFingerprint != atlasFingerprint) {
        // Written with another TOWNS.DAT (a save cut short between the two
        // files, or two programs saving at once): the names still go by
        // town, and the file is kept aside before it is next replaced.
        atlas.zoneNamesDamaged = true;
        return std::string(kZoneNamesFileName) + " was written with another TOWNS.DAT: kept aside at the next save.";
    }
    return parse.note;
}

std::vector<AtlasRecord> PlacesOf(const Atlas& atlas) {
    return {atlas.AtlasTable.begin() + 1, atlas.AtlasTable.begin() + 1 + atlas.placeCount};
}

void SetPlaces(Atlas& atlas, const std::vector<AtlasRecord>& places) {
    for (std::size_t i = 0; i < places.size(); ++i) atlas.AtlasTable[i + 1] = places[i];
    atlas.placeCount = static_cast<std::int16_t>(places.size());
    atlas.AtlasTable[0].count = atlas.placeCount;
}

std::size_t Count(const std::vector<AtlasRecord>& v, const AtlasRecord& r) {
    return static_cast<std::size_t>(std::count(v.begin(), v.end(), r));
}

// How many times a place is in the merge of three versions of the atlas:
// the other program's count, changed as this one changed it since base;
// when both changed it the same way, once only.
std::size_t MergedCount(std::size_t base, std::size_t ours, std::size_t theirs) {
    if (ours == base) return theirs;
    if (theirs == base) return ours;
    if (ours > base && theirs > base) return std::max(ours, theirs);
    if (ours < base && theirs < base) return std::min(ours, theirs);
    return theirs + ours >= base ? theirs + ours - base : 0;
}

// This program's changes since `base` (places deleted, places added; a
// change is both) made to `theirs`, the file another program saved
// meanwhile: its places keep their order, this program's new ones follow.
std::vector<AtlasRecord> MergePlaces(const std::vector<AtlasRecord>& base, const std::vector<AtlasRecord>& ours,
                                     const std::vector<AtlasRecord>& theirs) {
    std::vector<AtlasRecord> merged;
    const auto take = [&](const AtlasRecord& r) {
        if (Count(merged, r) < MergedCount(Count(base, r), Count(ours, r), Count(theirs, r))) merged.push_back(r);
    };
    for (const AtlasRecord& r : theirs) take(r);
    for (const AtlasRecord& r : ours) take(r);
    return merged;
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
    atlas.fileFingerprint = file.Ok() ? ContentFingerprint(file.bytes) : 0;
    std::string zoneNamesNote = LoadZoneNames(p, atlas, atlas.fileFingerprint);
    atlas.savedPlaces = PlacesOf(atlas);
    Install(p, std::move(atlas));
    if (result.damaged) return {AtlasLoadStatus::Damaged, result.note, std::move(zoneNamesNote)};
    return {AtlasLoadStatus::Loaded, {}, std::move(zoneNamesNote)};
}

bool CreateAtlasFile(Program& p, bool* fromShipped) {
    const std::string path = LocalPath(p, kAtlasFileName);
    bool copied = false;
    Atlas atlas = NewAtlas(p, copied);
    if (fromShipped) *fromShipped = copied;
    const std::vector<std::uint8_t> bytes = AtlasFileBytes(atlas);
    const bool written = WriteOwnFileAtomically(path, bytes);
    if (written) {
        atlas.fileFingerprint = ContentFingerprint(bytes);
        // Without its zone-name file the atlas still works; the next load says so.
        WriteOwnFileAtomically(LocalPath(p, kZoneNamesFileName), ZoneNamesFileBytes(atlas, atlas.fileFingerprint));
    }
    // Unwritten, it is used all the same: only the saves are refused.
    atlas.filePath = path;
    atlas.savedPlaces = PlacesOf(atlas);
    Install(p, std::move(atlas));
    return written;
}

namespace {

// The atlas another program saved since this one read the file, with its
// zone names; nullopt when the file is still the one read (or gone).
// `unreadable` when it changed into something that cannot be merged.
std::optional<Atlas> ChangedOnDisk(const Program& p, const Atlas& ours, const std::string& path, bool& unreadable) {
    unreadable = false;
    const FileRead disk = ReadDataFile(path, kAtlasFileLimit);
    if (disk.status == FileReadStatus::Missing) return std::nullopt;
    if (disk.Ok() && ContentFingerprint(disk.bytes) == ours.fileFingerprint) return std::nullopt;
    Atlas theirs;
    if (!disk.Ok() || ParseAtlasFile(theirs, disk.bytes).damaged) {
        unreadable = true;
        return std::nullopt;
    }
    LoadZoneNames(p, theirs, ContentFingerprint(disk.bytes));
    return theirs;
}

}  // namespace

AtlasFileOpen OpenAtlasFile(Program& p) {
    AtlasFileOpen open;
    open.load = LoadAtlasFile(p);
    if (open.load.status == AtlasLoadStatus::Missing) open.created = CreateAtlasFile(p, &open.fromShipped);
    return open;
}

AtlasFileSave SaveAtlasFile(Program& p) {
    Atlas atlas = LoadedAtlas(p);
    const std::string path = atlas.filePath.empty() ? std::string(kAtlasFileName) : atlas.filePath;
    AtlasFileSave result;
    // Read, merge and write under one lock: another program saving the same
    // atlas waits, and what it saved before is merged, never written over.
    const DirectoryLock lock(path);
    if (!lock.Held()) {
        result.note = "Another program is saving the atlas: not saved, try again.";
        return result;
    }
    if (!atlas.loadedDamaged && atlas.fileFingerprint != 0) {
        bool unreadable = false;
        if (const std::optional<Atlas> theirs = ChangedOnDisk(p, atlas, path, unreadable)) {
            const std::vector<AtlasRecord> merged = MergePlaces(atlas.savedPlaces, PlacesOf(atlas), PlacesOf(*theirs));
            if (merged.size() > static_cast<std::size_t>(kMaxPlaces)) {
                result.note = std::string(kAtlasFileName) + " was changed meanwhile by another program; with its places " +
                              "there would be more than " + std::to_string(kMaxPlaces) + ": not saved.";
                return result;
            }
            SetPlaces(atlas, merged);
            result.merged = true;
        } else if (unreadable) {
            result.note = std::string(kAtlasFileName) + " was changed meanwhile and cannot be read: not saved.";
            return result;
        }
    }
    atlas.AtlasTable[0].count = atlas.placeCount;
    const bool atlasWasDamaged = atlas.loadedDamaged;
    const std::vector<std::uint8_t> bytes = AtlasFileBytes(atlas);
    if (!ReplaceFile(path, atlas.loadedDamaged, bytes, result.keptAs)) return result;
    atlas.filePath = path;
    atlas.loadedDamaged = false;
    atlas.damageNote.clear();
    atlas.fileFingerprint = ContentFingerprint(bytes);
    atlas.savedPlaces = PlacesOf(atlas);
    // The zone names of places that did not load from a damaged TOWNS.DAT
    // are in the old file only: it is kept aside, never silently cut down.
    const bool namesWritten =
        ReplaceFile(LocalPath(p, kZoneNamesFileName), atlas.zoneNamesDamaged || atlasWasDamaged,
                    ZoneNamesFileBytes(atlas, atlas.fileFingerprint), result.zoneNamesKeptAs);
    if (namesWritten) atlas.zoneNamesDamaged = false;
    result.ok = namesWritten;
    Install(p, std::move(atlas));
    return result;
}

}  // namespace hilalix
