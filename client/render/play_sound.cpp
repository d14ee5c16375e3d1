// PlaySound over the sound layer.
#include "render/play_sound.h"

#include "core/database.h"
#include "core/globals.h"
#include "core/render_options.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/sound.h"

namespace ov {
namespace {

bool StaysInProgramFolder(const std::string &name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return false;
    std::string n = name;
    for (char &c : n)
        if (c == '\\')
            c = '/';
    return ("/" + n + "/").find("/../") == std::string::npos;
}

bool EndsWith(const std::string &s, const std::string &tail)
{
    return s.size() >= tail.size() && LowerAscii(s.substr(s.size() - tail.size())) == tail;
}

} // namespace

void PlaySound(const std::string &file)
{
    const std::string name = TrimBlanks(file);
    if (!SoundEnabled || !StaysInProgramFolder(name) || !FileExist(name))
        return;
    const std::string path = AppFile(name);
    const int volume = RenderOptions.Volume;
    if (EndsWith(name, ".mid") || EndsWith(name, ".midi")) {
        if (SoundPlayMusic(path, 0))
            SoundSetMusicVolume(volume);
        return;
    }
    SoundPlayEffect(path, volume);
}

} // namespace ov
