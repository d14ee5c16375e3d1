// Draws the skins "Default" (night blue and gold), "Awake" (dawn teal and
// cream) and "Night" (ink black and moon silver, a crescent for its emblem):
// one layout, three palettes. Places in skin.ini are twips on the title,
// menu and connecting windows and inside the side panels, pixels on the main
// window and inside the shop window.
#include "skins.h"

#include "skin_art.h"
#include "skins_main.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace mkmedia {
namespace {

// Values follow the field order of Theme: nine colours for painting, then six strings for
// skin.ini. The strings repeat colours by hand, the text colour in the font and list foreground
// entries and the accent in the last two, so a change to either colour has to be made in both
// forms.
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

// The closing true sets moon, which makes Emblem draw the crescent; the other two themes leave it
// out and get the shield.
const Theme kNight = {"Night", "The OV Client team (Moonlight)",
                      QColor(6, 6, 12), QColor(22, 20, 38), QColor(70, 64, 104), QColor(176, 184, 204),
                      QColor(150, 200, 255), QColor(214, 220, 236), QColor(2, 2, 8), QColor(40, 36, 70),
                      QColor(226, 232, 250), "214,220,236", "214,220,236", "4,4,10", "214,220,236",
                      "150,200,255", "150,200,255", true};

// The title emblem: the shield with the game's initial, or a crescent moon
// among stars.
void Emblem(QPainter &p, const Theme &t)
{
    // Both emblems use fixed places centred on x 175, the middle of the 350-pixel title window.
    if (t.moon) {
        p.setPen(Qt::NoPen);
        p.setBrush(t.accent);
        for (const QPoint star : {QPoint(118, 52), QPoint(236, 70), QPoint(130, 138), QPoint(224, 140)})
            p.drawEllipse(star, 3, 3);
        QPainterPath moon;
        moon.addEllipse(QPointF(175, 100), 50, 50);
        QPainterPath bite;
        bite.addEllipse(QPointF(198, 86), 44, 44);
        p.setBrush(t.frame);
        // The bite is cut out of the path, not painted over it, so the window's gradient shows
        // through. Its centre lies about 27 pixels up and right of the moon's; with a radius of 44
        // it reaches past the moon's edge of 50, which opens the disc into a crescent.
        p.drawPath(moon.subtracted(bite));
        return;
    }
    QPainterPath shield;
    shield.moveTo(175, 40);
    shield.lineTo(225, 58);
    shield.quadTo(225, 130, 175, 160);
    shield.quadTo(125, 130, 125, 58);
    // Draws the last edge, from the left shoulder back up to the point at the top.
    shield.closeSubpath();
    p.setPen(QPen(t.frame, 3));
    p.setBrush(t.deep);
    p.drawPath(shield);
    p.setFont(Serif(48));
    p.setPen(t.accent);
    p.drawText(QRect(125, 50, 100, 90), Qt::AlignCenter, "O");
}

// ---- the connecting, title and private-message windows ----------------------

void DrawSmallWindows(SkinWriter &s)
{
    const Theme &t = s.t;
    QImage loading = Canvas(351, 63, t);
    {
        // The block ends the painter before the picture is saved.
        QPainter p(&loading);
        Title(p, QRect(0, 2, 351, 22), "Ostravale", t, 15);
    }
    s.Save("Loading", loading);
    // In pixels this is a strip 349 wide and 32 high from row 24, right below the title, which
    // ends there.
    s.ini.Box("SendGetData", "Status", 15, 360, 5235, 480);

    // The title window: seven buttons stacked under the game's emblem.
    QImage menu = Canvas(350, 550, t);
    // The first string is the key prefix in skin.ini, the second the caption painted on the
    // button. The order here is the order from top to bottom.
    const std::pair<const char *, const char *> buttons[] = {
        {"Login", "Login"},         {"NewAccount", "New Account"}, {"Password", "Change Password"},
        {"DeleteAccount", "Delete Account"}, {"ChangeIP", "Change Server"}, {"Credits", "Credits"},
        {"Exit", "Exit"}};
    {
        QPainter p(&menu);
        p.setRenderHint(QPainter::Antialiasing);
        Emblem(p, t);
        Title(p, QRect(0, 162, 350, 40), "Ostravale", t, 30);
        // Seven buttons at a pitch of 44 put the last one at 478, ending at 512 of the window's
        // 550 rows. An eighth would run past the bottom.
        int y = 214;
        for (const auto &[key, caption] : buttons) {
            const QRect r(75, y, 200, 34);
            ButtonFace(p, r, caption, t);
            // The painting is in pixels and the ini in twips, hence the factor 15: the first
            // button, at 75, 214, is written as Left 1125 and Top 3210. Both come from r, so they
            // cannot drift apart.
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
    // The painter here ends on return, which lets each caller open its own on the image; an image
    // takes one active painter at a time.
    QImage img = Canvas(353, 284, t);
    QPainter p(&img);
    Title(p, QRect(0, 12, 353, 40), title, t, 22);
    return img;
}

void DrawMenuPanels(SkinWriter &s)
{
    const Theme &t = s.t;
    Ini &ini = s.ini;
    // Takes twips, as skin.ini does. The caption is right-aligned in the space from the window's
    // edge to 6 pixels before the field: for a left of 1800 the field starts at pixel 120 and the
    // caption's space is 114 wide.
    auto field = [&](QPainter &p, const char *caption, double l, double top, double w, double h) {
        Field(p, T(l, top, w, h), t);
        Caption(p, QRect(0, T(l, top, w, h).y(), T(l, 0, 0, 0).x() - 6, T(0, 0, 0, h).height()), caption, t);
    };
    auto button = [&](QPainter &p, const char *caption, double l, double top, double w, double h) {
        ButtonFace(p, T(l, top, w, h), caption, t);
    };

    {
        // Here and in the panels below, the places are typed twice, once for the painting and once
        // for skin.ini. The pairs must be changed together, or the ini no longer matches the
        // picture.
        QImage img = MenuPanel(t, "Login");
        QPainter p(&img);
        field(p, "Account:", 1800, 1440, 2880, 450);
        field(p, "Password:", 1800, 2040, 2880, 450);
        button(p, "Login", 2040, 3000, 1140, 400);
        button(p, "Cancel", 3480, 3000, 1020, 400);
        s.Save("Login", img);
        ini.Place("Menu", "Login", 1800, 1440);
        ini.Place("Menu", "Pass", 1800, 2040);
        // Nothing is painted for this one: it falls at pixel 133, 74, in the free space above the
        // account field, which starts at row 96.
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
        // Button places are not written here, because the painted ones sit where the Send and
        // Cancel keys already point.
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
        // The text ends by row 120, clear of the first field at row 140, and keeps 20 pixels free
        // on both sides of the 353.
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
        // Whatever the key's name suggests, this is the place of the box captioned Old Password,
        // at row 190.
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
        // Taller than Cancel beside it, 33 pixels against 29, though both start at row 232; the
        // ini lines below carry the same difference.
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
        // Partly transparent, so the panel's gradient still shows through the rows.
        row.setAlpha(150);
        for (int k = 0; k < 3; ++k) {
            // Rows are 36 pixels high at a pitch of 38, which leaves gaps of 2: they start at 42,
            // 80 and 118. The last ends at 154, just above the first button at 160.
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
        // Passed on as the theme's ready-made string of red, green and blue, since Set has no form
        // that takes a QColor.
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
        // The same space that the field helper would work out: 74 is the field's left edge at 80
        // less the gap of 6, and 21 is its height of 315 twips.
        Caption(p, QRect(0, T(0, 1560, 0, 0).y(), 74, 21), "Class:", t);
        QColor band = t.deep;
        band.setAlpha(140);
        // Covers pixel rows 140 to 195 and columns 6 to 346. The four places written below at 2640
        // twips, row 176, fall inside it, so moving the band means moving them too.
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
        // The field starts at pixel 104, and less the gap of 6 that leaves 98 for the caption.
        Caption(p, QRect(0, T(0, 2040, 0, 0).y(), 98, 21), "Statistic:", t);
        p.setFont(Sans(11));
        p.setPen(t.text);
        p.drawText(QRect(20, 60, 313, 60), Qt::AlignCenter | Qt::TextWordWrap,
                   "Spend a skill point on the statistic you choose.");
        button(p, "Train", 720, 3480, 1020, 435);
        button(p, "Close", 3360, 3480, 1020, 435);
        s.Save("Training", img);
        // Written key by key because Box would add a Width as well, which is left out for both
        // buttons here.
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
        // Wider than the training field: it runs from pixel 104 to 337 of the panel's 353.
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
        // With no vertical flag the text starts at the top of its rectangle and grows downward. It
        // has until row 214; the button begins at 248.
        p.drawText(QRect(24, 64, 305, 150), Qt::AlignHCenter | Qt::TextWordWrap,
                   "The OV Client\n\nProgramming: the OV Client team\nSkin: " + t.author +
                       "\n\nThank you for playing in the world of Ostravale.");
        button(p, "Back", 2160, 3720, 1380, 420);
        s.Save("Credits", img);
        // These keys hold the place of the Back button on this panel. The title window's Credits
        // button has the same prefix but lies in the MainMenu section, so the two do not clash.
        ini.Box("Menu", "Credits", 2160, 3720, 1380, 420);
    }
    // Just a name for skin.ini; the captions in the pictures are painted with the Serif and Sans
    // fonts.
    ini.Set("Menu", "Font", "Verdana");
}

bool DrawSkin(const QString &programFolder, const Theme &t)
{
    // The writer keeps a reference to the theme, not a copy, so the theme must outlive it; the
    // three constants above do.
    SkinWriter s(programFolder + "/GUI/" + t.folder, t);
    // Made up front because WriteIni opens its file without creating the folder.
    QDir().mkpath(s.dir_);
    // Set before any window is drawn, so GENERAL becomes the first section of the file.
    s.ini.Set("GENERAL", "Author", t.author);
    // The literal 0 goes to the number form of Set, as a plain conversion to double is preferred
    // over building a QString.
    s.ini.Set("GENERAL", "Debug", 0);
    // Must agree with the extension SkinWriter::Save appends to the picture names.
    s.ini.Set("GENERAL", "Format", ".png");
    s.ini.Set("GENERAL", "ButtonFormat", ".png");
    s.ini.Set("GENERAL", "MainFontColor", t.mainFontColor);
    s.ini.Set("GENERAL", "ListBackground", t.listBackground);
    s.ini.Set("GENERAL", "ListForeground", t.listForeground);
    DrawSmallWindows(s);
    DrawMenuPanels(s);
    DrawMainWindowSkin(s);
    // The ini comes last because the painters above fill it while they draw. A picture that failed
    // earlier makes the result false even when the ini itself is written.
    return s.WriteIni() && s.Ok();
}

} // namespace

bool DrawSkins(const QString &programFolder)
{
    // Each result is stored before they are combined; chaining the calls with && would skip the
    // remaining skins after the first failure.
    const bool a = DrawSkin(programFolder, kDefault);
    const bool b = DrawSkin(programFolder, kAwake);
    const bool c = DrawSkin(programFolder, kNight);
    return a && b && c;
}

} // namespace mkmedia
