// A recorded-style stream of in-game traffic through the receive loop: cut and
// dispatched to handlers that do nothing, and with the real handlers in a
// session as a player has it (his own player in the game, a skin for the vital
// bars), each beside a plain scan of the same bytes for the terminator.
#include "core/globals.h"
#include "core/player_accessors.h"
#include "core/settings.h"
#include "core/tables.h"
#include "handlers/handle_data.h"
#include "net/connection.h"
#include "net/fields.h"
#include "net/map_packet.h"
#include "platform/app_path.h"
#include "skin/skin_values.h"
#include "skins.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Packet(int code, const std::vector<std::string> &fields)
{
    std::string p(1, static_cast<char>(code));
    for (const std::string &f : fields)
        p += '\xFF' + f;
    return p + '\xED';
}

std::string N(long v)
{
    return std::to_string(v);
}

// About a minute of play on a busy map: two map changes, then movement, NPCs,
// vitals, chat and combat, cut into reads the size of a TCP segment.
std::vector<std::string> RecordedReads()
{
    std::mt19937 rng(7);
    auto r = [&](int n) { return static_cast<long>(rng() % static_cast<unsigned>(n)); };
    std::string stream;
    auto mapChange = [&](int map) {
        constexpr int kRevision = 7;
        // The map check (map, revision, doors kept) and the map as the server
        // sends it: every number in its field's range.
        stream += Packet(181, {N(map), N(kRevision), "0"});
        ov::MapRec m;
        m.Name = "Town square";
        m.Revision = kRevision;
        for (int y = 0; y <= ov::MAX_MAPY; ++y)
            for (int x = 0; x <= ov::MAX_MAPX; ++x) {
                ov::TileRec &t = m.Tile(x, y);
                for (int16_t *layer : {&t.Ground, &t.Mask, &t.Anim, &t.Mask2, &t.M2Anim, &t.Fringe, &t.FAnim,
                                       &t.Fringe2, &t.F2Anim})
                    *layer = static_cast<int16_t>(r(5) == 0 ? r(600) : 0);
            }
        std::vector<std::string> mapFields = {N(map), m.Name.Trimmed()};
        ov::VisitMapPacketNumbers(m, [&](const auto &v) { mapFields.push_back(N(v)); });
        for (int i = 1; i <= ov::MAX_MAP_NPCS; ++i)
            mapFields.push_back("0");
        stream += Packet(30, mapFields);
        std::vector<std::string> items;
        for (int i = 0; i < 100; ++i)
            items.insert(items.end(), {N(i < 6 ? r(200) : 0), N(r(3)), "0", N(r(16)), N(r(12))});
        stream += Packet(32, items);
        std::vector<std::string> npcs;
        for (int i = 0; i < 14; ++i)
            npcs.insert(npcs.end(), {N(r(40)), N(r(16)), N(r(12)), N(r(4))});
        stream += Packet(182, npcs);
        stream += Packet(183, {});
    };
    mapChange(12);
    for (int tick = 0; tick < 3000; ++tick) {
        if (tick == 1500)
            mapChange(13);
        switch (r(10)) {
        case 0:
        case 1:
        case 2:
            stream += Packet(12, {N(1 + r(30)), N(r(16)), N(r(12)), N(r(4)), N(1 + r(2))});
            break;
        case 3:
        case 4:
            stream += Packet(177, {N(1 + r(14)), N(r(16)), N(r(12)), N(r(4)), "1"});
            break;
        case 5:
            stream += Packet(178, {N(1 + r(14)), N(r(4))});
            break;
        case 6:
            stream += Packet(168, {"250", N(r(250))});
            stream += Packet(173, {"120", N(r(120))});
            break;
        case 7:
            stream += Packet(188, {"Traveller: anyone up for the cave run later tonight?", "7"});
            break;
        case 8:
            // Damage, its console colour and the player slot it rises over.
            stream += Packet(143, {N(r(80)), N(r(16)), N(1 + r(30))});
            stream += Packet(205, std::vector<std::string>(28, "100"));
            break;
        default:
            stream += Packet(176, {N(1 + r(30)), "Someone", "12", "12", N(r(16)), N(r(12)), N(r(4)), "0", "0",
                                   "Knights", "2", "KN", "200", "250"});
            break;
        }
    }
    std::vector<std::string> reads;
    for (size_t at = 0; at < stream.size(); at += 1460)
        reads.push_back(stream.substr(at, 1460));
    return reads;
}

size_t TotalBytes(const std::vector<std::string> &reads)
{
    size_t n = 0;
    for (const std::string &r : reads)
        n += r.size();
    return n;
}

// Processor time, not the wall clock: on a machine shared with builds the
// wall clock mostly measures the others.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return time_point(duration(static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};

// The packets of the stream found by a plain scan for the terminator.
size_t ScanForTerminators(const std::vector<std::string> &reads)
{
    size_t packets = 0;
    for (const std::string &r : reads) {
        const char *p = r.data();
        const char *end = p + r.size();
        while (const void *hit = std::memchr(p, '\xED', static_cast<size_t>(end - p))) {
            ++packets;
            p = static_cast<const char *>(hit) + 1;
        }
    }
    return packets;
}

void BM_TrafficPlainScanForTerminator(benchmark::State &state)
{
    const std::vector<std::string> reads = RecordedReads();
    for (auto _ : state) {
        const size_t packets = ScanForTerminators(reads);
        benchmark::DoNotOptimize(packets);
        state.counters["packets"] = static_cast<double>(packets);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes(reads)));
}
BENCHMARK(BM_TrafficPlainScanForTerminator);

// Feeds the stream to the receive loop with the routes given, and reports its
// time as a multiple of the plain scan's (counter x_scan). The scan runs
// before each pass over the stream, outside the benchmark's timing, so both
// see the same moments of a shared machine: a scan timed once apart from the
// mix made the ratio swing with the others' load.
void ReceiveTraffic(benchmark::State &state, const ov::RouteTable &routes)
{
    const std::vector<std::string> reads = RecordedReads();
    ov::SetPacketRoutes(&routes);
    Clock::duration scan{}, receive{};
    for (auto _ : state) {
        state.PauseTiming();
        const Clock::time_point scanStart = Clock::now();
        benchmark::DoNotOptimize(ScanForTerminators(reads));
        const Clock::time_point receiveStart = Clock::now();
        scan += receiveStart - scanStart;
        state.ResumeTiming();
        for (const std::string &r : reads)
            ov::ReceiveBytes(r);
        receive += Clock::now() - receiveStart;
    }
    if (scan.count() > 0)
        state.counters["x_scan"] = std::chrono::duration<double>(receive) / std::chrono::duration<double>(scan);
    ov::SetPacketRoutes(nullptr);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes(reads)));
}

// The receive path's own work: the stream cut into packets, each packet into
// its fields, and its route found and called, with handlers that do nothing.
void BM_TrafficCutAndDispatch(benchmark::State &state)
{
    static const ov::RouteTable routes = [] {
        ov::RouteTable t;
        for (ov::PacketRoute &r : t.byCode)
            r = {[](const ov::Fields &) {}, 0, "Bench"};
        return t;
    }();
    ReceiveTraffic(state, routes);
}
BENCHMARK(BM_TrafficCutAndDispatch);

// The real handlers in a session: the own player in the game on the stream's
// first map, a program folder with its settings, the skins (the vital bars'
// pictures) and a map cache. A session that writes to the error log fails: a
// refused packet measures its refusal, not the work a player's session does.
void BM_TrafficIncomingAndHandleData(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    ov::SetAppPath(root.toStdString());
    if (!mkmedia::DrawSkins(root) || !QDir(root).mkpath("maps")) {
        state.SkipWithError("the program folder could not be made");
        return;
    }
    ov::WriteFirstStartDefaults();
    ov::GUIFolder = "Default";
    ov::FontColor = "255,255,255";
    ov::ForgetSkinPictures();
    ov::TcpInit();
    ov::MyIndex = 1;
    ov::SetPlayerName(ov::MyIndex, "Traveller");
    ov::SetPlayerMap(ov::MyIndex, 12);
    ov::InGame = true;
    ReceiveTraffic(state, ov::PacketRoutes());
    ov::InGame = false;
    QFile errors(root + "/Errors.txt");
    if (errors.open(QIODevice::ReadOnly) && errors.size() > 0)
    {
        const std::string written = QString::fromLatin1(errors.readAll()).simplified().left(300).toStdString();
        state.SkipWithError(("error log written: " + written).c_str());
    }
}
BENCHMARK(BM_TrafficIncomingAndHandleData);

// One server information message asking for the largest tables (32,767
// entries each): what it costs before any record is written.
void BM_ServerInfoLargestTables(benchmark::State &state)
{
    QTemporaryDir dir;
    ov::SetAppPath(dir.path().toStdString());
    std::vector<std::string> fields = {"Ostravale"};
    for (int i = 0; i < 11; ++i)
        fields.push_back("32767");
    for (const char *f : {"0", "0", "", "0", "0", "32767", "Strength", "Defense", "Speed", "Magic"})
        fields.push_back(f);
    const std::string packet = Packet(218, fields);
    const std::string_view body(packet.data(), packet.size() - 1);
    for (auto _ : state)
        ov::HandleData(body);
}
BENCHMARK(BM_ServerInfoLargestTables)->Unit(benchmark::kMillisecond);

} // namespace
