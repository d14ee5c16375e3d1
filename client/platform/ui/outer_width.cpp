// A window's outer size in twips, the width kept as it was last set.
#include "platform/ui/outer_width.h"

#include "platform/twips.h"
#include "platform/ui/controls.h"

#include <QVariant>
#include <QWidget>

namespace ov {
namespace {

constexpr double kFrameWidthTwips = 2 * kWindowFrameSide * 15.0;
constexpr double kFrameHeightTwips = (2 * kWindowFrameSide + kWindowFrameCaption) * 15.0;

// The width last set, and the pixel width that it gave.
constexpr const char *kSetTwips = "ovOuterWidthTwips";
constexpr const char *kSetPixels = "ovOuterWidthPixels";

} // namespace

void SetOuterWidth(QWidget *window, double twips)
{
    SetWidth(window, twips - kFrameWidthTwips, Scale::Twips);
    window->setProperty(kSetTwips, twips);
    window->setProperty(kSetPixels, window->width());
}

void SetOuterHeight(QWidget *window, double twips)
{
    SetHeight(window, twips - kFrameHeightTwips, Scale::Twips);
}

double OuterWidth(const QWidget *window)
{
    const QVariant set = window->property(kSetTwips);
    if (set.isValid() && window->property(kSetPixels).toInt() == window->width())
        return set.toDouble();
    return GetWidth(window, Scale::Twips) + kFrameWidthTwips;
}

} // namespace ov
