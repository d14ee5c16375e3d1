// A temporary program folder for a test, set as the program folder while the
// test runs, and a recorder of the message boxes shown meanwhile.
#pragma once

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace ovtest {

struct ShownMessage {
    std::string prompt;
    int buttons;
    std::string title;
};

class AppFolder {
public:
    AppFolder();
    ~AppFolder();

    const std::string &Path() const { return path_; }
    std::string File(const std::string &relative) const { return path_ + "/" + relative; }

    void Write(const std::string &relative, const std::string &bytes) const;
    std::string Read(const std::string &relative) const; // empty when missing
    bool Exists(const std::string &relative) const;

    // Message boxes shown since the folder was made; the next answers to give.
    std::vector<ShownMessage> messages;
    std::vector<int> answers;
    // The answer to a yes/no box when none is queued (OK, as to any other box, by default).
    int unqueuedYesNo = 1; // OK

private:
    QTemporaryDir dir_;
    std::string path_;
};

} // namespace ovtest
