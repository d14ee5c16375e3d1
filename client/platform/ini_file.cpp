// Parsing and editing INI text.
#include "platform/ini_file.h"

namespace ov {

namespace {

// "[name]" -> name; nothing when the line is not a section header.
std::optional<std::string> SectionName(std::string_view line)
{
    std::string t = TrimBlanks(line);
    if (t.size() < 2 || t.front() != '[')
        return std::nullopt;
    size_t close = t.find(']');
    if (close == std::string::npos)
        return std::nullopt;
    return TrimBlanks(std::string_view(t).substr(1, close - 1));
}

// "key=value" -> key; nothing when the line holds no '=' or is a comment.
std::optional<std::string> KeyName(std::string_view line)
{
    size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    std::string k = TrimBlanks(line.substr(0, eq));
    if (k.empty() || k[0] == ';')
        return std::nullopt;
    return k;
}

} // namespace

IniText::IniText(std::string_view bytes)
{
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t nl = bytes.find('\n', pos);
        std::string_view line = bytes.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines_.emplace_back(line);
        if (nl == std::string_view::npos)
            break;
        pos = nl + 1;
    }
    Index();
}

void IniText::Index()
{
    keys_.clear();
    sections_.clear();
    std::string current;
    bool inSection = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (auto s = SectionName(lines_[i])) {
            current = LowerAscii(*s);
            inSection = true;
            sections_.emplace(current, i);
            continue;
        }
        if (!inSection)
            continue;
        if (auto k = KeyName(lines_[i]))
            keys_.emplace(current + '\n' + LowerAscii(*k), i);
    }
}

std::optional<std::string> IniText::Get(std::string_view section, std::string_view key) const
{
    auto it = keys_.find(LowerAscii(TrimBlanks(section)) + '\n' + LowerAscii(TrimBlanks(key)));
    if (it == keys_.end())
        return std::nullopt;
    const std::string &line = lines_[it->second];
    return TrimBlanks(std::string_view(line).substr(line.find('=') + 1));
}

void IniText::Set(std::string_view section, std::string_view key, std::string_view text)
{
    const std::string sec = TrimBlanks(section);
    const std::string k = TrimBlanks(key);
    // A line break would end the line and start a key of its own, which a
    // server's text could use to set any setting.
    std::string value(text);
    std::erase_if(value, [](char c) { return c == '\r' || c == '\n'; });
    const std::string lowSec = LowerAscii(sec);
    auto it = keys_.find(lowSec + '\n' + LowerAscii(k));
    if (it != keys_.end()) {
        // Keep the key as the file spells it; replace the value.
        std::string &line = lines_[it->second];
        line = TrimBlanks(std::string_view(line).substr(0, line.find('='))) + "=" + value;
        return;
    }
    std::string newLine = k + "=" + value;
    auto s = sections_.find(lowSec);
    if (s == sections_.end()) {
        if (!lines_.empty() && !TrimBlanks(lines_.back()).empty())
            lines_.emplace_back();
        lines_.push_back("[" + sec + "]");
        lines_.push_back(newLine);
    } else {
        // After the last key line of the section (blank lines at its end stay after it).
        size_t insertAt = s->second + 1;
        for (size_t i = s->second + 1; i < lines_.size(); ++i) {
            if (SectionName(lines_[i]))
                break;
            if (!TrimBlanks(lines_[i]).empty())
                insertAt = i + 1;
        }
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), newLine);
    }
    Index();
}

std::string IniText::Bytes() const
{
    std::string out;
    for (const auto &l : lines_) {
        out += l;
        out += "\r\n";
    }
    return out;
}

} // namespace ov
