// The map cache (save and load of one file) and the start-up sweep of
// ClearPlayer over every player slot, each timed per call.
#include "core/clear_records.h"
#include "core/map_cache.h"
#include "core/tables.h"
#include "platform/app_path.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// A map with something in every tile, so no field is a trivial zero.
void FillMapBuffer()
{
    ov::MapBuffer = ov::MapRec{};
    ov::MapBuffer.Name = "Benchmark Fields";
    ov::MapBuffer.Revision = 1234;
    for (int y = 0; y < ov::MAP_HEIGHT; ++y)
        for (int x = 0; x < ov::MAP_WIDTH; ++x) {
            ov::TileRec &t = ov::MapBuffer.Tile(x, y);
            t.Ground = static_cast<int16_t>(x + y * 16);
            t.Mask = static_cast<int16_t>(x);
            t.Type = static_cast<uint8_t>(y);
            t.F2Anim = -1;
        }
}

// Time per call as a counter (seconds per call, shown in the counter column).
benchmark::Counter PerCall(double callsPerIteration)
{
    return benchmark::Counter(callsPerIteration,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SaveMap(benchmark::State &state)
{
    QTemporaryDir dir;
    ov::SetAppPath(dir.path().toStdString());
    FillMapBuffer();
    for (auto _ : state)
        benchmark::DoNotOptimize(ov::SaveMap(12));
    state.counters["per_call"] = PerCall(1);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ov::MAP_CACHE_SIZE));
}
BENCHMARK(BM_SaveMap);

void BM_LoadMap(benchmark::State &state)
{
    QTemporaryDir dir;
    ov::SetAppPath(dir.path().toStdString());
    FillMapBuffer();
    ov::SaveMap(12);
    for (auto _ : state)
        benchmark::DoNotOptimize(ov::LoadMap(12));
    state.counters["per_call"] = PerCall(1);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ov::MAP_CACHE_SIZE));
}
BENCHMARK(BM_LoadMap);

// The packing alone, without the file system.
void BM_WriteReadMapCacheBytes(benchmark::State &state)
{
    FillMapBuffer();
    ov::MapRec back;
    for (auto _ : state) {
        const std::string bytes = ov::WriteMapCache(ov::MapBuffer);
        benchmark::DoNotOptimize(ov::ReadMapCache(bytes, back));
    }
    state.counters["per_call"] = PerCall(1);
}
BENCHMARK(BM_WriteReadMapCacheBytes);

void BM_ClearPlayerSweep(benchmark::State &state)
{
    for (auto _ : state) {
        for (int32_t i = 1; i <= ov::MAX_PLAYERS; ++i)
            ov::ClearPlayer(i);
        benchmark::ClobberMemory();
    }
    state.counters["per_call"] = PerCall(ov::MAX_PLAYERS);
    state.SetItemsProcessed(state.iterations() * ov::MAX_PLAYERS);
}
BENCHMARK(BM_ClearPlayerSweep);

} // namespace
