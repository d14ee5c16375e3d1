// Speech bubbles: a frame of 32 x 32 pieces of the effects sheet hanging below
// the speaker, with up to six lines of what was said.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ov {

// Pieces of the bubble in the effects sheet (five cells a row).
enum BubblePiece : int32_t {
    BUBBLE_TOP_LEFT = 10,
    BUBBLE_TOP_RIGHT = 11,
    BUBBLE_BOTTOM_LEFT = 12,
    BUBBLE_BOTTOM_RIGHT = 13,
    BUBBLE_INSIDE = 14,
    BUBBLE_BOTTOM = 15,
    BUBBLE_TOP = 16,
    BUBBLE_RIGHT = 17,
    BUBBLE_LEFT = 19,
};

inline constexpr int32_t BUBBLE_LINES = 6;

// A bubble's text cut into lines of about 14 characters at the spaces; the
// index of the last line opened (0 to 5); words beyond six lines are dropped.
struct BubbleText {
    std::array<std::string, BUBBLE_LINES> Lines;
    int32_t Last = 0;
};
BubbleText WrapBubbleText(std::string_view text);

// Bubble width in tiles for a text (2 to 6).
int32_t BubbleWidth(std::string_view text);

// What player `index` said (PlayerBubble), below him.
void BltPlayerText(int32_t index);

// The fixed bubble text of NPC `npc` below map NPC `slot`.
void BltNpcText(int32_t slot, int32_t npc);

// One bubble piece, keyed, at (x, y) of the back buffer.
void BltBubblePiece(int32_t x, int32_t y, int32_t piece);

// The same pixels as BltBubblePiece at (x, y) for every y from yFirst to
// yLast in turn (how the bubble's sides are stretched), without drawing each stamp.
void StampBubblePiece(int32_t x, int32_t yFirst, int32_t yLast, int32_t piece);

// A bubble for `text` under the thing whose top-left corner is (px, py).
void BltBubble(std::string_view text, int32_t px, int32_t py);

} // namespace ov
