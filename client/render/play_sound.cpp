// Sound effects over the sound layer: one file at the options' volume, the
// effects table, and the plain-name rule for names the server sends.
#include "render/play_sound.h"

#include "core/database.h"
#include "core/error_report.h"
#include "core/guard.h"
#include "core/globals.h"
#include "core/render_options.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/sound.h"
#include "platform/text.h"

#include <array>

namespace ov {
namespace {

// Finds the file behind a sound effect and plays it, with name checks on the way. A number becomes
// a path through kEffects, and a name sent by the server becomes one only if it is plain;
// PlaySound takes such a path, or another relative one, and makes its own checks before the sound
// layer gets it. Failures are reported once per routine and subject, so a sound asked for again
// and again does not fill the reports.
constexpr int32_t errFileNotFound = 53;
constexpr int32_t errBadFormat = 321;

bool StaysInProgramFolder(const std::string &name)
{
    // A leading slash or a colon anywhere could make the path absolute or name a drive, so neither
    // is accepted.
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos)
        return false;
    std::string n = name;
    for (char &c : n)
        if (c == '\\')
            c = '/';
    // The added slashes let one search find ".." at the start, middle or end, as a whole folder
    // name only: "../a.wav" becomes "/../a.wav/" and is refused, while "a..b.wav" passes.
    return ("/" + n + "/").find("/../") == std::string::npos;
}

bool PlainChar(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// The effect files by sound number 1 to 10, and the folder of the numbered
// variants of those that have them.
struct EffectEntry {
    const char *plain;   // nullptr: only a variant sounds
    const char *variant; // nullptr: the variant is ignored
};
constexpr std::array<EffectEntry, 10> kEffects = {{
    {"sfx/pain.wav", nullptr},
    {"sfx/heal.wav", nullptr},
    {"sfx/blocked.wav", nullptr},
    {"sfx/key.wav", nullptr},
    {"sfx/sword.wav", "attack"},
    {"sfx/critical.wav", "critical"},
    {"sfx/missed.wav", nullptr},
    {"sfx/drink.wav", nullptr},
    {nullptr, "magic"},
    {"sfx/warp.wav", nullptr},
}};

} // namespace

int SoundVolume()
{
    return RenderOptions.Volume;
}

void ReportSoundOnce(std::string_view procedure, std::string_view subject, int32_t number,
                     std::string_view description)
{
    ReportOnce(kSoundModule, procedure, subject, number, description);
}

void ForgetSoundReports()
{
    ForgetOnceReports();
}

bool IsPlainFileName(std::string_view name, std::initializer_list<std::string_view> endings)
{
    for (std::string_view ending : endings) {
        // A name no longer than the ending has no stem, so ".wav" alone is not plain.
        if (name.size() <= ending.size() || !EndsWithAnyCase(name, ending))
            continue;
        const std::string_view stem = name.substr(0, name.size() - ending.size());
        bool plain = true;
        for (unsigned char c : stem)
            plain = plain && PlainChar(c);
        if (plain)
            return true;
    }
    return false;
}

bool IsPlainSoundName(std::string_view name)
{
    return IsPlainFileName(name, {".wav"});
}

std::string ServerSoundFile(std::string_view name)
{
    // A plain stem has no dots or slashes, so the result lies directly in sfx: "hit_2.wav" gives
    // "sfx/hit_2.wav". The empty result for other names makes PlaySound return without a report.
    return IsPlainSoundName(name) ? "sfx/" + std::string(name) : std::string();
}

std::string SoundEffectFile(int64_t number, double variant)
{
    if (number < 1 || number > static_cast<int64_t>(kEffects.size()))
        return {};
    const EffectEntry &e = kEffects[number - 1];
    // Sound 5 with variant 3 gives "sfx/attack/attack3.wav"; sound 1 has no variant folder and
    // stays "sfx/pain.wav" whatever the variant.
    if (e.variant && variant > 0) {
        const std::string folder = e.variant;
        return "sfx/" + folder + "/" + folder + NumberText(variant) + ".wav";
    }
    return e.plain ? e.plain : std::string();
}

void PlaySound(const std::string &file)
{
    GuardOnce(kSoundModule, "PlaySound", "", [&] {
        const std::string name = TrimBlanks(file);
        if (!SoundEnabled || name.empty())
            return;
        // Tested before FileExist, so a refused name is never looked up on disk.
        if (!StaysInProgramFolder(name)) {
            ReportSoundOnce("PlaySound", name, errFileNotFound, "Not a file of the program folder: " + name);
            return;
        }
        if (!FileExist(name)) {
            ReportSoundOnce("PlaySound", name, errFileNotFound, "File not found: " + name);
            return;
        }
        const std::string path = AppFile(name);
        const int volume = SoundVolume();
        // The two calls answer differently: the music call says whether it started, while the
        // effect call returns a value to compare with kCannotPlay.
        const bool played = EndsWithAnyCase(name, ".mid") || EndsWithAnyCase(name, ".midi")
                                ? SoundPlayMusic(path, 1, volume)
                                : SoundPlayEffect(path, volume) != kCannotPlay;
        // While the sound layer is not open a failure tells nothing about the file, so it stays
        // unreported.
        if (!played && SoundIsOpen())
            ReportSoundOnce("PlaySound", name, errBadFormat, "The sound could not be played: " + name);
    }, errBadFormat);
}

} // namespace ov
