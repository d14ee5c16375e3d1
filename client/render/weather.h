// Rain and snow: up to 150 small particles that fall over the game view, drift
// with a wind that changes, sway (snow) and rest a moment where they land. All
// movement follows the elapsed time, so the weather looks the same at any frame
// rate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ov {

struct WeatherDropRec {
    int32_t X = 0; // top-left corner in the view, pixels
    int32_t Y = 0;
    int32_t LandY = 0;        // where it lands
    int32_t Sway = 0;         // snow: 0 none, 1 a pixel left, 2 a pixel right
    int64_t SwayTimer = 0;    // last change of Sway
    int32_t SwayInterval = 0; // ms until the next change, 0..499
    bool Landed = false;
    int64_t LandTime = 0;
};

// ==== The particles and the wind; sized by InitWeather, reset on map changes =====
struct WeatherState {
    int16_t DropCount = 0;              // 1..150 once the loop started
    std::vector<WeatherDropRec> Drops;  // DropCount particles, the first at [0]
    int16_t WindDir = 0;                // 0 calm, 1 drifting left, 2 drifting right
    int32_t WindTime = 1500;            // ms in which the wind carries a particle 480 pixels
    int32_t WindTimeTarget = 1500;
    int64_t WindDirTimer = 0;           // last change of direction
    int64_t WindEaseTimer = 0;          // last moment WindTime differed from its target
    int64_t FallTimer = 0;              // last fall update
    int64_t DriftTimer = 0;             // last drift update
    int64_t SwayTimer = 0;              // last sway step (a pixel per step time)
    int64_t EaseTimer = 0;              // last wind ease step
    double FallCarry = 0;               // parts of a pixel not yet fallen
    double DriftCarry = 0;              // parts of a pixel not yet drifted
};
extern WeatherState Weather;

// Whether it rains / snows on the current map with the server's weather.
bool IsRaining();
bool IsSnowing();

// Chooses a new number of particles and resets them (once per loop start).
void InitWeather();

// Calm wind, fresh timers, particles scattered over the whole view. Called by
// InitWeather, the map messages and after the options dialog of "/option".
void ResetWeather();

// Restarts particle i (0-based) from the top, or from the side the wind blows from.
void ResetDrop(size_t i, int64_t now);

// Moves the particles and the wind by the time since the last call and draws
// them (the frame's weather step). Nothing moves or shows without weather.
void UpdateWeather(int64_t now);

// Draws the particles into the back buffer, each in one of its two pictures.
void BltWeather();

// Keeps the timers at `now` while nothing is drawn (a minimised window), so
// the particles do not jump when drawing resumes.
void WeatherFollowClock(int64_t now);

// The uniform generator in [0, 1) behind the weather; tests seed it.
void SeedWeatherRandom(uint32_t seed);

// Module name under which the weather reports.
inline constexpr const char *kWeatherModule = "modWeather";

} // namespace ov
