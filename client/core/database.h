// Settings files: FileExist, GetVar and PutVar over the program's INI files.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace ov {

// Whether a plain, visible file exists. With raw false the name is taken
// inside the program folder; with raw true it is used as it stands.
bool FileExist(std::string_view name, bool raw = false);

// One key of an INI file (full path); empty when the file, section or key is
// missing. Values of 5,000 characters or more come back cut to 4,999. Files are
// kept parsed in memory and read again only when they changed on disk.
std::string GetVar(std::string_view file, std::string_view section, std::string_view key);

// Sets one key, creating the file, section and key when missing. The file is
// replaced whole through a temporary file (not at all when it would not
// change); a failed write is reported.
void PutVar(std::string_view file, std::string_view section, std::string_view key, std::string_view value);

// Sets several keys of one section in one write of the file.
using KeyValue = std::pair<std::string_view, std::string_view>;
void PutVars(std::string_view file, std::string_view section, std::span<const KeyValue> values);

// While one lives, a file already checked on disk is not checked again for
// each key: a load that reads hundreds of keys in one go asks once per file.
// A write by this program ends the trust, for every file.
struct IniReadBatch {
    IniReadBatch();
    ~IniReadBatch();
    IniReadBatch(const IniReadBatch &) = delete;
    IniReadBatch &operator=(const IniReadBatch &) = delete;
};

// The settings file and its one section.
std::string DataIni();
inline constexpr const char *kSettings = "SETTINGS";

// Shorthands for data.ini [SETTINGS].
std::string GetSetting(std::string_view key);
void PutSetting(std::string_view key, std::string_view value);

} // namespace ov
