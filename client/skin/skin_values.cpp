// Reading and converting skin keys and pictures.
#include "skin/skin_values.h"

#include "core/database.h"
#include "platform/app_path.h"
#include "platform/files.h"
#include "platform/numbers.h"

#include <cmath>
#include <unordered_map>


namespace ov {

std::string GUIFolder;
std::string SkinDebug = "0";
std::string ButtonFormat = ".gif";
std::string SkinFormat = ".gif";
std::string FontColor;
int32_t CharSelectTop = 0;
std::vector<std::string> ColourParts;
int SkinStep = 0;

namespace {

[[noreturn]] void Fail(const std::string &why)
{
    throw SkinFailure(why);
}

std::string Describe(std::string_view section, std::string_view key)
{
    return "[" + std::string(section) + "] " + std::string(key);
}

// The picture file of a path inside the skin folder; no part may climb out.
std::string SkinPath(std::string_view rest)
{
    const std::string folder = SkinFolder();
    if (folder.empty())
        Fail("Skin folder name not usable: " + GUIFolder);
    std::string r(rest);
    for (char &c : r)
        if (c == '\\')
            c = '/';
    size_t start = 0;
    while (start <= r.size()) {
        size_t end = r.find('/', start);
        if (end == std::string::npos)
            end = r.size();
        if (r.compare(start, end - start, "..") == 0)
            Fail("Picture outside the skin folder: " + std::string(rest));
        start = end + 1;
    }
    return ResolvePath(folder + r);
}

// The picture's header is read now, its pixels when a window first shows it.
PictureFile LoadPicture(const std::string &path)
{
    if (!IsPlainFile(path))
        Fail("File not found: " + path);
    PictureFile picture = PictureFile::Open(path);
    if (picture.IsNull())
        Fail("Invalid picture: " + path);
    return picture;
}

} // namespace

bool GuiEditMode()
{
    return Val(SkinDebug) == 1;
}

bool IsPlainFolderName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32)
            return false;
    return true;
}

std::string SkinFolder()
{
    // A name that could lead out of GUI names no folder: nothing is read through it.
    return IsPlainFolderName(GUIFolder) ? AppFile("GUI/" + GUIFolder) : std::string();
}

// The name as written: the INI cache finds the file (in any letter case) once
// and looks again only when it is gone, so the hundreds of keys read at
// start-up do not each walk the folders.
std::string SkinIni()
{
    return IsPlainFolderName(GUIFolder) ? AppPath() + "/GUI/" + GUIFolder + "/skin.ini" : std::string();
}

std::string SkinGet(std::string_view section, std::string_view key)
{
    return GetVar(SkinIni(), section, key);
}

bool SkinHas(std::string_view section, std::string_view key)
{
    return !SkinGet(section, key).empty();
}

double SkinPlace(std::string_view section, std::string_view key)
{
    auto v = StrictValue(SkinGet(section, key));
    if (!v)
        Fail("Type mismatch: " + Describe(section, key));
    const float single = static_cast<float>(*v);
    if (!std::isfinite(single))
        Fail("Overflow: " + Describe(section, key));
    return single;
}

double SkinNumber(std::string_view section, std::string_view key)
{
    auto v = StrictValue(SkinGet(section, key));
    if (!v)
        Fail("Type mismatch: " + Describe(section, key));
    return *v;
}

int32_t SkinWhole(std::string_view section, std::string_view key, int32_t emptyValue)
{
    const std::string text = SkinGet(section, key);
    if (text.empty())
        return emptyValue;
    auto v = StrictTo<int32_t>(text);
    if (!v)
        Fail("Type mismatch: " + Describe(section, key));
    return *v;
}

void SplitColour(const std::string &text)
{
    ColourParts.clear();
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        ColourParts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
}

QColor ColourOfParts()
{
    if (ColourParts.size() < 3)
        Fail("Subscript out of range: a colour needs three parts");
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        auto v = StrictTo<int16_t>(ColourParts[static_cast<size_t>(i)]);
        if (!v)
            Fail("Type mismatch: colour part \"" + ColourParts[static_cast<size_t>(i)] + "\"");
        if (*v < 0)
            Fail("Invalid procedure call or argument: negative colour part");
        rgb[i] = std::min<int>(*v, 255);
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

QColor SkinColour(const std::string &text)
{
    SplitColour(text);
    return ColourOfParts();
}

PictureFile SkinPicture(std::string_view name)
{
    return LoadPicture(SkinPath(std::string(name) + SkinFormat));
}

PictureFile SkinButtonPicture(std::string_view name)
{
    return LoadPicture(SkinPath(std::string(name) + ButtonFormat));
}

namespace {

// The pictures named by a path within the skin, found and read once per skin
// load: the vital bars ask for theirs with every HP and MP message.
struct FilePictures {
    std::string folder; // the program folder and the skin's name they belong to
    std::unordered_map<std::string, PictureFile> byRest;
};

FilePictures &KeptFilePictures()
{
    static FilePictures kept;
    return kept;
}

} // namespace

void ForgetSkinPictures()
{
    KeptFilePictures() = {};
}

PictureFile SkinFilePicture(std::string_view rest)
{
    FilePictures &kept = KeptFilePictures();
    const std::string folder = AppPath() + '\n' + GUIFolder;
    if (kept.folder != folder)
        kept = {folder, {}};
    const std::string key(rest);
    if (const auto it = kept.byRest.find(key); it != kept.byRest.end())
        return it->second;
    // A picture that could not be read is not kept: it fails again next time.
    PictureFile picture = LoadPicture(SkinPath(rest));
    kept.byRest.emplace(key, picture);
    return picture;
}

} // namespace ov
