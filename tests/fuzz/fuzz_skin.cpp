// The skin loader: each input is the skin.ini of a skin folder that holds the
// pictures of the drawn default skin. The whole load runs: the windows are
// laid out from it, unshown. A skin too broken to use may end the program (it
// says so first); that ends the input here, nothing else may.
#include "fuzz_support.h"

#include "core/database.h"
#include "core/error_report.h"
#include "platform/files.h"
#include "skin/skin_loader.h"
#include "skins.h"
#include "support/app_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

ovtest::AppFolder &Folder()
{
    static ovtest::AppFolder app;
    return app;
}

// The skin "Fuzz": every picture of the drawn "Default" skin under its own
// name and format, but of 3 x 2 pixels. A load decodes each picture anew; at
// full size that costs most of every input and tells the fuzzer nothing.
void MakeSkinFolder(const ovtest::AppFolder &app)
{
    if (!mkmedia::DrawSkins(QString::fromStdString(app.Path()))) {
        std::fprintf(stderr, "fuzz: the skins could not be drawn\n");
        std::abort();
    }
    const QString from = QString::fromStdString(app.File("GUI/Default"));
    const QString to = QString::fromStdString(app.File("GUI/Fuzz"));
    QImage tiny(3, 2, QImage::Format_RGB32);
    tiny.fill(qRgb(40, 60, 90));
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        if (!QImageReader(file).canRead() || !tiny.save(target, QImageReader(file).format()))
            QFile::copy(file, target);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    ovfuzz::StartFuzzing(argc, argv);
    ovfuzz::AllowProgramEnd(true);
    const ovtest::AppFolder &app = Folder();
    ovfuzz::QuietMessageBoxes();
    MakeSkinFolder(app);
    // As on the run after a recovery: a broken skin never restarts the program.
    ov::PutSetting("RepairRestart", "1");
    ov::ReadRepairRestartFlag();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ovtest::AppFolder &app = Folder();
    app.Write("GUI/Fuzz/skin.ini", std::string(reinterpret_cast<const char *>(data), size));
    app.Write("data.ini", "[SETTINGS]\r\nGUIFolder=Fuzz\r\n");
    QFile::remove(QString::fromStdString(app.File("Errors.txt")));
    try {
        ov::LoadSkin();
    } catch (const ovfuzz::ProgramEnded &) {
    }
    return 0;
}
