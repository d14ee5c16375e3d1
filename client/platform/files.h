// Files and paths: case-insensitive lookup inside the program folder, whole-file
// reads, and writes that never leave a half-written file behind.
#pragma once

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

bool IsPlainFile(const std::string &path);  // exists, is a regular file, not hidden
bool IsFolder(const std::string &path);
bool MakeFolder(const std::string &path);   // with its parents; true when it exists afterwards

std::optional<std::string> ReadWholeFile(const std::string &path);

// Writes a temporary file beside the target and renames it over the target.
bool WriteFileAtomic(const std::string &path, std::string_view bytes);

// Appends bytes, creating the file when missing.
bool AppendToFile(const std::string &path, std::string_view bytes);

bool CopyFileOver(const std::string &from, const std::string &to);

} // namespace ov
