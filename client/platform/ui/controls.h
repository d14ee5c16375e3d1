// The few control kinds the windows are built from, and the property setters
// that behave as the old toolkit did: places in the container's units (twips or
// pixels), a refused value is an error, borders and colours by number.
#pragma once

#include "platform/failure.h"
#include "platform/ui/picture_file.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QWidget>

#include <string>
#include <type_traits>

namespace ov {

// A control refused a value (the old toolkit's "Invalid property value").
struct PropertyError : NumberedFailure {
    explicit PropertyError(const std::string &what, int n = 380) : NumberedFailure(n, what) {}
};

// The units of a container's coordinates.
enum class Scale { Twips, Pixels };

// Mouse buttons and shift states as the event handlers receive them.
enum : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
int ButtonCode(Qt::MouseButton button);
int ButtonMask(Qt::MouseButtons buttons); // every button held
int ShiftCode(Qt::KeyboardModifiers modifiers);

// Places and sizes in the given units. Negative sizes are refused.
double GetLeft(const QWidget *w, Scale s);
double GetTop(const QWidget *w, Scale s);
double GetWidth(const QWidget *w, Scale s);
double GetHeight(const QWidget *w, Scale s);
void SetLeft(QWidget *w, double v, Scale s);
void SetTop(QWidget *w, double v, Scale s);
void SetWidth(QWidget *w, double v, Scale s);
void SetHeight(QWidget *w, double v, Scale s);

// 0 no border, 1 a fixed single line.
void SetBorderStyle(QWidget *w, int style);
void SetForeColor(QWidget *w, const QColor &c);
void SetBackColor(QWidget *w, const QColor &c);

// A window or panel that paints its picture from its top-left corner, under
// its controls.
class PictureForm : public QWidget {
    Q_OBJECT
public:
    explicit PictureForm(QWidget *parent = nullptr);
    // The picture's pixels, decoded on first need (the box's first paint).
    const QPixmap &Picture() const { return picture_.Pixmap(); }
    QSize PictureSize() const { return picture_.Size(); }
    const PictureFile &PictureSource() const { return picture_; }
    // Setting a picture also wipes what was drawn on the box.
    void SetPicture(const PictureFile &p);
    // A self-sizing box takes its picture's size whenever the picture is set.
    bool autoSize = false;

    // What code drew on the box (its device context), shown over the picture:
    // the `from` part of the image, stretched onto `to`.
    void DrawOnBox(const QImage &image, const QRect &from, const QRect &to);
    // Shows the `from` part of an image the caller keeps, unstretched, painted
    // straight from it whenever the box paints (the game view each frame:
    // no copy of the frame). Until the next drawing or picture.
    void ShowImage(const QImage *image, const QRect &from);
    // What the box shows over its picture: what was drawn, or a copy of the
    // part of the image it shows.
    QImage Drawing() const;
    void ClearDrawing();

signals:
    void mouseDown(int button, int shift, int x, int y);
    void mouseUp(int button, int shift, int x, int y);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    PictureFile picture_;
    QImage drawing_; // box-sized, transparent where nothing was drawn
    const QImage *shown_ = nullptr; // of ShowImage, instead of a drawing
    QRect shownPart_;
};

// An image control: shows its picture (or nothing, letting the container's
// picture show through) and reports presses and releases with the old codes.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);
    // The picture is decoded when the box is first shown (or its pixels asked for).
    void SetPicture(const PictureFile &p);
    const QPixmap &Picture() const { return picture_.Pixmap(); }
    QSize PictureSize() const { return picture_.Size(); }
    const PictureFile &PictureSource() const { return picture_; }
    // Without stretching, setting a picture gives the control the picture's size.
    bool stretch = false;
    // The pixels the box shows: its picture once shown, else none. The label's
    // own pixmap stays empty so that a caption set with setText shows over it.
    QPixmap pixmap() const;

signals:
    void mouseDown(int button, int shift, int x, int y);
    void mouseUp(int button, int shift, int x, int y);
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void ShowPicture();

    PictureFile picture_;
    bool shown_ = false; // the label holds the picture's pixels
};

// A label that reports clicks (the old labels had click events).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr) : ClickLabel(QString(), parent) {}
    ClickLabel(const QString &text, QWidget *parent);

signals:
    void clicked();
    void mouseDown(int button, int shift, int x, int y);
    void mouseUp(int button, int shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
};

// A rectangle (a shape control): its border, and a solid fill when it has one.
class ShapeBox : public QWidget {
    Q_OBJECT
public:
    explicit ShapeBox(QWidget *parent = nullptr);
    QColor borderColor = QColor(128, 128, 128);
    int borderWidth = 1; // pixels
    QColor fillColor;    // invalid: no fill

protected:
    void paintEvent(QPaintEvent *) override;
};

// The contrast ratio of two colours, 1 (the same) to 21 (black on white), by
// their relative luminance: 4.5 is what plain text needs to be read.
double ContrastRatio(const QColor &a, const QColor &b);

// Black or white, whichever a text of the colour reads better on.
QColor ReadableGround(const QColor &text);

// Writes a text the program fills in (a name, a count) into a one-line label
// of its design's size: whole when it fits; otherwise cut with an ellipsis at
// the label's end, so that it never runs into the controls beside it, and the
// whole text becomes the label's tip. WholeText gives back what was written.
void SetFittedText(QLabel *label, const QString &text);
QString WholeText(const QLabel *label);

// A short fingerprint of a picture's pixels (the same picture, the same text),
// for tests that ask which picture a control shows.
std::string PictureDigest(const QPixmap &picture);

// Creates a child control with its object name set, at a design place in twips.
template <typename T, typename... Args>
T *MakeControl(QWidget *parent, const char *name, double left, double top, double width, double height,
               Args &&...args)
{
    T *c = new T(std::forward<Args>(args)..., parent);
    c->setObjectName(QString::fromLatin1(name));
    SetLeft(c, left, Scale::Twips);
    SetTop(c, top, Scale::Twips);
    SetWidth(c, width, Scale::Twips);
    SetHeight(c, height, Scale::Twips);
    // A list box holds one line of text an entry: without this the view
    // measures every entry's text whenever the choice or the lines change.
    if constexpr (std::is_base_of_v<QListView, T>)
        c->setUniformItemSizes(true);
    return c;
}

} // namespace ov
