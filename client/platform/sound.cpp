// SDL2_mixer behind the small sound interface, and its quiet twin; the only
// file that sees SDL. The library is loaded when sound first starts: with its
// codecs and audio-server clients it is a dozen libraries that a start without
// sound would load and link for nothing.
#include "platform/sound.h"
#include "platform/sound_quiet.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <map>

namespace ov {
namespace {

// Every library function the layer calls, looked up once.
#define OV_SOUND_FUNCTIONS(X)                                                                                          \
    X(SDL_InitSubSystem)                                                                                               \
    X(SDL_QuitSubSystem)                                                                                               \
    X(SDL_GetError)                                                                                                    \
    X(Mix_Init)                                                                                                        \
    X(Mix_Quit)                                                                                                        \
    X(Mix_OpenAudio)                                                                                                   \
    X(Mix_CloseAudio)                                                                                                  \
    X(Mix_AllocateChannels)                                                                                            \
    X(Mix_Volume)                                                                                                      \
    X(Mix_VolumeMusic)                                                                                                 \
    X(Mix_LoadWAV)                                                                                                     \
    X(Mix_LoadMUS)                                                                                                     \
    X(Mix_FreeChunk)                                                                                                   \
    X(Mix_FreeMusic)                                                                                                   \
    X(Mix_PlayChannel)                                                                                                 \
    X(Mix_PlayMusic)                                                                                                   \
    X(Mix_HaltChannel)                                                                                                 \
    X(Mix_HaltMusic)                                                                                                   \
    X(Mix_Playing)                                                                                                     \
    X(Mix_PlayingMusic)                                                                                                \
    X(Mix_GetChunk)                                                                                                    \
    X(Mix_GroupAvailable)

// Plays music and effects through function pointers taken from a library loaded at run time, or
// only records the requests while the quiet twin is on. SoundStart fills the pointers and opens
// the device, and the other calls check that the mixer is open or a song is loaded before they use
// a pointer. Effects are decoded once and kept in a cache by path, while a single song is held at
// a time. SoundClose releases all of this in reverse order, but the library stays loaded for the
// next start.
struct Library {
// decltype takes each type from the SDL headers without using the function itself, so no link to
// the library is needed.
#define OV_DECLARE(name) decltype(&::name) name = nullptr;
    OV_SOUND_FUNCTIONS(OV_DECLARE)
#undef OV_DECLARE
};
// Every pointer is null until LoadLibrary has succeeded.
Library sdl;

// Loads the mixer (and SDL with it) on the first call; false with the reason
// when it can not be loaded.
bool LoadLibrary(std::string &error)
{
    static bool loaded = false;
    // Only success is remembered; after a failure the next start tries again.
    if (loaded)
        return true;
    void *mixer = nullptr;
    // RTLD_NOW resolves the library's symbols here, so an unusable library fails now and not in
    // the middle of a later call.
    for (const char *name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"})
        if ((mixer = dlopen(name, RTLD_NOW | RTLD_GLOBAL)))
            break;
    if (!mixer) {
        const char *why = dlerror();
        error = std::string("The sound library could not be loaded: ") + (why ? why : "not found");
        return false;
    }
    // Filled apart from sdl, so that an incomplete set of pointers never replaces it.
    Library found;
    bool complete = true;
// Looking a name up through the mixer's handle also searches the libraries it depends on, which is
// how the SDL_ functions are found without opening SDL separately.
#define OV_RESOLVE(name)                                                                                               \
    found.name = reinterpret_cast<decltype(&::name)>(dlsym(mixer, #name));                                             \
    complete = complete && found.name;
    OV_SOUND_FUNCTIONS(OV_RESOLVE)
#undef OV_RESOLVE
    if (!complete) {
        error = "The sound library lacks a function this program needs";
        return false;
    }
    sdl = found;
    loaded = true;
    return true;
}

constexpr int kRate = 44100;
constexpr int kChannels = 32;
// SDL_mixer counts this size in sample frames: 2048 frames at 44100 Hz are about 46 ms of sound.
constexpr int kChunkBytes = 2048;
// Effects stay decoded while they are used; past this many files the ones that
// are not sounding are let go.
constexpr size_t kMaxCachedChunks = 48;

bool g_Open = false;
bool g_Quiet = false;
QuietSoundLog g_Log;

Mix_Music *g_Music = nullptr;
// Set only once the song has started playing, and emptied with it.
std::string g_MusicPath;
int g_MusicLoops = 0;
int g_MusicVolume = 0; // 0..255, as last set
// Owns the decoded effects, keyed by the path as given; two spellings of one file are two entries.
std::map<std::string, Mix_Chunk *> g_Chunks;

int Clamp255(int volume)
{
    return std::clamp(volume, 0, 255);
}

bool IsFile(const std::string &path)
{
    // With the error code, a path that can not be examined answers false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Also forgets the path and volume, so that nothing of the old song is reported after it is gone.
// It is harmless when no song is loaded.
void FreeMusic()
{
    if (g_Music) {
        sdl.Mix_HaltMusic();
        sdl.Mix_FreeMusic(g_Music);
        g_Music = nullptr;
    }
    g_MusicPath.clear();
    g_MusicVolume = 0;
}

bool ChunkSounding(const Mix_Chunk *chunk)
{
    // A channel can still name its last chunk after the sound has ended, so the chunk counts only
    // while the channel is playing.
    for (int c = 0; c < kChannels; ++c)
        if (sdl.Mix_Playing(c) && sdl.Mix_GetChunk(c) == chunk)
            return true;
    return false;
}

// Lets go of the decoded effects that are not sounding once there are many.
void TrimChunks()
{
    // At 48 files every silent effect goes, not just the oldest. With 3 still sounding, 3 stay and
    // the new file makes 4. As there are 32 channels, at most 32 can survive a trim.
    if (g_Chunks.size() < kMaxCachedChunks)
        return;
    for (auto it = g_Chunks.begin(); it != g_Chunks.end();) {
        // Freeing a chunk that is being played would cut its sound off.
        if (ChunkSounding(it->second)) {
            ++it;
            continue;
        }
        sdl.Mix_FreeChunk(it->second);
        it = g_Chunks.erase(it);
    }
}

// The cache keeps ownership of the chunk. A file that fails to load is not entered, so the next
// request tries it again.
Mix_Chunk *LoadChunk(const std::string &path)
{
    if (auto it = g_Chunks.find(path); it != g_Chunks.end())
        return it->second;
    TrimChunks();
    Mix_Chunk *chunk = sdl.Mix_LoadWAV(path.c_str());
    if (chunk)
        g_Chunks[path] = chunk;
    return chunk;
}

} // namespace

int MixerVolume(int volume)
{
    // Adding 127 rounds to the nearest step of the mixer's 0..128 scale: 255 gives 32767 / 255 =
    // 128, and 1 gives 255 / 255 = 1, so the quietest setting is still not silence.
    return (Clamp255(volume) * MIX_MAX_VOLUME + 127) / 255;
}

bool SoundStart(std::string &error)
{
    // Decided before anything is loaded, so the twin needs neither the library nor a device.
    if (g_Quiet) {
        g_Log.open = true;
        return true;
    }
    if (g_Open)
        return true;
    if (!LoadLibrary(error))
        return false;
    if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = sdl.SDL_GetError();
        return false;
    }
    sdl.Mix_Init(MIX_INIT_MID | MIX_INIT_MP3);
    if (sdl.Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        // The message is copied before the clean-up, whose calls could replace it.
        error = sdl.SDL_GetError();
        sdl.Mix_Quit();
        sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sdl.Mix_AllocateChannels(kChannels);
    g_Open = true;
    return true;
}

void SoundClose()
{
    if (g_Quiet) {
        g_Log.open = false;
        g_Log.music.clear();
        g_Log.musicPlaying = false;
        return;
    }
    if (!g_Open)
        return;
    // Effects are halted and all decoded data is freed while the mixer is still open; only then
    // are the device and SDL's audio part shut down.
    sdl.Mix_HaltChannel(-1);
    FreeMusic();
    for (auto &c : g_Chunks)
        sdl.Mix_FreeChunk(c.second);
    g_Chunks.clear();
    sdl.Mix_CloseAudio();
    sdl.Mix_Quit();
    sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_Open = false;
}

bool SoundIsOpen()
{
    return g_Quiet ? g_Log.open : g_Open;
}

void SoundSetVolume(int channel, int volume)
{
    // Nothing is remembered while the mixer is closed, so a volume set then has no effect after a
    // later start.
    if (g_Open && !g_Quiet)
        sdl.Mix_Volume(channel < 0 ? -1 : channel, MixerVolume(volume));
}

int SoundPlayEffect(const std::string &path, int volume)
{
    if (g_Quiet) {
        if (!g_Log.open || !IsFile(path))
            return kCannotPlay;
        g_Log.effects.push_back({path, Clamp255(volume)});
        // Hands out channel numbers in turn: the 32nd effect answers 31 and the 33rd answers 0.
        // The twin never runs out of channels.
        return static_cast<int>(g_Log.effects.size() - 1) % kChannels;
    }
    if (!g_Open)
        return kCannotPlay;
    // Loaded before a channel is looked for, so an unplayable file answers kCannotPlay even when
    // all channels are busy.
    Mix_Chunk *chunk = LoadChunk(path);
    if (!chunk)
        return kCannotPlay;
    // The volume is set on the free channel before the sound starts on it.
    const int channel = sdl.Mix_GroupAvailable(-1);
    if (channel < 0)
        return kNoFreeChannel;
    sdl.Mix_Volume(channel, MixerVolume(volume));
    // The 0 is the number of repeats, so the effect sounds once.
    return sdl.Mix_PlayChannel(channel, chunk, 0) >= 0 ? channel : kNoFreeChannel;
}

bool SoundPlayMusic(const std::string &path, int loops, int volume)
{
    if (g_Quiet) {
        if (!g_Log.open)
            return false;
        // The old song is dropped before the file is checked, as the real branch does: a failed
        // request leaves silence, not the previous music.
        g_Log.music.clear();
        g_Log.musicPlaying = false;
        if (!IsFile(path))
            return false;
        g_Log.music = path;
        g_Log.songs.push_back(path);
        g_Log.musicLoops = loops;
        g_Log.musicPlaying = true;
        // Must follow the assignment of music, because SoundSetMusicVolume ignores the call while
        // no song is loaded.
        SoundSetMusicVolume(volume);
        return true;
    }
    if (!g_Open)
        return false;
    FreeMusic();
    g_Music = sdl.Mix_LoadMUS(path.c_str());
    if (!g_Music)
        return false;
    // Needs g_Music to be set, and comes before playing so that the song does not begin at the
    // previous volume.
    SoundSetMusicVolume(volume);
    if (sdl.Mix_PlayMusic(g_Music, loops) != 0) {
        FreeMusic();
        return false;
    }
    g_MusicPath = path;
    g_MusicLoops = loops;
    return true;
}

void SoundStopMusic()
{
    if (g_Quiet) {
        g_Log.music.clear();
        g_Log.musicPlaying = false;
        g_Log.musicVolume = 0;
        return;
    }
    if (g_Open)
        FreeMusic();
}

bool SoundMusicPlaying()
{
    if (g_Quiet)
        return g_Log.musicPlaying;
    // g_Music stays set after a song has played out, so the mixer has to be asked as well.
    return g_Open && g_Music && sdl.Mix_PlayingMusic() != 0;
}

bool SoundMusicLoaded()
{
    return g_Quiet ? !g_Log.music.empty() : g_Music != nullptr;
}

std::string SoundMusicPath()
{
    return g_Quiet ? g_Log.music : g_MusicPath;
}

bool SoundRestartMusic()
{
    if (g_Quiet) {
        if (g_Log.music.empty())
            return false;
        ++g_Log.restarts;
        g_Log.musicPlaying = true;
        return true;
    }
    if (!g_Open || !g_Music)
        return false;
    // Plays once even if the song was first started with endless loops.
    return sdl.Mix_PlayMusic(g_Music, 1) == 0;
}

void SoundSetMusicVolume(int volume)
{
    if (g_Quiet) {
        if (g_Log.music.empty())
            return;
        g_Log.musicVolume = Clamp255(volume);
        g_Log.musicVolumes.push_back(g_Log.musicVolume);
        return;
    }
    if (!g_Open || !g_Music)
        return;
    // Kept on the 0..255 scale, since the mixer's coarser scale could not give the same number
    // back: 128 and 127 both become 64.
    g_MusicVolume = Clamp255(volume);
    sdl.Mix_VolumeMusic(MixerVolume(g_MusicVolume));
}

int SoundMusicVolume()
{
    if (g_Quiet)
        return g_Log.music.empty() ? 0 : g_Log.musicVolume;
    return g_Music ? g_MusicVolume : 0;
}

// ---- The quiet twin ------------------------------------------------------------------

void UseQuietSound(bool on)
{
    // Must come before g_Quiet changes, because SoundClose in quiet mode touches only the log and
    // would leave the real mixer open. After the twin is turned off, sound stays closed until
    // SoundStart is called.
    if (on && !g_Quiet)
        SoundClose();
    g_Quiet = on;
    // The log is emptied on every call, also when the twin is already on or is being turned off.
    g_Log = QuietSoundLog{};
}

bool QuietSoundOn()
{
    return g_Quiet;
}

QuietSoundLog &QuietSound()
{
    // This is the live log, not a copy: later calls change what the caller sees, and UseQuietSound
    // resets it in place.
    return g_Log;
}

void QuietSoundEndSong()
{
    // The path is kept, so the song still counts as loaded and SoundRestartMusic can play it
    // again.
    g_Log.musicPlaying = false;
}

} // namespace ov
