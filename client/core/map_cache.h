// The map cache: one file maps/map<n>.dat per map, a packed little-endian
// image of the map record of exactly MAP_CACHE_SIZE bytes.
#pragma once

#include "core/map_records.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ov {

inline constexpr size_t MAP_CACHE_SIZE = 6244;
inline constexpr size_t MAP_CACHE_TILE_OFFSET = 33; // tile (x, y) at 33 + (y * 16 + x) * 32
inline constexpr size_t MAP_CACHE_TILE_SIZE = 32;
inline constexpr size_t MAP_CACHE_REVISION_OFFSET = 29;

// The cache file of a map: the program folder's "maps/map<n>.dat".
std::string MapCacheFile(int32_t mapNum);

// The packed bytes of a map, field by field.
std::string WriteMapCache(const MapRec &map);

// Reads packed bytes into `map`. Bytes of any other length than
// MAP_CACHE_SIZE are refused (false) and leave `map` as it was.
bool ReadMapCache(std::string_view bytes, MapRec &map);

// Whether the map has a usable cache file: a file of exactly MAP_CACHE_SIZE
// bytes. A file of any other size counts as missing, so the map is asked for again.
bool MapCacheExists(int32_t mapNum);

// Writes MapBuffer into the map's cache file through a temporary file, making
// the maps folder when it is missing. Reports nothing: a failure comes back as
// false for the caller to report under its own name.
bool SaveMap(int32_t mapNum);

// Reads the map's cache file into MapBuffer. A missing file or one of the
// wrong size is reported and leaves MapBuffer untouched (false).
bool LoadMap(int32_t mapNum);

// The revision stored in the map's cache file, without touching MapBuffer;
// 0 (reported) when the file is missing or of the wrong size.
int32_t GetMapRevision(int32_t mapNum);

// Loads the map's cache file into MapBuffer when it is usable and holds the
// given revision; false otherwise, with nothing reported and MapBuffer left
// alone. The file is opened once and nothing else is asked of the file system,
// for a map change checks the cache on every warp.
bool LoadMapOfRevision(int32_t mapNum, int32_t revision);

} // namespace ov
