// Twips and pixels: the windows' designs and skins measure in twips, the screen
// in pixels, at a fixed 15 twips per pixel.
#pragma once

#include <cmath>

namespace ov {

inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest whole pixel, as the old window toolkit placed controls.
inline int TwipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline double PixelsToTwips(int pixels)
{
    return static_cast<double>(pixels) * kTwipsPerPixel;
}

} // namespace ov
