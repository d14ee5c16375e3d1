// Runs the real client in a fresh program folder, offscreen, with the test hook
// on, and reads back what it reported (message boxes, windows, controls).
#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ovtest {

struct ReportedControl {
    std::string window, name;
    int index = -1;
    int x = 0, y = 0, width = 0, height = 0;
    bool visible = false;
};

struct ClientReport {
    std::vector<std::string> messages; // "title|prompt"
    std::vector<std::string> windows;  // names of the visible windows
    std::vector<ReportedControl> controls;
    std::map<std::string, std::string> values; // "window/control" -> text, from a driving script
    std::vector<std::string> failures;         // "line: reason" of a driving script
    int begins = 0, ends = 0; // processes started and ended (a restart makes two)
    int restarts = 0;         // copies the client announced it starts
    bool finished = false;    // every process ended within the time limit
    int exitCode = -1;        // of the first process

    const ReportedControl *Control(const std::string &window, const std::string &name, int index = -1) const;
    bool HasWindow(const std::string &name) const;
};

class ClientFolder {
public:
    // A program folder holding a copy of the client and the required graphics;
    // with skins, GUI/Default and GUI/Awake as mkmedia draws them.
    explicit ClientFolder(bool withSkins = true);

    const std::string &Path() const { return path_; }
    std::string File(const std::string &relative) const { return path_ + "/" + relative; }
    void Write(const std::string &relative, const std::string &bytes) const;
    std::string Read(const std::string &relative) const;
    bool Exists(const std::string &relative) const;
    void Remove(const std::string &relative) const; // a file or a whole folder
    // data.ini as a first start leaves it, so the client starts as a player's does.
    void WriteFirstStartSettings() const;

    // Starts the client, waits for it (and any restart it makes) to end.
    ClientReport Run(const std::map<std::string, std::string> &env = {}, int timeoutMs = 120000) const;
    // The same for another program that starts the client of this folder (a
    // script), run from this folder with the test environment.
    ClientReport RunProgram(const std::string &program, const std::vector<std::string> &args,
                            const std::map<std::string, std::string> &env = {}, int timeoutMs = 120000) const;
    // The same in two halves, so that several clients can run at once: Start
    // returns as the client starts; Finish waits for it as Run does (events
    // keep running in both, so the test's own server answers every client).
    void Start(const std::map<std::string, std::string> &env = {});
    ClientReport Finish(int timeoutMs = 120000);
    // The same with a driving script (kept as drive.txt) and more environment.
    ClientReport Drive(const std::string &script, const std::map<std::string, std::string> &env = {},
                       int timeoutMs = 180000) const;

private:
    void WithErrorLog(ClientReport &r) const;

    // Starts the client, or another program that starts it, from this folder.
    std::unique_ptr<QProcess> Launch(const std::map<std::string, std::string> &env,
                                     const std::string &program = {},
                                     const std::vector<std::string> &args = {}) const;
    ClientReport WaitFor(QProcess &p, int timeoutMs) const;

    QTemporaryDir dir_;
    std::string path_;
    std::unique_ptr<QProcess> started_; // the client of Start until Finish
};

// The file set to `bytes` in place (its folder made first), without the
// temporary file and rename of the program's own saves.
void WriteBytes(const std::string &path, const std::string &bytes);

// The required graphics files, as small pictures.
void WriteRequiredGraphics(const std::string &programFolder);

// The driving script that takes the real client from the title window, through the
// server address and the login (the demo account's unless named), into the
// game on character 1.
std::string EnterGameScript(int port, const std::string &account = "demo", const std::string &password = "demo");

} // namespace ovtest
