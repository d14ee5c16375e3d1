// The transcript language of the scripted peer: parsing, matching a received
// packet against an expectation, and writing packets back in the same syntax.
//
// A transcript is a text of lines, run from top to bottom:
//
//   # a comment (a token that starts with # ends the line's tokens)
//   expect <code> <field> <field> ...   the client's next packet must be this
//   send <code> <field> ...             the peer sends one packet
//   sendraw <bytes> <bytes> ...         the peer sends the tokens' bytes joined,
//                                       unframed (to cut packets anywhere)
//   wait <ms>                           let events run for ms milliseconds
//   close                               the peer hangs up on the client
//   ignore <code> ...                   later expects pass over packets with
//                                       these codes; "ignore" alone forgets them
//
// Tokens are separated by blanks. In a token, \xNN is the byte NN (two hex
// digits), \\ a backslash, \" a quote, \# a hash, \s a blank, and \t, \r
// and \n as usual.
// "double quotes" keep blanks and # inside a token, and "" is an empty field.
// In an expect line a bare * matches any one field (or any code), and a bare
// ... as the last token matches all remaining fields, none included; quoted,
// "*" and "..." are the plain texts. Codes are bytes like any field: the
// code 1 is written \x01, the code 164 \xA4.
//
//   expect \x03 Bob * ...      # a login with any password and any rest
//   send \x8C "Wrong password."
//   sendraw \xA4\xFF1          # half a packet; the rest comes later
//   wait 50
//   sendraw \xED
#pragma once

#include "testpeer/peer.h"

#include <string>
#include <string_view>
#include <vector>

namespace ovpeer {

enum class StepKind { Expect, Send, SendRaw, Wait, Close, Ignore };

// One token of an expect line: a byte string, or * (any).
struct FieldPattern {
    bool any = false;
    std::string bytes;
};

struct Step {
    StepKind kind = StepKind::Wait;
    int line = 0;                    // 1-based line in the transcript
    std::string source;              // the line as written, trimmed
    FieldPattern code;               // expect / send
    std::vector<FieldPattern> fields;// expect / send (send: never any)
    bool restAny = false;            // expect ending in ...
    std::string bytes;               // sendraw
    int ms = 0;                      // wait
    std::vector<std::string> codes;  // ignore
};

// Parses a whole transcript. On a syntax fault returns false and says which
// line and why in error; steps then holds the lines before it.
bool ParseTranscript(std::string_view text, std::vector<Step> &steps, std::string &error);

// Splits one line into tokens (comments dropped). quoted[i] tells whether
// token i was written in quotes (so * and ... are plain texts). False with a
// reason on a broken escape or an unclosed quote.
bool SplitTokens(std::string_view line, std::vector<std::string> &tokens,
                 std::vector<bool> &quoted, std::string &error);

// Whether the packet matches an expect step; when not, why says where.
bool MatchExpect(const Step &step, const Packet &packet, std::string &why);

// One token that SplitTokens reads back as exactly these bytes: printable
// ASCII stays as it is, anything else becomes \xNN, and tokens that need it
// are quoted.
std::string QuoteToken(std::string_view bytes);

// A packet in transcript syntax: code and fields as tokens, blank-separated.
std::string DescribePacket(const Packet &packet);
// The same for a log: every password the client sends (account requests,
// password change, the staff's player save) is written as a bare * (any
// field), so the log holds no password and still reads as a transcript.
std::string DescribeForLog(const Packet &packet);

// Runs parsed steps against the peer's client; false with the failing line
// and the reason in error.
bool RunTranscript(Peer &peer, const std::vector<Step> &steps, int stepMs, std::string &error);

} // namespace ovpeer
