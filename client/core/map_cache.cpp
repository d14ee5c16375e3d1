// Map cache files: the packed layout, written and read through one field list.
#include "core/map_cache.h"

#include "core/error_report.h"
#include "core/tables.h"
#include "platform/app_path.h"
#include "platform/files.h"
#include "platform/numbers.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <type_traits>

namespace ov {
namespace {

constexpr std::string_view kModule = "modDatabase";
constexpr int32_t errFileNotFound = 53;
constexpr int32_t errBadLength = 59;

// Appends fields little-endian, texts byte for byte.
struct PackWriter {
    std::string Out;

    template <typename T>
    void Field(const T &value)
    {
        static_assert(std::is_integral_v<T>);
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (size_t i = 0; i < sizeof(T); ++i) {
            Out.push_back(static_cast<char>(bits & 0xFF));
            bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
        }
    }

    template <size_t N>
    void Field(const FixedText<N> &text)
    {
        Out.append(text.Raw());
    }
};

// Takes fields in the same order from bytes whose length was checked first.
struct PackReader {
    std::string_view In;
    size_t Pos = 0;

    template <typename T>
    void Field(T &value)
    {
        static_assert(std::is_integral_v<T>);
        std::make_unsigned_t<T> bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            bits = static_cast<std::make_unsigned_t<T>>(
                bits | static_cast<std::make_unsigned_t<T>>(static_cast<unsigned char>(In[Pos + i])) << (8 * i));
        Pos += sizeof(T);
        value = static_cast<T>(bits);
    }

    template <size_t N>
    void Field(FixedText<N> &text)
    {
        for (size_t i = 0; i < N; ++i)
            text.Bytes[i] = In[Pos + i];
        Pos += N;
    }
};

// One tile entry of 32 bytes, in file order.
template <typename Io, typename Tile>
void TileLayout(Io &io, Tile &t)
{
    io.Field(t.Ground);
    io.Field(t.Mask);
    io.Field(t.Anim);
    io.Field(t.Fringe);
    io.Field(t.Type);
    io.Field(t.Data1);
    io.Field(t.Data2);
    io.Field(t.Data3);
    io.Field(t.Type2);
    io.Field(t.Data1b);
    io.Field(t.Data2b);
    io.Field(t.Data3b);
    io.Field(t.Mask2);
    io.Field(t.M2Anim);
    io.Field(t.FAnim);
    io.Field(t.Fringe2);
    io.Field(t.F2Anim);
}

// The whole file, in order and without gaps; `Map` is MapRec or const MapRec.
template <typename Io, typename MapT>
void MapLayout(Io &io, MapT &map)
{
    io.Field(map.Name);
    io.Field(map.Moral);
    io.Field(map.Up);
    io.Field(map.Down);
    io.Field(map.Left);
    io.Field(map.Right);
    io.Field(map.Revision);
    for (int32_t y = 0; y < MAP_HEIGHT; ++y)
        for (int32_t x = 0; x < MAP_WIDTH; ++x)
            TileLayout(io, map.Tile(x, y));
    io.Field(map.Music);
    io.Field(map.BootMap);
    io.Field(map.BootX);
    io.Field(map.BootY);
    io.Field(map.Shop);
    io.Field(map.Indoors);
    for (int32_t n = 1; n <= MAX_MAP_NPCS; ++n)
        io.Field(map.Npc[n]);
    io.Field(map.Respawn);
    io.Field(map.Weather);
}

// The size of a plain file, or nothing when it cannot be had.
std::optional<uintmax_t> FileSize(const std::string &path)
{
    if (!IsPlainFile(path))
        return std::nullopt;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
        return std::nullopt;
    return size;
}

// The file's bytes when it is a usable cache file; reports why not otherwise.
// The size is checked before reading, so a huge stray file is never read in.
std::optional<std::string> ReadCacheFile(int32_t mapNum, std::string_view procedure)
{
    const std::string path = MapCacheFile(mapNum);
    const auto size = FileSize(path);
    if (!size) {
        ReportError(kModule, procedure, errFileNotFound, "File not found: " + path);
        return std::nullopt;
    }
    if (*size != MAP_CACHE_SIZE) {
        ReportError(kModule, procedure, errBadLength,
                    "Map cache " + path + " holds " + Str(static_cast<long long>(*size)) + " bytes, not " +
                        Str(static_cast<long long>(MAP_CACHE_SIZE)));
        return std::nullopt;
    }
    auto bytes = ReadWholeFile(path);
    if (!bytes || bytes->size() != MAP_CACHE_SIZE) {
        ReportError(kModule, procedure, errBadLength, "Cannot read " + path);
        return std::nullopt;
    }
    return bytes;
}

// The revision field of a cache file's bytes.
int32_t RevisionIn(std::string_view bytes)
{
    PackReader r{bytes, MAP_CACHE_REVISION_OFFSET};
    int32_t revision = 0;
    r.Field(revision);
    return revision;
}

} // namespace

std::string MapCacheFile(int32_t mapNum)
{
    // The folder is looked up (without letter case) once per program folder;
    // the files in it are the ones this program writes, named as written.
    static std::string appPath;
    static std::string folder;
    if (folder.empty() || appPath != AppPath()) {
        appPath = AppPath();
        folder = AppFile("maps");
    }
    return folder + "/map" + Str(mapNum) + ".dat";
}

std::string WriteMapCache(const MapRec &map)
{
    PackWriter w;
    w.Out.reserve(MAP_CACHE_SIZE);
    MapLayout(w, map);
    return w.Out;
}

bool ReadMapCache(std::string_view bytes, MapRec &map)
{
    if (bytes.size() != MAP_CACHE_SIZE)
        return false;
    PackReader r{bytes};
    MapLayout(r, map);
    return true;
}

bool MapCacheExists(int32_t mapNum)
{
    const auto size = FileSize(MapCacheFile(mapNum));
    return size && *size == MAP_CACHE_SIZE;
}

bool SaveMap(int32_t mapNum)
{
    const std::string folder = AppFile("maps");
    if (!IsFolder(folder) && !MakeFolder(folder))
        return false;
    // The server sends the map again when the cache is lost: no wait for the disk.
    return WriteFileAtomic(MapCacheFile(mapNum), WriteMapCache(MapBuffer), Durability::Cached);
}

bool LoadMap(int32_t mapNum)
{
    auto bytes = ReadCacheFile(mapNum, "LoadMap");
    return bytes && ReadMapCache(*bytes, MapBuffer);
}

int32_t GetMapRevision(int32_t mapNum)
{
    auto bytes = ReadCacheFile(mapNum, "GetMapRevision");
    return bytes ? RevisionIn(*bytes) : 0;
}

bool LoadMapOfRevision(int32_t mapNum, int32_t revision)
{
    // One more byte than a cache holds tells a longer file from a cache.
    const auto bytes = ReadFileHead(MapCacheFile(mapNum), MAP_CACHE_SIZE + 1);
    if (!bytes || bytes->size() != MAP_CACHE_SIZE || RevisionIn(*bytes) != revision)
        return false;
    return ReadMapCache(*bytes, MapBuffer);
}

} // namespace ov
