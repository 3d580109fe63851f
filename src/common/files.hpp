// Finding the program's data files and writing files safely.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hilalix {

// The path of a data file: the current directory first, then the installed
// data directory (empty: none). Empty when neither has it. Names are tried as
// given, then in upper and lower case.
std::string FindDataFile(const std::string& dataDirectory, std::string_view name);

enum class FileReadStatus {
    Read,        // bytes holds the whole file
    Missing,     // nothing by that name
    NotAFile,    // a directory, a device, a pipe or a socket stands there
    Unreadable,  // it exists but cannot be read (no permission, an I/O error)
    TooLarge,    // longer than the limit of its format: bytes holds the first `limit` bytes
};

struct FileRead {
    FileReadStatus status = FileReadStatus::Read;
    std::vector<std::uint8_t> bytes;
    std::string problem;  // what stands in the way, for a message: "is a directory"
    bool Ok() const { return status == FileReadStatus::Read; }
};

// Reads a data file of at most `limit` bytes. Only a regular file is read
// (a link to one is followed); it is opened without blocking, so that a FIFO
// or a device in its place never hangs the program, and no more than
// limit + 1 bytes are ever read, so that /dev/zero behind a link or a file
// without end never fills the memory.
FileRead ReadDataFile(const std::string& path, std::size_t limit);

// "PATH is a directory", "PATH cannot be read (Permission denied)", ...
std::string FileReadMessage(const std::string& path, const FileRead& read);

// The bound for files of no fixed format.
inline constexpr std::size_t kLargestDataFile = std::size_t{64} << 20;

// Reads a whole regular file of at most `limit` bytes; nullopt otherwise.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t limit = kLargestDataFile);

// Writes bytes to a uniquely named temporary file beside path (so that two
// running programs never share one), syncs it to disk and renames it over
// path, then syncs the directory; a crash or a full disk never leaves a
// half-written file. A replaced file keeps its permission bits. Returns false
// (leaving the old file untouched and no temporary file behind) on any failure.
// A symbolic link stays and the file it names is replaced; a device or a pipe
// (/dev/stdout, a FIFO) is written as it is, never replaced; a directory in
// the way is a failure. This is for names the user typed.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The same for a file under a name the program chose (DEFAULTS.HX,
// TOWNS.DAT, a screen dump): a symbolic link there is replaced by the file
// itself and never followed, so that whoever can write into the directory
// cannot aim the write at another file; anything but a regular file or a
// link in the way is a failure.
bool WriteOwnFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Files written together, all or none: each is staged (written and synced
// to a temporary file beside it, or, for a device or a pipe, held), and
// Commit writes the devices and pipes and then renames every temporary file
// into place. A failure anywhere before the renames leaves every file as it
// was; the temporaries of a set that is not committed are removed.
class FileSet {
public:
    FileSet() = default;
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;
    ~FileSet() { Discard(); }

    // As WriteFileAtomically and WriteOwnFileAtomically; false when the
    // file cannot be staged (then Commit is not to be called).
    bool Stage(const std::string& path, const std::vector<std::uint8_t>& bytes);
    bool StageOwn(const std::string& path, const std::vector<std::uint8_t>& bytes);
    bool Commit();
    void Discard();
    // The file whose write or rename failed in the last Commit.
    const std::string& FailedPath() const { return failed_; }

private:
    bool StageTemporary(const std::string& given, const std::string& path, const std::vector<std::uint8_t>& bytes);
    struct Staged {
        std::string given, target, temp;
        int fd = -1;
    };
    struct Stream {
        std::string path;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Staged> staged_;
    std::vector<Stream> streams_;
    std::string failed_;
};

// An exclusive lock (flock) on the directory that holds a file, held for
// as long as the object lives: two programs that read, change and write the
// same file in turn take it around the whole of it, so that neither writes
// over what the other has just saved unseen. Waits up to timeoutMs for a
// program holding it; Held() tells whether it was taken.
class DirectoryLock {
public:
    explicit DirectoryLock(const std::string& fileInDirectory, int timeoutMs = 5000);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    bool Held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

// A 64-bit FNV-1a hash of the bytes: tells two versions of a file apart.
std::uint64_t ContentFingerprint(const std::vector<std::uint8_t>& bytes) noexcept;

// A name for keeping a damaged file aside that no file has yet: path.bad,
// then path.bad2, path.bad3, ... so an earlier copy is never overwritten
// (a dangling link counts as taken).
std::string FreeBackupName(const std::string& path);

// The temporary files of WriteFileAtomically ("NAME.tmp.PID.HEX") in
// directory whose process no longer runs, removed: a save cut short by a
// kill leaves one behind. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& directory);

}  // namespace hilalix
