// Incoming packets: one packet cut into its fields (the code and fields 1..n,
// each read in the forms the handlers use), and the table that dispatches it.
// Every handler gets its own copy of the fields, so a packet dispatched while
// a handler waits never changes the fields that handler reads.
#pragma once

#include "core/guard.h"
#include "platform/failure.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ov {

// A failure while reading a packet: a field past the end, a text that is not a
// number where one must be, a number too large for its destination. The
// dispatcher reports it with its number and ends that packet's handling.
struct PacketFailure : NumberedFailure {
    using NumberedFailure::NumberedFailure;
};

// Failure numbers, as the error log has always shown them.
enum : int32_t {
    errOverflow = 6,
    errSubscriptOutOfRange = 9,
    errPacketTypeMismatch = 13,
};

// The number of SEP bytes in the text.
uint32_t CountSeparators(std::string_view bytes);

class Fields {
public:
    // Takes its own copy of the packet (terminator excluded) and counts its
    // separators; the fields are cut out when a handler first reads them.
    explicit Fields(std::string_view packet = {});
    // The same for a packet whose separators have been counted already.
    Fields(std::string_view packet, uint32_t separators);
    Fields(const Fields &) = delete; // the element spans point into this object
    Fields &operator=(const Fields &) = delete;

    // Element 0: the code (or the word of a word-coded message).
    std::string_view Code() const { return {data_, codeLength_}; }
    // The number of fields after the code.
    size_t Count() const { return count_ - 1; }
    // The whole packet as received.
    std::string_view Packet() const { return {data_, size_}; }

    // Field n (1..Count) as it arrived. Past the end: PacketFailure.
    std::string_view Text(size_t n) const;
    // Field n without blanks at either end.
    std::string_view Trimmed(size_t n) const;

    // Field n read leniently: the leading number (0 when none), rounded half to
    // even; a value outside T is a failure.
    template <typename T>
    T Number(size_t n) const
    {
        return Fit<T>(LenientNumber(Text(n)), n);
    }
    // Field n read strictly: the whole text must be a number.
    template <typename T>
    T Strict(size_t n) const
    {
        return Fit<T>(StrictRead(n), n);
    }
    // The leading number with its decimals kept.
    double Value(size_t n) const { return Val(Text(n)); }
    // Lenient number stored as its low byte / lowest 16 bits (no failure for large values).
    uint8_t LowByte(size_t n) const { return static_cast<uint8_t>(Number<int32_t>(n) & 0xFF); }
    int16_t Low16(size_t n) const { return static_cast<int16_t>(Number<int32_t>(n) & 0xFFFF); }
    // "True"/"False" in any case, or a number (0 false, other true).
    bool Flag(size_t n) const;

private:
    struct Span { // offset and length of an element
        uint32_t first;
        uint32_t second;
    };
    // Element i (below count_); cut on first use.
    std::string_view Element(size_t i) const
    {
        if (i >= cut_)
            CutThrough(i);
        const Span &s = spans_[i];
        return std::string_view(data_ + s.first, s.second);
    }
    void CutThrough(size_t i) const;
    ReadNumber StrictRead(size_t n) const;
    [[noreturn]] void Overflow(size_t n) const;
    template <typename T>
    T Fit(const ReadNumber &v, size_t n) const;

    // Most packets are short with few fields: those stay inline, so taking
    // one allocates nothing.
    static constexpr size_t kInlineText = 192;
    static constexpr size_t kInlineSpans = kInlineText + 1;
    char small_[kInlineText];
    std::unique_ptr<char[]> large_; // the text of a longer packet
    const char *data_ = small_;
    uint32_t size_ = 0;
    uint32_t count_ = 1; // elements: separators + 1
    uint32_t codeLength_ = 0;
    // The cut so far: elements [0, cut_) have their spans; element cut_
    // starts at cutFrom_, and the bytes before scanFrom_ have been searched.
    mutable uint32_t cut_ = 0;
    mutable uint32_t cutFrom_ = 0;
    mutable uint32_t scanFrom_ = 0;
    mutable Span inline_[kInlineSpans];
    mutable std::unique_ptr<Span[]> more_; // the spans of a packet with more elements
    mutable Span *spans_ = inline_;
};

// ---- Dispatch: a table from code to handler, the fewest fields the handler
// reads, and the procedure name its failures are reported under ----

using PacketHandler = void (*)(const Fields &Parse);

struct PacketRoute {
    PacketHandler handler = nullptr;
    uint16_t minFields = 0;          // a packet with fewer fields is reported and not handled
    const char *procedure = nullptr; // the procedure name in the error log
};

struct RouteTable {
    std::array<PacketRoute, 256> byCode{};                    // one-byte codes
    std::vector<std::pair<std::string, PacketRoute>> byWord; // whole-word codes, exact case
};

// The module name under which dispatch failures are logged.
inline constexpr const char *kHandlerModule = "modHandleData";

// Cuts the packet into its own Fields and runs the handler of its code. An
// unknown code is dropped silently. A short packet, a bad field or any other
// failure of the handler is reported to the error log and ends that packet only.
void Dispatch(const RouteTable &table, std::string_view packet);
// The same for a packet already cut into its Fields (inline: the receive loop
// runs it for every packet).
inline void Dispatch(const RouteTable &table, const Fields &parse);

// The route of a code text (one byte or a word); nothing when unknown.
const PacketRoute *FindWordRoute(const RouteTable &table, std::string_view code);
inline const PacketRoute *FindRoute(const RouteTable &table, std::string_view code)
{
    if (code.size() == 1) {
        const PacketRoute &r = table.byCode[static_cast<unsigned char>(code[0])];
        return r.handler ? &r : nullptr;
    }
    return FindWordRoute(table, code);
}

// Reports a packet with fewer fields than its handler reads.
void ReportShortPacket(const char *procedure, size_t count, uint16_t needed);

inline void Dispatch(const RouteTable &table, const Fields &parse)
{
    const PacketRoute *route = FindRoute(table, parse.Code());
    if (!route)
        return;
    const char *procedure = route->procedure ? route->procedure : "HandleData";
    if (parse.Count() < route->minFields) {
        ReportShortPacket(procedure, parse.Count(), route->minFields);
        return;
    }
    GuardInPlace(kHandlerModule, procedure, [&] { route->handler(parse); });
}

} // namespace ov

template <typename T>
T ov::Fields::Fit(const ReadNumber &v, size_t n) const
{
    auto r = FitTo<T>(v);
    if (!r)
        Overflow(n);
    return *r;
}
