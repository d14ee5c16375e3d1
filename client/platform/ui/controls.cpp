// Control kinds and property setters shared by the windows.
#include "platform/ui/controls.h"

#include "platform/twips.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ov {
namespace {

int ToPixels(double v, Scale s)
{
    if (!std::isfinite(v) || std::fabs(v) > 1e7)
        throw PropertyError("Invalid property value");
    return s == Scale::Twips ? TwipsToPixels(v) : static_cast<int>(std::lround(v));
}

double FromPixels(int px, Scale s)
{
    return s == Scale::Twips ? PixelsToTwips(px) : static_cast<double>(px);
}

int Size(double v, Scale s)
{
    if (v < 0)
        throw PropertyError("Invalid property value");
    return ToPixels(v, s);
}

// The old codes of the Qt flags that are set.
struct FlagCode {
    int flag;
    int code;
};
int CodesOf(int flags, std::initializer_list<FlagCode> table)
{
    int codes = 0;
    for (const FlagCode &t : table)
        if (flags & t.flag)
            codes |= t.code;
    return codes;
}

} // namespace

int ButtonCode(Qt::MouseButton button)
{
    return ButtonMask(button);
}

int ButtonMask(Qt::MouseButtons buttons)
{
    return CodesOf(buttons.toInt(), {{Qt::LeftButton, vbLeftButton},
                                     {Qt::RightButton, vbRightButton},
                                     {Qt::MiddleButton, vbMiddleButton}});
}

int ShiftCode(Qt::KeyboardModifiers m)
{
    return CodesOf(m.toInt(), {{Qt::ShiftModifier, vbShiftMask},
                               {Qt::ControlModifier, vbCtrlMask},
                               {Qt::AltModifier, vbAltMask}});
}

double GetLeft(const QWidget *w, Scale s) { return FromPixels(w->x(), s); }
double GetTop(const QWidget *w, Scale s) { return FromPixels(w->y(), s); }
double GetWidth(const QWidget *w, Scale s) { return FromPixels(w->width(), s); }
double GetHeight(const QWidget *w, Scale s) { return FromPixels(w->height(), s); }

void SetLeft(QWidget *w, double v, Scale s) { w->move(ToPixels(v, s), w->y()); }
void SetTop(QWidget *w, double v, Scale s) { w->move(w->x(), ToPixels(v, s)); }
void SetWidth(QWidget *w, double v, Scale s) { w->resize(Size(v, s), w->height()); }
void SetHeight(QWidget *w, double v, Scale s) { w->resize(w->width(), Size(v, s)); }

void SetBorderStyle(QWidget *w, int style)
{
    if (auto *f = qobject_cast<QFrame *>(w)) {
        f->setFrameStyle(style == 1 ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
        return;
    }
    if (auto *line = qobject_cast<QLineEdit *>(w)) {
        line->setFrame(style == 1);
        return;
    }
    w->setProperty("borderStyle", style);
    w->update();
}

void SetForeColor(QWidget *w, const QColor &c)
{
    // The colour shows while the control is enabled; a disabled one keeps the
    // greyed colour of its kind, so that it still looks disabled (the controls
    // inside a coloured frame take its colours too).
    static constexpr QPalette::ColorRole kRoles[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
    static constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    const QPalette &now = w->palette();
    const QPalette greyed = QApplication::palette(w);
    auto wanted = [&](QPalette::ColorGroup g, QPalette::ColorRole r) {
        return g == QPalette::Disabled ? greyed.color(g, r) : c;
    };
    // Vitals set the same colour packet after packet: a palette set anew
    // costs a style update of the control and of everything inside it.
    bool same = true;
    for (QPalette::ColorGroup g : kGroups)
        for (QPalette::ColorRole r : kRoles)
            same = same && now.isBrushSet(g, r) && now.color(g, r) == wanted(g, r);
    if (same)
        return;
    QPalette p = now;
    for (QPalette::ColorGroup g : kGroups)
        for (QPalette::ColorRole r : kRoles)
            p.setColor(g, r, wanted(g, r));
    w->setPalette(p);
}

void SetBackColor(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// ---- PictureForm -------------------------------------------------------------

PictureForm::PictureForm(QWidget *parent) : QWidget(parent) {}

void PictureForm::SetPicture(const PictureFile &p)
{
    // The same picture again (a vital bar still in the same tenth) changes nothing.
    if (p.SameAs(picture_) && drawing_.isNull() && !shown_ && (!autoSize || p.IsNull() || size() == p.Size()))
        return;
    picture_ = p;
    drawing_ = QImage();
    shown_ = nullptr;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (autoSize && !p.IsNull())
        resize(p.Size());
    update();
}

void PictureForm::DrawOnBox(const QImage &image, const QRect &from, const QRect &to)
{
    shown_ = nullptr;
    if (to.topLeft() == QPoint(0, 0) && to.size() == size() && from.size() == to.size()) {
        // The whole box at once (the game view every frame): one copy, into
        // the last frame's drawing where it fits, so that a frame allocates
        // nothing (a new picture of the view each frame came to a large
        // allocation and its first-touch page faults). An opaque drawing hides
        // everything behind it, so neither the container nor the box's own
        // picture need painting under it.
        if (drawing_.size() == from.size() && drawing_.format() == image.format() && image.rect().contains(from) &&
            image.depth() % 8 == 0) {
            const int bytesPerPixel = image.depth() / 8;
            const size_t rowBytes = static_cast<size_t>(from.width()) * bytesPerPixel;
            for (int y = 0; y < from.height(); ++y)
                std::memcpy(drawing_.scanLine(y), image.constScanLine(from.y() + y) + from.x() * bytesPerPixel,
                            rowBytes);
        } else {
            drawing_ = image.copy(from);
        }
        setAttribute(Qt::WA_OpaquePaintEvent, !drawing_.hasAlphaChannel());
    } else {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        if (drawing_.size() != size()) {
            QImage fresh(size(), QImage::Format_ARGB32_Premultiplied);
            fresh.fill(Qt::transparent);
            if (!drawing_.isNull()) {
                QPainter keep(&fresh);
                keep.drawImage(0, 0, drawing_);
            }
            drawing_ = fresh;
        }
        QPainter painter(&drawing_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(to, image, from);
    }
    update();
}

void PictureForm::ShowImage(const QImage *image, const QRect &from)
{
    shown_ = image;
    shownPart_ = from;
    drawing_ = QImage();
    setAttribute(Qt::WA_OpaquePaintEvent, from.size() == size() && !image->hasAlphaChannel());
    update();
}

QImage PictureForm::Drawing() const
{
    if (shown_)
        return shown_->rect().contains(shownPart_) ? shown_->copy(shownPart_) : QImage();
    return drawing_;
}

void PictureForm::ClearDrawing()
{
    shown_ = nullptr;
    drawing_ = QImage();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

void PictureForm::resizeEvent(QResizeEvent *)
{
    // The drawing no longer covers the whole box.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!picture_.IsNull() && !testAttribute(Qt::WA_OpaquePaintEvent))
        painter.drawPixmap(0, 0, picture_.Pixmap()); // decoded here on the first paint
    if (shown_ && shown_->rect().contains(shownPart_))
        painter.drawImage(QPoint(0, 0), *shown_, shownPart_);
    else if (!drawing_.isNull())
        painter.drawImage(0, 0, drawing_);
    if (property("borderStyle").toInt() == 1) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureForm::mousePressEvent(QMouseEvent *e)
{
    emit mouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()), e->position().toPoint().x(),
                   e->position().toPoint().y());
}

void PictureForm::mouseReleaseEvent(QMouseEvent *e)
{
    emit mouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()), e->position().toPoint().x(),
                 e->position().toPoint().y());
}

// ---- ImageBox ----------------------------------------------------------------

ImageBox::ImageBox(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ImageBox::SetPicture(const PictureFile &p)
{
    picture_ = p;
    shown_ = false;
    if (isVisible() || p.IsNull())
        ShowPicture();
    else
        update(); // the old picture is not shown meanwhile
    if (!stretch && !p.IsNull())
        resize(p.Size());
}

QPixmap ImageBox::pixmap() const
{
    return shown_ ? picture_.Pixmap() : QPixmap();
}

void ImageBox::ShowPicture()
{
    if (shown_)
        return;
    shown_ = true;
    update();
}

void ImageBox::showEvent(QShowEvent *e)
{
    ShowPicture();
    QLabel::showEvent(e);
}

void ImageBox::paintEvent(QPaintEvent *e)
{
    // The picture is painted here rather than given to the label, which would
    // drop the caption: a picture button keeps its text over its picture.
    // It lies inside the border, as a label's own picture would.
    if (shown_ && !picture_.IsNull()) {
        QPainter p(this);
        const QRect inside = contentsRect();
        p.setClipRect(inside);
        if (stretch)
            p.drawPixmap(inside, picture_.Pixmap());
        else
            p.drawPixmap(inside.topLeft(), picture_.Pixmap());
    }
    QLabel::paintEvent(e);
}

void ImageBox::mousePressEvent(QMouseEvent *e)
{
    emit mouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()), e->position().toPoint().x(),
                   e->position().toPoint().y());
}

void ImageBox::mouseReleaseEvent(QMouseEvent *e)
{
    emit mouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()), e->position().toPoint().x(),
                 e->position().toPoint().y());
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent *)
{
    emit doubleClicked();
}

// ---- ClickLabel --------------------------------------------------------------

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void ClickLabel::mousePressEvent(QMouseEvent *e)
{
    emit mouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()), e->position().toPoint().x(),
                   e->position().toPoint().y());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *e)
{
    emit mouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()), e->position().toPoint().x(),
                 e->position().toPoint().y());
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

// ---- Contrast ----------------------------------------------------------------

namespace {

double Linear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor &c)
{
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableGround(const QColor &text)
{
    const QColor black(0, 0, 0), white(255, 255, 255);
    return ContrastRatio(text, black) >= ContrastRatio(text, white) ? black : white;
}

namespace {
// The text SetFittedText was given, and what it showed of it.
constexpr const char *kWholeText = "wholeText";
constexpr const char *kFittedText = "fittedText";
} // namespace

void SetFittedText(QLabel *label, const QString &text)
{
    const int room = label->contentsRect().width() - 2 * label->margin();
    const QString shown = QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, std::max(0, room));
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
    label->setProperty(kWholeText, text);
    label->setProperty(kFittedText, shown);
}

QString WholeText(const QLabel *label)
{
    // Until something else writes the label.
    if (label->property(kFittedText).toString() == label->text() && label->property(kWholeText).isValid())
        return label->property(kWholeText).toString();
    return label->text();
}

// ---- ShapeBox ----------------------------------------------------------------

ShapeBox::ShapeBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (fillColor.isValid())
        painter.fillRect(rect(), fillColor);
    // The border lies inside the shape, one pixel ring after the other.
    painter.setPen(borderColor);
    for (int ring = 0; ring < std::max(borderWidth, 1); ++ring)
        painter.drawRect(rect().adjusted(ring, ring, -1 - ring, -1 - ring));
}

} // namespace ov

namespace ov {

std::string PictureDigest(const QPixmap &picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4));
    return hash.result().toHex().left(16).toStdString();
}

} // namespace ov
