// A very small synthesiser for the default sounds: voices with an envelope,
// noise from a fixed seed (every build makes the same bytes), and writers for
// WAV and MP3 files.
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace mkmedia {

// Sound in floating samples, -1..1, one or two channels interleaved.
struct Pcm {
    int rate = 22050;
    int channels = 1;
    std::vector<float> samples;

    size_t Frames() const { return samples.size() / size_t(channels); }
    // Makes room for `seconds` of sound (never shrinks).
    void Reserve(double seconds);
};

// Wave shapes of a voice.
enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One sound event: a wave whose pitch glides from `hz` to `hzEnd` over its
// length, shaped by an attack-decay envelope (attack ms, then an exponential
// fall to silence by its end), placed `at` seconds in, panned -1 (left) .. 1.
struct Voice {
    Wave wave = Wave::Sine;
    double at = 0;      // seconds
    double length = 0;  // seconds
    double hz = 440;
    double hzEnd = 0;   // 0: no glide
    double gain = 0.5;
    double attack = 5;  // ms
    double decay = 4;   // how steep the fall is; 0 holds the level to the end
    double vibrato = 0; // semitone depth of a 5.5 Hz vibrato
    double pan = 0;
    double lowPass = 0; // Hz; 0 none (noise only)
};

// Adds the voice into the sound.
void Add(Pcm &pcm, const Voice &v);

// The frequency of a MIDI note number (69 = A 440 Hz).
double NoteHz(int note);

// Scales the sound so its loudest sample is `peak`.
void Normalize(Pcm &pcm, double peak);

// Writes a file whole, making its folder. False with a reason.
bool SaveBytes(const QString &path, const std::string &bytes, std::string &error);

// A 16-bit PCM WAV file.
bool SaveWav(const Pcm &pcm, const QString &path, std::string &error);

// An MP3 file (constant 128 kbit/s) made with the LAME encoder.
bool SaveMp3(const Pcm &pcm, const QString &path, std::string &error);

} // namespace mkmedia
