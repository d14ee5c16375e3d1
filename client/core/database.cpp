// INI access with the old profile-string behaviour, over the shared INI parser.
#include "core/database.h"

#include "core/error_report.h"
#include "platform/app_path.h"
#include "platform/files.h"
#include "platform/ini_file.h"

#include <memory>
#include <unordered_map>

namespace ov {
namespace {

constexpr const char *kModule = "modDatabase";
constexpr size_t kGetVarBuffer = 5000;

// Parsed files, reused while the bytes on disk are unchanged. Every read still
// reads the file, so a change made by anyone is seen at once.
struct CachedIni {
    std::string bytes;
    std::unique_ptr<IniText> ini;
};

std::unordered_map<std::string, CachedIni> &Cache()
{
    static std::unordered_map<std::string, CachedIni> cache;
    return cache;
}

const IniText *Load(const std::string &path, FileFailure *failure = nullptr)
{
    auto bytes = ReadWholeFile(path, failure);
    if (!bytes) {
        Cache().erase(path);
        return nullptr;
    }
    CachedIni &c = Cache()[path];
    if (!c.ini || c.bytes != *bytes) {
        c.ini = std::make_unique<IniText>(*bytes);
        c.bytes = std::move(*bytes);
    }
    return c.ini.get();
}

// Reports a failed file-system question. The report itself may read settings
// (and fail the same way): those nested failures are not reported again.
void Report(const char *procedure, const FileFailure &failure)
{
    static bool reporting = false;
    if (failure.number == 0 || reporting)
        return;
    reporting = true;
    ReportError(kModule, procedure, failure.number, failure.description);
    reporting = false;
}

} // namespace

bool FileExist(std::string_view name, bool raw)
{
    if (name.empty())
        return false;
    std::string path = raw ? ResolvePath(name) : AppFile(name);
    FileFailure failure;
    const bool exists = IsPlainFile(path, &failure);
    Report("FileExist", failure);
    return exists;
}

std::string GetVar(std::string_view file, std::string_view section, std::string_view key)
{
    FileFailure failure;
    const IniText *ini = Load(ResolvePath(file), &failure);
    Report("GetVar", failure);
    if (!ini)
        return {};
    auto v = ini->Get(section, key);
    if (!v)
        return {};
    if (v->size() >= kGetVarBuffer)
        v->resize(kGetVarBuffer - 1);
    return *v;
}

void PutVar(std::string_view file, std::string_view section, std::string_view key, std::string_view value)
{
    const std::string path = ResolvePath(file);
    auto bytes = ReadWholeFile(path);
    IniText ini(bytes ? *bytes : std::string());
    ini.Set(section, key, value);
    std::string out = ini.Bytes();
    if (!WriteFileAtomic(path, out)) {
        ReportError(kModule, "PutVar", 70, "Permission denied: could not write " + path);
        return;
    }
    CachedIni &c = Cache()[path];
    c.ini = std::make_unique<IniText>(std::move(ini));
    c.bytes = std::move(out);
}

std::string DataIni()
{
    return AppFile("data.ini");
}

std::string GetSetting(std::string_view key)
{
    return GetVar(DataIni(), kSettings, key);
}

void PutSetting(std::string_view key, std::string_view value)
{
    PutVar(DataIni(), kSettings, key, value);
}

} // namespace ov
