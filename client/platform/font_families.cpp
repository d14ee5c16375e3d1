// One table from the game's Windows font faces to the families the project installs.
#include "platform/font_families.h"
#include "platform/text.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace ov {
namespace {

struct FaceFamily {
    const char *face;
    const char *family;
};

// fonts-dejavu-core and fonts-liberation are installed by scripts/install-deps.sh.
// Each stands in with the widths of its face: Liberation is metric-compatible
// with Arial (and so close to MS Sans Serif and Tahoma), DejaVu Sans keeps
// Verdana's wide letters, a DejaVu Sans Mono cell is Fixedsys's 8 pixels.
constexpr std::array<FaceFamily, 9> kFaces = {{
    {"Fixedsys", "DejaVu Sans Mono"},
    {"Terminal", "DejaVu Sans Mono"},
    {"Courier New", "Liberation Mono"},
    {"Verdana", "DejaVu Sans"},
    {"Tahoma", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Georgia", "DejaVu Serif"},
}};

} // namespace

QString InstalledFontFamily(std::string_view face)
{
    for (const FaceFamily &f : kFaces)
        if (SameAnyCase(face, f.face))
            return QString::fromLatin1(f.family);
    return QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
}

int FacePixelSize(double points)
{
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

QFont FaceFont(std::string_view face, double points, bool bold)
{
    QFont f(InstalledFontFamily(face));
    // In pixels, as the windows were laid out at 96 dots an inch: the text
    // keeps its size beside the controls whatever the screen's own density.
    f.setPixelSize(FacePixelSize(points));
    f.setBold(bold);
    return f;
}

QFont DefaultControlFont()
{
    return FaceFont("MS Sans Serif", 8.25);
}

void InstallDefaultFont()
{
    QGuiApplication::setFont(DefaultControlFont());
}

} // namespace ov
