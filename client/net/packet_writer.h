// Writing request packets: the code, SEP and each field's text, then END.
// Every request of the client is built through these functions.
#pragma once

#include "net/packet_codes.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ov {

// A text that a person typed or edited, made fit for a field: the bytes END
// and SEP cannot travel inside a field, so they are removed, and so is NUL,
// which only an unused record text holds.
std::string CleanText(std::string_view text);

// Blanks removed at both ends.
std::string_view TrimSpaces(std::string_view text);

// One field's text.
struct Field {
    Field(std::string_view text) : text(CleanText(text)) {}
    Field(const char *text) : text(CleanText(text)) {}
    Field(const std::string &text) : text(CleanText(text)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Field(T number) : text(std::to_string(number))
    {
    }
    std::string text;
};

// Starts a packet with its code.
std::string StartPacket(PacketCode code);
// Appends SEP and a field.
void AddText(std::string &packet, std::string_view text);        // cleaned as typed text
void AddTrimmed(std::string &packet, std::string_view text);     // cleaned, blanks removed at both ends
void AddNumber(std::string &packet, int64_t number);             // decimal
void AddBool(std::string &packet, bool value);                   // "True" / "False"
void AddFullText(std::string &packet, std::string_view text, size_t length); // fixed width, blank-padded
// Appends END (after one more SEP when trailingSep is set).
void EndPacket(std::string &packet, bool trailingSep = false);

// A whole packet from its code and fields.
std::string MakePacket(PacketCode code, std::initializer_list<Field> fields = {});

// Builds the packet and sends it.
void SendPacket(PacketCode code, std::initializer_list<Field> fields = {});

} // namespace ov
