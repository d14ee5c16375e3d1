// Writes the seeds of the receive and map cache targets and the receive
// dictionary, from the client's own table of handled codes and the local
// world's messages. Run by hand when handlers are added:
//   build-fuzz/tests/fuzz/fuzz_make_seeds tests/fuzz
// The reproducers of found faults (repro_*) are kept as they are.
#include "fuzz_support.h"

#include "handlers/handle_data.h"
#include "net/connection.h"
#include "net/fields.h"
#include "platform/files.h"
#include "testpeer/world_map.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string g_Root;

void Put(const std::string &relative, const std::string &bytes)
{
    const std::string path = g_Root + "/" + relative;
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
    if (!ov::WriteFileAtomic(path, bytes)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

std::string Hex2(int n)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02X", n);
    return b;
}

std::string Code(int n)
{
    return std::string(1, static_cast<char>(n));
}

// A dictionary line: the bytes written as \xNN where they are not plain.
std::string DictEntry(const std::string &bytes)
{
    std::string out = "\"";
    for (unsigned char c : bytes)
        out += c >= 32 && c < 127 && c != '"' && c != '\\' ? std::string(1, static_cast<char>(c))
                                                           : "\\x" + Hex2(c);
    return out + "\"\n";
}

std::vector<std::string> Ones(size_t n)
{
    return std::vector<std::string>(n, "1");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <tests/fuzz folder>\n", argv[0]);
        return 2;
    }
    g_Root = argv[1];
    ovfuzz::StartFuzzing(&argc, &argv);

    // Every handled code with as many fields as it asks for, each "1".
    const ov::RouteTable &routes = ov::PacketRoutes();
    std::string dict = "# The server's packets: codes with their separator, the separator, the end,\n"
                       "# and field texts that matter to the number readers.\n";
    for (int code = 0; code < 256; ++code) {
        const ov::PacketRoute &r = routes.byCode[static_cast<size_t>(code)];
        if (!r.handler)
            continue;
        Put("corpus/receive/code_" + std::to_string(code), ovpeer::Frame(Code(code), Ones(r.minFields)));
        dict += DictEntry(Code(code) + "\xFF");
    }
    for (const auto &[word, r] : routes.byWord) {
        Put("corpus/receive/word_" + word, ovpeer::Frame(word, Ones(r.minFields)));
        dict += DictEntry(word + "\xFF");
    }
    for (const char *t : {"\xFF", "\xED", "\xFF\xED", "0", "1", "-1", "255", "256", "32767", "32768", "-32768",
                          "2147483647", "2147483648", "-2147483648", "&H", "&HFFFF", "&O", "1E308", "1.5", "2.5",
                          " ", "\t", "\r\n", "..", "/", "\\"})
        dict += DictEntry(t);
    Put("receive.dict", dict);

    // The local world's entry into the game: server information, the map and
    // what stands on it, in one stream.
    const ovpeer::WorldState state = ovpeer::MakeWorld();
    std::string world = ovpeer::Frame("\xDA", {"Ostravale", "10", "20", "20", "5", "5", "5", "5", "5", "5", "5",
                                               "20", "0", "0", "", "0", "0", "2", "Strength", "Defense",
                                               "Speed", "Magic"});
    world += ovpeer::Frame("\xB5", {"1", "3", "0"});
    std::vector<std::string> map = ovpeer::WorldMapFields();
    world += ovpeer::Frame("\x1E", map);
    world += ovpeer::Frame("\x20", ovpeer::WorldItemFields(state));
    world += ovpeer::Frame("\xB6", ovpeer::WorldNpcFields(state));
    world += ovpeer::Frame("\xB7");
    world += ovpeer::Frame("\xB0", {"1", "Me", "0", "1", "7", "6", "1", "0", "0", "", "0", "", "100", "100"});
    world += ovpeer::Frame("\xB0", {"2", "Wren", "1", "1", "3", "4", "2", "0", "0", "", "0", "", "100", "100"});
    Put("corpus/receive/world_enter", world);

    // The map cache: the world's map as the client stores it.
    ovfuzz::GameWorld &w = ovfuzz::World();
    w.Begin();
    ov::ReceiveBytes(ovpeer::Frame("\x1E", map));
    const std::string cache = w.session.app.Read("maps/map1.dat");
    if (cache.empty()) {
        std::fprintf(stderr, "the world's map was not stored\n");
        return 1;
    }
    Put("corpus/map_cache/world_map1.dat", cache);
    std::printf("seeds written under %s\n", g_Root.c_str());
    return 0;
}
