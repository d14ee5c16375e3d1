// Rain and snow driven with synthetic ticks: when it rains or snows, where a
// reset puts the particles, how far they fall, drift and sway in a given time
// whatever the frame rate, landing and restarting, the wind, and the drawing.
#include "render/weather.h"

#include "core/server_state.h"
#include "world_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace rendertest;

// Moves g_now forward by hand, calls UpdateWeather and compares the particles with distances
// worked out from the elapsed time. InitWeather draws the particle count, ResetWeather scatters
// the particles and calms the wind, UpdateWeather moves them and BltWeather draws them, all on the
// one global state that W() returns. Most motion tests first replace the scattered particles with
// a single parked one, whose path can be calculated exactly. Whether it rains or snows follows
// from GameWeather and the map's switch, which tests set directly.
class Weather : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // Seeding comes before InitWeather, since the particle count and places are drawn from
        // that generator; a fixed seed makes the runs repeat.
        ov::SeedWeatherRandom(7);
        ov::GameWeather = 1;
        ov::Map.Weather = 0;
        ov::InitWeather();
    }
    void TearDown() override
    {
        ov::GameWeather = 0;
        RenderTest::TearDown();
    }
    static ov::WeatherState &W() { return ov::Weather; }
    // One particle that falls on and on from (x, y): it never lands, and sways
    // only as asked.
    static void Park(int x, int y, int sway = 0)
    {
        W().Drops.resize(1);
        for (ov::WeatherDropRec &d : W().Drops) {
            // Clears what the scattered particle left behind, such as Landed, before the fields
            // that matter are set.
            d = {};
            d.X = x;
            d.Y = y;
            d.LandY = 100000;
            d.Sway = sway;
            d.SwayTimer = g_now;
            // The interval is far longer than these runs, so the sway keeps the direction it was
            // given.
            d.SwayInterval = 1000000;
        }
    }
    // Frames of `step` ms until `total` ms have passed.
    static void Run(int total, int step)
    {
        // A total that is no multiple of the step is overshot: 60001 ms in steps of 1000 runs 61
        // frames, 61 s.
        for (int t = 0; t < total; t += step) {
            g_now += step;
            ov::UpdateWeather(g_now);
        }
    }
};

// Switch 0 leaves the choice to the server and 1 blocks both. Switches 2 and 3 let through just
// rain or just snow, while 4 and 5 force rain or snow even when the server has none.
TEST_F(Weather, RainAndSnowByTheServerAndTheMapsSwitch)
{
    // Map switch 0..5 against the server's weather 0, 1, 2: "-" none, "R" rain, "S" snow.
    const char *const want[6] = {"-RS", "---", "-R-", "--S", "RRR", "SSS"};
    for (int m = 0; m <= 5; ++m)
        for (int g = 0; g <= 2; ++g) {
            ov::Map.Weather = static_cast<uint8_t>(m);
            ov::GameWeather = g;
            const char got = ov::IsRaining() ? 'R' : ov::IsSnowing() ? 'S' : '-';
            EXPECT_EQ(got, want[m][g]) << "map " << m << ", server " << g;
            EXPECT_FALSE(ov::IsRaining() && ov::IsSnowing());
        }
}

TEST_F(Weather, AResetScattersTheParticlesOverTheViewAndCalmsTheWind)
{
    std::set<int> counts;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        ov::SeedWeatherRandom(seed);
        ov::InitWeather();
        counts.insert(W().DropCount);
        ASSERT_GE(W().DropCount, 1);
        ASSERT_LE(W().DropCount, 150);
        ASSERT_EQ(W().Drops.size(), size_t(W().DropCount));
    }
    EXPECT_GT(counts.size(), 20u);
    // Puts in wind values that differ from the calm state, so the checks below prove that the
    // reset writes them.
    W().WindDir = 2;
    W().WindTime = 3000;
    ov::ResetWeather();
    EXPECT_EQ(W().WindDir, 0);
    EXPECT_EQ(W().WindTime, 1500);
    EXPECT_EQ(W().WindTimeTarget, 1500);
    for (const ov::WeatherDropRec &d : W().Drops) {
        EXPECT_GE(d.Y, 0);
        EXPECT_LE(d.Y, 351);
        // Landing rows lie between the particle's own row and 383, the last row of the 384-pixel
        // view, so none starts below its landing place.
        EXPECT_GE(d.LandY, d.Y);
        EXPECT_LE(d.LandY, 383);
        EXPECT_FALSE(d.Landed);
    }
}

TEST_F(Weather, FallDriftAndSwayFollowTheClockNotTheFrames)
{
    struct Case {
        int weather; // the server's: 1 rain, 2 snow
        int windDir;
        int sway;
        int dx, dy; // after 3 s
    };
    // Rain falls 352 pixels in 1.5 s, snow in 4 s; the wind carries 480 pixels
    // in 1.5 s; snow sways a pixel each 25 ms.
    const Case cases[] = {
        {1, 0, 0, 0, 704}, {2, 0, 0, 0, 264}, {1, 1, 0, -960, 704}, {2, 2, 2, 960 + 120, 264}, {2, 0, 1, -120, 264},
    };
    // In 3 s rain falls 2 * 352 = 704 pixels and snow 352 * 3 / 4 = 264, while wind carries 2 *
    // 480 = 960. Sway adds 3000 / 25 = 120, left for 1 and right for 2. The steps all divide 3000,
    // so each run covers the same time.
    for (const Case &c : cases)
        for (int step : {2, 6, 15, 40, 100}) {
            ov::GameWeather = c.weather;
            ov::ResetWeather();
            // Set after the reset, which would put the wind back to 0. Starting at 1000 keeps x
            // positive even after a drift of 960 to the left.
            W().WindDir = static_cast<int16_t>(c.windDir);
            Park(1000, 1000, c.sway);
            Run(3000, step);
            const ov::WeatherDropRec &d = W().Drops[0];
            EXPECT_NEAR(d.X - 1000, c.dx, 1) << "weather " << c.weather << " wind " << c.windDir << " every " << step << " ms";
            EXPECT_NEAR(d.Y - 1000, c.dy, 1) << "weather " << c.weather << " wind " << c.windDir << " every " << step << " ms";
        }
}

TEST_F(Weather, AFrameTooSoonMovesNothingAndTheTimeCountsLater)
{
    Park(100, 100);
    // Rain falls 352 / 1500 pixels a millisecond: 0.94 after 4 ms, 1.17 after 5 ms. If a frame
    // without movement also moved the timer on, fast frames would hold the rain still.
    Run(2, 2);
    EXPECT_EQ(W().Drops[0].Y, 100);
    Run(2, 2);
    EXPECT_EQ(W().Drops[0].Y, 100);
    Run(1, 1); // 5 ms: a whole pixel is due
    EXPECT_EQ(W().Drops[0].Y, 101);
}

TEST_F(Weather, AParticleLandsRestsAndStartsAgain)
{
    Park(100, 100);
    ov::WeatherDropRec &d = W().Drops[0];
    // The 50 pixels to row 150 take about 213 ms, so it lands in the frame at 220 ms. At 440 ms it
    // has rested 220 ms and must still lie there; by 540 ms the 250 ms are over.
    d.LandY = 150;
    Run(300, 20); // 70 pixels in 300 ms: it has landed
    EXPECT_TRUE(d.Landed);
    const int restY = d.Y;
    Run(140, 20);
    EXPECT_EQ(d.Y, restY) << "resting";
    EXPECT_TRUE(d.Landed);
    Run(100, 20);
    EXPECT_LT(d.Y, restY) << "after 250 ms it starts again from the top";
}

TEST_F(Weather, TheWindTurnsEachMinuteAndEasesByTime)
{
    ov::ResetWeather();
    std::set<int> dirs;
    for (int minute = 0; minute < 12; ++minute) {
        // Each round lasts 61 s, enough to pass the minute at which the wind may turn. The new
        // direction can equal the old one, so the test asks for two different ones over twelve
        // rounds.
        Run(60001, 1000);
        dirs.insert(W().WindDir);
    }
    EXPECT_GE(dirs.size(), 2u);
    for (int step : {5, 100}) {
        ov::ResetWeather();
        W().WindDir = 1;
        W().WindTime = 1500;
        W().WindTimeTarget = 2500;
        // 1000 ms hold 40 steps of 25 ms, so 1500 becomes 1540 on its way to 2500. Frames of 100
        // ms must catch up four steps each.
        Run(1000, step);
        EXPECT_EQ(W().WindTime, 1540) << "a step per 25 ms, with frames every " << step << " ms";
    }
}

TEST_F(Weather, EachParticleDrawsOneOfItsPicturesAndNoneOutsideTheView)
{
    Park(40, 40);
    // The two added particles are copies of the parked one, so they share its row and differ just
    // in what is set next.
    W().Drops.resize(3, W().Drops[0]);
    W().Drops[1].X = 200;
    W().Drops[1].Landed = true;
    W().Drops[2].X = 506; // reaches past the right edge
    ov::BackBuffer.Fill(0);
    ov::BltWeather();
    const QRgb falling = ov::BackBuffer.Pixel(40 + 3, 40 + 3);
    EXPECT_TRUE(falling == WeatherColor(0, 0) || falling == WeatherColor(0, 1));
    const QRgb landed = ov::BackBuffer.Pixel(200 + 3, 40 + 3);
    EXPECT_TRUE(landed == WeatherColor(0, 2) || landed == WeatherColor(0, 3));
    // A particle that would cross the right edge is left out whole, not cut, so even the columns
    // inside the view stay black.
    for (int x = 500; x < 512; ++x)
        EXPECT_EQ(ov::BackBuffer.Pixel(x, 43), 0u);
    ov::GameWeather = 2;
    ov::BltWeather();
    const QRgb snow = ov::BackBuffer.Pixel(40 + 3, 40 + 3);
    EXPECT_TRUE(snow == WeatherColor(1, 0) || snow == WeatherColor(1, 1));
}

TEST_F(Weather, WithoutWeatherNothingShowsAndTheTimersFollowTheClock)
{
    ov::GameWeather = 1;
    ov::Map.Weather = 1; // "None"
    Park(100, 100);
    ov::BackBuffer.Fill(0);
    Run(500, 20);
    EXPECT_EQ(W().Drops[0].Y, 100);
    // The timer moves on although nothing falls. Had it stood still, the first rainy frame would
    // make up for 500 ms and jump about 117 pixels; 20 ms allow fewer than 5.
    EXPECT_EQ(W().FallTimer, g_now);
    for (int y = 0; y < 384; y += 3)
        for (int x = 0; x < 512; x += 3)
            ASSERT_EQ(ov::BackBuffer.Pixel(x, y), 0u);
    ov::Map.Weather = 0;
    Run(20, 20);
    EXPECT_LE(W().Drops[0].Y, 105) << "no jump when the rain comes back";
}

TEST_F(Weather, TheMostParticlesForAMinuteStayOrderly)
{
    // The count is random, so seeds are tried until one gives the maximum of 150. The bound on the
    // seed ends the search if none does, and the assertion then fails.
    for (uint32_t seed = 1; !(W().DropCount == 150) && seed < 5000; ++seed) {
        ov::SeedWeatherRandom(seed);
        ov::InitWeather();
    }
    ASSERT_EQ(W().DropCount, 150);
    for (int weather : {1, 2}) {
        ov::GameWeather = weather;
        ov::ResetWeather();
        // 70 s pass the wind's minute, so the particles are also checked after a possible turn.
        Run(70000, 50);
        for (const ov::WeatherDropRec &d : W().Drops)
            EXPECT_LE(d.Y, d.LandY + 200) << "every particle lands and starts again";
    }
}

} // namespace
