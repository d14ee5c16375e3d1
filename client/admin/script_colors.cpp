// The colour table of the script editor: which styles and parts of the code
// box each colour index paints.
#include "admin/script_colors.h"

#include "admin/script_settings.h"
#include "platform/ui/code_box.h"

// Only QScintilla's numbers: its library is the code box module's.
#include <Qsci/qsciscintilla.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ov {
namespace {

// The styles of the editor's Basic colouring.
enum BasicStyle : int {
    // These numbers join the two public functions: the lexer that SetBasicLexer picks marks the
    // text with them, and PaintEditorColors colours them through the table in ColorIndices. They
    // must stay as the lexer numbers them, or a colour would land on another kind of token.
    sDefault = 0, sComment = 1, sNumber = 2, sKeyword = 3, sString = 4, sPreprocessor = 5, sOperator = 6,
    sIdentifier = 7, sDate = 8, sStringEol = 9, sKeyword2 = 10, sKeyword3 = 11, sKeyword4 = 12, sConstant = 13,
    sAsm = 14, sLabel = 15, sError = 16, sHexNumber = 17, sBinNumber = 18,
};
// The lexer number SCI_SETLEXER takes; the BasicStyle numbers belong to this lexer and would not
// fit another.
constexpr int kLexerBasic = 8;

// Lower case because the lexer lowers each word before looking it up. Adjacent literals join
// without a separator, so the blank ending a line keeps its last word apart from the next line's
// first.
constexpr const char *kBasicKeywords =
    "and as boolean byref byte byval call case const dim do double each else elseif end exit false for function "
    "global goto if in integer is long loop mod next not nothing or private public redim rem resume return select "
    "set single step string sub then to true until variant wend while with xor";

// What each of the editor's colour indices 0 to 30 paints. An even index of a
// pair is a foreground, the odd one its background.
enum class Paint { StyleFore, StyleBack, SymbolMargin, SelectionFore, SelectionBack, FoldMargin, FoldMarginHi, CaretLine };
struct ColorIndex {
    Paint paint;
    // Scintilla style numbers for StyleFore and StyleBack; empty for the other kinds, which paint
    // one fixed part of the box.
    std::vector<int> styles;
};
const std::array<ColorIndex, 31> &ColorIndices()
{
    // Built once, at the first call. A row's position is its colour index, so a row inserted or
    // moved would shift the meaning of the targets in kEditorColorTargets and of kColorOrder.
    static const std::array<ColorIndex, 31> table = {{
        {Paint::StyleBack, {QsciScintillaBase::STYLE_DEFAULT}},                       // 0 the paper
        {Paint::SymbolMargin, {}},                                                    // 1 left margin
        {Paint::StyleFore, {QsciScintillaBase::STYLE_BRACELIGHT}},                    // 2 matching brace
        {Paint::StyleBack, {QsciScintillaBase::STYLE_BRACELIGHT}},                    // 3
        {Paint::StyleFore, {sDefault, sIdentifier, sLabel, sAsm}},                    // 4 text
        {Paint::StyleBack, {sDefault, sIdentifier, sLabel, sAsm}},                    // 5
        {Paint::StyleFore, {sOperator}},                                              // 6 operators
        {Paint::StyleBack, {sOperator}},                                              // 7
        {Paint::StyleFore, {sKeyword}},                                               // 8 keywords
        {Paint::StyleBack, {sKeyword}},                                               // 9
        {Paint::StyleFore, {sNumber, sHexNumber, sBinNumber}},                        // 10 numbers
        {Paint::StyleBack, {sNumber, sHexNumber, sBinNumber}},                        // 11
        {Paint::StyleFore, {sKeyword2}},                                              // 12 second keyword list
        {Paint::StyleBack, {sKeyword2}},                                              // 13
        {Paint::StyleFore, {sComment}},                                               // 14 comments
        {Paint::StyleBack, {sComment}},                                               // 15
        {Paint::StyleFore, {sDate, sConstant}},                                       // 16 dates and constants
        {Paint::StyleBack, {sDate, sConstant}},                                       // 17
        {Paint::StyleFore, {QsciScintillaBase::STYLE_LINENUMBER}},                    // 18 line numbers
        {Paint::StyleBack, {QsciScintillaBase::STYLE_LINENUMBER}},                    // 19
        {Paint::StyleFore, {sStringEol, sError, QsciScintillaBase::STYLE_BRACEBAD}},  // 20 faults
        {Paint::StyleBack, {sStringEol, sError, QsciScintillaBase::STYLE_BRACEBAD}},  // 21
        {Paint::StyleFore, {sString}},                                                // 22 strings
        {Paint::StyleBack, {sString}},                                                // 23
        {Paint::StyleFore, {sKeyword3, sKeyword4, sPreprocessor}},                    // 24 further keywords
        {Paint::StyleBack, {sKeyword3, sKeyword4, sPreprocessor}},                    // 25
        {Paint::SelectionFore, {}},                                                   // 26 selection
        {Paint::SelectionBack, {}},                                                   // 27
        {Paint::FoldMargin, {}},                                                      // 28 fold margin
        {Paint::FoldMarginHi, {}},                                                    // 29
        {Paint::CaretLine, {}},                                                       // 30 highlighted line
    }};
    return table;
}

// The order the colour indices are set in.
constexpr std::array<int, 31> kColorOrder = {2,  3,  15, 14, 28, 29, 30, 8,  9,  1,  26, 27, 6,  7,  10, 11,
                                             12, 13, 16, 17, 22, 23, 20, 21, 24, 25, 18, 19, 4,  5,  0};

// A colour as red + 256 * green + 65536 * blue.
QColor WindowsColor(int32_t v)
{
    // 33023 is 255 + 256 * 128, so it gives red 255, green 128, blue 0. The masks drop whatever
    // stands in the top byte.
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// The colour the slots give an index, if any.
std::optional<QColor> SlotColor(int index)
{
    // Slots are tried from 0 up, b before a, and the first match wins; a later slot naming the
    // same index has no effect.
    for (int s = 0; s < kEditorColorSlots; ++s) {
        if (kEditorColorTargets[s].b == index)
            return WindowsColor(EditorColors[s].B);
        if (kEditorColorTargets[s].a == index)
            return WindowsColor(EditorColors[s].A);
    }
    // No slot names this index, and the caller then leaves its part of the editor as it is.
    return std::nullopt;
}

void SetColorIndex(CodeBox *rt, int index, const QColor &c)
{
    // Unchecked, so index must be 0 to 30, as the entries of kColorOrder are.
    const ColorIndex &ci = ColorIndices()[index];
    switch (ci.paint) {
    case Paint::StyleFore:
    case Paint::StyleBack:
        // One index may cover several styles: index 10 sends a foreground for 2, 17 and 18, so
        // plain, hexadecimal and binary numbers share a colour.
        for (int style : ci.styles)
            rt->Send(ci.paint == Paint::StyleFore ? QsciScintillaBase::SCI_STYLESETFORE
                                                           : QsciScintillaBase::SCI_STYLESETBACK,
                     static_cast<uintptr_t>(style), c);
        break;
    case Paint::SymbolMargin: rt->SetMarginBackgroundColor(1, c); break;
    case Paint::SelectionFore: rt->SetSelectionForegroundColor(c); break;
    case Paint::SelectionBack: rt->SetSelectionBackgroundColor(c); break;
    // The 1 is Scintilla's flag to use the given colour instead of its default.
    case Paint::FoldMargin: rt->Send(QsciScintillaBase::SCI_SETFOLDMARGINCOLOUR, 1, c); break;
    case Paint::FoldMarginHi: rt->Send(QsciScintillaBase::SCI_SETFOLDMARGINHICOLOUR, 1, c); break;
    case Paint::CaretLine: rt->SetCaretLineBackgroundColor(c); break;
    }
}

} // namespace

void SetBasicLexer(CodeBox &box)
{
    // The lexer goes first because keyword lists belong to the current lexer; words set before it
    // would be lost.
    box.Send(QsciScintillaBase::SCI_SETLEXER, kLexerBasic);
    // List 0 is the one whose words take sKeyword.
    box.Send(QsciScintillaBase::SCI_SETKEYWORDS, 0, kBasicKeywords);
}

void PaintEditorColors(CodeBox &box)
{
    // kColorOrder holds each index from 0 to 30 once, so a part is set at most one time per call,
    // from whatever EditorColors holds at that moment; a changed slot shows only after another
    // call.
    for (int index : kColorOrder)
        if (const std::optional<QColor> c = SlotColor(index))
            SetColorIndex(&box, index, *c);
}

} // namespace ov
