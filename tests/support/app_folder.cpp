// The temporary program folder fixture.
#include "support/app_folder.h"

#include "platform/app_path.h"
#include "platform/files.h"
#include "platform/msgbox.h"

#include <QDir>

#include <cstdio>
#include <QFileInfo>

namespace ovtest {

// Makes a temporary folder the program folder and answers message boxes in place of a dialog,
// noting each one in messages and on stderr. The file helpers take paths relative to that folder.
AppFolder::AppFolder()
{
    path_ = dir_.path().toStdString();
    ov::SetAppPath(path_);
    ov::SetMsgBoxHandler([this](const std::string &prompt, int buttons, const std::string &title) {
        messages.push_back({prompt, buttons, title});
        std::fprintf(stderr, "[%s] %s\n", title.c_str(), prompt.c_str());
        if (!answers.empty()) {
            int a = answers.front();
            answers.erase(answers.begin());
            return a;
        }
        // The low four bits hold the button set and the rest is masked off: 36 & 15 is 4, a yes/no
        // box.
        const int set = buttons & 15;
        return set == ov::vbYesNo || set == ov::vbYesNoCancel ? unqueuedYesNo : static_cast<int>(ov::vbOK);
    });
}

AppFolder::~AppFolder()
{
    // The handler captured this, so it has to go before the object does.
    ov::SetMsgBoxHandler({});
}

void AppFolder::Write(const std::string &relative, const std::string &bytes) const
{
    const std::string full = File(relative);
    QDir().mkpath(QFileInfo(QString::fromStdString(full)).path());
    ov::WriteFileAtomic(full, bytes);
}

std::string AppFolder::Read(const std::string &relative) const
{
    auto data = ov::ReadWholeFile(File(relative));
    return data ? *data : std::string();
}

bool AppFolder::Exists(const std::string &relative) const
{
    return QFileInfo::exists(QString::fromStdString(File(relative)));
}

} // namespace ovtest
