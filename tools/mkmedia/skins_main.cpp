// Draws a skin's main game window (800 x 626 pixels inside): the view on the
// left with the chat tabs, chat box and entry line under it; on the right the
// game's name, the vitals, experience, the side panel's place and a toolbar of
// pictographs; beyond the right edge, the grid inventory's strip. Places on the window and inside the shop window are pixels,
// inside the side panels twips. The window's size counts the frame the client
// allows for (3 pixels a side and a 19-pixel caption).
#include "skins_main.h"

#include "skins_icons.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <utility>

namespace mkmedia {
namespace {

constexpr int kWidth = 800, kHeight = 626;
constexpr int kInvStripWidth = 220; // the window grows by 3310 twips for the grid inventory
const QRect kView(8, 8, 512, 384);
const QRect kPanel(541, 208, 240, 248); // every side panel, and the grid inventory
const QRect kChat(8, 432, 512, 150);
const QRect kSay(8, 596, 512, 20);
constexpr int kTabTop = 412, kTabWidth = 72, kTabHeight = 18;
constexpr int kVitalRows[3] = {46, 68, 90}; // HP, MP, SP
const QRect kBarTrough(568, 0, 112, 14);     // moved to each row
constexpr int kBarWidth = 110, kBarHeight = 12;

// The toolbar in the order of its keys; five buttons a row, the last row centred.
struct Tool {
    const char *prefix;
    ToolIcon icon;
};
const Tool kTools[] = {
    {"InvButton", ToolIcon::Bag},       {"EquipButton", ToolIcon::Shield}, {"SpellsButton", ToolIcon::Spark},
    {"StatsButton", ToolIcon::Chart},   {"GuildButton", ToolIcon::Banner}, {"OnlineButton", ToolIcon::People},
    {"TradeButton", ToolIcon::Exchange}, {"TrainButton", ToolIcon::Rise},  {"PMButton", ToolIcon::Letter},
    {"WebButton", ToolIcon::Globe},     {"ResyncButton", ToolIcon::Resync}, {"OptionsButton", ToolIcon::Gear},
    {"QuitButton", ToolIcon::Power},
};
constexpr int kToolSize = 44, kToolPitchX = 49, kToolPitchY = 50, kToolTop = 466;

QRect ToolRect(int i)
{
    const int row = i / 5, col = i % 5;
    const int inRow = row < 2 ? 5 : 3;
    const int rowWidth = (inRow - 1) * kToolPitchX + kToolSize;
    const int left = kPanel.x() + (kPanel.width() - rowWidth) / 2;
    return QRect(left + col * kToolPitchX, kToolTop + row * kToolPitchY, kToolSize, kToolSize);
}

QColor Alpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

// A framed box of the right column, a little darker than the column.
void Plate(QPainter &p, const QRect &r, const Theme &t)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Alpha(t.frame, 150), 1));
    p.setBrush(Alpha(t.deep, 190));
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

void SmallCaption(QPainter &p, const QRect &r, const QString &text, const QColor &c, int align = Qt::AlignLeft)
{
    p.setFont(Sans(11, true));
    p.setPen(c);
    p.drawText(r, align | Qt::AlignVCenter, text);
}

// ---- the window's background and its keys ------------------------------------

void DrawBackground(SkinWriter &s)
{
    const Theme &t = s.t;
    QImage main = Canvas(kWidth, kHeight, t);
    QPainter p(&main);
    p.setRenderHint(QPainter::Antialiasing);

    // The view, the chat box and the entry line, each in a gold frame.
    p.setPen(QPen(t.frame, 2));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(kView).adjusted(-1, -1, 1, 1));
    p.setBrush(t.field);
    p.drawRect(QRectF(kChat).adjusted(-1, -1, 1, 1));
    p.drawRect(QRectF(kSay).adjusted(-1, -1, 1, 1));
    p.setPen(QPen(Alpha(t.frame, 120), 1));
    p.drawLine(QPointF(kView.left(), kTabTop + kTabHeight + 0.5), QPointF(kView.right(), kTabTop + kTabHeight + 0.5));

    // The right column.
    p.setPen(QPen(Alpha(t.frame, 170), 1.5));
    p.setBrush(Alpha(t.deep, 140));
    p.drawRoundedRect(QRectF(528.5, 5.5, 265, 615), 7, 7);
    // The game's name lies in its own plate.
    QLinearGradient plate(0, 5, 0, 37);
    plate.setColorAt(0, t.mid);
    plate.setColorAt(1, t.deep);
    p.setPen(QPen(t.frame, 1.5));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(538.5, 5.5, 245, 32), 6, 6);

    // Vitals: caption, bar trough, value, percentage.
    Plate(p, QRect(538, 41, 246, 72), t);
    const char *vitals[3] = {"HP", "MP", "SP"};
    for (int i = 0; i < 3; ++i) {
        SmallCaption(p, QRect(545, kVitalRows[i], 22, 16), vitals[i], t.accent);
        if (i < 2)
            Field(p, kBarTrough.translated(0, kVitalRows[i] + 1), t);
    }
    // SP has no bar: a row of pips says what the row is.
    for (int k = 0; k < 10; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(Alpha(t.accent, 60 + k * 12));
        p.drawEllipse(QPointF(574 + k * 11, kVitalRows[2] + 8), 2.5, 2.5);
    }

    // Experience.
    Plate(p, QRect(538, 117, 246, 68), t);
    SmallCaption(p, QRect(545, 123, 70, 16), "Exp", t.accent);
    SmallCaption(p, QRect(545, 143, 70, 16), "Next level", t.accent);
    SmallCaption(p, QRect(545, 163, 70, 16), "Points", t.accent);

    // The side panels' place, seen while none is open.
    p.setPen(QPen(Alpha(t.frame, 110), 1));
    p.setBrush(Alpha(t.deep, 200));
    p.drawRoundedRect(QRectF(kPanel).adjusted(-1.5, -1.5, 1.5, 1.5), 6, 6);
    p.setFont(Serif(64));
    p.setPen(Alpha(t.frame, 40));
    p.drawText(kPanel, Qt::AlignCenter, "O");

    int i = 0;
    for (const Tool &tool : kTools)
        DrawToolIcon(p, ToolRect(i++), tool.icon, t);
    p.end();
    s.Save("Main", main);

    // The inventory button has its own picture: the same pictograph.
    QImage inv(kToolSize, kToolSize, QImage::Format_ARGB32);
    inv.fill(Qt::transparent);
    QPainter ip(&inv);
    DrawToolIcon(ip, inv.rect(), ToolIcon::Bag, t);
    ip.end();
    s.Save("Buttons/Inventory", inv);

    Ini &ini = s.ini;
    ini.Set("MAIN", "MainWidth", (kWidth + 6) * 15);
    ini.Set("MAIN", "MainHeight", (kHeight + 25) * 15);
    ini.Set("MAIN", "ScreenTop", kView.y());
    ini.Set("MAIN", "ScreenLeft", kView.x());
    ini.Set("MAIN", "MapEditorTop", 8);
    ini.Set("MAIN", "MapEditorLeft", 528);
    ini.Set("MAIN", "MenuTop", kPanel.y());
    ini.Set("MAIN", "MenuLeft", kPanel.x());
    ini.Set("MAIN", "OnlineStatsEquipTop", kPanel.y());
    ini.Set("MAIN", "OnlineStatsEquipLeft", kPanel.x());
    ini.Set("MAIN", "InventoryLeft", kWidth);
    ini.Set("MAIN", "FontColor", t.fontColor);
    ini.Set("MAIN", "GameNameColor", t.gameNameColor);
    ini.Set("MAIN", "GameNameVisible", 1);

    ini.Set("MAIN", "InvButtonPic", "\\Buttons\\Inventory.png");
    i = 0;
    for (const Tool &tool : kTools) {
        const QRect r = ToolRect(i++);
        ini.Box("MAIN", tool.prefix, r.x(), r.y(), r.width(), r.height());
    }

    const QRect hpBar = kBarTrough.translated(1, kVitalRows[0] + 2);
    const QRect mpBar = kBarTrough.translated(1, kVitalRows[1] + 2);
    ini.Box("MAIN", "HPPic", hpBar.x(), hpBar.y(), kBarWidth, kBarHeight);
    ini.Box("MAIN", "MPPic", mpBar.x(), mpBar.y(), kBarWidth, kBarHeight);
    const char *values[3] = {"HP", "MP", "SP"};
    for (int k = 0; k < 3; ++k) {
        ini.Box("MAIN", values[k], 685, kVitalRows[k], 58, 16);
        ini.Box("MAIN", QString(values[k]) + "Percent", 745, kVitalRows[k], 36, 16);
    }
    ini.Box("MAIN", "Exp", 619, 123, 160, 16);
    ini.Box("MAIN", "TNL", 619, 143, 160, 16);
    ini.Box("MAIN", "Points", 619, 163, 60, 16);
    for (const char *sw : {"HideSP", "HideHPPic", "HideMPPic"})
        ini.Set("MAIN", sw, "");

    const char *tabs[5] = {"DefaultChat", "MapChat", "GlobalChat", "GuildChat", "AdminChat"};
    for (int k = 0; k < 5; ++k)
        ini.Place("MAIN", tabs[k], kView.x() + k * (kTabWidth + 2), kTabTop);
    ini.Set("MAIN", "ChatboxLeft", kChat.x());
    ini.Set("MAIN", "ChatboxTop", kChat.y());
    ini.Set("MAIN", "ChatboxWidth", kChat.width());
    ini.Set("MAIN", "ChatboxHeight", kChat.height());
    ini.Set("MAIN", "SayboxTop", kSay.y());
}

// hp/1.bmp to hp/10.bmp and the same for mp: a bar filled to a tenth each.
void DrawVitalBars(SkinWriter &s)
{
    const Theme &t = s.t;
    const std::pair<const char *, std::pair<QColor, QColor>> kinds[] = {
        {"hp", {QColor(236, 92, 76), QColor(150, 28, 34)}},
        {"mp", {QColor(110, 170, 250), QColor(36, 70, 160)}},
    };
    for (const auto &[folder, colours] : kinds) {
        for (int n = 1; n <= 10; ++n) {
            QImage bar(kBarWidth, kBarHeight, QImage::Format_RGB32);
            bar.fill(t.field);
            QPainter p(&bar);
            const int filled = kBarWidth * n / 10;
            QLinearGradient g(0, 0, 0, kBarHeight);
            g.setColorAt(0, colours.first);
            g.setColorAt(1, colours.second);
            p.fillRect(QRect(0, 0, filled, kBarHeight), g);
            p.fillRect(QRect(0, 1, filled, 2), Alpha(Qt::white, 70));
            p.end();
            s.SaveBmp(QString("%1/%2").arg(folder).arg(n), bar);
        }
    }
}

// Each tab: normal, chosen ("_down") and with unread lines ("_u").
void DrawChatTabs(SkinWriter &s)
{
    const Theme &t = s.t;
    const std::pair<const char *, const char *> tabs[] = {
        {"Default", "Main"}, {"Map", "Map"}, {"Global", "Global"}, {"Guild", "Guild"}, {"Admin", "Admin"}};
    for (const auto &[stem, caption] : tabs) {
        for (const char *state : {"_d", "_down", "_u"}) {
            const bool down = QString(state) == "_down";
            QImage tab(kTabWidth, kTabHeight, QImage::Format_ARGB32);
            tab.fill(Qt::transparent);
            QPainter p(&tab);
            p.setRenderHint(QPainter::Antialiasing);
            QLinearGradient g(0, 0, 0, kTabHeight);
            g.setColorAt(0, down ? t.button.lighter(170) : t.mid);
            g.setColorAt(1, down ? t.button : t.deep);
            p.setPen(QPen(down ? t.accent : t.frame, 1));
            p.setBrush(g);
            p.drawRoundedRect(QRectF(0.5, 0.5, kTabWidth - 1, kTabHeight + 6), 5, 5);
            p.setFont(Sans(11, true));
            p.setPen(down ? t.buttonText : t.text);
            p.drawText(QRect(0, 0, kTabWidth, kTabHeight), Qt::AlignCenter, caption);
            if (QString(state) == "_u") {
                p.setPen(QPen(t.deep, 1));
                p.setBrush(t.accent);
                p.drawEllipse(QPointF(kTabWidth - 9, kTabHeight / 2.0), 3.5, 3.5);
            }
            p.end();
            s.Save(QString("Chat/") + stem + state, tab);
        }
    }
}

// ---- the side panels (240 x 248 pixels, twips inside) -------------------------

QImage Panel(const Theme &t, const QString &title)
{
    QImage img = Canvas(kPanel.width(), kPanel.height(), t);
    if (!title.isEmpty()) {
        QPainter p(&img);
        Title(p, QRect(0, 4, kPanel.width(), 18), title, t, 13);
        p.setPen(QPen(Alpha(t.frame, 110), 1));
        p.drawLine(QPointF(20, 24.5), QPointF(kPanel.width() - 20, 24.5));
    }
    return img;
}

// A panel control's place in pixels, written in twips.
void PanelBox(Ini &ini, const QString &prefix, int l, int t, int w, int h)
{
    ini.Box("MAIN", prefix, l * 15, t * 15, w * 15, h * 15);
}

void PanelPlace(Ini &ini, const QString &prefix, int l, int t)
{
    ini.Place("MAIN", prefix, l * 15, t * 15);
}

void DrawStatsPanel(SkinWriter &s)
{
    const Theme &t = s.t;
    QImage img = Panel(t, "Statistics");
    QPainter p(&img);
    // Caption on the left of each value; values are labels 57 pixels wide.
    struct Row {
        const char *caption;
        const char *key;
        int left, top;
    };
    const Row rows[] = {
        {"Level", "Level", 112, 36}, {"Str", "Str", 62, 70},    {"Def", "Def", 176, 70},
        {"Speed", "Speed", 62, 96},  {"Magic", "Magi", 176, 96}, {"Crit", "Crit", 62, 122},
        {"Block", "Block", 176, 122}, {"PK", "PK", 62, 164},
    };
    for (const Row &r : rows) {
        SmallCaption(p, QRect(r.left - 58, r.top, 54, 16), r.caption, t.text, Qt::AlignRight);
        PanelPlace(s.ini, r.key, r.left, r.top);
    }
    SmallCaption(p, QRect(176 - 58, 164, 54, 16), "Points", t.text, Qt::AlignRight);
    p.setPen(QPen(Alpha(t.frame, 90), 1));
    p.drawLine(QPointF(20, 59.5), QPointF(220, 59.5));
    p.drawLine(QPointF(20, 150.5), QPointF(220, 150.5));
    p.end();
    s.Save("Stats", img);
    s.ini.Set("MAIN", "ShowPK", 1);
    s.ini.Set("MAIN", "ShowPointsInStats", 1);
    PanelBox(s.ini, "Points2", 176, 164, 41, 16);
}

void DrawEquipmentPanel(SkinWriter &s)
{
    const Theme &t = s.t;
    QImage img = Panel(t, "Equipment");
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A figure behind the middle column: head, body, arms.
    p.setPen(Qt::NoPen);
    p.setBrush(Alpha(t.light, 50));
    p.drawEllipse(QPointF(120, 56), 24, 24);
    QPainterPath body;
    body.moveTo(78, 200);
    body.quadTo(74, 92, 120, 90);
    body.quadTo(166, 92, 162, 200);
    body.closeSubpath();
    p.drawPath(body);
    // Slots: 0 helmet, 1 armour, 2 weapon, 3 shield, 4 and 5 the further boxes.
    const QPoint slotAt[6] = {{104, 40}, {104, 104}, {44, 104}, {164, 104}, {44, 40}, {164, 40}};
    for (int k = 0; k < 6; ++k) {
        Field(p, QRect(slotAt[k] - QPoint(2, 2), QSize(37, 37)), t);
        PanelBox(s.ini, QString("Equip%1").arg(k), slotAt[k].x(), slotAt[k].y(), 33, 33);
    }
    p.end();
    s.Save("Equip", img);
    PanelBox(s.ini, "HelmDur", 96, 77, 49, 13);
    PanelBox(s.ini, "WepDur", 36, 141, 48, 13);
    PanelBox(s.ini, "ArmorDur", 96, 141, 49, 13);
    PanelBox(s.ini, "ShieldDur", 156, 141, 49, 13);
}

void DrawOnlinePanel(SkinWriter &s)
{
    const Theme &t = s.t;
    QImage img = Panel(t, "Who's Online");
    QPainter p(&img);
    const QRect list(16, 30, 208, 144);
    Field(p, list.adjusted(-2, -2, 2, 2), t);
    // The count of players stands at the left of this band.
    Plate(p, QRect(12, 178, 216, 20), t);
    SmallCaption(p, QRect(12, 178, 210, 20), "players in the world", t.text, Qt::AlignRight);
    p.end();
    s.Save("Online", img);
    PanelBox(s.ini, "OnlineList", list.x(), list.y(), list.width(), list.height());
    s.ini.Set("MAIN", "OnlineListBorder", 0);
}

void DrawSidePanels(SkinWriter &s)
{
    // The guild, spell and list inventory panels share one plain background.
    s.Save("MainBg", Panel(s.t, ""));
    s.ini.Set("MAIN", "ListboxWidth", 3120);
    DrawStatsPanel(s);
    DrawEquipmentPanel(s);
    DrawOnlinePanel(s);

    // The grid inventory, in the strip the inventory button adds to the
    // window's right: 100 boxes of 32 pixels, every 35 pixels, six a row; the
    // last row holds two on the left and two on the right.
    QImage inv = Canvas(kInvStripWidth, kHeight, s.t);
    QPainter p(&inv);
    for (int k = 0; k < 100; ++k) {
        const int row = k / 6;
        const int col = row < 16 ? k % 6 : (k - 96 < 2 ? k - 96 : k - 94);
        Field(p, QRect(2 + col * 35 - 2, 2 + row * 35 - 2, 36, 36), s.t);
    }
    p.end();
    s.Save("Inv", inv);
}

// ---- the shop window (pixels inside) and the pop-ups over the view ------------

void DrawShopAndPopups(SkinWriter &s)
{
    const Theme &t = s.t;
    Ini &ini = s.ini;
    const QRect shop(0, 0, 360, 280);
    // Centred over the view; the NPC conversation and the book share the place.
    const int left = kView.x() + (kView.width() - shop.width()) / 2;
    const int top = kView.y() + (kView.height() - shop.height()) / 2;
    ini.Set("MAIN", "TradeTop", top);
    ini.Set("MAIN", "TradeLeft", left);
    ini.Set("MAIN", "BookTop", top);
    ini.Set("MAIN", "BookLeft", left);

    QImage trade = Canvas(shop.width(), shop.height(), t);
    {
        QPainter p(&trade);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Alpha(t.frame, 110), 1));
        p.drawLine(QPointF(16, 25.5), QPointF(344, 25.5));
        Field(p, QRect(16, 48, 328, 180), t);
    }
    s.Save("Trade", trade);
    ini.Place("MAIN", "ItemStats", 20, 29);
    ini.Place("MAIN", "TradeCancel", 334, 5);
    ini.Place("MAIN", "ShopName", 100, 5);

    QImage fix(64, 28, QImage::Format_ARGB32);
    fix.fill(Qt::transparent);
    {
        QPainter p(&fix);
        ButtonFace(p, fix.rect(), "Repair", t);
    }
    s.Save("Fix", fix);
    ini.Box("Trade", "Fix", 280, 240, 64, 28);

    QImage npc = Canvas(360, 144, t);
    s.Save("NpcChat", npc);
    // An open book: two parchment pages in the skin's frame. The book's
    // labels write in the default black, which must read on the pages.
    QImage book = Canvas(360, 280, t);
    {
        QPainter p(&book);
        const QColor paper(240, 228, 196), shade(214, 198, 160);
        for (const QRect page : {QRect(10, 10, 169, 260), QRect(181, 10, 169, 260)}) {
            QLinearGradient g(page.topLeft(), page.topRight());
            g.setColorAt(0, page.left() < 180 ? paper : shade);
            g.setColorAt(1, page.left() < 180 ? shade : paper);
            p.fillRect(page, g);
        }
        p.setPen(QPen(t.frame, 1));
        p.drawLine(180, 10, 180, 270);
    }
    s.Save("Book", book);
    s.Save("Sign", Canvas(360, 280, t));
}

} // namespace

void DrawMainWindowSkin(SkinWriter &s)
{
    DrawBackground(s);
    DrawVitalBars(s);
    DrawChatTabs(s);
    DrawSidePanels(s);
    DrawShopAndPopups(s);
}

} // namespace mkmedia
