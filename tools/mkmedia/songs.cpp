// The default map music: one short pastoral tune, written as a Standard MIDI
// File for the MIDI music and rendered by the synthesiser into an MP3 for the
// MP3 music. Both loop cleanly: the tune ends where it began.
#include "mkmedia.h"
#include "synth.h"

#include <algorithm>
#include <vector>

namespace mkmedia {
namespace {

constexpr int kTicksPerBeat = 480;
constexpr int kTempoUs = 600000; // a beat in microseconds: 100 beats a minute
constexpr double kBeatSeconds = kTempoUs / 1e6;
constexpr int kBars = 8;

// The three parts and the General MIDI instrument each plays.
enum Part { kMelody, kPad, kBass };
constexpr int kProgram[] = {73, 48, 32}; // flute, strings, acoustic bass

struct Note {
    Part part;
    double beat;   // start, in beats from the beginning
    double length; // in beats
    int key;       // MIDI note number
    int velocity;
};

std::vector<Note> Tune()
{
    std::vector<Note> notes;
    // The melody, bar by bar: (length in beats, note; 0 = rest).
    const std::vector<std::vector<std::pair<double, int>>> melody = {
        {{1, 74}, {0.5, 71}, {0.5, 72}, {1, 74}, {1, 67}}, // G
        {{1, 76}, {0.5, 72}, {0.5, 74}, {1, 76}, {1, 71}}, // Em
        {{1, 72}, {1, 76}, {1, 79}, {1, 76}},              // C
        {{1.5, 78}, {0.5, 76}, {2, 74}},                   // D
        {{1, 74}, {0.5, 71}, {0.5, 72}, {1, 74}, {1, 79}}, // G
        {{1, 76}, {0.5, 79}, {0.5, 76}, {1, 72}, {1, 76}}, // C
        {{1, 74}, {1, 78}, {1, 81}, {1, 78}},              // D
        {{3, 79}, {1, 0}},                                 // G
    };
    // Chords (three notes held a bar) and the bass (root and fifth).
    const int chords[kBars][3] = {{55, 59, 62}, {52, 55, 59}, {52, 55, 60}, {50, 54, 57},
                                  {55, 59, 62}, {52, 55, 60}, {50, 54, 57}, {55, 59, 62}};
    const int bass[kBars][2] = {{43, 50}, {40, 47}, {36, 43}, {38, 45}, {43, 50}, {36, 43}, {38, 45}, {43, 50}};
    for (int bar = 0; bar < kBars; ++bar) {
        double beat = bar * 4.0;
        for (const auto &[length, key] : melody[bar]) {
            if (key > 0)
                notes.push_back({kMelody, beat, length * 0.95, key, 96});
            beat += length;
        }
        for (int key : chords[bar])
            notes.push_back({kPad, bar * 4.0, 4, key, 52});
        notes.push_back({kBass, bar * 4.0, 1.9, bass[bar][0], 84});
        notes.push_back({kBass, bar * 4.0 + 2, 1.9, bass[bar][1], 76});
    }
    return notes;
}

// ---- Standard MIDI File -----------------------------------------------------------

void PutBe(std::string &out, uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

void PutVarLen(std::string &out, uint32_t v)
{
    uint8_t bytes[5];
    int n = 0;
    do {
        bytes[n++] = uint8_t(v & 0x7F);
        v >>= 7;
    } while (v);
    while (n-- > 0)
        out.push_back(char(bytes[n] | (n > 0 ? 0x80 : 0)));
}

struct MidiEvent {
    uint32_t tick;
    int order; // at one tick: note-offs, then set-up, then note-ons
    std::string bytes;
};

std::string MidiFile(const std::vector<Note> &notes)
{
    std::vector<MidiEvent> events;
    events.push_back({0, 1, std::string("\xFF\x51\x03", 3) + char(kTempoUs >> 16) + char((kTempoUs >> 8) & 0xFF) +
                                char(kTempoUs & 0xFF)});
    for (int part : {kMelody, kPad, kBass})
        events.push_back({0, 1, std::string{char(0xC0 | part), char(kProgram[part])}});
    for (const Note &n : notes) {
        const auto on = uint32_t(n.beat * kTicksPerBeat);
        const auto off = uint32_t((n.beat + n.length) * kTicksPerBeat);
        events.push_back({on, 2, std::string{char(0x90 | n.part), char(n.key), char(n.velocity)}});
        events.push_back({off, 0, std::string{char(0x80 | n.part), char(n.key), char(0)}});
    }
    events.push_back({uint32_t(kBars * 4 * kTicksPerBeat), 3, std::string("\xFF\x2F\x00", 3)});
    std::stable_sort(events.begin(), events.end(), [](const MidiEvent &a, const MidiEvent &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string track;
    uint32_t last = 0;
    for (const MidiEvent &e : events) {
        PutVarLen(track, e.tick - last);
        track += e.bytes;
        last = e.tick;
    }
    std::string out = "MThd";
    PutBe(out, 6, 4);
    PutBe(out, 0, 2); // one track
    PutBe(out, 1, 2);
    PutBe(out, kTicksPerBeat, 2);
    out += "MTrk";
    PutBe(out, uint32_t(track.size()), 4);
    return out + track;
}

// ---- The same tune played by the synthesiser -----------------------------------

Pcm Render(const std::vector<Note> &notes)
{
    Pcm pcm;
    pcm.rate = 44100;
    pcm.channels = 2;
    pcm.Reserve(kBars * 4 * kBeatSeconds);
    for (const Note &n : notes) {
        const double at = n.beat * kBeatSeconds, length = n.length * kBeatSeconds;
        const double loud = n.velocity / 127.0;
        switch (n.part) {
        case kMelody:
            Add(pcm, {.wave = Wave::Triangle, .at = at, .length = length, .hz = NoteHz(n.key), .gain = 0.32 * loud,
                      .attack = 25, .decay = 1.2, .vibrato = 0.12, .pan = 0.1});
            Add(pcm, {.at = at, .length = length, .hz = NoteHz(n.key + 12), .gain = 0.05 * loud, .attack = 25,
                      .decay = 2, .pan = 0.1});
            break;
        case kPad:
            Add(pcm, {.at = at, .length = length, .hz = NoteHz(n.key), .gain = 0.16 * loud, .attack = 300,
                      .decay = 0.6, .vibrato = 0.05, .pan = (n.key % 2) ? -0.45 : 0.45});
            break;
        case kBass:
            Add(pcm, {.at = at, .length = length, .hz = NoteHz(n.key), .gain = 0.45 * loud, .attack = 8,
                      .decay = 2.2, .pan = -0.1});
            Add(pcm, {.wave = Wave::Triangle, .at = at, .length = length, .hz = NoteHz(n.key), .gain = 0.1 * loud,
                      .attack = 8, .decay = 3, .pan = -0.1});
            break;
        }
    }
    // Exactly the tune's length, so the loop keeps the beat.
    pcm.samples.resize(size_t(kBars * 4 * kBeatSeconds * pcm.rate) * size_t(pcm.channels));
    Normalize(pcm, 0.8);
    return pcm;
}

} // namespace

bool WriteSongs(const QString &folder, std::string &error)
{
    const std::vector<Note> tune = Tune();
    return SaveBytes(folder + "/Music/music1.mid", MidiFile(tune), error) &&
           SaveMp3(Render(tune), folder + "/Music/music1.mp3", error);
}

} // namespace mkmedia
