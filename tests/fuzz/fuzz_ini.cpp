// The INI reader on the two settings files a player edits by hand: each input
// is both data.ini and emotes.ini. The emote list is loaded from the file,
// every setting the client reads goes through the number readers it uses, the
// connection takes its address, and a setting written is read back as written.
#include "fuzz_support.h"

#include "core/database.h"
#include "core/settings.h"
#include "net/connection.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "support/app_folder.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Every data.ini key the client reads.
const char *const kKeys[] = {
    "Account",     "ChatBubble",   "ChatTimestamps", "ComponentFolder", "DefaultCharacter", "DisableAutorun",
    "DisableNight", "FPS",         "FPSLock",        "FadeMusic",       "GUIFolder",        "GameName",
    "GuildFormat", "HPBar",        "HPFormat",       "IP",              "ItemDesc",         "BlockPMs",
    "LogChat",     "Maximize",     "MenuMusic",      "Music",           "MusicExtension",   "NoSound",
    "NpcName",     "PMWindow",     "Password",       "PlayerFormat",    "PlayerNames",      "Port",
    "RegisterTool", "RepairRestart", "SFX",          "ServerDown",      "UpdateSite",       "VisInv",
    "Volume",      "WASD",         "Version",        "Revision",        "Build",
};

ovtest::AppFolder &Folder()
{
    static ovtest::AppFolder app;
    return app;
}

void Check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    ovfuzz::StartFuzzing(argc, argv);
    Folder();
    ovfuzz::QuietMessageBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ovtest::AppFolder &app = Folder();
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    app.Write("data.ini", bytes);
    app.Write("emotes.ini", bytes);

    ov::LoadEmotes();
    Check(ov::EmoteCount >= 0 && ov::EmoteCount <= ov::MAX_EMOTES, "emote count out of its table");
    // Every key through the number readers, from the parsed text (reading the
    // file anew for each key is the same code every time, and costs most).
    const ov::IniText parsed(bytes);
    for (const char *key : kKeys) {
        const std::string v = parsed.Get(ov::kSettings, key).value_or(std::string());
        (void)ov::Val(v);
        (void)ov::StrictValue(v);
        (void)ov::LenientTo<uint8_t>(v);
        (void)ov::LenientTo<int16_t>(v);
        (void)ov::StrictTo<int32_t>(v);
    }
    ov::TcpInit();

    // A write replaces in place or adds, and every later read sees it; the
    // other keys keep what they read before.
    const std::string gameName = ov::GetSetting("GameName");
    ov::PutSetting("Volume", "100");
    Check(ov::GetSetting("Volume") == "100", "a written setting did not read back");
    Check(ov::GetSetting("GameName") == gameName, "a write changed another setting");
    (void)ov::IniText(parsed.Bytes()).Get(ov::kSettings, "Volume");
    return 0;
}
