// Loading the code box module on first use.
#include "platform/ui/code_box.h"

#include "platform/app_path.h"

#include <QVariant>
#include <QWidget>

#include <dlfcn.h>

namespace ov {
namespace {

constexpr const char *kModule = "ovcodebox.so";
constexpr const char *kMaker = "ovMakeCodeBox";
// The property through which a box's widget leads back to the box.
constexpr const char *kBoxProperty = "ovCodeBox";

using Maker = CodeBox *(*)(QWidget *parent);

std::string &ModulePath()
{
    static std::string path;
    return path;
}

// The module's maker, loaded on the first call: from the file set, else from
// the program folder, else wherever the dynamic loader finds it.
Maker LoadMaker(std::string &error)
{
    static Maker maker = nullptr;
    if (maker)
        return maker;
    std::string why = "not found";
    for (const std::string &path : {ModulePath(), AppPath() + "/" + kModule, std::string(kModule)}) {
        if (path.empty())
            continue;
        void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            if (const char *e = dlerror())
                why = e;
            continue;
        }
        maker = reinterpret_cast<Maker>(dlsym(module, kMaker));
        if (maker)
            return maker;
        why = "it lacks its maker";
    }
    error = "The code editor's module could not be loaded: " + why;
    return nullptr;
}

} // namespace

CodeBox *MakeCodeBox(QWidget *parent, std::string &error)
{
    const Maker maker = LoadMaker(error);
    if (!maker)
        return nullptr;
    CodeBox *box = maker(parent);
    box->Widget()->setProperty(kBoxProperty, QVariant::fromValue(static_cast<void *>(box)));
    return box;
}

CodeBox *CodeBoxOf(QWidget *widget)
{
    if (!widget)
        return nullptr;
    const QVariant box = widget->property(kBoxProperty);
    return box.isValid() ? static_cast<CodeBox *>(box.value<void *>()) : nullptr;
}

void SetCodeBoxModule(const std::string &path)
{
    ModulePath() = path;
}

} // namespace ov
