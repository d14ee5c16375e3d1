// The voices, the noise and the two file writers of the synthesiser.
#include "synth.h"

#include <lame/lame.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <memory>

namespace mkmedia {
namespace {

// Mixes voices into one buffer of floating samples and encodes the result as WAV or MP3. Callers
// Add each voice, which lengthens the buffer and sums into it, then Normalize once the mix is
// complete, then save. Sums may pass 1 in between; ToSample clips whatever is still too loud when
// a writer turns it into 16 bits. Both writers build the whole file in memory and hand it to
// SaveBytes, so all failures come back as false with a text in `error`.
constexpr double kPi = 3.14159265358979323846;

// The same noise in every build: a linear congruential generator whose seed
// follows from the voice.
struct Noise {
    uint32_t state;
    float Next()
    {
        // Unsigned arithmetic wraps at 32 bits, which serves as the generator's modulus.
        state = state * 1664525u + 1013904223u;
        // Drops the weaker low bits and maps the upper 24 to -1 up to just below 1: a state of
        // 0x80000000 gives 8388608 / 8388608 - 1 = 0.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// `phase` counts whole cycles, so only its fraction matters: 2.25 gives t = 0.25, the crest of the
// sine. Noise ignores it and advances the generator instead.
double Shape(Wave w, double phase, Noise &noise)
{
    const double t = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine: return std::sin(2 * kPi * t);
    case Wave::Triangle: return t < 0.5 ? 4 * t - 1 : 3 - 4 * t;
    case Wave::Square: return t < 0.5 ? 0.7 : -0.7;
    case Wave::Saw: return 2 * t - 1;
    case Wave::Noise: return noise.Next();
    }
    return 0;
}

} // namespace

// A short write counts as failure just as a failed open does; the write is tried only once the
// file is open.
bool SaveBytes(const QString &path, const std::string &bytes, std::string &error)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        error = "cannot write " + path.toStdString();
        return false;
    }
    return true;
}

namespace {

// Lowest byte first, as WAV wants it: 44100 (0xAC44) in two bytes becomes 44 AC.
void PutLe(std::string &out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

// Clamping before the scaling keeps loud samples from wrapping to the opposite sign. The range is
// symmetric, -32767 to 32767.
int16_t ToSample(float v)
{
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

} // namespace

// Really lengthens `samples` with silence, so Add can index straight into it. The frame count is
// rounded up before it is multiplied by the channels, which keeps frames whole: 0.45 s at 22050 Hz
// is 9922.5, so 9923 frames.
void Pcm::Reserve(double seconds)
{
    const size_t n = size_t(std::ceil(seconds * rate)) * size_t(channels);
    if (samples.size() < n)
        samples.resize(n, 0.0f);
}

double NoteHz(int note)
{
    // Twelve notes double the frequency: 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

void Add(Pcm &pcm, const Voice &v)
{
    pcm.Reserve(v.at + v.length);
    const size_t first = size_t(v.at * pcm.rate);
    const size_t count = size_t(v.length * pcm.rate);
    // The seed depends only on start, pitch and length, so a rebuilt voice repeats its noise
    // exactly, while voices that differ in these usually get different noise.
    Noise noise{uint32_t(v.at * 1000) * 2654435761u + uint32_t(v.hz) + uint32_t(v.length * 977)};
    // Milliseconds to samples, at least 1 because the envelope divides by it.
    const double attack = std::max(1.0, v.attack * pcm.rate / 1000.0);
    // Equal-power panning: the squares of both gains add up to 1, so loudness holds as a voice
    // moves. Pan 0 gives 0.707 on each side, pan 0.45 gives 0.524 left and 0.851 right.
    const double leftGain = pcm.channels == 2 ? std::sqrt((1 - v.pan) / 2) : 1;
    const double rightGain = pcm.channels == 2 ? std::sqrt((1 + v.pan) / 2) : 1;
    // A one-pole low pass smooths noise into a rush or a rumble.
    const double smooth = v.lowPass > 0 ? 1 - std::exp(-2 * kPi * v.lowPass / pcm.rate) : 1;
    // Phase is summed sample by sample, so glide and vibrato bend the pitch without a jump in the
    // wave.
    double phase = 0, filtered = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / double(count);
        // Glides by equal ratios, as pitch is heard: 240 to 110 Hz passes 162 Hz halfway, not 175.
        double hz = v.hzEnd > 0 ? v.hz * std::pow(v.hzEnd / v.hz, t) : v.hz;
        if (v.vibrato > 0)
            hz *= std::pow(2.0, v.vibrato / 12 * std::sin(2 * kPi * 5.5 * double(i) / pcm.rate));
        phase += hz / pcm.rate;
        // Rise, exponential fall and closing fade multiplied. The exponential alone never reaches
        // zero (decay 5 leaves 0.7%), so the last `attack` samples also ramp down.
        const double env = std::min(1.0, double(i) / attack) * (v.decay > 0 ? std::exp(-v.decay * t) : 1) *
                           std::min(1.0, double(count - i) / attack); // no click at the end
        // Moves a fraction of the way to the new sample: about 0.18 for 700 Hz at 22050 Hz. With
        // no low pass the fraction is 1 and the wave passes unchanged.
        filtered += (Shape(v.wave, phase, noise) - filtered) * smooth;
        const double s = filtered * env * v.gain;
        const size_t at = (first + i) * size_t(pcm.channels);
        if (pcm.channels == 2) {
            pcm.samples[at] += float(s * leftGain);
            pcm.samples[at + 1] += float(s * rightGain);
        } else {
            pcm.samples[at] += float(s);
        }
    }
}

void Normalize(Pcm &pcm, double peak)
{
    float most = 0;
    for (float s : pcm.samples)
        most = std::max(most, std::fabs(s));
    // Silence or an empty sound has no peak to divide by and stays as it is.
    if (most <= 0)
        return;
    const float k = float(peak / most);
    for (float &s : pcm.samples)
        s *= k;
}

bool SaveWav(const Pcm &pcm, const QString &path, std::string &error)
{
    const uint32_t dataBytes = uint32_t(pcm.samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8, plus the data.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, uint32_t(pcm.channels), 2);
    PutLe(out, uint32_t(pcm.rate), 4);
    // Bytes per second, then bytes per frame: 44100 and 2 for mono at 22050 Hz.
    PutLe(out, uint32_t(pcm.rate * pcm.channels * 2), 4);
    PutLe(out, uint32_t(pcm.channels * 2), 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    for (float s : pcm.samples)
        PutLe(out, uint16_t(ToSample(s)), 2);
    return SaveBytes(path, out, error);
}

bool SaveMp3(const Pcm &pcm, const QString &path, std::string &error)
{
    // The deleter closes the encoder on every return below.
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags *)> lame(lame_init(), lame_close);
    if (!lame) {
        error = "the MP3 encoder did not start";
        return false;
    }
    lame_set_in_samplerate(lame.get(), pcm.rate);
    lame_set_out_samplerate(lame.get(), pcm.rate);
    lame_set_num_channels(lame.get(), pcm.channels);
    lame_set_mode(lame.get(), pcm.channels == 2 ? JOINT_STEREO : MONO);
    lame_set_brate(lame.get(), 128);
    lame_set_quality(lame.get(), 5);
    lame_set_bWriteVbrTag(lame.get(), 0);
    // Settings take hold here, so they must all come before it, and encoding after it.
    if (lame_init_params(lame.get()) < 0) {
        error = "the MP3 encoder refused its settings";
        return false;
    }
    std::vector<int16_t> left, right;
    const size_t frames = pcm.Frames();
    left.reserve(frames);
    right.reserve(frames);
    for (size_t i = 0; i < frames; ++i) {
        left.push_back(ToSample(pcm.samples[i * size_t(pcm.channels)]));
        // In mono `channels - 1` is 0, so both sides receive the same sample.
        right.push_back(ToSample(pcm.samples[i * size_t(pcm.channels) + size_t(pcm.channels - 1)]));
    }
    std::string out;
    std::vector<unsigned char> buffer(size_t(1.25 * double(frames)) + 7200);
    const int n = lame_encode_buffer(lame.get(), left.data(), right.data(), int(frames), buffer.data(),
                                     int(buffer.size()));
    if (n < 0) {
        error = "the MP3 encoder failed";
        return false;
    }
    out.append(reinterpret_cast<const char *>(buffer.data()), size_t(n));
    // The encoder holds back its last samples until flushed; without this the end would be
    // missing. The buffer is reused, so the bytes above had to be copied out first.
    const int tail = lame_encode_flush(lame.get(), buffer.data(), int(buffer.size()));
    if (tail < 0) {
        error = "the MP3 encoder failed at the end";
        return false;
    }
    out.append(reinterpret_cast<const char *>(buffer.data()), size_t(tail));
    return SaveBytes(path, out, error);
}

} // namespace mkmedia
