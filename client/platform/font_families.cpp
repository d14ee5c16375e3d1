// One table from the game's Windows font faces to the families the project installs.
#include "platform/font_families.h"
#include "platform/text.h"

#include <array>

namespace ov {
namespace {

struct FaceFamily {
    const char *face;
    const char *family;
};

// fonts-dejavu-core and fonts-liberation are installed by scripts/install-deps.sh.
constexpr std::array<FaceFamily, 9> kFaces = {{
    {"Fixedsys", "DejaVu Sans Mono"},
    {"Terminal", "DejaVu Sans Mono"},
    {"Courier New", "Liberation Mono"},
    {"Verdana", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"MS Sans Serif", "DejaVu Sans"},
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

QFont FaceFont(std::string_view face, double points, bool bold)
{
    QFont f(InstalledFontFamily(face));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace ov
