// Files and paths: case-insensitive lookup inside the program folder, whole-file
// reads, and writes that never leave a half-written file behind.
#pragma once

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

// The file's bytes; nothing when it is missing or can not be read (then, when
// `failure` is given and the file is there, why).
std::optional<std::string> ReadWholeFile(const std::string &path, FileFailure *failure = nullptr);

// Writes a temporary file beside the target and renames it over the target.
bool WriteFileAtomic(const std::string &path, std::string_view bytes);

// Appends bytes, creating the file when missing.
bool AppendToFile(const std::string &path, std::string_view bytes);

bool CopyFileOver(const std::string &from, const std::string &to);

} // namespace ov
