// Start-up time: from starting the client to its title window being shown
// (offscreen, in a prepared program folder), beside an empty Qt program's start
// to its first window, measured the same way in the same run. Beside the wall
// clock, counter cpu_ms gives the program's own processor time per start,
// which the others on a shared machine do not lengthen.
#include "skins.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a program to its end with the environment given; answers its exit
// status and adds its processor time (user and system) to `cpuSeconds`.
int RunToEnd(const std::string &program, const std::string &folder, const std::string &report,
             double *cpuSeconds = nullptr)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("OV_TEST_REPORT", report.c_str(), 1);
        setenv("OV_UPDATE_SITE", "http://127.0.0.1:9/", 1);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (cpuSeconds)
        *cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return status;
}

// A program folder with the client, its skins and the required graphics.
struct ProgramFolder {
    QTemporaryDir dir;
    std::string client;

    ProgramFolder()
    {
        const QString root = dir.path();
        client = (root + "/ovclient").toStdString();
        if (::link(OV_CLIENT_EXE, client.c_str()) != 0)
            QFile::copy(QStringLiteral(OV_CLIENT_EXE), QString::fromStdString(client));
        mkmedia::DrawSkins(root);
        QDir().mkpath(root + "/GFX/Sprites");
        QDir().mkpath(root + "/GFX/Tiles");
        QImage sheet(64, 32, QImage::Format_RGB32);
        sheet.fill(Qt::darkGreen);
        for (const char *s : {"Spells", "Items", "Emoticons", "Arrows", "Effects", "Weather"})
            sheet.save(root + "/GFX/" + s + ".bmp", "BMP");
        for (const char *ini : {"/GFX/Sprites/info.ini", "/GFX/Tiles/info.ini"}) {
            QFile f(root + ini);
            f.open(QIODevice::WriteOnly);
            f.write("[MAIN]\r\nNumFiles=0\r\nWidth=8\r\n");
        }
    }
};

ProgramFolder &Folder()
{
    static ProgramFolder folder;
    return folder;
}

void BM_ClientStartToTitleWindow(benchmark::State &state)
{
    ProgramFolder &f = Folder();
    const std::string report = f.dir.path().toStdString() + "/report.txt";
    RunToEnd(f.client, f.dir.path().toStdString(), report); // the first start writes data.ini
    double cpu = 0;
    for (auto _ : state) {
        QFile::remove(QString::fromStdString(report));
        const int status = RunToEnd(f.client, f.dir.path().toStdString(), report, &cpu);
        if (status != 0) {
            state.SkipWithError("the client did not end cleanly");
            break;
        }
    }
    if (state.iterations() > 0)
        state.counters["cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
    QFile r(QString::fromStdString(report));
    if (r.open(QIODevice::ReadOnly) && !r.readAll().contains("WINDOW\tfrmMainMenu"))
        state.SkipWithError("the title window was not shown");
}
BENCHMARK(BM_ClientStartToTitleWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_EmptyQtProgramToFirstWindow(benchmark::State &state)
{
    ProgramFolder &f = Folder();
    double cpu = 0;
    for (auto _ : state) {
        if (RunToEnd(OV_EMPTY_WINDOW_EXE, f.dir.path().toStdString(), "/dev/null", &cpu) != 0) {
            state.SkipWithError("the empty program did not end cleanly");
            break;
        }
    }
    if (state.iterations() > 0)
        state.counters["cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EmptyQtProgramToFirstWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
