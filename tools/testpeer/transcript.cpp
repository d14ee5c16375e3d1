// The transcript language: tokens, steps, matching and running them on a peer.
#include "testpeer/transcript.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <charconv>

namespace ovpeer {

namespace {

// Takes digits in upper or lower case. The -1 for anything else lets SplitTokens tell a bad digit
// from the value 0.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// \r counts as a blank because ParseTranscript cuts only at \n: in a text with \r\n line ends, the
// last token of a line would otherwise carry a stray \r.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Both ends move inwards until they meet, so a line of blanks only gives an empty string.
std::string Trim(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return std::string(s.substr(b, e - b));
}

// The commands, with the fewest and most tokens each takes after its name
// (-1: no upper bound).
struct CommandInfo {
    const char *name;
    StepKind kind;
    int minArgs;
    int maxArgs;
};

// ParseLine checks these bounds before it reads an argument, so expect and send are sure to have a
// code and wait is sure to have tokens[1].
constexpr CommandInfo kCommands[] = {
    {"expect", StepKind::Expect, 1, -1}, {"send", StepKind::Send, 1, -1},
    {"sendraw", StepKind::SendRaw, 1, -1}, {"wait", StepKind::Wait, 1, 1},
    {"close", StepKind::Close, 0, 0},     {"ignore", StepKind::Ignore, 0, -1},
};

// A wildcard prints as a bare *, while QuoteToken puts quotes around a literal star, so a message
// keeps the two apart.
std::string PatternText(const FieldPattern &p) { return p.any ? "*" : QuoteToken(p.bytes); }

// The expectation in transcript syntax, for messages.
std::string DescribeExpect(const Step &step)
{
    std::string out = PatternText(step.code);
    for (const auto &f : step.fields)
        out += ' ' + PatternText(f);
    if (step.restAny)
        out += " ...";
    return out;
}

// Adds at most one step. Blank and comment lines succeed without one, and a faulty line leaves
// steps untouched because the push comes last.
bool ParseLine(const std::string &source, int line, std::vector<Step> &steps, std::string &error)
{
    std::vector<std::string> tokens;
    std::vector<bool> quoted;
    std::string why;
    auto fail = [&](const std::string &reason) {
        error = "line " + std::to_string(line) + ": " + reason;
        return false;
    };
    if (!SplitTokens(source, tokens, quoted, why))
        return fail(why);
    if (tokens.empty())
        return true;
    const CommandInfo *info = nullptr;
    // The name must be written bare: "send" in quotes is an unknown command.
    if (!quoted[0])
        for (const auto &c : kCommands)
            if (tokens[0] == c.name)
                info = &c;
    if (!info)
        return fail("unknown command '" + QuoteToken(tokens[0]) +
                    "' (expect, send, sendraw, wait, close or ignore)");
    // The command name is not counted: "wait 5 6" has two arguments, over the limit of one.
    const int args = int(tokens.size()) - 1;
    if (args < info->minArgs || (info->maxArgs >= 0 && args > info->maxArgs))
        return fail(std::string("wrong number of arguments for ") + info->name);

    Step step;
    step.kind = info->kind;
    step.line = line;
    step.source = Trim(source);
    auto isBare = [&](size_t i, const char *text) { return !quoted[i] && tokens[i] == text; };
    switch (step.kind) {
    case StepKind::Expect:
    case StepKind::Send:
        for (size_t i = 1; i < tokens.size(); ++i) {
            const bool any = isBare(i, "*");
            const bool rest = isBare(i, "...");
            if (step.kind == StepKind::Send && (any || rest))
                return fail("send takes no * or ... (quote them to send them as text)");
            // A rest mark cannot stand for the code, hence the test for i == 1. In "expect \x03
            // Bob ..." there are 4 tokens and the mark is at 3, so 3 + 1 == 4 and it is accepted.
            if (rest) {
                if (i == 1 || i + 1 != tokens.size())
                    return fail("... must be the last token after the code");
                step.restAny = true;
                break;
            }
            // A wildcard keeps its bytes empty; readers must look at any first. Token 1 becomes
            // the code and the later ones the fields.
            FieldPattern p{any, any ? std::string() : tokens[i]};
            if (i == 1)
                step.code = p;
            else
                step.fields.push_back(p);
        }
        break;
    // Escapes and quotes are already resolved here. The blanks between tokens are not sent:
    // "sendraw \xA4 1" gives two bytes.
    case StepKind::SendRaw:
        for (size_t i = 1; i < tokens.size(); ++i)
            step.bytes += tokens[i];
        break;
    case StepKind::Wait: {
        const std::string &t = tokens[1];
        // The end pointer must reach the end of the token, or "50ms" would pass as 50. A number
        // too large for int comes back as an error in ec, and a negative one parses well, so it
        // needs its own test.
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), step.ms);
        if (ec != std::errc() || end != t.data() + t.size() || step.ms < 0)
            return fail("wait needs a number of milliseconds, not '" + QuoteToken(t) + "'");
        break;
    }
    case StepKind::Close:
        break;
    case StepKind::Ignore:
        // Codes are kept as plain bytes, so a * here is the one-byte text and no wildcard. An
        // empty list is what RunTranscript takes as "forget them all".
        step.codes.assign(tokens.begin() + 1, tokens.end());
        break;
    }
    steps.push_back(std::move(step));
    return true;
}

// Lets a step run: a client must be there to send to.
bool NeedClient(Peer &peer, const Step &step, int stepMs, std::string &error)
{
    // The wait, which lets events run, is entered only when no client is there yet.
    if (peer.HasClient() || peer.WaitForClient(stepMs))
        return true;
    error = "line " + std::to_string(step.line) + ": no client connected within " +
            std::to_string(stepMs) + " ms (" + step.source + ")";
    return false;
}

} // namespace

// Walks the line once, resolving quotes and escapes as it goes. On a fault, tokens and quoted hold
// what came before the broken token; error is written only then, so a caller must go by the return
// value.
bool SplitTokens(std::string_view line, std::vector<std::string> &tokens, std::vector<bool> &quoted,
                 std::string &error)
{
    tokens.clear();
    quoted.clear();
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && IsBlank(line[i]))
            ++i;
        // A # counts as a comment only where a token would start: a#b is one token of three bytes.
        if (i >= n || line[i] == '#')
            break;
        std::string token;
        // Quotes may open and close in the middle of a token: a"b c"d is the single token "ab cd".
        // wasQuoted stays set after the closing quote, which is how "" still yields a token and
        // how a quoted * is told from a bare one.
        bool inQuotes = false, wasQuoted = false;
        while (i < n && (inQuotes || !IsBlank(line[i]))) {
            const char c = line[i];
            if (c == '"') {
                inQuotes = !inQuotes;
                wasQuoted = true;
                ++i;
            } else if (c == '\\') {
                // Escapes work the same inside and outside quotes, so \" never opens or closes
                // one.
                if (i + 1 >= n) {
                    error = "a \\ at the end of the line";
                    return false;
                }
                const char e = line[i + 1];
                // Steps over the backslash and the letter, which leaves i on the first digit in
                // the \x case.
                i += 2;
                switch (e) {
                case '\\': token += '\\'; break;
                case '"': token += '"'; break;
                case 's': token += ' '; break;
                case 't': token += '\t'; break;
                case 'r': token += '\r'; break;
                case 'n': token += '\n'; break;
                case '#': token += '#'; break;
                case 'x': {
                    // Exactly two digits are read, with the bounds tested before each: \xA4 is 10
                    // * 16 + 4 = 164, and \x414 is the byte 0x41 followed by a plain 4.
                    const int hi = i < n ? HexDigit(line[i]) : -1;
                    const int lo = i + 1 < n ? HexDigit(line[i + 1]) : -1;
                    if (hi < 0 || lo < 0) {
                        error = "\\x needs two hexadecimal digits";
                        return false;
                    }
                    token += char(hi * 16 + lo);
                    i += 2;
                    break;
                }
                default:
                    error = std::string("unknown escape \\") + e;
                    return false;
                }
            } else {
                token += c;
                ++i;
            }
        }
        // A quoted token cannot run on into the next line, since ParseTranscript hands over one
        // line at a time.
        if (inQuotes) {
            error = "a quote is not closed";
            return false;
        }
        tokens.push_back(std::move(token));
        quoted.push_back(wasQuoted);
    }
    return true;
}

// Stops at the first faulty line. Blank and comment lines are counted too, so the numbers in
// messages agree with the text.
bool ParseTranscript(std::string_view text, std::vector<Step> &steps, std::string &error)
{
    steps.clear();
    error.clear();
    int line = 0;
    size_t pos = 0;
    // With <=, a text that ends in \n gets one more, empty line, which adds no step. At the last
    // line eol is the text's size, so pos becomes size + 1 and the loop ends.
    while (pos <= text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos)
            eol = text.size();
        ++line;
        if (!ParseLine(std::string(text.substr(pos, eol - pos)), line, steps, error))
            return false;
        pos = eol + 1;
    }
    return true;
}

// Checks the code, then the fields both sides have, then the count, so why names the first
// differing field even when the number of fields is wrong as well.
bool MatchExpect(const Step &step, const Packet &packet, std::string &why)
{
    if (!step.code.any && packet.code != step.code.bytes) {
        why = "code " + QuoteToken(packet.code) + " instead of " + QuoteToken(step.code.bytes);
        return false;
    }
    const size_t want = step.fields.size();
    const size_t got = packet.fields.size();
    for (size_t i = 0; i < want && i < got; ++i) {
        const FieldPattern &p = step.fields[i];
        if (!p.any && packet.fields[i] != p.bytes) {
            // Counted from 1 after the code, unlike the positions in DescribeForLog, which start
            // at 0.
            why = "field " + std::to_string(i + 1) + " is " + QuoteToken(packet.fields[i]) +
                  " instead of " + QuoteToken(p.bytes);
            return false;
        }
    }
    // A closing ... only lifts the upper limit: with two fields before it, one received field
    // still fails, while two or more pass.
    if (got < want || (got > want && !step.restAny)) {
        why = std::to_string(got) + " fields instead of " + std::to_string(want) +
              (step.restAny ? " or more" : "");
        return false;
    }
    return true;
}

std::string QuoteToken(std::string_view bytes)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string body;
    // Written bare, these would read back as no token at all, as a wildcard, as the rest mark or
    // as a comment.
    bool needQuotes = bytes.empty() || bytes == "*" || bytes == "..." || bytes[0] == '#';
    // The byte must be unsigned: as a signed char, 0xA4 would be negative and c >> 4 would index
    // before the start of hex.
    for (unsigned char c : bytes) {
        // Escaping is enough here, as SplitTokens reads these escapes outside quotes too.
        if (c == '\\' || c == '"') {
            body += '\\';
            body += char(c);
        } else if (c == ' ') {
            body += ' ';
            needQuotes = true;
        } else if (c > ' ' && c < 0x7F) {
            body += char(c);
        } else {
            // Control bytes and everything from 0x7F up: 0xA4 gives hex[10] and hex[4], written
            // \xA4.
            body += "\\x";
            body += hex[c >> 4];
            body += hex[c & 15];
        }
    }
    return needQuotes ? '"' + body + '"' : body;
}

namespace {

// The packet's tokens, with the fields at `masked` written as a bare *.
std::string Describe(const Packet &packet, const std::vector<size_t> &masked)
{
    // Positions in masked start at 0 and leave out the code, so 1 is the packet's second field. A
    // position past the last field has no effect.
    std::string out = QuoteToken(packet.code);
    for (size_t i = 0; i < packet.fields.size(); ++i)
        out += ' ' + (std::find(masked.begin(), masked.end(), i) != masked.end() ? std::string("*")
                                                                                   : QuoteToken(packet.fields[i]));
    return out;
}

} // namespace

// Masks nothing: each field shows the bytes received.
std::string DescribePacket(const Packet &packet)
{
    return Describe(packet, {});
}

// With position 1 masked, code \x03 with the fields Bob and abc is written as \x03 Bob *. A packet
// whose code is not in the table is written in full.
std::string DescribeForLog(const Packet &packet)
{
    // Code, then the positions of its password fields (0 = the first field).
    static const std::vector<std::pair<std::string, std::vector<size_t>>> secrets = {
        {"\x02", {1}}, {"\x03", {1}}, {"\x5E", {1}}, {"\x88", {1, 2}}, {"\x83", {11}},
    };
    for (const auto &[code, fields] : secrets)
        if (packet.code == code)
            return Describe(packet, fields);
    return Describe(packet, {});
}

// Runs the steps in order and returns at the first failure; what earlier steps sent or consumed is
// not undone.
bool RunTranscript(Peer &peer, const std::vector<Step> &steps, int stepMs, std::string &error)
{
    // Grows with each ignore step and lasts until a bare ignore or the end of this run.
    std::vector<std::string> ignored;
    for (const Step &step : steps) {
        const std::string where = "line " + std::to_string(step.line) + ": ";
        switch (step.kind) {
        case StepKind::Expect: {
            // The next packet that is not ignored must match; an ignored one
            // is taken and passed over.
            QDeadlineTimer deadline(stepMs);
            std::optional<Packet> p;
            for (;;) {
                // One deadline covers the whole step, so ignored packets do not extend it: with
                // stepMs 3000, one passed over after 1000 ms leaves 2000 ms for the next.
                p = peer.WaitForPacket({}, int(std::max<qint64>(0, deadline.remainingTime())));
                // The test for no packet comes first, since p->code may be read only when p holds
                // one.
                if (!p || std::find(ignored.begin(), ignored.end(), p->code) == ignored.end())
                    break;
            }
            if (!p) {
                error = where + "expected " + DescribeExpect(step) + ", but nothing came within " +
                        std::to_string(stepMs) + " ms" +
                        (peer.HasClient() ? "" : " (no client is connected)");
                return false;
            }
            std::string why;
            // The packet is already consumed here, so a mismatch does not put it back for a later
            // wait.
            if (!MatchExpect(step, *p, why)) {
                error = where + "expected " + DescribeExpect(step) + "\n  but got " +
                        DescribePacket(*p) + "\n  (" + why + ")";
                return false;
            }
            break;
        }
        case StepKind::Send:
        case StepKind::SendRaw: {
            if (!NeedClient(peer, step, stepMs, error))
                return false;
            if (step.kind == StepKind::SendRaw) {
                peer.SendRaw(step.bytes);
            } else {
                std::vector<std::string> fields;
                // ParseLine refuses wildcards in a send, so bytes holds the real text of each
                // field.
                for (const auto &f : step.fields)
                    fields.push_back(f.bytes);
                peer.Send(step.code.bytes, fields);
            }
            break;
        }
        case StepKind::Wait:
            peer.Wait(step.ms);
            break;
        case StepKind::Close:
            peer.DisconnectClient();
            break;
        case StepKind::Ignore:
            // A second ignore adds to the list rather than replacing it; a code listed twice does
            // no harm.
            if (step.codes.empty())
                ignored.clear();
            else
                ignored.insert(ignored.end(), step.codes.begin(), step.codes.end());
            break;
        }
    }
    return true;
}

} // namespace ovpeer
