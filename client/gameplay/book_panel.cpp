// The book panel of the game window as the book editor's preview.
#include "gameplay/book_panel.h"

#include "core/book_preview.h"
#include "core/guard.h"
#include "gameplay/frm_ov.h"
#include "platform/win1252.h"
#include "skin/skin_values.h"

namespace ov {
namespace {

constexpr const char *kBackToEditor = "Back to Book Editor";

// Where the reader goes back to while a preview is shown.
std::function<void()> g_Back;

bool ShowPreview(const BookPreview &book, std::function<void()> back)
{
    FrmOV *ov = frmOV();
    g_Back = std::move(back);
    ov->lblHeader->setText(FromAnsi(book.heading));
    ov->lblPage1->setText(FromAnsi(book.page1));
    ov->lblPage2->setText(FromAnsi(book.page2));
    ov->lblBack->setText(QString::fromLatin1(kBackToEditor));
    ov->lblBack->show();
    ov->lblClose->hide();
    // A skin without a book picture shows the pages on the panel as it is.
    try {
        ov->picBook->SetPicture(SkinPicture("\\Book"));
    } catch (const SkinFailure &) {
    }
    ov->picBook->show();
    ov->picBook->raise();
    return true;
}

void lblBack_Click()
{
    FrmOV *ov = frmOV();
    if (ov->lblBack->text() != QString::fromLatin1(kBackToEditor) || !g_Back)
        return;
    ov->picBook->hide();
    ov->lblBack->hide();
    ov->lblClose->show();
    std::function<void()> back = std::move(g_Back);
    g_Back = nullptr;
    back();
}

} // namespace

void InstallBookPreviewPanel()
{
    FrmOV *ov = frmOV();
    SetBookPreviewPanel(ShowPreview);
    QObject::connect(ov->lblBack, &ClickLabel::clicked, ov, [] { Guard("frmOV", "lblBack_Click", lblBack_Click); });
}

} // namespace ov
