// The game window's book and sign panels and the book editor's preview.
#include "gameplay/book_panel.h"

#include "core/book_preview.h"
#include "core/guard.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "net/requests_player.h"
#include "platform/numbers.h"
#include "platform/ui/control_values.h"
#include "platform/win1252.h"
#include "skin/skin_values.h"

namespace ov {
namespace {

// Runs the game window's book and sign panels. Server pages and the book editor's preview share
// one panel and its two labels used as buttons: ShowBookPage and ShowPreview set the labels, and
// the click handlers decide by the text they find there. A preview also leaves a callback in
// g_Back, which the left button takes and calls to return to the editor. InstallBookPanels
// connects all this and has to run before a click can do anything.
constexpr const char *kForm = "frmOV";
// These texts are also the panel's state, since the click handlers compare the labels with them. A
// label set from another wording would no longer match.
constexpr const char *kBackToEditor = "Back to Book Editor";
constexpr const char *kAcceptQuest = "Accept Quest";
constexpr const char *kNextPage = "Next Page";
constexpr const char *kCloseBook = "Close Book";

// Where the reader goes back to while a preview is shown.
std::function<void()> g_Back;

void SetPages(const std::string &header, const std::string &page1, const std::string &page2)
{
    FrmOV *ov = frmOV();
    ov->lblHeader->setText(FromAnsi(header));
    ov->lblPage1->setText(FromAnsi(page1));
    ov->lblPage2->setText(FromAnsi(page2));
}

void RaiseBook()
{
    FrmOV *ov = frmOV();
    ov->picBook->show();
    ov->picBook->raise();
}

bool ShowPreview(const BookPreview &book, std::function<void()> back)
{
    FrmOV *ov = frmOV();
    // A second preview shown before the first is left replaces its callback.
    g_Back = std::move(back);
    SetPages(book.heading, book.page1, book.page2);
    ov->lblBack->setText(QString::fromLatin1(kBackToEditor));
    ov->lblBack->show();
    ov->lblClose->hide();
    // A skin without a book picture shows the pages on the panel as it is;
    // the missing picture is told once, as a book page from the server tells it.
    GuardOnce(kForm, "ShowBookPreview", "", [ov] { ov->picBook->SetPicture(SkinPicture("\\Book")); });
    RaiseBook();
    return true;
}

void BackToEditor()
{
    FrmOV *ov = frmOV();
    if (!g_Back)
        return;
    ov->picBook->hide();
    ov->lblBack->hide();
    ov->lblClose->show();
    // The callback is taken out and the slot cleared before the call, so a callback that opens a
    // new preview can store its own without losing it. The explicit null is needed because a
    // moved-from std::function has no defined content.
    std::function<void()> back = std::move(g_Back);
    g_Back = nullptr;
    back();
}

// The book entry the hidden number label names, or nothing when the label
// holds no whole number of the table.
const BookRec *ShownBook()
{
    const std::optional<int32_t> n = StrictTo<int32_t>(ToAnsi(frmOV()->lblBookNumber->text()));
    return n && Books.Has(*n) ? &Books[*n] : nullptr;
}

} // namespace

void ShowBookPage(const BookPage &page)
{
    FrmOV *ov = frmOV();
    SetPages(page.header, page.page1, page.page2);
    ov->lblClose->setText(QString::fromLatin1(page.hasNext ? kNextPage : kCloseBook));
    ov->lblClose->show();
    ov->lblBookNumber->setText(FromAnsi(page.number));
    // In a quest book of two pages, the first has hasNext set and hides the button; the second
    // shows it.
    const bool accept = page.quest && !page.hasNext;
    ov->lblBack->setText(QString::fromLatin1(accept ? kAcceptQuest : kBackToEditor));
    ov->lblBack->setVisible(accept);
    // Set before the panel is raised, so a failure here leaves the function before the page is
    // shown.
    ov->picBook->SetPicture(SkinPicture("\\Book"));
    RaiseBook();
}

void BookRightButton()
{
    FrmOV *ov = frmOV();
    if (ov->lblClose->text() == QLatin1String(kCloseBook)) {
        ov->picBook->hide();
        return;
    }
    // A label that names no known book sends nothing, which also keeps NextBook from being read
    // through a null pointer.
    if (const BookRec *book = ShownBook())
        SendBookAction(ToAnsi(ov->lblBookNumber->text()), std::to_string(book->NextBook));
}

void BookLeftButton()
{
    FrmOV *ov = frmOV();
    if (ov->lblBack->text() == QLatin1String(kAcceptQuest)) {
        SendBookAction(ToAnsi(ov->lblBookNumber->text()), "accept");
        ov->picBook->hide();
    } else if (ov->lblBack->text() == QLatin1String(kBackToEditor)) {
        BackToEditor();
    }
}

void ShowSign(const std::array<std::string, 4> &lines)
{
    FrmOV *ov = frmOV();
    const std::array<std::pair<ClickLabel *, ClickLabel *>, 4> pairs = {{
        {ov->lblNameTop, ov->lblNameBtm},
        {ov->lblLine1Top, ov->lblLine1Btm},
        {ov->lblLine2Top, ov->lblLine2Btm},
        {ov->lblLine3Top, ov->lblLine3Btm},
    }};
    for (size_t i = 0; i < pairs.size(); ++i) {
        pairs[i].first->setText(FromAnsi(lines[i]));
        // The second label of a pair repeats the text of the first, so the two cannot differ.
        pairs[i].second->setText(pairs[i].first->text());
    }
    ov->picSign->show();
    ov->picSign->raise();
    ov->picSign->SetPicture(SkinPicture("\\Sign"));
}

void SignExit()
{
    frmOV()->picSign->hide();
}

// Must run once: a second call would connect the lambdas again, and one click on "Next Page" would
// send two requests.
void InstallBookPanels()
{
    FrmOV *ov = frmOV();
    SetBookPreviewPanel(ShowPreview);
    QObject::connect(ov->lblClose, &ClickLabel::clicked, ov, [] { Guard(kForm, "lblClose_Click", BookRightButton); });
    QObject::connect(ov->lblBack, &ClickLabel::clicked, ov, [] { Guard(kForm, "lblBack_Click", BookLeftButton); });
    OnLeftClickOver(ov->imgExit, ov, SignExit, [](const std::function<void()> &work) {
        Guard(kForm, "imgExit_Click", work);
    });
}

} // namespace ov
