// Checks shared by the drawing routines: things off the map and settings that
// are not numbers are skipped and reported once, never drawn out of place.
#pragma once

#include "core/error_report.h"
#include "core/guard.h"
#include "core/map_records.h"
#include "core/range_report.h"
#include "platform/numbers.h"
#include "render/surfaces.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ov {

// Whether tile (x, y) lies on the map; a thing standing off it is reported
// once under the procedure's name.
inline bool OnMapTile(int64_t x, int64_t y, std::string_view procedure)
{
    if (x < 0 || x > MAX_MAPX) {
        ReportOutOfRange(kDirectXModule, procedure, x, 0, MAX_MAPX);
        return false;
    }
    if (y < 0 || y > MAX_MAPY) {
        ReportOutOfRange(kDirectXModule, procedure, y, 0, MAX_MAPY);
        return false;
    }
    return true;
}

// A display-style setting (HPFormat, GuildFormat) compared as a number with 1:
// nothing (reported once) when the text is not a number.
inline std::optional<bool> FormatIsOne(std::string_view setting, std::string_view module, std::string_view procedure)
{
    // The settings read again, as every name and bar of a frame reads two,
    // are not parsed again.
    struct Known {
        std::string setting;
        bool isOne = false;
    };
    static std::array<Known, 2> known;
    static size_t next = 0;
    for (const Known &k : known)
        if (!k.setting.empty() && setting == k.setting)
            return k.isOne;
    const auto v = StrictValue(setting);
    if (!v) {
        ReportOnce(module, procedure, {}, errTypeMismatch, "Type mismatch: \"" + std::string(setting) + "\" is not a number");
        return std::nullopt;
    }
    Known &k = known[next++ % 2];
    k.setting = setting;
    k.isOne = *v == 1;
    return k.isOne;
}

} // namespace ov
