// SDL2_mixer behind the small sound interface; the only file that sees SDL.
#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

namespace ov {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 32;
constexpr int kChunkBytes = 2048;

bool g_Open = false;
Mix_Music *g_Music = nullptr;
// Effects stay loaded while the mixer is open: the same few files play often.
std::map<std::string, Mix_Chunk *> g_Chunks;

int ToMixVolume(int volume)
{
    volume = std::clamp(volume, 0, 255);
    return (volume * MIX_MAX_VOLUME + 127) / 255;
}

void FreeMusic()
{
    if (g_Music) {
        Mix_HaltMusic();
        Mix_FreeMusic(g_Music);
        g_Music = nullptr;
    }
}

} // namespace

bool SoundStart(std::string &error)
{
    if (g_Open)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_MID | MIX_INIT_MP3);
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    g_Open = true;
    return true;
}

void SoundClose()
{
    if (!g_Open)
        return;
    Mix_HaltChannel(-1);
    FreeMusic();
    for (auto &c : g_Chunks)
        Mix_FreeChunk(c.second);
    g_Chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_Open = false;
}

bool SoundIsOpen()
{
    return g_Open;
}

void SoundSetVolume(int channel, int volume)
{
    if (g_Open)
        Mix_Volume(channel < 0 ? -1 : channel, ToMixVolume(volume));
}

int SoundPlayEffect(const std::string &path, int volume)
{
    if (!g_Open)
        return -1;
    Mix_Chunk *chunk = nullptr;
    auto it = g_Chunks.find(path);
    if (it != g_Chunks.end()) {
        chunk = it->second;
    } else {
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk)
            return -1;
        g_Chunks[path] = chunk;
    }
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0)
        Mix_Volume(channel, ToMixVolume(volume));
    return channel;
}

bool SoundPlayMusic(const std::string &path, int loops)
{
    if (!g_Open)
        return false;
    FreeMusic();
    g_Music = Mix_LoadMUS(path.c_str());
    if (!g_Music)
        return false;
    if (Mix_PlayMusic(g_Music, loops == 0 ? 1 : loops) != 0) {
        FreeMusic();
        return false;
    }
    return true;
}

void SoundStopMusic()
{
    if (g_Open)
        FreeMusic();
}

bool SoundMusicPlaying()
{
    return g_Open && Mix_PlayingMusic() != 0;
}

void SoundSetMusicVolume(int volume)
{
    if (g_Open)
        Mix_VolumeMusic(ToMixVolume(volume));
}

} // namespace ov
