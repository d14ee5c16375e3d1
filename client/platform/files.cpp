// Path resolution without letter case and safe file writes.
#include "platform/files.h"

#include "platform/app_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ov {
namespace {

QString Q(std::string_view s)
{
    return QString::fromLocal8Bit(s.data(), static_cast<qsizetype>(s.size()));
}

std::string S(const QString &s)
{
    return s.toLocal8Bit().toStdString();
}

// Writes every byte and closes the file; true when all went out.
bool WriteAllAndClose(int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    return ::close(fd) == 0 && done == bytes.size();
}

// Fills `failure` from the errno of a failed call; false when errno only
// says that the file or a folder on its way is not there.
bool Failed(int error, const std::string &path, FileFailure *failure)
{
    if (error == ENOENT || error == ENOTDIR)
        return false;
    if (failure) {
        switch (error) {
        case ENAMETOOLONG:
        case EINVAL:
        case ELOOP: failure->number = 52; failure->description = "Bad file name or number"; break;
        case EIO: failure->number = 57; failure->description = "Device I/O error"; break;
        case EACCES:
        case EPERM: failure->number = 70; failure->description = "Permission denied"; break;
        default: failure->number = 75; failure->description = "Path/File access error"; break;
        }
        // The file's own name only: the folders above it are the user's business.
        const size_t slash = path.find_last_of('/');
        failure->description += ": " + (slash == std::string::npos ? path : path.substr(slash + 1));
    }
    return true;
}

// A name with a NUL byte names no file: the file system would read a shorter one.
bool BadName(const std::string &path, FileFailure *failure)
{
    if (path.find('\0') == std::string::npos)
        return false;
    Failed(EINVAL, path.substr(0, path.find('\0')), failure);
    return true;
}

} // namespace

namespace {

// Whether every part of the path is a plain name (no empty, "." or ".." part
// before its end), so that the path as written is what the part-by-part
// look-up makes of it when it exists.
bool PlainParts(std::string_view p)
{
    size_t start = p[0] == '/' ? 1 : 0;
    while (start < p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string_view::npos)
            end = p.size();
        const std::string_view part = p.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

std::string ResolvePath(std::string_view path)
{
    std::string p(path);
    for (char &c : p)
        if (c == '\\')
            c = '/';
    if (p.empty())
        return p;
    // Names are mostly written as they are on disk: one question then answers
    // for every part.
    if (PlainParts(p) && p.find('\0') == std::string::npos && ::access(p.c_str(), F_OK) == 0)
        return p;

    const bool absolute = p[0] == '/';
    QStringList parts = Q(p).split('/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    QString out = absolute ? QStringLiteral("") : QString();
    bool exists = true;
    for (int i = 0; i < parts.size(); ++i) {
        QString part = parts[i];
        if (exists && part != "." && part != "..") {
            QDir dir(current);
            if (!QFileInfo::exists(dir.filePath(part))) {
                const QStringList entries =
                    dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                QString match;
                for (const QString &e : entries)
                    if (e.compare(part, Qt::CaseInsensitive) == 0) {
                        match = e;
                        break;
                    }
                if (match.isEmpty())
                    exists = false;
                else
                    part = match;
            }
        }
        current = QDir(current).filePath(part);
        if (absolute || i > 0)
            out += '/';
        out += part;
    }
    if (!p.empty() && p.back() == '/' && !out.endsWith('/'))
        out += '/';
    return S(out);
}

std::string AppFile(std::string_view relative)
{
    std::string r(relative);
    while (!r.empty() && (r[0] == '\\' || r[0] == '/'))
        r.erase(0, 1);
    return ResolvePath(AppPath() + "/" + r);
}

bool IsPlainFile(const std::string &path, FileFailure *failure)
{
    if (BadName(path, failure))
        return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        Failed(errno, path, failure);
        return false;
    }
    const size_t slash = path.find_last_of('/');
    const size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    return S_ISREG(st.st_mode) && nameAt < path.size() && path[nameAt] != '.';
}

bool IsFolder(const std::string &path)
{
    return QFileInfo(Q(path)).isDir();
}

bool MakeFolder(const std::string &path)
{
    return QDir().mkpath(Q(path));
}

std::optional<FileStamp> StampOf(const std::string &path, FileFailure *failure)
{
    if (BadName(path, failure))
        return std::nullopt;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        Failed(errno, path, failure);
        return std::nullopt;
    }
    FileStamp stamp;
    stamp.device = static_cast<uint64_t>(st.st_dev);
    stamp.inode = static_cast<uint64_t>(st.st_ino);
    stamp.size = static_cast<int64_t>(st.st_size);
    stamp.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changedNs = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}

std::optional<std::string> ReadWholeFile(const std::string &path, FileFailure *failure)
{
    return ReadFileHead(path, SIZE_MAX, failure);
}

std::optional<std::string> ReadFileHead(const std::string &path, size_t limit, FileFailure *failure)
{
    if (BadName(path, failure))
        return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Failed(errno, path, failure);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < limit) {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (n > 0) {
            bytes.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            Failed(errno, path, failure);
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

bool WriteFileAtomic(const std::string &path, std::string_view bytes, Durability durability)
{
    if (durability == Durability::Synced) {
        QSaveFile f(Q(path));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        if (f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
            f.cancelWriting();
            return false;
        }
        return f.commit();
    }
    // QSaveFile always syncs before its rename; here the rename alone keeps
    // the file whole.
    static unsigned serial = 0;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    const bool written = WriteAllAndClose(fd, bytes);
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool AppendToFile(const std::string &path, std::string_view bytes)
{
    // Three calls to the system (logs are appended to often, e.g. a report
    // per bad packet).
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    return WriteAllAndClose(fd, bytes);
}

bool CopyFileOver(const std::string &from, const std::string &to)
{
    auto data = ReadWholeFile(from);
    if (!data)
        return false;
    return WriteFileAtomic(to, *data);
}

} // namespace ov
