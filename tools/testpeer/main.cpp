// The scripted server peer as a program: listens on 127.0.0.1 and either
// plays a transcript for each client that connects, logging every packet a
// client sends (passwords masked), or serves the local world to any number of
// clients, logging one line per connection and login.
#include "testpeer/peer.h"
#include "testpeer/transcript.h"
#include "testpeer/world.h"
#include "testpeer/world_local.h"
#include "testpeer/world_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Runs the peer in one of two modes. The options are read, the script is parsed and the world
// loaded before the port is opened, so bad input ends the program before a client can connect.
// With the world, control passes to Qt's event loop and the world answers; otherwise a loop takes
// one client at a time, plays it the script if there is one, and logs its packets until it goes.
// The log goes to standard output and complaints to standard error. The exit code is 2 for a bad
// option or script and 1 when the world or the port cannot be set up.
void Usage()
{
    std::fprintf(stderr, "usage: testpeer [--port N] [--script FILE] [--world [--data DIR] [--accounts FILE]]\n"
                         "  --port N         port on 127.0.0.1 (default 7234)\n"
                         "  --script FILE    transcript to play for each client\n"
                         "  --world          answer as a small local world (accounts, characters,\n"
                         "                   the road into the game) to any number of clients;\n"
                         "                   the script is not played\n"
                         "  --data DIR       the folder where the world keeps its accounts\n"
                         "                   (world_accounts.txt) and what was played and edited\n"
                         "                   (world_records.txt, world_map.txt, world_progress.txt);\n"
                         "                   default: beside this program\n"
                         "  --accounts FILE  another accounts file; the other files go beside it\n");
}

void Say(const std::string &line)
{
    // Flushed line by line because output to a file or pipe is buffered, and a program that runs
    // until it is stopped would hold lines back from whoever follows the log.
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// A note in the log, each of its lines commented out.
void Note(const std::string &text)
{
    // A line break in the text starts a new marked line: a note of two lines, a and b, comes out
    // as "# a" and "# b", so no part of it can be taken for an expect line.
    std::string out = "# ";
    for (char c : text)
        out += c == '\n' ? std::string("\n# ") : std::string(1, c);
    Say(out);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int port = 7234;
    std::string scriptFile;
    std::string accountsFile, dataFolder;
    bool world = false;
    // An option with a value moves i on by one. If it stands last without its value, the i + 1
    // test fails and it ends in the usage text like an unknown option. When an option is repeated,
    // the later value wins.
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--port") == 0 && i + 1 < argc) {
            const char *v = argv[++i];
            auto [end, ec] = std::from_chars(v, v + std::strlen(v), port);
            // from_chars stops at the first character that is not a digit, so 80x gives 80 and is
            // caught by *end, while 99999 parses and fails the range. 0 passes: the system then
            // picks a free port, which the listening note shows.
            if (ec != std::errc() || *end || port < 0 || port > 65535) {
                std::fprintf(stderr, "testpeer: bad port '%s'\n", v);
                return 2;
            }
        } else if (std::strcmp(arg, "--script") == 0 && i + 1 < argc) {
            scriptFile = argv[++i];
        } else if (std::strcmp(arg, "--world") == 0) {
            world = true;
        } else if (std::strcmp(arg, "--accounts") == 0 && i + 1 < argc) {
            accountsFile = argv[++i];
        } else if (std::strcmp(arg, "--data") == 0 && i + 1 < argc) {
            dataFolder = argv[++i];
        } else {
            Usage();
            return 2;
        }
    }

    std::string script;
    // A script named together with --world is still read and checked, though it is not played.
    if (!scriptFile.empty()) {
        QFile f(QString::fromLocal8Bit(scriptFile.c_str()));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "testpeer: cannot read %s\n", scriptFile.c_str());
            return 2;
        }
        const QByteArray bytes = f.readAll();
        // Copied with its length, so a zero byte in the file does not cut the text short.
        script.assign(bytes.constData(), size_t(bytes.size()));
        // Check the whole script once before anyone connects.
        std::vector<ovpeer::Step> steps;
        std::string error;
        // The steps are not kept; Play takes the text and parses it again for each client.
        if (!ovpeer::ParseTranscript(script, steps, error)) {
            std::fprintf(stderr, "testpeer: %s: %s\n", scriptFile.c_str(), error.c_str());
            return 2;
        }
    }
    ovpeer::Peer peer;
    ovpeer::World localWorld;
    if (world) {
        // A folder given with --data comes first and is made if absent. Otherwise the files go
        // beside the accounts file, or beside the program when neither is given. This is settled
        // first because the default accounts path is built from it.
        if (dataFolder.empty())
            dataFolder = accountsFile.empty() ? QCoreApplication::applicationDirPath().toStdString()
                                              : QFileInfo(QString::fromLocal8Bit(accountsFile.c_str())).absolutePath().toStdString();
        else if (!QDir().mkpath(QString::fromLocal8Bit(dataFolder.c_str()))) {
            std::fprintf(stderr, "testpeer: cannot make %s\n", dataFolder.c_str());
            return 1;
        }
        if (accountsFile.empty())
            accountsFile = QDir(QString::fromLocal8Bit(dataFolder.c_str())).filePath("world_accounts.txt").toStdString();
        // What a damaged file loses is said, one line each; the rest is played.
        std::string error, dropped;
        std::vector<std::string> notes;
        // A failure here ends the program, while dropped is only collected and printed with the
        // other notes once loading has succeeded.
        if (!localWorld.KeepIn(accountsFile, error, &dropped)) {
            std::fprintf(stderr, "testpeer: %s\n", error.c_str());
            return 1;
        }
        if (!dropped.empty())
            notes.push_back(dropped);
        ovpeer::AttachLocalWorld(localWorld);
        if (!ovpeer::KeepWorldIn(localWorld, localWorld.Shared<ovpeer::WorldState>(), dataFolder, notes, error)) {
            std::fprintf(stderr, "testpeer: %s\n", error.c_str());
            return 1;
        }
        for (const std::string &note : notes)
            std::fprintf(stderr, "testpeer: %s\n", note.c_str());
    }
    // The cast loses nothing, since the port was held to 0..65535 when it was read.
    if (!peer.Listen(quint16(port))) {
        std::fprintf(stderr, "testpeer: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    Note("listening on 127.0.0.1:" + std::to_string(peer.Port()));
    if (world) {
        Note("local world: log in as demo / demo, or create an account; accounts are kept in " + accountsFile +
             ", what is played and edited in " + dataFolder);
        // Set before any client is served: the peer learns of connections through signals, which
        // arrive once app.exec runs.
        localWorld.SetLog(Note);
        localWorld.Attach(peer);
        return app.exec();
    }

    // Each received packet is logged in transcript syntax, so a log can be
    // turned into a transcript.
    peer.OnPacket([](const ovpeer::Packet &p, ovpeer::Peer &) { Say("expect " + ovpeer::DescribeForLog(p)); });
    for (;;) {
        // INT_MAX milliseconds is about 24 days; if no client comes in that time, the wait starts
        // again.
        if (!peer.WaitForClient(INT_MAX))
            continue;
        // The peer numbers its clients upward and here drops the old one when a new one connects,
        // so a changed count means that this client was replaced.
        const int client = peer.ClientCount();
        Note("client " + std::to_string(client) + " connected");
        if (!script.empty()) {
            // Packets left over from an earlier client must not satisfy what this run of the
            // script expects.
            peer.ConsumeAll();
            // Play waits inside the event loop, so packets are logged while it runs. A failure is
            // only noted, and logging goes on.
            if (peer.Play(script))
                Note("client " + std::to_string(client) + ": transcript played");
            else
                Note("client " + std::to_string(client) + ": transcript failed: " + peer.Error());
        }
        // Keep logging until this client leaves or another one replaces it.
        while (peer.ClientCount() == client && !peer.WaitForDisconnect(1000)) {
        }
        // A replaced client gets no such note. If client 4 takes the place of client 3, the peer
        // still has a client, so the wait runs out its second and the changed count ends the loop.
        if (peer.ClientCount() == client)
            Note("client " + std::to_string(client) + " left");
    }
}
