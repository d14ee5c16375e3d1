// The real boxes are Qt's; without a widget application they go to standard error.
#include "msgbox.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace kestrin {
namespace {

// Each box takes the first path that applies: the recording list, standard error, or a modal Qt
// dialog. The list is borrowed, so it must be unset before it is destroyed.
std::vector<BoxShown> *g_Sink = nullptr;

} // namespace

void MsgBox(const std::string &text, BoxIcon icon, const std::string &title)
{
    BoxShown box{icon, title.empty() ? std::string(kAppTitle) : title, text};
    if (g_Sink) {
        g_Sink->push_back(std::move(box));
        return;
    }
    // The cast gives null for a plain QCoreApplication and for no application at all; building a
    // widget then would abort.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", box.title.c_str(), box.text.c_str());
        return;
    }
    QMessageBox dialog(icon == BoxIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                       QString::fromLocal8Bit(box.title), QString::fromLocal8Bit(box.text), QMessageBox::Ok);
    dialog.exec();
}

void RecordMessageBoxes(std::vector<BoxShown> *sink)
{
    g_Sink = sink;
}

} // namespace kestrin
