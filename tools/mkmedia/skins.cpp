// Draws the skins "Default" (night blue and gold) and "Awake" (dawn teal and
// cream): one layout, two palettes. Places in skin.ini are twips on the title,
// menu and connecting windows and inside the side panels, pixels on the main
// window and inside the shop window.
#include "skins.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <utility>
#include <vector>

namespace mkmedia {
namespace {

struct Theme {
    QString folder, author;
    QColor deep, mid, light, frame, accent, text, field, button, buttonText;
    const char *mainFontColor, *fontColor, *listBackground, *listForeground, *gameNameColor, *charSelectionColor;
};

const Theme kDefault = {"Default", "The OV Client team (Night)",
                        QColor(14, 20, 38), QColor(30, 44, 78), QColor(58, 80, 128), QColor(196, 160, 84),
                        QColor(232, 194, 104), QColor(236, 228, 204), QColor(8, 12, 24), QColor(74, 52, 22),
                        QColor(250, 232, 180), "236,228,204", "236,228,204", "12,18,34", "236,228,204",
                        "232,194,104", "232,194,104"};

const Theme kAwake = {"Awake", "The OV Client team (Dawn)",
                      QColor(18, 58, 66), QColor(38, 98, 104), QColor(96, 156, 150), QColor(238, 222, 186),
                      QColor(246, 176, 96), QColor(250, 244, 230), QColor(10, 36, 42), QColor(150, 84, 40),
                      QColor(255, 244, 222), "250,244,230", "250,244,230", "14,44,50", "250,244,230",
                      "246,176,96", "246,176,96"};

// ---- skin.ini ----------------------------------------------------------------

class Ini {
public:
    void Set(const QString &section, const QString &key, const QString &value)
    {
        for (auto &s : sections_)
            if (s.first == section) {
                s.second.push_back({key, value});
                return;
            }
        sections_.push_back({section, {{key, value}}});
    }
    void Set(const QString &section, const QString &key, double value) { Set(section, key, QString::number(value)); }
    // A group of keys prefix+Top, Left, Height, Width.
    void Box(const QString &section, const QString &prefix, double left, double top, double width, double height)
    {
        Set(section, prefix + "Top", top);
        Set(section, prefix + "Left", left);
        Set(section, prefix + "Height", height);
        Set(section, prefix + "Width", width);
    }
    void Place(const QString &section, const QString &prefix, double left, double top)
    {
        Set(section, prefix + "Top", top);
        Set(section, prefix + "Left", left);
    }
    QByteArray Bytes() const
    {
        QByteArray out;
        for (const auto &s : sections_) {
            out += "[" + s.first.toLatin1() + "]\r\n";
            for (const auto &kv : s.second)
                out += kv.first.toLatin1() + "=" + kv.second.toLatin1() + "\r\n";
            out += "\r\n";
        }
        return out;
    }

private:
    std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> sections_;
};

// ---- drawing -----------------------------------------------------------------

// Twips to a pixel rectangle.
QRect T(double left, double top, double width, double height)
{
    return QRect(qRound(left / 15), qRound(top / 15), qRound(width / 15), qRound(height / 15));
}

QFont Serif(int px, bool bold = true)
{
    QFont f("DejaVu Serif");
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QFont Sans(int px, bool bold = false)
{
    QFont f("DejaVu Sans");
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// A framed background with a soft glow and gold corners.
QImage Canvas(int w, int h, const Theme &t)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, t.mid);
    g.setColorAt(1, t.deep);
    p.fillRect(img.rect(), g);
    QRadialGradient glow(w * 0.5, h * 0.2, std::max(w, h) * 0.6);
    QColor l = t.light;
    l.setAlpha(70);
    glow.setColorAt(0, l);
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(img.rect(), glow);
    p.setPen(QPen(t.frame, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    QColor inner = t.frame;
    inner.setAlpha(90);
    p.setPen(QPen(inner, 1));
    p.drawRect(QRectF(4.5, 4.5, w - 9, h - 9));
    p.setBrush(t.frame);
    p.setPen(Qt::NoPen);
    for (QPointF c : {QPointF(4, 4), QPointF(w - 4, 4), QPointF(4, h - 4), QPointF(w - 4, h - 4)})
        p.drawEllipse(c, 3, 3);
    return img;
}

void Title(QPainter &p, const QRect &r, const QString &text, const Theme &t, int px)
{
    p.setFont(Serif(px));
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(r.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(t.accent);
    p.drawText(r, Qt::AlignCenter, text);
}

void Caption(QPainter &p, const QRect &r, const QString &text, const Theme &t, int align = Qt::AlignRight)
{
    p.setFont(Sans(11, true));
    p.setPen(t.text);
    p.drawText(r, align | Qt::AlignVCenter, text);
}

void Field(QPainter &p, const QRect &r, const Theme &t)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(t.frame.darker(140), 1));
    p.setBrush(t.field);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

void ButtonFace(QPainter &p, const QRect &r, const QString &caption, const Theme &t)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, t.button.lighter(150));
    g.setColorAt(1, t.button);
    p.setPen(QPen(t.frame, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 6, 6);
    p.setFont(Sans(std::clamp(r.height() / 2, 9, 14), true));
    p.setPen(t.buttonText);
    p.drawText(r, Qt::AlignCenter, caption);
}

// A small round toolbar icon with a letter.
void ToolIcon(QPainter &p, const QRect &r, const QString &letter, const Theme &t)
{
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(r.center(), r.width() / 2.0);
    g.setColorAt(0, t.light);
    g.setColorAt(1, t.deep);
    p.setPen(QPen(t.frame, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 7, 7);
    p.setFont(Serif(r.height() / 2));
    p.setPen(t.accent);
    p.drawText(r, Qt::AlignCenter, letter);
}

class SkinWriter {
public:
    SkinWriter(const QString &folder, const Theme &theme) : dir_(folder), t(theme) {}

    bool Save(const QString &name, const QImage &img)
    {
        const QString path = dir_ + "/" + name + ".png";
        QDir().mkpath(QFileInfo(path).path());
        ok_ = img.save(path, "PNG") && ok_;
        return ok_;
    }
    bool WriteIni()
    {
        QFile f(dir_ + "/skin.ini");
        ok_ = f.open(QIODevice::WriteOnly) && f.write(ini.Bytes()) > 0 && ok_;
        return ok_;
    }
    bool Ok() const { return ok_; }

    QString dir_;
    const Theme &t;
    Ini ini;

private:
    bool ok_ = true;
};

// ---- the connecting, title and private-message windows ----------------------

void DrawSmallWindows(SkinWriter &s)
{
    const Theme &t = s.t;
    QImage loading = Canvas(351, 63, t);
    {
        QPainter p(&loading);
        Title(p, QRect(0, 2, 351, 22), "Ostravale", t, 15);
    }
    s.Save("Loading", loading);
    s.ini.Box("SendGetData", "Status", 15, 360, 5235, 480);

    // The title window: seven buttons stacked under the game's emblem.
    QImage menu = Canvas(350, 550, t);
    const std::pair<const char *, const char *> buttons[] = {
        {"Login", "Login"},         {"NewAccount", "New Account"}, {"Password", "Change Password"},
        {"DeleteAccount", "Delete Account"}, {"ChangeIP", "Change Server"}, {"Credits", "Credits"},
        {"Exit", "Exit"}};
    {
        QPainter p(&menu);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shield;
        shield.moveTo(175, 40);
        shield.lineTo(225, 58);
        shield.quadTo(225, 130, 175, 160);
        shield.quadTo(125, 130, 125, 58);
        shield.closeSubpath();
        p.setPen(QPen(t.frame, 3));
        p.setBrush(t.deep);
        p.drawPath(shield);
        p.setFont(Serif(48));
        p.setPen(t.accent);
        p.drawText(QRect(125, 50, 100, 90), Qt::AlignCenter, "O");
        Title(p, QRect(0, 162, 350, 40), "Ostravale", t, 30);
        int y = 214;
        for (const auto &[key, caption] : buttons) {
            const QRect r(75, y, 200, 34);
            ButtonFace(p, r, caption, t);
            s.ini.Box("MainMenu", key, r.x() * 15, r.y() * 15, r.width() * 15, r.height() * 15);
            y += 44;
        }
    }
    s.Save("Menu", menu);

    QImage pm = Canvas(360, 320, t);
    {
        QPainter p(&pm);
        Title(p, QRect(0, 0, 360, 16), "Private Messages", t, 11);
    }
    s.Save("PM", pm);
}

// ---- the account menu window's panels (353 x 284 pixels) --------------------

QImage MenuPanel(const Theme &t, const QString &title)
{
    QImage img = Canvas(353, 284, t);
    QPainter p(&img);
    Title(p, QRect(0, 12, 353, 40), title, t, 22);
    return img;
}

void DrawMenuPanels(SkinWriter &s)
{
    const Theme &t = s.t;
    Ini &ini = s.ini;
    auto field = [&](QPainter &p, const char *caption, double l, double top, double w, double h) {
        Field(p, T(l, top, w, h), t);
        Caption(p, QRect(0, T(l, top, w, h).y(), T(l, 0, 0, 0).x() - 6, T(0, 0, 0, h).height()), caption, t);
    };
    auto button = [&](QPainter &p, const char *caption, double l, double top, double w, double h) {
        ButtonFace(p, T(l, top, w, h), caption, t);
    };

    {
        QImage img = MenuPanel(t, "Login");
        QPainter p(&img);
        field(p, "Account:", 1800, 1440, 2880, 450);
        field(p, "Password:", 1800, 2040, 2880, 450);
        button(p, "Login", 2040, 3000, 1140, 400);
        button(p, "Cancel", 3480, 3000, 1020, 400);
        s.Save("Login", img);
        ini.Place("Menu", "Login", 1800, 1440);
        ini.Place("Menu", "Pass", 1800, 2040);
        ini.Place("Menu", "RememberPass", 2000, 1110);
        ini.Box("Menu", "Send", 2040, 3000, 1140, 400);
        ini.Box("Menu", "Cancel", 3480, 3000, 1020, 400);
    }
    {
        // Its buttons take the login panel's places.
        QImage img = MenuPanel(t, "Change Server");
        QPainter p(&img);
        field(p, "Address:", 1200, 1350, 3300, 435);
        field(p, "Port:", 1650, 2250, 3105, 435);
        button(p, "Apply", 2040, 3000, 1140, 400);
        button(p, "Cancel", 3480, 3000, 1020, 400);
        s.Save("ChangeIP", img);
        ini.Set("Menu", "IPLeft", 1200);
        ini.Set("Menu", "IPTop", 1350);
        ini.Set("Menu", "PortLeft", 1650);
        ini.Set("Menu", "PortTop", 2250);
    }
    {
        QImage img = MenuPanel(t, "New Account");
        QPainter p(&img);
        field(p, "Account:", 1650, 2100, 2865, 450);
        field(p, "Password:", 1650, 2850, 2865, 450);
        p.setFont(Sans(11));
        p.setPen(t.text);
        p.drawText(QRect(20, 60, 313, 60), Qt::AlignCenter | Qt::TextWordWrap,
                   "Choose an account name and a password.\nYou will create your characters next.");
        button(p, "Create", 600, 3480, 1620, 435);
        button(p, "Cancel", 3240, 3480, 1260, 435);
        s.Save("NewAccount", img);
        ini.Set("Menu", "NewLeft", 1650);
        ini.Set("Menu", "NewTop", 2100);
        ini.Set("Menu", "NewPassLeft", 1650);
        ini.Set("Menu", "NewPassTop", 2850);
        ini.Box("Menu", "NewAccountSend", 600, 3480, 1620, 435);
        ini.Box("Menu", "NewAccountCancel", 3240, 3480, 1260, 435);
    }
    {
        QImage img = MenuPanel(t, "Change Password");
        QPainter p(&img);
        // The second box takes the new password, the third the present one.
        field(p, "Account:", 1650, 1480, 2880, 450);
        field(p, "New Password:", 1650, 2100, 2880, 450);
        field(p, "Old Password:", 1650, 2850, 2880, 450);
        button(p, "Change", 720, 3540, 1455, 375);
        button(p, "Cancel", 3360, 3540, 1095, 375);
        s.Save("ChangePass", img);
        ini.Set("Menu", "NameLeft", 1650);
        ini.Set("Menu", "NameTop", 1480);
        ini.Set("Menu", "ChangePassLeft", 1650);
        ini.Set("Menu", "ChangePassTop", 2100);
        ini.Set("Menu", "PassConfirmLeft", 1650);
        ini.Set("Menu", "PassConfirmTop", 2850);
        ini.Box("Menu", "ChangePassSend", 720, 3540, 1455, 375);
        ini.Box("Menu", "ChangePassCancel", 3360, 3540, 1095, 375);
    }
    {
        QImage img = MenuPanel(t, "Delete Account");
        QPainter p(&img);
        field(p, "Account:", 1800, 1900, 2880, 450);
        field(p, "Password:", 1800, 2500, 2880, 450);
        button(p, "Delete", 720, 3480, 1500, 495);
        button(p, "Cancel", 3240, 3480, 1380, 435);
        s.Save("DeleteAccount", img);
        ini.Set("Menu", "DeleteLoginLeft", 1800);
        ini.Set("Menu", "DeleteLoginTop", 1900);
        ini.Set("Menu", "DeletePassLeft", 1800);
        ini.Set("Menu", "DeletePassTop", 2500);
        ini.Box("Menu", "DeleteAccountSend", 720, 3480, 1500, 495);
        ini.Box("Menu", "DeleteAccountCancel", 3240, 3480, 1380, 435);
    }
    {
        QImage img = MenuPanel(t, "Characters");
        QPainter p(&img);
        QColor row = t.deep;
        row.setAlpha(150);
        for (int k = 0; k < 3; ++k) {
            const QRect r = T(960, 630 + k * 570, 4155, 540);
            p.setPen(QPen(t.frame.darker(130), 1));
            p.setBrush(row);
            p.drawRoundedRect(QRectF(r), 4, 4);
        }
        button(p, "Use Character", 1440, 2400, 2460, 420);
        button(p, "New Character", 1320, 2850, 2700, 420);
        button(p, "Delete Character", 1200, 3300, 3060, 420);
        button(p, "Back", 2160, 3750, 1140, 420);
        s.Save("Chars", img);
        ini.Set("Menu", "CharSelectionTop", 0);
        ini.Set("Menu", "CharSelectionLeft", 1050);
        ini.Set("Menu", "CharSelectionColor", t.charSelectionColor);
        ini.Box("Menu", "UseChar", 1440, 2400, 2460, 420);
        ini.Box("Menu", "NewChar", 1320, 2850, 2700, 420);
        ini.Box("Menu", "DelChar", 1200, 3300, 3060, 420);
        ini.Box("Menu", "CharCancel", 2160, 3750, 1140, 420);
    }
    {
        QImage img = MenuPanel(t, "New Character");
        QPainter p(&img);
        field(p, "Name:", 1200, 960, 2880, 450);
        Field(p, T(1200, 1560, 2880, 315), t);
        Caption(p, QRect(0, T(0, 1560, 0, 0).y(), 74, 21), "Class:", t);
        QColor band = t.deep;
        band.setAlpha(140);
        p.fillRect(T(90, 2100, 5115, 840), band);
        button(p, "Create Character", 120, 3600, 2565, 435);
        button(p, "Cancel", 3960, 3600, 1245, 435);
        s.Save("NewChar", img);
        ini.Box("Menu", "AddChar", 120, 3600, 2565, 435);
        ini.Box("Menu", "CreateCharCancel", 3960, 3600, 1245, 435);
        ini.Place("Menu", "CharName", 1200, 960);
        ini.Place("Menu", "STR", 975, 2640);
        ini.Place("Menu", "DEF", 2355, 2640);
        ini.Place("Menu", "SPEED", 3510, 2640);
        ini.Place("Menu", "MAGI", 4815, 2640);
        for (const char *hide : {"HideClasses", "HideGenders", "HideVitals", "HideStatDesc"})
            ini.Set("Menu", hide, 0);
    }
    {
        QImage img = MenuPanel(t, "Training");
        QPainter p(&img);
        Field(p, T(1560, 2040, 2400, 315), t);
        Caption(p, QRect(0, T(0, 2040, 0, 0).y(), 98, 21), "Statistic:", t);
        p.setFont(Sans(11));
        p.setPen(t.text);
        p.drawText(QRect(20, 60, 313, 60), Qt::AlignCenter | Qt::TextWordWrap,
                   "Spend a skill point on the statistic you choose.");
        button(p, "Train", 720, 3480, 1020, 435);
        button(p, "Close", 3360, 3480, 1020, 435);
        s.Save("Training", img);
        ini.Set("Menu", "TrainTop", 3480);
        ini.Set("Menu", "TrainLeft", 720);
        ini.Set("Menu", "TrainHeight", 435);
        ini.Set("Menu", "TrainCancelTop", 3480);
        ini.Set("Menu", "TrainCancelLeft", 3360);
        ini.Set("Menu", "TrainCancelHeight", 435);
    }
    {
        QImage img = MenuPanel(t, "Repair");
        QPainter p(&img);
        Field(p, T(1560, 2040, 3495, 315), t);
        Caption(p, QRect(0, T(0, 2040, 0, 0).y(), 98, 21), "Item:", t);
        button(p, "Repair", 600, 3480, 1260, 435);
        button(p, "Close", 3360, 3480, 1260, 435);
        s.Save("FixItem", img);
        ini.Set("Menu", "FixItemLeft", 1560);
        ini.Set("Menu", "FixItemTop", 2040);
        ini.Box("Menu", "FixIt", 600, 3480, 1260, 435);
        ini.Box("Menu", "FixCancel", 3360, 3480, 1260, 435);
    }
    {
        QImage img = MenuPanel(t, "Credits");
        QPainter p(&img);
        p.setFont(Sans(11));
        p.setPen(t.text);
        p.drawText(QRect(24, 64, 305, 150), Qt::AlignHCenter | Qt::TextWordWrap,
                   "The OV Client\n\nProgramming: the OV Client team\nSkin: " + t.author +
                       "\n\nThank you for playing in the world of Ostravale.");
        button(p, "Back", 2160, 3720, 1380, 420);
        s.Save("Credits", img);
        ini.Box("Menu", "Credits", 2160, 3720, 1380, 420);
    }
    ini.Set("Menu", "Font", "Verdana");
}

// ---- the main window (pixels) ------------------------------------------------

struct ToolButton {
    const char *prefix;
    const char *letter;
};
const ToolButton kTools[] = {
    {"InvButton", "I"},    {"EquipButton", "E"}, {"SpellsButton", "S"}, {"StatsButton", "C"},
    {"GuildButton", "G"},  {"OnlineButton", "W"}, {"TradeButton", "T"}, {"TrainButton", "+"},
    {"PMButton", "M"},     {"WebButton", "@"},   {"ResyncButton", "R"}, {"OptionsButton", "O"},
    {"QuitButton", "Q"},
};

QRect ToolRect(int i)
{
    return QRect(536 + (i % 7) * 36, 164 + (i / 7) * 36, 32, 32);
}

void DrawMainWindow(SkinWriter &s)
{
    const Theme &t = s.t;
    Ini &ini = s.ini;
    QImage main = Canvas(800, 626, t);
    {
        QPainter p(&main);
        p.setRenderHint(QPainter::Antialiasing);
        // The view's frame, the right column and the chat's frame.
        p.setPen(QPen(t.frame, 2));
        p.setBrush(Qt::black);
        p.drawRect(QRectF(6, 6, 516, 388));
        QColor column = t.deep;
        column.setAlpha(170);
        p.setBrush(column);
        p.drawRoundedRect(QRectF(528, 8, 264, 610), 6, 6);
        p.setBrush(t.field);
        p.drawRect(QRectF(6, 416, 516, 174));
        Title(p, QRect(528, 10, 264, 26), "Ostravale", t, 18);
        p.setFont(Sans(10, true));
        p.setPen(t.accent);
        p.drawText(QRect(536, 44, 30, 16), Qt::AlignLeft | Qt::AlignVCenter, "HP");
        p.drawText(QRect(536, 66, 30, 16), Qt::AlignLeft | Qt::AlignVCenter, "MP");
        p.drawText(QRect(536, 88, 30, 16), Qt::AlignLeft | Qt::AlignVCenter, "SP");
        for (int y : {44, 66}) {
            p.setPen(QPen(t.frame.darker(140), 1));
            p.setBrush(t.field);
            p.drawRect(QRectF(560.5, y + 0.5, 100, 15));
        }
        int i = 0;
        for (const ToolButton &b : kTools)
            ToolIcon(p, ToolRect(i++), b.letter, t);
    }
    s.Save("Main", main);
    ini.Set("MAIN", "MainWidth", 12000);
    ini.Set("MAIN", "MainHeight", 9390);
    ini.Set("MAIN", "ScreenTop", 8);
    ini.Set("MAIN", "ScreenLeft", 8);
    ini.Set("MAIN", "MapEditorTop", 8);
    ini.Set("MAIN", "MapEditorLeft", 528);
    ini.Set("MAIN", "TradeTop", 60);
    ini.Set("MAIN", "TradeLeft", 84);
    ini.Set("MAIN", "BookTop", 60);
    ini.Set("MAIN", "BookLeft", 84);
    ini.Set("MAIN", "MenuTop", 240);
    ini.Set("MAIN", "MenuLeft", 536);
    ini.Set("MAIN", "OnlineStatsEquipTop", 240);
    ini.Set("MAIN", "OnlineStatsEquipLeft", 536);
    ini.Set("MAIN", "InventoryLeft", 536);
    ini.Set("MAIN", "ListboxWidth", 3120);
    ini.Set("MAIN", "FontColor", t.fontColor);
    ini.Set("MAIN", "GameNameColor", t.gameNameColor);
    ini.Set("MAIN", "GameNameVisible", 1);

    // Toolbar: click areas over the icons drawn into the background.
    ini.Set("MAIN", "InvButtonPic", "\\Buttons\\Inventory.png");
    int i = 0;
    for (const ToolButton &b : kTools) {
        const QRect r = ToolRect(i++);
        ini.Box("MAIN", b.prefix, r.x(), r.y(), r.width(), r.height());
    }
    QImage inv(32, 32, QImage::Format_ARGB32);
    inv.fill(Qt::transparent);
    {
        QPainter p(&inv);
        ToolIcon(p, inv.rect(), "I", t);
    }
    s.Save("Buttons/Inventory", inv);

    // Vitals.
    ini.Box("MAIN", "HPPic", 561, 45, 99, 14);
    ini.Box("MAIN", "MPPic", 561, 67, 99, 14);
    ini.Box("MAIN", "HP", 664, 44, 80, 16);
    ini.Box("MAIN", "MP", 664, 66, 80, 16);
    ini.Box("MAIN", "SP", 564, 88, 96, 16);
    ini.Box("MAIN", "HPPercent", 748, 44, 40, 16);
    ini.Box("MAIN", "MPPercent", 748, 66, 40, 16);
    ini.Box("MAIN", "SPPercent", 748, 88, 40, 16);
    ini.Box("MAIN", "Exp", 536, 112, 240, 16);
    ini.Box("MAIN", "TNL", 536, 132, 150, 16);
    ini.Box("MAIN", "Points", 700, 132, 84, 16);
    for (const char *sw : {"HideSP", "HideHPPic", "HideMPPic", "ShowPointsInStats"})
        ini.Set("MAIN", sw, "");

    // Chat.
    const std::pair<const char *, int> tabs[] = {
        {"DefaultChat", 8}, {"MapChat", 80}, {"GlobalChat", 152}, {"GuildChat", 224}, {"AdminChat", 296}};
    for (const auto &[key, left] : tabs)
        ini.Place("MAIN", key, left, 398);
    ini.Set("MAIN", "ChatboxLeft", 8);
    ini.Set("MAIN", "ChatboxTop", 418);
    ini.Set("MAIN", "ChatboxWidth", 512);
    ini.Set("MAIN", "ChatboxHeight", 170);
    ini.Set("MAIN", "SayboxTop", 594);
    const std::pair<const char *, const char *> tabNames[] = {
        {"Default", "Main"}, {"Map", "Map"}, {"Global", "Global"}, {"Guild", "Guild"}, {"Admin", "Admin"}};
    for (const auto &[stem, caption] : tabNames) {
        for (const char *state : {"_d", "_down", "_u"}) {
            QImage tab(70, 18, QImage::Format_ARGB32);
            tab.fill(Qt::transparent);
            QPainter p(&tab);
            p.setRenderHint(QPainter::Antialiasing);
            const bool down = QString(state) == "_down";
            p.setPen(QPen(t.frame, 1));
            p.setBrush(down ? t.button.lighter(130) : t.deep);
            p.drawRoundedRect(QRectF(0.5, 0.5, 69, 20), 5, 5);
            p.setFont(Sans(10, true));
            p.setPen(down ? t.buttonText : t.text);
            p.drawText(QRect(0, 0, 70, 18), Qt::AlignCenter, caption);
            if (QString(state) == "_u") {
                p.setPen(Qt::NoPen);
                p.setBrush(t.accent);
                p.drawEllipse(QPointF(62, 9), 3, 3);
            }
            p.end();
            s.Save(QString("Chat/") + stem + state, tab);
        }
    }
}

// Side panels (240 x 248 pixels, twips inside), the shop, the pop-ups.
void DrawPanels(SkinWriter &s)
{
    const Theme &t = s.t;
    Ini &ini = s.ini;
    auto panel = [&](const QString &title) {
        QImage img = Canvas(240, 248, t);
        QPainter p(&img);
        Title(p, QRect(0, 2, 240, 16), title, t, 12);
        return img;
    };
    s.Save("MainBg", panel(""));
    {
        QImage img = panel("Statistics");
        QPainter p(&img);
        Caption(p, QRect(10, 48, 74, 16), "Level", t);
        Caption(p, QRect(0, 80, 32, 16), "Str", t);
        Caption(p, QRect(100, 80, 36, 16), "Def", t);
        Caption(p, QRect(0, 108, 32, 16), "Spd", t);
        Caption(p, QRect(100, 108, 36, 16), "Mag", t);
        Caption(p, QRect(0, 138, 32, 16), "Crit", t);
        Caption(p, QRect(100, 138, 36, 16), "Blk", t);
        s.Save("Stats", img);
    }
    s.Save("Online", panel("Who's Online"));
    {
        QImage img = panel("Equipment");
        QPainter p(&img);
        const double equip[6][2] = {{1370, 590}, {1370, 1260}, {360, 1680}, {2390, 1650}, {360, 960}, {2400, 960}};
        for (const auto &e : equip)
            Field(p, T(e[0] - 15, e[1] - 15, 525, 525), t);
        s.Save("Equip", img);
    }
    {
        QImage img = panel("Inventory");
        QPainter p(&img);
        for (int k = 0; k < 25; ++k)
            Field(p, T(105 + (k % 5) * 690, 105 + (k / 5) * 690, 510, 510), t);
        s.Save("Inv", img);
    }
    // Controls inside the panels, in twips, at the design places.
    ini.Box("MAIN", "WepDur", 240, 2205, 720, 195);
    ini.Box("MAIN", "ArmorDur", 1260, 1800, 735, 195);
    ini.Box("MAIN", "HelmDur", 1260, 1080, 735, 195);
    ini.Box("MAIN", "ShieldDur", 2340, 2175, 735, 195);
    ini.Box("MAIN", "OnlineList", 240, 360, 3240, 3000);
    ini.Set("MAIN", "OnlineListBorder", 0);
    ini.Place("MAIN", "Level", 1290, 720);
    ini.Place("MAIN", "Str", 510, 1200);
    ini.Place("MAIN", "Def", 2070, 1200);
    ini.Place("MAIN", "Speed", 510, 1620);
    ini.Place("MAIN", "Magi", 2070, 1620);
    ini.Place("MAIN", "Block", 2070, 2070);
    ini.Place("MAIN", "Crit", 510, 2070);
    ini.Place("MAIN", "PK", 480, 2520);
    ini.Set("MAIN", "ShowPK", 1);
    ini.Box("MAIN", "Points2", 1920, 2520, 615, 240);
    const double equip[6][2] = {{1370, 590}, {1370, 1260}, {360, 1680}, {2390, 1650}, {360, 960}, {2400, 960}};
    for (int k = 0; k < 6; ++k)
        ini.Box("MAIN", QString("Equip%1").arg(k), equip[k][0], equip[k][1], 495, 495);

    // The shop window (pixels inside) and its repair button.
    {
        QImage img = Canvas(360, 280, t);
        QPainter p(&img);
        p.setPen(QPen(t.frame.darker(130), 1));
        p.setBrush(t.field);
        p.drawRect(QRectF(16.5, 48.5, 327, 180));
        s.Save("Trade", img);
        ini.Place("MAIN", "ItemStats", 20, 28);
        ini.Place("MAIN", "TradeCancel", 336, 6);
        ini.Place("MAIN", "ShopName", 100, 6);
        QImage fix(64, 28, QImage::Format_ARGB32);
        fix.fill(Qt::transparent);
        QPainter f(&fix);
        ButtonFace(f, fix.rect(), "Repair", t);
        f.end();
        s.Save("Fix", fix);
        ini.Box("Trade", "Fix", 280, 240, 64, 28);
    }
    for (const auto &[name, title] : {std::pair{"NpcChat", ""}, std::pair{"Book", ""}, std::pair{"Sign", ""}}) {
        QImage img = Canvas(QString(name) == "NpcChat" ? 360 : 360, QString(name) == "NpcChat" ? 144 : 280, t);
        QPainter p(&img);
        if (QString(name) == "Book") {
            p.setPen(QPen(t.frame, 1));
            p.drawLine(180, 14, 180, 266);
        }
        Title(p, QRect(0, 2, img.width(), 14), title, t, 10);
        p.end();
        s.Save(name, img);
    }
}

bool DrawSkin(const QString &programFolder, const Theme &t)
{
    SkinWriter s(programFolder + "/GUI/" + t.folder, t);
    QDir().mkpath(s.dir_);
    s.ini.Set("GENERAL", "Author", t.author);
    s.ini.Set("GENERAL", "Debug", 0);
    s.ini.Set("GENERAL", "Format", ".png");
    s.ini.Set("GENERAL", "ButtonFormat", ".png");
    s.ini.Set("GENERAL", "MainFontColor", t.mainFontColor);
    s.ini.Set("GENERAL", "ListBackground", t.listBackground);
    s.ini.Set("GENERAL", "ListForeground", t.listForeground);
    DrawSmallWindows(s);
    DrawMenuPanels(s);
    DrawMainWindow(s);
    DrawPanels(s);
    return s.WriteIni() && s.Ok();
}

} // namespace

bool DrawSkins(const QString &programFolder)
{
    const bool a = DrawSkin(programFolder, kDefault);
    const bool b = DrawSkin(programFolder, kAwake);
    return a && b;
}

} // namespace mkmedia
