// Rain and snow particles, the wind, and their drawing.
#include "render/weather.h"

#include "core/guard.h"
#include "core/server_state.h"
#include "core/tables.h"
#include "platform/tick.h"
#include "render/surfaces.h"

#include <cmath>
#include <random>

namespace ov {

WeatherState Weather;

namespace {

constexpr int32_t kMaxDrops = 150;
constexpr int32_t kCell = 7;            // a particle's picture in Weather.bmp
constexpr int32_t kFallHeight = 352;    // what a particle falls in the times below
constexpr double kRainFallMs = 1500;
constexpr double kSnowFallMs = 4000;
constexpr double kWindWidth = 480;      // what the wind carries a particle in WindTime
constexpr int64_t kLandRestMs = 250;    // a landed particle rests this long
constexpr int64_t kWindTurnMs = 60000;  // a new wind direction this often
constexpr int64_t kWindHoldMs = 5000;   // a reached wind speed holds this long
constexpr int32_t kCalmWindTime = 1500;
// One sway pixel and one wind-ease step per this many ms of elapsed time.
constexpr int64_t kStepMs = 25;
constexpr int32_t errWeather = 5;

std::mt19937 &Engine()
{
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// A uniform value in [0, 1), drawn anew at each use.
float Rnd()
{
    return static_cast<float>(Engine()() >> 8) * (1.0f / 16777216.0f);
}

// Int of a random value times n: a whole number from 0 to n - 1.
int32_t RndInt(double n)
{
    return static_cast<int32_t>(std::floor(Rnd() * n));
}

double FallPerMs()
{
    if (IsRaining())
        return kFallHeight / kRainFallMs;
    if (IsSnowing())
        return kFallHeight / kSnowFallMs;
    return 0;
}

// Moves the wind's speed toward its target, a step per kStepMs passed.
void EaseWind(int64_t now)
{
    WeatherState &w = Weather;
    const int64_t steps = (now - w.EaseTimer) / kStepMs;
    if (steps <= 0)
        return;
    w.EaseTimer += steps * kStepMs;
    const int64_t gap = static_cast<int64_t>(w.WindTimeTarget) - w.WindTime;
    const int64_t move = std::min<int64_t>(steps, std::llabs(gap));
    w.WindTime += static_cast<int32_t>(gap > 0 ? move : -move);
}

void MoveDrop(size_t i, WeatherDropRec &d, int32_t fall, int32_t drift, int32_t sway, bool snowing, int64_t now)
{
    const WeatherState &w = Weather;
    if (!d.Landed) {
        d.Y += fall;
        if (w.WindDir == 1)
            d.X -= drift;
        else if (w.WindDir == 2)
            d.X += drift;
        if (snowing) {
            if (d.Sway == 1)
                d.X -= sway;
            else if (d.Sway == 2)
                d.X += sway;
            if (now > d.SwayTimer + d.SwayInterval) {
                d.SwayTimer = now;
                d.Sway = RndInt(3);
                d.SwayInterval = RndInt(500);
            }
        }
    }
    if (d.Y >= d.LandY) {
        if (!d.Landed) {
            d.Landed = true;
            d.LandTime = now;
        } else if (now > d.LandTime + kLandRestMs) {
            ResetDrop(i, now);
        }
    }
}

void ResetWeatherAt(int64_t now)
{
    WeatherState &w = Weather;
    w.WindDir = 0;
    w.WindTimeTarget = kCalmWindTime;
    w.WindTime = kCalmWindTime;
    w.WindDirTimer = w.WindEaseTimer = w.FallTimer = w.DriftTimer = w.SwayTimer = w.EaseTimer = now;
    w.FallCarry = w.DriftCarry = 0;
    for (size_t i = 0; i < w.Drops.size(); ++i) {
        ResetDrop(i, now);
        WeatherDropRec &d = w.Drops[i];
        d.Y = RndInt(kFallHeight);
        d.LandY = RndInt(VIEW_HEIGHT - d.Y) + d.Y;
        d.Landed = false;
    }
}

} // namespace

bool IsRaining()
{
    const uint8_t m = Map.Weather;
    return (GameWeather == 1 || m == 4) && m != 1 && m != 3 && m != 5;
}

bool IsSnowing()
{
    const uint8_t m = Map.Weather;
    return (GameWeather == 2 || m == 5) && m != 1 && m != 2 && m != 4;
}

void SeedWeatherRandom(uint32_t seed)
{
    Engine().seed(seed);
}

void InitWeather()
{
    // 1 to 150 particles.
    Weather.DropCount = static_cast<int16_t>(RndInt(kMaxDrops) + 1);
    Weather.Drops.assign(static_cast<size_t>(Weather.DropCount), WeatherDropRec{});
    ResetWeather();
}

void ResetWeather()
{
    Guard(kWeatherModule, "ResetWeather", [&] {
        ResetWeatherAt(GetTickCount());
    }, errWeather);
}

void ResetDrop(size_t i, int64_t now)
{
    if (i >= Weather.Drops.size())
        return;
    WeatherDropRec &d = Weather.Drops[i];
    const int32_t weight = IsRaining() ? 3 : IsSnowing() ? 2 : 0;
    // With wind, a third of the rain and half of the snow comes in from the
    // side the wind blows from, mostly in the upper half.
    if (Weather.WindDir == 0 || RndInt(weight) != 0) {
        d.X = RndInt(VIEW_WIDTH);
        d.Y = 0;
    } else {
        d.X = Weather.WindDir == 1 ? VIEW_WIDTH : 0;
        const bool lowerHalf = RndInt(4) == 1;
        d.Y = RndInt(176) + (lowerHalf ? 176 : 0);
    }
    d.LandY = RndInt(VIEW_HEIGHT - d.Y) + d.Y;
    d.Sway = IsSnowing() ? RndInt(3) : 0;
    d.SwayTimer = now;
    d.SwayInterval = RndInt(500);
    d.Landed = false;
    d.LandTime = 0;
}

void WeatherFollowClock(int64_t now)
{
    Weather.FallTimer = Weather.DriftTimer = Weather.SwayTimer = Weather.EaseTimer = now;
}

void UpdateWeather(int64_t now)
{
    WeatherState &w = Weather;
    const bool raining = IsRaining();
    const bool snowing = !raining && IsSnowing();
    if (!raining && !snowing) {
        WeatherFollowClock(now);
        return;
    }
    // Whole pixels are used up; the parts left over count toward the next frame.
    const double fallExact = static_cast<double>(now - w.FallTimer) * FallPerMs() + w.FallCarry;
    const int32_t fall = static_cast<int32_t>(std::floor(fallExact));
    double driftExact = 0;
    int32_t drift = 0;
    if (w.WindDir != 0 && w.WindTime > 0) {
        driftExact = static_cast<double>(now - w.DriftTimer) * kWindWidth / w.WindTime + w.DriftCarry;
        drift = static_cast<int32_t>(std::floor(driftExact));
    }
    if (fall >= 1) {
        const int64_t swaySteps = (now - w.SwayTimer) / kStepMs;
        const int32_t sway = snowing ? static_cast<int32_t>(std::min<int64_t>(swaySteps, VIEW_WIDTH)) : 0;
        w.SwayTimer += swaySteps * kStepMs;
        for (size_t i = 0; i < w.Drops.size(); ++i)
            MoveDrop(i, w.Drops[i], fall, drift, sway, snowing, now);
        w.FallTimer = now;
        w.FallCarry = fallExact - fall;
        if (drift >= 1) {
            w.DriftTimer = now;
            w.DriftCarry = driftExact - drift;
        }
    }
    if (now > w.WindDirTimer + kWindTurnMs) {
        w.WindDir = static_cast<int16_t>(RndInt(3));
        w.WindDirTimer = now;
        w.DriftTimer = now;
        w.DriftCarry = 0;
    }
    EaseWind(now);
    if (w.WindDir != 0) {
        if (w.WindTime != w.WindTimeTarget) {
            w.WindEaseTimer = now;
        } else if (now > w.WindEaseTimer + kWindHoldMs) {
            w.WindTimeTarget = raining ? RndInt(2500) + 1500 : RndInt(4000) + 4000;
            w.WindEaseTimer = now;
        }
    }
    BltWeather();
}

void BltWeather()
{
    Guard(kWeatherModule, "BltWeather", [&] {
        const int32_t top = IsRaining() ? 0 : kCell;
        for (const WeatherDropRec &d : Weather.Drops) {
            int32_t left = d.Landed ? 2 * kCell : 0;
            // Half of the time the particle's other picture: they flicker.
            if (RndInt(2) == 0)
                left += kCell;
            // A particle past an edge of the view draws nothing.
            BackBuffer.BltFast(d.X, d.Y, WeatherSheet, QRect(left, top, kCell, kCell), true);
        }
    }, errWeather);
}

} // namespace ov
