// Files and paths: case-insensitive lookup inside the program folder, whole-file
// reads, and writes that never leave a half-written file behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ov {

// Turns '\' into '/' and finds each part of the path without regard to letter
// case, where a matching entry exists. Parts that exist in no case are kept as
// written, so a new file is created with the name as the caller spells it.
std::string ResolvePath(std::string_view path);

// Joins the program folder and a relative name ("GFX\Items.bmp"), resolved.
std::string AppFile(std::string_view relative);

// A question the file system could not answer, numbered as the program's
// error log has always numbered them: 52 a name it refuses, 57 a device
// error, 70 permission denied, 75 any other access failure. A missing file
// or folder is an answer, not a failure.
struct FileFailure {
    int32_t number = 0; // 0: no failure
    std::string description;
};

// Exists, is a regular file, not hidden. A failed question answers false and,
// when `failure` is given, says why there.
bool IsPlainFile(const std::string &path, FileFailure *failure = nullptr);
bool IsFolder(const std::string &path);
bool MakeFolder(const std::string &path);   // with its parents; true when it exists afterwards

// What tells one version of a file from another without reading it: a file
// replaced through a rename is another file, one written in place changes its
// times or size.
struct FileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;
    bool operator==(const FileStamp &) const = default;
};

// The stamp of whatever the path names; nothing when it is missing or can not
// be asked about (then, when `failure` is given and the path is there, why).
std::optional<FileStamp> StampOf(const std::string &path, FileFailure *failure = nullptr);

// The file's bytes; nothing when it is missing or can not be read (then, when
// `failure` is given and the file is there, why).
std::optional<std::string> ReadWholeFile(const std::string &path, FileFailure *failure = nullptr);
// The same, but no more than the first `limit` bytes: a file that must have a
// known size is read with one open, and a huge stray one is never read in.
std::optional<std::string> ReadFileHead(const std::string &path, size_t limit, FileFailure *failure = nullptr);

// How far a save goes before it counts as done.
enum class Durability {
    Synced, // on the disk: what the player could not get back (settings, scripts)
    Cached, // in place, written out by the system in its own time: a cache that
            // can be fetched again, saved without waiting for a slow disk
};

// Writes a temporary file beside the target and renames it over the target:
// the target is the old file or the new one whole, never a part.
bool WriteFileAtomic(const std::string &path, std::string_view bytes, Durability durability = Durability::Synced);

// Appends bytes, creating the file when missing.
bool AppendToFile(const std::string &path, std::string_view bytes);

bool CopyFileOver(const std::string &from, const std::string &to);

} // namespace ov
