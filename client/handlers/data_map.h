// The map transfer's own state, beside its five handlers (declared in
// handlers.h): whether the map buffer holds a whole map.
#pragma once

namespace ov {

// What the map buffer holds for the map change in progress. Only a whole map
// is made current by the map-done message; otherwise the old map stays.
enum class MapArrival {
    None,    // no map announced, received or loaded yet
    Awaited, // the map was asked for and has not arrived
    Partial, // the map data was cut short or held a value out of range
    Whole,   // received whole, or loaded from the cache
};
extern MapArrival MapBufferArrival;

} // namespace ov
