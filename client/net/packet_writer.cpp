// The packet writer behind every request builder.
#include "net/packet_writer.h"

#include "net/connection.h"

namespace ov {

std::string CleanText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != SEP && c != END && c != '\0')
            out += c;
    return out;
}

std::string_view TrimSpaces(std::string_view text)
{
    size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    return text.substr(b, e - b);
}

std::string StartPacket(PacketCode code)
{
    return CodeOf(code);
}

void AddText(std::string &packet, std::string_view text)
{
    packet += SEP;
    for (char c : text)
        if (c != SEP && c != END && c != '\0')
            packet += c;
}

void AddTrimmed(std::string &packet, std::string_view text)
{
    // Cleaned first, so that a removed byte at either end leaves no blank behind.
    AddText(packet, TrimSpaces(CleanText(text)));
}

void AddNumber(std::string &packet, int64_t number)
{
    packet += SEP;
    packet += std::to_string(number);
}

void AddBool(std::string &packet, bool value)
{
    packet += SEP;
    packet += value ? "True" : "False";
}

void AddFullText(std::string &packet, std::string_view text, size_t length)
{
    // A record text never stored into holds NULs; they are dropped and the
    // field padded with blanks to its width, as a stored text is.
    std::string field = CleanText(text.substr(0, std::min(text.size(), length)));
    field.resize(length, ' ');
    packet += SEP;
    packet += field;
}

void EndPacket(std::string &packet, bool trailingSep)
{
    if (trailingSep)
        packet += SEP;
    packet += END;
}

std::string MakePacket(PacketCode code, std::initializer_list<Field> fields)
{
    std::string p = StartPacket(code);
    for (const Field &f : fields) {
        p += SEP;
        p += f.text;
    }
    EndPacket(p);
    return p;
}

void SendPacket(PacketCode code, std::initializer_list<Field> fields)
{
    SendData(MakePacket(code, fields));
}

} // namespace ov
