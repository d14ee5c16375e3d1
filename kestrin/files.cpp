// Folder listing, lookup, copy and deletion over std::filesystem.
#include "files.h"

#include <algorithm>
#include <filesystem>

namespace kestrin {
namespace fs = std::filesystem;

std::string JoinPath(const std::string &folder, const std::string &name)
{
    // An empty folder gives the bare name, not "/name", which would point at the root.
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    // Only A to Z change; bytes of accented letters stay as they are, so names differing in the
    // case of those do not match.
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool FileExists(const std::string &path)
{
    std::error_code ec;
    const fs::path p(path);
    const std::string name = p.filename().string();
    // Names starting with a dot count as missing, which also keeps CopyFileOver's temporary file
    // out of ListNames.
    return !name.empty() && name[0] != '.' && fs::is_regular_file(p, ec);
}

bool IsFolder(const std::string &path)
{
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

std::string FindEntry(const std::string &folder, const std::string &name)
{
    std::error_code ec;
    if (fs::exists(JoinPath(folder, name), ec))
        return name;
    // The exact spelling was not found, so the first entry equal but for case is taken. With no
    // match, or an unreadable folder, the name comes back as given, so a result does not prove
    // that the entry exists.
    const std::string wanted = Lower(name);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (Lower(it->path().filename().string()) == wanted)
            return it->path().filename().string();
    return name;
}

std::vector<std::string> ListNames(const std::string &folder, std::string_view extension)
{
    std::vector<std::string> names;
    const std::string ext = Lower(extension);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string low = Lower(name);
        if (low.size() > ext.size() && low.ends_with(ext) && FileExists(it->path().string()))
            names.push_back(name);
    }
    // Names equal but for case fall back to byte order, so the result does not depend on the order
    // in which the folder is read.
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        const std::string la = Lower(a), lb = Lower(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

bool CopyFileOver(const std::string &source, const std::string &target)
{
    const fs::path to(target);
    // The copy is made beside the target and then renamed over it, so a failed copy leaves the old
    // target whole.
    const fs::path temp = to.parent_path() / ("." + to.filename().string() + ".kestrin-copy");
    std::error_code ec;
    if (!fs::is_regular_file(source, ec) ||
        !fs::copy_file(source, temp, fs::copy_options::overwrite_existing, ec)) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, to, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

bool RemoveFile(const std::string &path)
{
    std::error_code ec;
    // Nothing to remove also gives false, though no error is set.
    return fs::remove(path, ec) && !ec;
}

} // namespace kestrin
