// The end-to-end tests' driving script.
#include "app/test_drive.h"

#include "core/game_life.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "platform/input_box.h"
#include "core/server_boxes.h"
#include "platform/msgbox.h"
#include "app/game_loop.h"
#include "app/test_hook.h"
#include "core/globals.h"
#include "handlers/data_map.h"
#include "platform/ui/code_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/line_box.h"
#include "render/weather.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace ov {
namespace {

struct Command {
    int line = 0;
    QStringList words; // the command and its arguments
    QString rest;      // the text after the third word (for type)
    QString text;      // the whole command line
};

struct Drive {
    std::vector<Command> commands;
    std::deque<std::optional<std::string>> answers; // for the coming input boxes; nothing: Cancel
    size_t next = 0;
    bool busy = false;
    QElapsedTimer waited; // since the current wait began
    bool waiting = false;
    int mostBoxes = 0; // the most message boxes seen up at once
    QTimer *timer = nullptr; // runs the commands
};

Drive &TheDrive()
{
    static Drive drive;
    return drive;
}

void Fail(const Command &c, const std::string &why)
{
    TestReportLine("FAIL\t" + std::to_string(c.line) + "\t" + why);
    GameDestroy();
}

QWidget *FindWindow(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// "name" or "name[index]".
QWidget *FindControl(QWidget *window, const QString &wanted)
{
    QString name = wanted;
    int index = -1;
    const qsizetype open = wanted.indexOf('[');
    if (open > 0 && wanted.endsWith(']')) {
        name = wanted.left(open);
        index = wanted.mid(open + 1, wanted.size() - open - 2).toInt();
    }
    for (QWidget *c : window->findChildren<QWidget *>(name)) {
        if (c->window() != window) // a control of a window it owns
            continue;
        const QVariant i = c->property("index");
        if (index < 0 ? !i.isValid() : (i.isValid() && i.toInt() == index))
            return c;
    }
    return nullptr;
}

// Where a click lands on a control: its centre, or on a list's viewport the
// centre of the list's current line.
QPointF ClickPoint(QWidget *target)
{
    if (auto *list = qobject_cast<QAbstractItemView *>(target->parentWidget());
        list && list->viewport() == target && list->currentIndex().isValid())
        return QPointF(list->visualRect(list->currentIndex()).center());
    return QPointF(target->width() / 2.0, target->height() / 2.0);
}

// A mouse event on the target, at a point of the screen (the click point when
// none is given). A posted event is handled after the command has ended, so
// a modal window it opens does not hold the script.
void Mouse(QWidget *target, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton,
           std::optional<QPointF> global = std::nullopt, bool posted = false)
{
    const QPointF at = global ? *global : target->mapToGlobal(ClickPoint(target));
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    if (posted) {
        QApplication::postEvent(target, new QMouseEvent(type, target->mapFromGlobal(at), at, button, held,
                                                        Qt::NoModifier));
        return;
    }
    QMouseEvent e(type, target->mapFromGlobal(at), at, button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// A button press, move or release at a pixel of the target.
void MouseAtScreen(QWidget *target, QEvent::Type type, QPointF global, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, target->mapFromGlobal(global), global, type == QEvent::MouseMove ? Qt::NoButton : button,
                  held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void MouseAt(QWidget *target, QEvent::Type type, QPointF at, Qt::MouseButton button)
{
    MouseAtScreen(target, type, target->mapToGlobal(at), button);
}

void Key(QWidget *target, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// A held key by name: arrows, letters, digits, Shift, Control, Space, End,
// Insert, Return, Escape, F1 to F12; and the text it types (none for most).
int KeyByName(const QString &name, QString &text)
{
    struct Named {
        const char *name;
        int key;
    };
    static const Named named[] = {
        {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},     {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},   {"Shift", Qt::Key_Shift},   {"Control", Qt::Key_Control},
        {"Space", Qt::Key_Space},   {"End", Qt::Key_End},       {"Insert", Qt::Key_Insert},
        {"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}, {"Backspace", Qt::Key_Backspace},
    };
    text.clear();
    for (const Named &n : named)
        if (name == QLatin1String(n.name)) {
            text = n.key == Qt::Key_Space ? " " : n.key == Qt::Key_Return ? "\r" : "";
            return n.key;
        }
    if (name.size() == 1 && name[0].isLetterOrNumber()) {
        text = name.toLower();
        return name[0].isDigit() ? Qt::Key_0 + (name[0].unicode() - '0') : Qt::Key_A + (name.toUpper()[0].unicode() - 'A');
    }
    if (name.startsWith('F') && name.mid(1).toInt() >= 1 && name.mid(1).toInt() <= 12)
        return Qt::Key_F1 + name.mid(1).toInt() - 1;
    return 0;
}

// A key goes where the keyboard is: the control with the focus in the window,
// else the window itself.
QWidget *KeyTarget(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

// One player's place and step as the client keeps them.
std::string PlayerLine(int slot)
{
    const PlayerRec &p = Player[slot];
    return GetPlayerName(slot) + " x=" + std::to_string(GetPlayerX(slot)) + " y=" + std::to_string(GetPlayerY(slot)) +
           " dir=" + std::to_string(GetPlayerDir(slot)) + " map=" + std::to_string(GetPlayerMap(slot)) +
           " moving=" + std::to_string(p.Moving) + " xoffset=" + std::to_string(p.XOffset) +
           " yoffset=" + std::to_string(p.YOffset) + " attacking=" + std::to_string(p.Attacking) +
           " inv1=" + std::to_string(GetPlayerInvItemNum(slot, 1));
}

int PlayerSlot(const QString &who)
{
    return who == "me" ? MyIndex : who.toInt();
}

// Writes VALUE player <who>[:tag] with the player's line as it is now.
void ReportPlayer(const QString &who, const QString &tag)
{
    TestReportLine("VALUE\tplayer\t" + who.toStdString() + (tag.isEmpty() ? "" : ":" + tag.toStdString()) + "\t" +
                   PlayerLine(PlayerSlot(who)));
}

// The message boxes up now (with OV_TEST_BOXES=shown), the topmost last.
std::vector<QWidget *> BoxesUp()
{
    std::vector<QWidget *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("MsgBox") && w->isVisible())
            boxes.push_back(w);
    QWidget *top = QApplication::activeModalWidget();
    const auto at = std::find(boxes.begin(), boxes.end(), top);
    if (at != boxes.end())
        std::rotate(at, at + 1, boxes.end());
    return boxes;
}

// The program's resident memory in kB, from /proc; 0 when unknown.
long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// A wait's deadline when the script names none.
constexpr int kDefaultWaitMs = 60000;

// Whether the player's line holds " key=value" (the value whole); "sliding":
// a step under way, part-way between its two tiles.
bool PlayerHas(int slot, const QString &keyValue)
{
    if (keyValue == "sliding") {
        const PlayerRec &p = Player[slot];
        const auto partWay = [](int offset) { return offset != 0 && offset > -PIC_X && offset < PIC_X; };
        return p.Moving != 0 && (partWay(p.XOffset) || partWay(p.YOffset));
    }
    const std::string line = PlayerLine(slot) + " ";
    return line.find(" " + keyValue.toStdString() + " ") != std::string::npos;
}

// Starts or goes on with a wait; true once `done` holds, a failure after ms.
// `state`, when given, says what the program is doing; it is asked only when
// the wait has timed out.
bool WaitFor(const Command &c, bool done, int ms, const std::function<std::string()> &state = {})
{
    Drive &d = TheDrive();
    if (!d.waiting) {
        d.waiting = true;
        d.waited.start();
    }
    if (!done && d.waited.elapsed() > ms)
        Fail(c, "timed out waiting for " + c.words.join(' ').toStdString() + (state ? "; now: " + state() : ""));
    return done;
}

std::string RawValueOf(QWidget *c)
{
    if (auto *box = qobject_cast<QTextEdit *>(c))
        return box->toPlainText().toStdString();
    if (auto *box = qobject_cast<LineBox *>(c))
        return box->toPlainText().toStdString();
    if (auto *line = qobject_cast<QLineEdit *>(c))
        return line->text().toStdString();
    if (CodeBox *code = CodeBoxOf(c))
        return code->Text().toStdString();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(c))
        return plain->toPlainText().toStdString();
    if (auto *image = qobject_cast<ImageBox *>(c))
        return "picture " + PictureDigest(image->Picture());
    if (auto *button = qobject_cast<QAbstractButton *>(c); button && button->isCheckable())
        return button->isChecked() ? "1" : "0";
    if (auto *list = qobject_cast<QComboBox *>(c))
        return list->currentText().toStdString();
    if (auto *label = qobject_cast<QLabel *>(c))
        return label->text().toStdString();
    if (auto *list = qobject_cast<QListView *>(c))
        return list->currentIndex().data().toString().toStdString();
    return {};
}

// Where keys and clicks go: a text box or list takes keys itself, its viewport the mouse.
QWidget *MouseTarget(QWidget *c)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(c))
        return area->viewport();
    return c;
}

std::string ValueOf(QWidget *c)
{
    std::string v = RawValueOf(c);
    for (char &ch : v)
        if (ch == '\t' || ch == '\r' || ch == '\n')
            ch = ' ';
    return v;
}

QString AfterWords(const QString &text, int n);

// Runs one command; false while it waits (it is tried again later).
bool Run(const Command &c)
{
    const QString verb = c.words.value(0);
    if (verb == "quit") {
        GameDestroy();
    }
    if (verb == "rest") {
        TheDrive().timer->stop();
        return false;
    }
    if (verb == "report") {
        TestReportWindows();
        return true;
    }
    if (verb == "weather") {
        // Once a pass of the game loop has run: the loop sets the weather up as it starts.
        if (!WaitFor(c, InGame && Loop.FrameStart != 0, kDefaultWaitMs))
            return false;
        SeedWeatherRandom(c.words.value(1).toUInt());
        InitWeather();
        return true;
    }
    if (verb == "answer" || verb == "cancel") {
        // answer <text>: the next input box gets the text (all after the
        // word, blanks kept); cancel: the next one is cancelled.
        TheDrive().answers.push_back(verb == "answer" ? std::optional<std::string>(
                                                            AfterWords(c.text, 1).toLatin1().toStdString())
                                                      : std::nullopt);
        return true;
    }
    if (verb == "sleep") {
        Drive &d = TheDrive();
        if (!d.waiting) {
            d.waiting = true;
            d.waited.start();
        }
        return d.waited.elapsed() >= c.words.value(1).toInt();
    }
    if (verb == "boxes") {
        // boxes: the most message boxes seen up at once so far.
        TestReportLine("VALUE\tboxes\tmost\t" + std::to_string(TheDrive().mostBoxes));
        return true;
    }
    if (verb == "memory") {
        // memory <tag>: the resident memory now, in kB.
        TestReportLine("VALUE\tmemory\t" + c.words.value(1).toStdString() + "\t" + std::to_string(ResidentKb()));
        return true;
    }
    if (verb == "until" && c.words.value(1) == "box") {
        // until box [ms]: until a message box is up.
        return WaitFor(c, !BoxesUp().empty(), c.words.size() > 2 ? c.words.value(2).toInt() : kDefaultWaitMs);
    }
    if (verb == "closeboxes") {
        // closeboxes [ms]: Return on the topmost box, over and over, until
        // none is up and none waits its turn.
        const std::vector<QWidget *> boxes = BoxesUp();
        if (!boxes.empty())
            Key(KeyTarget(boxes.back()), Qt::Key_Return, "\r");
        return WaitFor(c, boxes.empty() && WaitingServerBoxes() == 0,
                       c.words.size() > 1 ? c.words.value(1).toInt() : kDefaultWaitMs,
                       [] { return std::to_string(WaitingServerBoxes()) + " boxes waiting"; });
    }
    if (verb == "player") {
        // player <slot|me> [tag]: the player as the client keeps it.
        ReportPlayer(c.words.value(1), c.words.value(2));
        return true;
    }
    if (verb == "until" && c.words.value(1) == "player") {
        // until player <slot|me> <key>=<value> [ms] [tag]
        const int ms = c.words.size() > 4 ? c.words.value(4).toInt() : kDefaultWaitMs;
        const int slot = PlayerSlot(c.words.value(2));
        const bool done = WaitFor(c, PlayerHas(slot, c.words.value(3)), ms, [slot] {
            return "slot " + std::to_string(slot) + " " + PlayerLine(slot) + " in game=" + std::to_string(InGame) +
                   " getting map=" + std::to_string(GettingMap) +
                   " map arrival=" + std::to_string(static_cast<int>(MapBufferArrival));
        });
        if (done && c.words.size() > 5)
            ReportPlayer(c.words.value(2), c.words.value(5));
        return done;
    }
    if (verb == "until" && c.words.value(1) == "value") {
        // until value <window> <control> <text>
        QWidget *w = FindWindow(c.words.value(2));
        QWidget *control = w ? FindControl(w, c.words.value(3)) : nullptr;
        return WaitFor(c, control && ValueOf(control) == AfterWords(c.rest, 1).toStdString(), kDefaultWaitMs);
    }
    if (verb == "until" && c.words.value(1) == "file") {
        // until file <path> [ms]
        const int ms = c.words.size() > 3 ? c.words.value(3).toInt() : kDefaultWaitMs;
        return WaitFor(c, QFileInfo::exists(c.words.value(2)), ms);
    }
    if (verb == "until" && c.words.value(1) == "contains") {
        // until contains <window> <control> <text>
        QWidget *w = FindWindow(c.words.value(2));
        QWidget *control = w ? FindControl(w, c.words.value(3)) : nullptr;
        const std::string part = AfterWords(c.rest, 1).toStdString();
        return WaitFor(c, control && ValueOf(control).find(part) != std::string::npos, kDefaultWaitMs);
    }
    if (verb == "until" && c.words.value(1) == "line") {
        // until line <window> <list> <text>: until a line of the list holds the text.
        QWidget *w = FindWindow(c.words.value(2));
        auto *list = qobject_cast<QListView *>(w ? FindControl(w, c.words.value(3)) : nullptr);
        const QString part = AfterWords(c.rest, 1);
        return WaitFor(c,
                       list && !list->model()
                                    ->match(list->model()->index(0, 0), Qt::DisplayRole, part, 1, Qt::MatchContains)
                                    .isEmpty(),
                       kDefaultWaitMs);
    }
    if (verb == "until" && c.words.value(1) == "item") {
        // until item <slot> <item>: until the own inventory slot holds the item.
        const int32_t slot = c.words.value(2).toInt();
        return WaitFor(c, GetPlayerInvItemNum(MyIndex, slot) == c.words.value(3).toInt(), kDefaultWaitMs);
    }
    if (verb == "until" && c.words.value(1) == "drawn") {
        // until drawn <window> <control>: until something is drawn on the box.
        QWidget *w = FindWindow(c.words.value(2));
        auto *box = w ? qobject_cast<PictureForm *>(FindControl(w, c.words.value(3))) : nullptr;
        return WaitFor(c, box && !box->Drawing().isNull(), kDefaultWaitMs);
    }
    QWidget *window = FindWindow(c.words.value(1));
    if (verb == "shot") {
        // shot <window> <file> [<control>...]: the window as it is drawn, or
        // the part of it that the controls cover, saved as a picture.
        QRect part;
        for (qsizetype k = 3; window && k < c.words.size(); ++k) {
            const QWidget *control = FindControl(window, c.words.value(k));
            if (!control)
                Fail(c, "no control " + c.words.value(k).toStdString());
            part |= QRect(control->mapTo(window, QPoint(0, 0)), control->size());
        }
        if (!window || !window->grab(part.isNull() ? QRect(QPoint(0, 0), QSize(-1, -1)) : part).save(c.words.value(2)))
            Fail(c, "no picture of " + c.words.value(1).toStdString());
        return true;
    }
    if (verb == "press" || verb == "release") {
        // press|release <window> <key> [posted]: one key goes down (repeating
        // as held keys do when pressed again) or up, where the keyboard is;
        // posted, a modal window it opens does not hold the script.
        if (!window)
            Fail(c, "no window " + c.words.value(1).toStdString());
        QString text;
        const int key = KeyByName(c.words.value(2), text);
        if (key == 0)
            Fail(c, "unknown key " + c.words.value(2).toStdString());
        const QEvent::Type type = verb == "press" ? QEvent::KeyPress : QEvent::KeyRelease;
        if (c.words.value(3) == "posted") {
            QApplication::postEvent(KeyTarget(window), new QKeyEvent(type, key, Qt::NoModifier, text));
            return true;
        }
        QKeyEvent e(type, key, Qt::NoModifier, text);
        QApplication::sendEvent(KeyTarget(window), &e);
        return true;
    }
    if (verb == "gone") {
        // gone <window> <control> [ms]: until the control is hidden, or its
        // window is no more (a dialog unloaded on OK).
        QWidget *control = window ? FindControl(window, c.words.value(2)) : nullptr;
        return WaitFor(c, !window || (control && !control->isVisible()),
                       c.words.size() > 3 ? c.words.value(3).toInt() : kDefaultWaitMs);
    }
    if (verb == "menu") {
        // menu <window> <item>: as choosing the menu item does.
        QAction *item = window ? window->findChild<QAction *>(c.words.value(2)) : nullptr;
        if (!item)
            Fail(c, "no menu item " + c.words.value(2).toStdString());
        item->trigger();
        return true;
    }
    if (verb == "close") {
        // close <window>: as the window manager's close box asks.
        if (!window)
            Fail(c, "no window " + c.words.value(1).toStdString());
        window->close();
        return true;
    }
    if (verb == "wait") {
        Drive &d = TheDrive();
        if (!d.waiting) {
            d.waiting = true;
            d.waited.start();
        }
        bool ok = window && window->isVisible();
        QString controlName = c.words.value(2);
        int ms = kDefaultWaitMs;
        if (!controlName.isEmpty() && controlName.at(0).isDigit()) {
            ms = controlName.toInt();
            controlName.clear();
        } else if (c.words.size() > 3) {
            ms = c.words.value(3).toInt();
        }
        if (ok && !controlName.isEmpty()) {
            QWidget *control = FindControl(window, controlName);
            ok = control && control->isVisible();
        }
        if (!ok && d.waited.elapsed() > ms)
            Fail(c, "timed out waiting for " + c.words.join(' ').toStdString());
        return ok;
    }
    if (!window)
        Fail(c, "no window " + c.words.value(1).toStdString());
    QWidget *control = FindControl(window, c.words.value(2));
    if (!control)
        Fail(c, "no control " + c.words.value(2).toStdString());
    if (verb == "click") {
        Mouse(MouseTarget(control), QEvent::MouseButtonPress);
        Mouse(MouseTarget(control), QEvent::MouseButtonRelease);
    } else if (verb == "rclick") {
        Mouse(MouseTarget(control), QEvent::MouseButtonPress, Qt::RightButton, std::nullopt, true);
        Mouse(MouseTarget(control), QEvent::MouseButtonRelease, Qt::RightButton, std::nullopt, true);
    } else if (verb == "drag" && c.words.size() < 7) {
        // Pressed on one control, let go over another: the release goes to
        // the control pressed, as the mouse's grab sends it.
        QWidget *to = FindControl(window, c.words.value(3));
        if (!to)
            Fail(c, "no control " + c.words.value(3).toStdString());
        QWidget *from = MouseTarget(control);
        Mouse(from, QEvent::MouseButtonPress);
        Mouse(from, QEvent::MouseButtonRelease, Qt::LeftButton, to->mapToGlobal(ClickPoint(to)));
    } else if (verb == "select") {
        if (auto *list = qobject_cast<QListView *>(control))
            list->setCurrentIndex(list->model()->index(c.words.value(3).toInt(), 0));
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            // select <window> <list> <number or the line's text>
            combo->setCurrentIndex(!c.rest.isEmpty() && c.rest.at(0).isDigit() ? c.rest.toInt()
                                                                                : combo->findText(c.rest));
    } else if (verb == "dblclick") {
        QWidget *t = MouseTarget(control);
        Mouse(t, QEvent::MouseButtonPress);
        Mouse(t, QEvent::MouseButtonRelease);
        Mouse(t, QEvent::MouseButtonDblClick);
        Mouse(t, QEvent::MouseButtonRelease);
    } else if (verb == "type") {
        control->setFocus();
        for (QChar ch : c.rest)
            Key(control, 0, QString(ch));
    } else if (verb == "key") {
        const QString name = c.words.value(3);
        const int key = name == "Return"      ? Qt::Key_Return
                        : name == "Escape"    ? Qt::Key_Escape
                        : name == "Backspace" ? Qt::Key_Backspace
                        : name == "Tab"       ? Qt::Key_Tab
                        : name == "F1"        ? Qt::Key_F1
                                              : 0;
        const QString text = key == Qt::Key_Return ? "\r" : key == Qt::Key_Backspace ? "\b" : "";
        Key(control, key, text);
    } else if (verb == "clickat") {
        const QPointF at(c.words.value(3).toDouble(), c.words.value(4).toDouble());
        const Qt::MouseButton button = c.words.value(5) == "right" ? Qt::RightButton : Qt::LeftButton;
        MouseAt(control, QEvent::MouseButtonPress, at, button);
        MouseAt(control, QEvent::MouseButtonRelease, at, button);
    } else if (verb == "drag") {
        const QPointF from(c.words.value(3).toDouble(), c.words.value(4).toDouble());
        const QPointF to(c.words.value(5).toDouble(), c.words.value(6).toDouble());
        const Qt::MouseButton button = c.words.value(7) == "right" ? Qt::RightButton : Qt::LeftButton;
        // The screen points are fixed at the press, as a real mouse's are, so a
        // control that follows the mouse does not run away from it.
        const QPointF origin = control->mapToGlobal(QPointF(0, 0));
        const int steps = std::max(1, static_cast<int>(QLineF(from, to).length() / 8));
        MouseAtScreen(control, QEvent::MouseButtonPress, origin + from, button);
        for (int i = 1; i <= steps; ++i)
            MouseAtScreen(control, QEvent::MouseMove, origin + from + (to - from) * i / steps, button);
        MouseAtScreen(control, QEvent::MouseButtonRelease, origin + to, button);
    } else if (verb == "scroll") {
        if (auto *bar = qobject_cast<QAbstractSlider *>(control))
            bar->setValue(c.words.value(3).toInt());
    } else if (verb == "clear") {
        if (auto *box = qobject_cast<QTextEdit *>(control))
            box->clear();
        else if (auto *lines = qobject_cast<LineBox *>(control))
            lines->clear();
        else if (auto *line = qobject_cast<QLineEdit *>(control))
            line->clear();
    } else if (verb == "check") {
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setChecked(c.words.value(3) == "1");
    } else if (verb == "value") {
        TestReportLine("VALUE\t" + c.words.value(1).toStdString() + "\t" + c.words.value(2).toStdString() + "\t" +
                       ValueOf(control));
    } else {
        Fail(c, "unknown command " + verb.toStdString());
    }
    return true;
}

// The text after the first n words and one blank (typed text keeps its blanks).
QString AfterWords(const QString &text, int n)
{
    qsizetype i = 0;
    for (int w = 0; w < n; ++w) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        while (i < text.size() && text[i] != ' ')
            ++i;
    }
    return i < text.size() ? text.mid(i + 1) : QString();
}

void Tick()
{
    Drive &d = TheDrive();
    // A command that lets events run (a click that connects) must not have
    // the next one start inside it.
    d.mostBoxes = std::max(d.mostBoxes, static_cast<int>(BoxesUp().size()));
    if (d.busy)
        return;
    if (d.next >= d.commands.size())
        GameDestroy();
    d.busy = true;
    const bool done = Run(d.commands[d.next]);
    d.busy = false;
    if (done) {
        d.waiting = false;
        ++d.next;
    }
}

} // namespace

void RunTestDrive(const std::string &scriptFile)
{
    QFile f(QString::fromStdString(scriptFile));
    if (!f.open(QIODevice::ReadOnly)) {
        TestReportLine("FAIL\t0\tcannot read " + scriptFile);
        GameDestroy();
    }
    Drive &d = TheDrive();
    int line = 0;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        ++line;
        const QString text = QString::fromUtf8(raw).trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        Command c;
        c.line = line;
        c.words = text.split(' ', Qt::SkipEmptyParts);
        c.rest = AfterWords(text, 3);
        c.text = text;
        d.commands.push_back(c);
    }
    // Input boxes take the script's answers in turn (and are reported), so
    // that no dialog waits for a person.
    SetInputBoxHandler([](const std::string &prompt, const std::string &title, const std::string &defaultText) {
        TestReportLine("INPUTBOX\t" + title + "\t" + prompt + "\t" + defaultText);
        std::deque<std::optional<std::string>> &answers = TheDrive().answers;
        if (answers.empty())
            return std::optional<std::string>();
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    });
    d.timer = new QTimer(QApplication::instance());
    QObject::connect(d.timer, &QTimer::timeout, [] { Tick(); });
    d.timer->start(20);
}

} // namespace ov
