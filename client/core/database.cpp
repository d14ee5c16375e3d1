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

// Parsed files kept in memory: a file is read and parsed again only when its
// stamp on disk changed (a write by this program, by another copy of it or by
// anyone else), so the hundreds of look-ups of a start cost one question each.
struct CachedIni {
    std::string path; // resolved from the name the callers use
    FileStamp stamp;
    uint64_t checkedInBatch = 0; // the batch in which the stamp was last asked
    std::string bytes; // as on disk
    std::unique_ptr<IniText> ini;
};

std::unordered_map<std::string, CachedIni> &Cache()
{
    static std::unordered_map<std::string, CachedIni> cache;
    return cache;
}

// The open read batch (0: none) and the numbers given so far.
int g_BatchDepth = 0;
uint64_t g_Batch = 0;
uint64_t g_LastBatch = 0;

// The file's parsed text, up to date with the disk; nullptr when it is missing
// or can not be read.
CachedIni *Load(std::string_view file, FileFailure *failure = nullptr)
{
    CachedIni &c = Cache()[std::string(file)];
    if (g_Batch != 0 && c.ini && c.checkedInBatch == g_Batch)
        return &c;
    std::optional<FileStamp> stamp;
    if (!c.path.empty())
        stamp = StampOf(c.path);
    if (!stamp) {
        // Not there (yet) under the name found last time: look it up again.
        c.path = ResolvePath(file);
        stamp = StampOf(c.path, failure);
    }
    if (!stamp) {
        c.ini.reset();
        return nullptr;
    }
    c.checkedInBatch = g_Batch;
    if (c.ini && c.stamp == *stamp)
        return &c;
    auto bytes = ReadWholeFile(c.path, failure);
    if (!bytes) {
        c.ini.reset();
        return nullptr;
    }
    // A change between the stamp and the read shows as a new stamp next time.
    c.stamp = *stamp;
    c.ini = std::make_unique<IniText>(*bytes);
    c.bytes = std::move(*bytes);
    return &c;
}

// Sets the keys of one section and writes the file once, through a temporary
// file; a file that would not change is left as it is.
void PutKeys(std::string_view file, std::string_view section, std::span<const KeyValue> values)
{
    const CachedIni *now = Load(file);
    IniText ini = now ? *now->ini : IniText();
    for (const auto &[key, value] : values)
        ini.Set(section, key, value);
    std::string out = ini.Bytes();
    if (now && out == now->bytes)
        return;
    // The file may be cached under other names too: those are asked again.
    if (g_Batch != 0)
        g_Batch = ++g_LastBatch;
    CachedIni &c = Cache()[std::string(file)];
    if (c.path.empty())
        c.path = ResolvePath(file);
    if (!WriteFileAtomic(c.path, out)) {
        ReportError(kModule, "PutVar", 70, "Permission denied: could not write " + c.path);
        return;
    }
    const auto stamp = StampOf(c.path);
    if (!stamp) {
        c.ini.reset();
        return;
    }
    c.stamp = *stamp;
    c.ini = std::make_unique<IniText>(std::move(ini));
    c.bytes = std::move(out);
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

IniReadBatch::IniReadBatch()
{
    if (g_BatchDepth++ == 0)
        g_Batch = ++g_LastBatch;
}

IniReadBatch::~IniReadBatch()
{
    if (--g_BatchDepth == 0)
        g_Batch = 0;
}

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
    const CachedIni *c = Load(file, &failure);
    Report("GetVar", failure);
    if (!c)
        return {};
    auto v = c->ini->Get(section, key);
    if (!v)
        return {};
    if (v->size() >= kGetVarBuffer)
        v->resize(kGetVarBuffer - 1);
    return *v;
}

void PutVar(std::string_view file, std::string_view section, std::string_view key, std::string_view value)
{
    const KeyValue one{key, value};
    PutKeys(file, section, std::span(&one, 1));
}

void PutVars(std::string_view file, std::string_view section, std::span<const KeyValue> values)
{
    PutKeys(file, section, values);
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
