// Path resolution without letter case and safe file writes.
#include "platform/files.h"

#include "platform/app_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <fstream>
#include <sstream>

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

} // namespace

std::string ResolvePath(std::string_view path)
{
    std::string p(path);
    for (char &c : p)
        if (c == '\\')
            c = '/';
    if (p.empty())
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

bool IsPlainFile(const std::string &path)
{
    QFileInfo fi(Q(path));
    return fi.exists() && fi.isFile() && !fi.fileName().startsWith('.');
}

bool IsFolder(const std::string &path)
{
    return QFileInfo(Q(path)).isDir();
}

bool MakeFolder(const std::string &path)
{
    return QDir().mkpath(Q(path));
}

std::optional<std::string> ReadWholeFile(const std::string &path)
{
    QFile f(Q(path));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = f.readAll();
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}

bool WriteFileAtomic(const std::string &path, std::string_view bytes)
{
    QSaveFile f(Q(path));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool AppendToFile(const std::string &path, std::string_view bytes)
{
    QFile f(Q(path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

bool CopyFileOver(const std::string &from, const std::string &to)
{
    auto data = ReadWholeFile(from);
    if (!data)
        return false;
    return WriteFileAtomic(to, *data);
}

} // namespace ov
