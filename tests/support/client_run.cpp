// The end-to-end harness around the real client.
#include "support/client_run.h"

#include "skins.h"

#include "core/database.h"
#include "core/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <unistd.h>

namespace ovtest {

// Sets up a program folder, runs the client in it as a separate process and turns the report that
// process writes into a ClientReport. Run, RunProgram and Drive launch and wait in one call, while
// Start and Finish split the same two steps and keep the process in started_ between them. Launch
// and WaitFor share one fixed report path in the folder, so two runs in the same folder must not
// overlap; clients that run at once need a ClientFolder each.
void WriteBytes(const std::string &path, const std::string &bytes)
{
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::WriteOnly);
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

namespace {

std::string ReadBytes(const std::string &path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

void SaveBmp(const std::string &path, int w, int h, QColor c)
{
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    img.save(QString::fromStdString(path), "BMP");
}

// Cuts at each tab and keeps empty fields: "A", tab, tab, "B" gives "A", "" and "B". An empty line
// gives one empty field, so the result has at least one entry.
std::vector<std::string> Split(const std::string &line)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return out;
        start = tab + 1;
    }
}

// Reads one record a line, tab-separated, with its kind in the first field. Adds to r instead of
// replacing it; only VALUE overwrites, when the same window and control come again. A line of
// another kind, or with too few fields, is skipped. The number fields of CONTROL must hold
// integers, since std::stoi throws on other text.
void Parse(const std::string &text, ClientReport &r)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline still counts; start then moves past the end of the text
        // and the loop stops.
        if (end == std::string::npos)
            end = text.size();
        const auto f = Split(text.substr(start, end - start));
        start = end + 1;
        if (f.empty())
            continue;
        if (f[0] == "BEGIN")
            ++r.begins;
        else if (f[0] == "END")
            ++r.ends;
        else if (f[0] == "RESTART")
            ++r.restarts;
        else if (f[0] == "MSGBOX" && f.size() >= 3)
            r.messages.push_back(f[1] + "|" + f[2]);
        else if (f[0] == "VALUE" && f.size() >= 4)
            r.values[f[1] + "/" + f[2]] = f[3];
        else if (f[0] == "FAIL" && f.size() >= 3)
            r.failures.push_back(f[1] + ": " + f[2]);
        else if (f[0] == "WINDOW" && f.size() >= 2)
            r.windows.push_back(f[1]);
        else if (f[0] == "CONTROL" && f.size() >= 9) {
            ReportedControl c;
            c.window = f[1];
            c.name = f[2];
            // A dash marks a control without an index, stored as -1, which is also the default
            // index Control looks for.
            c.index = f[3] == "-" ? -1 : std::stoi(f[3]);
            c.x = std::stoi(f[4]);
            c.y = std::stoi(f[5]);
            c.width = std::stoi(f[6]);
            c.height = std::stoi(f[7]);
            c.visible = f[8] == "1";
            r.controls.push_back(c);
        }
    }
}

// The build folder keeps the temporary program folders, so that the client
// can be hard-linked rather than copied.
QString TempTemplate()
{
    const QString base = QFileInfo(QStringLiteral(OV_CLIENT_EXE)).dir().absolutePath() + "/../e2e-tmp";
    QDir().mkpath(base);
    // QTemporaryDir replaces the X letters with random ones, so each folder gets its own name.
    return base + "/run-XXXXXX";
}

} // namespace

// The first match, as a pointer into controls: it holds only while the report lives and its
// controls stay unchanged. A caller that names no index finds only a control reported with a dash.
const ReportedControl *ClientReport::Control(const std::string &window, const std::string &name, int index) const
{
    for (const auto &c : controls)
        if (c.window == window && c.name == name && c.index == index)
            return &c;
    return nullptr;
}

bool ClientReport::HasWindow(const std::string &name) const
{
    for (const auto &w : windows)
        if (w == name)
            return true;
    return false;
}

// Sprites and Tiles get just an info.ini that counts no files, so no picture is drawn for them.
void WriteRequiredGraphics(const std::string &folder)
{
    for (const char *sheet : {"Spells", "Items", "Emoticons", "Arrows", "Effects", "Weather"})
        SaveBmp(folder + "/GFX/" + sheet + ".bmp", 64, 32, QColor(40, 80, 40));
    WriteBytes(folder + "/GFX/Sprites/info.ini", "[MAIN]\r\nNumFiles=0\r\n");
    WriteBytes(folder + "/GFX/Tiles/info.ini", "[MAIN]\r\nNumFiles=0\r\nWidth=8\r\n");
}

ClientFolder::ClientFolder(bool withSkins) : dir_(TempTemplate())
{
    // Kept for a look afterwards when asked (a failure to investigate).
    if (qEnvironmentVariableIsSet("OV_KEEP_E2E_FOLDERS"))
        dir_.setAutoRemove(false);
    path_ = dir_.path().toStdString();
    // The program and the module it loads beside it when the script editor opens.
    for (const char *file : {OV_CLIENT_EXE, OV_CODEBOX_MODULE}) {
        const std::string copy = path_ + "/" + QFileInfo(QString::fromLocal8Bit(file)).fileName().toStdString();
        // Linking fails across file systems, for one, and the file is then copied. A linked file
        // shares its bytes with the one in the build folder, so writing to it in place, as
        // WriteBytes does, would change the build's file too.
        if (::link(file, copy.c_str()) != 0)
            QFile::copy(QString::fromLocal8Bit(file), QString::fromStdString(copy));
    }
    WriteRequiredGraphics(path_);
    if (withSkins)
        mkmedia::DrawSkins(dir_.path());
}

void ClientFolder::Write(const std::string &relative, const std::string &bytes) const
{
    WriteBytes(File(relative), bytes);
}

std::string ClientFolder::Read(const std::string &relative) const
{
    return ReadBytes(File(relative));
}

bool ClientFolder::Exists(const std::string &relative) const
{
    return QFileInfo::exists(QString::fromStdString(File(relative)));
}

void ClientFolder::Remove(const std::string &relative) const
{
    const QString p = QString::fromStdString(File(relative));
    if (QFileInfo(p).isDir())
        QDir(p).removeRecursively();
    else
        QFile::remove(p);
}

void ClientFolder::WriteFirstStartSettings() const
{
    // The keys and values come from the program's own table and go through its own PutVar, so this
    // follows any change to the defaults.
    for (const ov::SettingDefault &d : ov::kFirstStartDefaults)
        ov::PutVar(File("data.ini"), "SETTINGS", d.key, d.value);
}

ClientReport ClientFolder::Drive(const std::string &script, const std::map<std::string, std::string> &env,
                                int timeoutMs) const
{
    Write("drive.txt", script);
    std::map<std::string, std::string> all = env;
    // Set after the caller's map is copied, so the script written above wins over an OV_TEST_DRIVE
    // given in env.
    all["OV_TEST_DRIVE"] = File("drive.txt");
    return Run(all, timeoutMs);
}

// A failed script says what the program logged as well: the cause of a wait
// that timed out is often an error the program wrote down and went on.
void ClientFolder::WithErrorLog(ClientReport &r) const
{
    if (r.failures.empty())
        return;
    const std::string log = ReadBytes(File("Errors.txt"));
    // Keeps the last 1500 bytes: of a log of 4000 bytes the text from 2500 on, of a shorter one
    // all of it. It joins the first failure, so the number of failures stays as reported.
    if (!log.empty())
        r.failures.front() += "; Errors.txt ends: " + log.substr(log.size() > 1500 ? log.size() - 1500 : 0);
}

ClientReport ClientFolder::Run(const std::map<std::string, std::string> &env, int timeoutMs) const
{
    const std::unique_ptr<QProcess> p = Launch(env);
    return WaitFor(*p, timeoutMs);
}

ClientReport ClientFolder::RunProgram(const std::string &program, const std::vector<std::string> &args,
                                      const std::map<std::string, std::string> &env, int timeoutMs) const
{
    const std::unique_ptr<QProcess> p = Launch(env, program, args);
    return WaitFor(*p, timeoutMs);
}

void ClientFolder::Start(const std::map<std::string, std::string> &env)
{
    // Call Finish before the next Start: the assignment destroys an earlier QProcess, and Qt kills
    // a process that still runs at that point.
    started_ = Launch(env);
}

ClientReport ClientFolder::Finish(int timeoutMs)
{
    // Without a Start, or on a second Finish, the report is empty, with finished false and
    // exitCode -1.
    if (!started_)
        return {};
    const ClientReport r = WaitFor(*started_, timeoutMs);
    started_.reset();
    return r;
}

std::unique_ptr<QProcess> ClientFolder::Launch(const std::map<std::string, std::string> &env,
                                               const std::string &program,
                                               const std::vector<std::string> &args) const
{
    const std::string reportFile = path_ + "/test-report.txt";
    // The previous run's BEGIN and END lines would otherwise be counted by WaitFor as this run's.
    QFile::remove(QString::fromStdString(reportFile));
    auto started = std::make_unique<QProcess>();
    QProcess &p = *started;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    e.insert("SDL_AUDIODRIVER", "dummy");
    e.insert("OV_TEST_REPORT", QString::fromStdString(reportFile));
    // No test reaches outside this machine: the update check goes to a closed port
    // unless the test names its own site.
    e.insert("OV_UPDATE_SITE", "http://127.0.0.1:9/");
    // The caller's values go in last and so replace the ones above. OV_TEST_REPORT should stay as
    // set here, because WaitFor reads that fixed path.
    for (const auto &[k, v] : env)
        e.insert(QString::fromStdString(k), QString::fromStdString(v));
    p.setProcessEnvironment(e);
    p.setWorkingDirectory(QString::fromStdString(path_));
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments;
    for (const std::string &a : args)
        arguments << QString::fromStdString(a);
    // Returns without waiting for the process to end; the caller must keep the QProcess alive
    // until WaitFor is done with it.
    p.start(QString::fromStdString(program.empty() ? path_ + "/ovclient" : program), arguments);
    return started;
}

// Follows the first process through its QProcess, but a restarted one only through the report and
// data.ini, as there is no QProcess for it here. One clock covers both stages, so timeoutMs limits
// the whole wait and not each process.
ClientReport ClientFolder::WaitFor(QProcess &p, int timeoutMs) const
{
    const std::string reportFile = path_ + "/test-report.txt";
    ClientReport r;
    QElapsedTimer clock;
    clock.start();
    // Events keep running here, so a test's own server can answer the client.
    while (p.state() != QProcess::NotRunning && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        p.waitForFinished(20);
    }
    // Out of time: the first process is killed, and what it reported so far is still parsed to
    // show how far it got. finished stays false and exitCode stays -1.
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
        Parse(ReadBytes(reportFile), r);
        WithErrorLog(r);
        return r;
    }
    r.exitCode = p.exitCode();
    // A restart started a second process; wait until each one has ended.
    for (;;) {
        // Parse adds to what it is given, so each new look at the file starts from an empty
        // report; without this the counts would grow on every turn.
        r = ClientReport();
        r.exitCode = p.exitCode();
        Parse(ReadBytes(reportFile), r);
        // A restart marks data.ini before it starts the new process, which clears
        // the mark as it begins.
        const bool restartPending = ReadBytes(path_ + "/data.ini").find("RepairRestart=1") != std::string::npos;
        // Each announced restart starts one more process.
        const bool copyPending = r.begins < 1 + r.restarts;
        // Equal counts alone are not enough. After one RESTART line with begins 1 and ends 1, the
        // first process is over but its copy has not reported yet: 1 < 1 + 1 keeps the loop
        // waiting until the second BEGIN, and then the unequal counts do so until its END.
        if ((r.begins == r.ends && !restartPending && !copyPending) || clock.elapsed() > timeoutMs)
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    r.finished = r.begins == r.ends;
    WithErrorLog(r);
    return r;
}

std::string EnterGameScript(int port, const std::string &account, const std::string &password)
{
    // Each change of window or panel is waited for before its controls are used, and each text box
    // is cleared first so that typed text does not join what it held. Account and password go in
    // as they are, so a line break in them would start a new script line. The last wait leaves the
    // script in the game, ready for the lines a test appends.
    return "wait frmMainMenu\n"
           "click frmMainMenu imgChangeIP\n"
           "wait frmMenu picChangeIP\n"
           "clear frmMenu txtPort\n"
           "type frmMenu txtPort " + std::to_string(port) + "\n"
           "click frmMenu imgChangeTcp\n"
           "wait frmMainMenu\n"
           "click frmMainMenu imgLogin\n"
           "wait frmMenu picLogin\n"
           "clear frmMenu txtLogin\n"
           "type frmMenu txtLogin " + account + "\n"
           "clear frmMenu txtPassword\n"
           "type frmMenu txtPassword " + password + "\n"
           "click frmMenu imgConnect\n"
           "wait frmMenu picChars\n"
           "click frmMenu imgChar1\n"
           "click frmMenu imgUseChar\n"
           "wait frmOV picScreen\n";
}

} // namespace ovtest
