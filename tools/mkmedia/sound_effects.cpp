// The default sound effects, each a short recipe of synthesised voices: the
// named effects of the sfx folder and the numbered attack, critical and magic
// sounds.
#include "mkmedia.h"
#include "synth.h"

#include <functional>

namespace mkmedia {
namespace {

using Recipe = std::function<void(Pcm &)>;

// A rush of air, as a blade or an arrow makes.
void Swish(Pcm &p, double at, double length, double brightness, double gain)
{
    // Noise has no pitch here, so `hz` only feeds the seed and `lowPass` sets the colour. The
    // attack comes to 40% of the length: 0.22 s gives 0.22 * 400 = 88 ms of rise, and Add uses the
    // same span for the closing fade.
    Add(p, {.wave = Wave::Noise, .at = at, .length = length, .hz = 1, .gain = gain, .attack = length * 400,
            .decay = 5, .lowPass = brightness});
}

// A dull blow.
void Thump(Pcm &p, double at, double hz, double gain)
{
    // The body falls an octave while it dies, from 140 Hz to 70 Hz for the pain effect.
    Add(p, {.wave = Wave::Sine, .at = at, .length = 0.28, .hz = hz, .hzEnd = hz / 2, .gain = gain, .attack = 2,
            .decay = 6});
    // A much shorter burst of muffled noise marks the moment of impact; at 0.08 s it is gone while
    // the body still sounds.
    Add(p, {.wave = Wave::Noise, .at = at, .length = 0.08, .hz = 1, .gain = gain * 0.6, .attack = 1, .decay = 8,
            .lowPass = 700});
}

// A struck piece of metal.
void Ring(Pcm &p, double at, double hz, double gain)
{
    // The partials are not whole multiples of the base, which the ear takes for metal rather than
    // a plain note. With `hz` 1150 they lie at 1150, 3174 and 6210 Hz; dividing the gain by k and
    // steepening the decay lets the upper ones fade first.
    for (double k : {1.0, 2.76, 5.4})
        Add(p, {.wave = Wave::Sine, .at = at, .length = 0.45, .hz = hz * k, .gain = gain / k, .attack = 1,
                .decay = 7 + k});
}

// Bright notes one after the other.
void Chime(Pcm &p, double at, std::initializer_list<int> notes, double step, Wave wave, double gain)
{
    // Each note lasts 0.45 s however small `step` is, so quick runs overlap and blend: four notes
    // 0.08 s apart start their last at 0.24 s and end at 0.69 s.
    double t = at;
    for (int n : notes) {
        Add(p, {.wave = wave, .at = t, .length = 0.45, .hz = NoteHz(n), .gain = gain, .attack = 4, .decay = 5});
        t += step;
    }
}

// One output file: its path below the target folder, and the recipe that mixes it into an empty
// sound.
struct Effect {
    const char *path;
    Recipe make;
};

// Gains matter only relative to the other voices of one recipe, since WriteSoundEffects scales
// every finished mix to the same peak. A new entry here is enough to get a new file.
const Effect kEffects[] = {
    {"sfx/pain.wav",
     [](Pcm &p) {
         Add(p, {.wave = Wave::Saw, .length = 0.3, .hz = 240, .hzEnd = 110, .gain = 0.35, .attack = 10, .decay = 3,
                 .vibrato = 0.6});
         Thump(p, 0, 140, 0.5);
     }},
    {"sfx/heal.wav", [](Pcm &p) { Chime(p, 0, {72, 76, 79, 84}, 0.08, Wave::Triangle, 0.3); }},
    {"sfx/blocked.wav",
     [](Pcm &p) {
         Ring(p, 0, 1150, 0.45);
         Add(p, {.wave = Wave::Noise, .length = 0.05, .hz = 1, .gain = 0.5, .attack = 1, .decay = 6, .lowPass = 4000});
     }},
    {"sfx/key.wav", [](Pcm &p) { Chime(p, 0, {100, 103, 100}, 0.07, Wave::Sine, 0.3); }},
    {"sfx/sword.wav",
     [](Pcm &p) {
         Swish(p, 0, 0.22, 2600, 0.8);
         // `wave` is left out, so this is the default sine; it ends at 0.2 s, within the rush of
         // air.
         Add(p, {.at = 0.02, .length = 0.18, .hz = 900, .hzEnd = 300, .gain = 0.08, .decay = 3});
     }},
    {"sfx/critical.wav",
     [](Pcm &p) {
         Swish(p, 0, 0.18, 3000, 0.7);
         // Blow and ring start together at 0.12 s, before the swish ends at 0.18 s, so no gap
         // parts the swing from the hit.
         Thump(p, 0.12, 95, 0.8);
         Ring(p, 0.12, 700, 0.2);
     }},
    {"sfx/missed.wav", [](Pcm &p) { Swish(p, 0, 0.2, 1200, 0.5); }},
    {"sfx/drink.wav",
     [](Pcm &p) {
         // Gulps of 0.1 s every 0.16 s leave 0.06 s of silence between them.
         for (double t : {0.0, 0.16, 0.32})
             Add(p, {.at = t, .length = 0.1, .hz = 280, .hzEnd = 520, .gain = 0.45, .attack = 8, .decay = 2});
     }},
    {"sfx/warp.wav",
     [](Pcm &p) {
         Add(p, {.length = 0.7, .hz = 180, .hzEnd = 1600, .gain = 0.4, .attack = 30, .decay = 2, .vibrato = 0.6});
         // Starts 0.05 s late but ends with the sine below it at 0.7 s; both its end pitches are
         // twice those of the sine.
         Add(p, {.wave = Wave::Triangle, .at = 0.05, .length = 0.65, .hz = 360, .hzEnd = 3200, .gain = 0.15,
                 .attack = 30, .decay = 2});
         Add(p, {.wave = Wave::Noise, .length = 0.7, .hz = 1, .gain = 0.15, .attack = 200, .decay = 3,
                 .lowPass = 5000});
     }},
    // The numbered sounds the server may choose for weapons and spells.
    {"sfx/attack/attack1.wav", [](Pcm &p) { Swish(p, 0, 0.16, 3400, 0.7); }},
    {"sfx/attack/attack2.wav",
     [](Pcm &p) {
         Swish(p, 0, 0.2, 1800, 0.7);
         Thump(p, 0.14, 120, 0.5);
     }},
    {"sfx/attack/attack3.wav", [](Pcm &p) { Thump(p, 0, 110, 0.9); }},
    {"sfx/critical/critical1.wav",
     [](Pcm &p) {
         Thump(p, 0, 80, 0.9);
         Ring(p, 0, 520, 0.3);
     }},
    {"sfx/critical/critical2.wav",
     [](Pcm &p) {
         Thump(p, 0, 100, 0.8);
         // The second blow is lower and a little harder, and lands while the first, 0.28 s long,
         // is still sounding.
         Thump(p, 0.12, 85, 0.9);
     }},
    {"sfx/magic/magic1.wav", // fire: a roar that swells and dies
     [](Pcm &p) {
         Add(p, {.wave = Wave::Noise, .length = 0.8, .hz = 1, .gain = 0.9, .attack = 250, .decay = 3, .lowPass = 900});
         Add(p, {.wave = Wave::Saw, .length = 0.8, .hz = 70, .hzEnd = 55, .gain = 0.15, .attack = 200, .decay = 3});
     }},
    {"sfx/magic/magic2.wav", // ice: glassy notes falling
     [](Pcm &p) { Chime(p, 0, {103, 98, 94, 91}, 0.06, Wave::Sine, 0.25); }},
    {"sfx/magic/magic3.wav", // healing: a rising shimmer
     [](Pcm &p) {
         Chime(p, 0, {67, 71, 74, 79, 83}, 0.07, Wave::Triangle, 0.25);
         // Note 91 lies two octaves above the first chime note, 67, and holds under the whole run.
         Add(p, {.length = 0.8, .hz = NoteHz(91), .gain = 0.08, .attack = 100, .decay = 2, .vibrato = 0.3});
     }},
    {"sfx/magic/magic4.wav", // lightning: a crack and a rumble
     [](Pcm &p) {
         Add(p, {.wave = Wave::Noise, .length = 0.12, .hz = 1, .gain = 0.9, .attack = 1, .decay = 9, .lowPass = 7000});
         // The rumble sets in before the 0.12 s crack is over, and its 180 Hz low pass keeps only
         // the bottom of the noise.
         Add(p, {.wave = Wave::Noise, .at = 0.05, .length = 0.9, .hz = 1, .gain = 1.0, .attack = 40, .decay = 3,
                 .lowPass = 180});
     }},
    {"sfx/magic/magic5.wav", // poison: bubbles
     [](Pcm &p) {
         // Uneven starts keep the bubbles from falling into a beat. The start pitch cycles through
         // three values and the end pitch through two, so no two of the six share both.
         const double starts[] = {0, 0.09, 0.2, 0.26, 0.38, 0.47};
         for (int i = 0; i < 6; ++i)
             Add(p, {.at = starts[i], .length = 0.09, .hz = 220.0 + 40 * (i % 3), .hzEnd = 420.0 + 60 * (i % 2),
                     .gain = 0.4, .attack = 5, .decay = 3});
     }},
    {"sfx/magic/magic6.wav", // arcane: a rising, wavering tone
     [](Pcm &p) {
         Add(p, {.length = 0.8, .hz = 520, .hzEnd = 1040, .gain = 0.35, .attack = 60, .decay = 2, .vibrato = 1.0});
         // Both voices climb one octave with this one a fifth higher (780 / 520 = 1.5). It has no
         // vibrato, so the sine wavers against a steady tone.
         Add(p, {.wave = Wave::Triangle, .length = 0.8, .hz = 780, .hzEnd = 1560, .gain = 0.12, .attack = 80,
                 .decay = 2});
     }},
};

} // namespace

// Stops at the first file that fails, with the reason in `error`; files written before it stay on
// disk.
bool WriteSoundEffects(const QString &folder, std::string &error)
{
    for (const Effect &e : kEffects) {
        // A fresh sound for each effect keeps the default rate and single channel, and Add
        // lengthens it as the voices need.
        Pcm pcm;
        e.make(pcm);
        // Must follow the recipe: overlapping voices may add up to more than 1, which SaveWav
        // would clip.
        Normalize(pcm, 0.7);
        if (!SaveWav(pcm, folder + "/" + e.path, error))
            return false;
    }
    return true;
}

} // namespace mkmedia
