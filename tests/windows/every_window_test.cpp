// Every window of the program: each caption, label and button text, in every
// drawn skin, fits its control as the control's own font measures it (nothing
// cut off, nothing running into its neighbour); every window is titled in one
// form; the secondary windows are owned by the window they serve.
#include "skin/fresh_window.h"
#include "support/app_folder.h"

#include "admin/frm_ban_editor.h"
#include "admin/frm_chat_viewer.h"
#include "admin/frm_create_guild.h"
#include "admin/frm_manage.h"
#include "admin/frm_player_stats.h"
#include "admin/frm_rename.h"
#include "admin/rights_editors.h"
#include "core/database.h"
#include "core/game_life.h"
#include "core/globals.h"
#include "editors/frm_book_editor.h"
#include "editors/frm_class_editor.h"
#include "editors/frm_edit_arrows.h"
#include "editors/frm_index.h"
#include "editors/frm_item_editor.h"
#include "editors/frm_moral_editor.h"
#include "editors/frm_npc_editor.h"
#include "editors/frm_quest_editor.h"
#include "editors/frm_script_editor.h"
#include "editors/frm_search.h"
#include "editors/frm_shop_editor.h"
#include "editors/frm_sign_editor.h"
#include "editors/frm_spell_editor.h"
#include "gameplay/book_panel.h"
#include "gameplay/frm_ov.h"
#include "menus/menu_chars.h"
#include "panels/panel_refresh.h"
#include "panels/online_list.h"
#include "panels/status_panels.h"
#include "core/panel_state.h"
#include "core/play_state.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "panels/side_panels.h"
#include "mapeditor/frm_map_properties.h"
#include "mapeditor/frm_map_report.h"
#include "mapeditor/frm_map_stuff.h"
#include "menus/frm_gui.h"
#include "menus/frm_main_menu.h"
#include "menus/frm_menu.h"
#include "menus/frm_options.h"
#include "menus/frm_send_get_data.h"
#include "panels/frm_drop.h"
#include "panels/frm_item_info.h"
#include "panels/frm_note.h"
#include "panels/frm_player_trade.h"
#include "panels/frm_pm.h"
#include "panels/repair_list.h"
#include "panels/shop_window.h"
#include "panels/toolbar.h"
#include "platform/ui/controls.h"
#include "render/names.h"
#include "skin/skin_loader.h"
#include "skins.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The game's name is settled before any window is made: windows take it into
// their titles as they load.
class GameNamed : public ::testing::Environment {
public:
    void SetUp() override { ov::GameName = "Ostravale"; }
};
::testing::Environment *const kNamed = ::testing::AddGlobalTestEnvironment(new GameNamed);
::testing::Environment *const kDesign = ::testing::AddGlobalTestEnvironment(new ovtest::GameWindowDesign);

// Every window of the program, made through its accessor.
std::vector<QWidget *> EveryWindow()
{
    const std::vector<std::function<QWidget *()>> make = {
        [] { return ov::frmOV(); },            [] { return ov::frmMainMenu(); },
        [] { return ov::frmMenu(); },          [] { return ov::frmSendGetData(); },
        [] { return ov::frmOptions(); },       [] { return ov::frmGUI(); },
        [] { return ov::frmPM(); },            [] { return ov::frmPlayerTrade(); },
        [] { return ov::frmNote(); },          [] { return ov::frmDrop(); },
        [] { return ov::frmItemInfo(); },      [] { return ov::frmMapStuff(); },
        [] { return ov::frmMapProperties(); }, [] { return ov::frmMapReport(); },
        [] { return ov::frmIndex(); },         [] { return ov::frmSearch(); },
        [] { return ov::frmItemEditor(); },    [] { return ov::frmNpcEditor(); },
        [] { return ov::frmShopEditor(); },    [] { return ov::frmSpellEditor(); },
        [] { return ov::frmQuestEditor(); },   [] { return ov::frmClassEditor(); },
        [] { return ov::frmSignEditor(); },    [] { return ov::frmBookEditor(); },
        [] { return ov::frmEditArrows(); },    [] { return ov::frmMoralEditor(); },
        [] { return ov::frmScriptEditor(); },  [] { return ov::frmManage(); },
        [] { return ov::frmBanEditor(); },     [] { return ov::frmUserGroup(); },
        [] { return ov::frmGuildPermissions(); }, [] { return ov::frmCreateGuild(); },
        [] { return ov::frmChatViewer(); },    [] { return ov::frmRename(); },
        [] { return ov::frmPlayerStats(); },
    };
    std::vector<QWidget *> windows;
    for (const auto &m : make)
        windows.push_back(m());
    return windows;
}

// The room a control leaves for its text, and the text, or nothing when the
// control shows no text of its own.
struct TextRoom {
    QString text;
    QRect room;
    bool wraps = false;
};

std::optional<TextRoom> RoomOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            return std::nullopt;
        const int m = label->margin();
        return TextRoom{label->text(), label->contentsRect().adjusted(m, m, -m, -m), label->wordWrap()};
    }
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        if (box->title().isEmpty())
            return std::nullopt;
        // The frame's corners and the title's own padding leave the rest.
        const QFontMetrics fm(box->font());
        return TextRoom{box->title(), QRect(8, 0, box->width() - 16, fm.ascent() + fm.descent())};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return std::nullopt;
        QRect room = button->rect();
        if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            const bool check = qobject_cast<QCheckBox *>(w) != nullptr;
            const QStyle *s = w->style();
            const int indicator = s->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                                 nullptr, w) +
                                  s->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                                       : QStyle::PM_RadioButtonLabelSpacing,
                                                 nullptr, w);
            room.setLeft(indicator);
        } else {
            // A push button's frame and the style's margin around its label.
            const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) / 2 + 1;
            room.adjust(margin, 1, -margin, -1);
        }
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        return TextRoom{text, room};
    }
    return std::nullopt;
}

// What of the text does not fit, or empty.
std::string Misfit(QWidget *w, const TextRoom &r)
{
    const QFontMetrics fm(w->font());
    if (r.wraps) {
        const QRect needed = fm.boundingRect(r.room, Qt::TextWordWrap, r.text);
        for (const QString &word : r.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) > r.room.width())
                return "the word \"" + word.toStdString() + "\" is wider than " + std::to_string(r.room.width());
        if (needed.height() > r.room.height() + 1)
            return "the wrapped text needs " + std::to_string(needed.height()) + " px of " +
                   std::to_string(r.room.height());
        return {};
    }
    std::string misfit;
    for (const QString &line : r.text.split(QLatin1Char('\n'))) {
        const int width = fm.horizontalAdvance(line);
        if (width > r.room.width())
            misfit += "\"" + line.toStdString() + "\" needs " + std::to_string(width) + " px of " +
                      std::to_string(r.room.width()) + "; ";
    }
    const int lines = static_cast<int>(r.text.count(QLatin1Char('\n'))) + 1;
    // A line's letters, not its leading, must be inside.
    const int height = fm.ascent() + fm.descent() + (lines - 1) * fm.lineSpacing();
    if (height > r.room.height() + 2)
        misfit += "its " + std::to_string(lines) + " line(s) need " + std::to_string(height) + " px of " +
                  std::to_string(r.room.height());
    return misfit;
}

// Whether the control is shown when its window and its panels are: not hidden
// for good by its window.
bool Shown(const QWidget *w)
{
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
        if (p->isHidden() && p == w)
            return false;
    return true;
}

// Where the text's letters lie, in the window: its first line placed in its
// room as the control aligns it, the glyphs' own outline on their baseline.
QRect InkOf(QWidget *w, const TextRoom &r)
{
    const QFontMetrics fm(w->font());
    const QString line = r.text.section(QLatin1Char('\n'), 0, 0);
    QRect ink;
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        QStyleOptionGroupBox o;
        o.initFrom(box);
        o.text = box->title();
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        ink = box->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, box);
    } else if (r.wraps) {
        const Qt::Alignment align = qobject_cast<QLabel *>(w)->alignment();
        ink = fm.boundingRect(r.room, int(align) | Qt::TextWordWrap, r.text) & r.room;
    } else {
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        if (auto *label = qobject_cast<QLabel *>(w))
            align = label->alignment();
        else if (qobject_cast<QPushButton *>(w))
            align = Qt::AlignCenter;
        const QRect cell = QStyle::alignedRect(Qt::LeftToRight, align,
                                               QSize(fm.horizontalAdvance(line), fm.ascent() + fm.descent()), r.room);
        ink = fm.tightBoundingRect(line).translated(cell.left(), cell.top() + fm.ascent());
    }
    return QRect(w->mapTo(w->window(), ink.topLeft()), ink.size());
}

std::string Name(const QWidget *w)
{
    const QVariant index = w->property("index");
    return w->objectName().toStdString() + (index.isValid() ? "[" + std::to_string(index.toInt()) + "]" : "");
}

// Every misfit of the window's texts, one line each: a text wider or taller
// than its control, or whose letters run into another control's text.
std::vector<std::string> Misfits(QWidget *window)
{
    std::vector<std::string> found;
    struct Ink {
        QWidget *w;
        QString text;
        QRect rect;
    };
    std::vector<Ink> inks;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!Shown(w) || w->window() != window)
            continue;
        if (auto *list = qobject_cast<QListWidget *>(w)) {
            // A line wider than the list is read by scrolling it sideways.
            const QFontMetrics fm(list->font());
            for (int i = 0; i < list->count(); ++i)
                if (list->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                    fm.horizontalAdvance(list->item(i)->text()) > list->viewport()->width())
                    found.push_back(window->objectName().toStdString() + "." + Name(w) + ": the line \"" +
                                    list->item(i)->text().toStdString() + "\" is cut");
        }
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // An entry wider than the box is read whole in its drop-down:
            // the style's popup widens to its entries, or the list is wide.
            QStyleOptionComboBox o;
            o.initFrom(combo);
            o.editable = combo->isEditable();
            const bool widens = combo->style()->styleHint(QStyle::SH_ComboBox_Popup, &o, combo) != 0;
            QAbstractItemView *view = combo->view();
            if (!widens && view->sizeHintForColumn(0) > std::max(combo->width(), view->minimumWidth()))
                found.push_back(window->objectName().toStdString() + "." + Name(w) +
                                ": an entry is cut in the drop-down");
        }
        const std::optional<TextRoom> room = RoomOf(w);
        if (!room)
            continue;
        const std::string misfit = Misfit(w, *room);
        if (!misfit.empty())
            found.push_back(window->objectName().toStdString() + "." + Name(w) + ": " + misfit);
        inks.push_back({w, room->text, InkOf(w, *room)});
    }
    for (size_t a = 0; a < inks.size(); ++a)
        for (size_t b = a + 1; b < inks.size(); ++b) {
            const Ink &x = inks[a], &y = inks[b];
            // A shadow repeats its text under it; panels shown one at a time
            // (siblings' children) never show together.
            if (x.text == y.text || !x.rect.intersects(y.rect))
                continue;
            bool together = true;
            for (const QWidget *p = x.w->parentWidget(); p && p != window; p = p->parentWidget())
                together = together && (p->isAncestorOf(y.w) || !p->isHidden());
            for (const QWidget *p = y.w->parentWidget(); p && p != window; p = p->parentWidget())
                together = together && (p->isAncestorOf(x.w) || !p->isHidden());
            if (together)
                found.push_back(window->objectName().toStdString() + "." + Name(x.w) + " runs into " + Name(y.w) +
                                ": \"" + x.text.toStdString() + "\" and \"" + y.text.toStdString() + "\"");
        }
    return found;
}

class TextFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("OV_UPDATE_SITE", "http://127.0.0.1:9/", 1);
        mkmedia::DrawSkins(QString::fromStdString(app.Path()));
    }

    void Load(const char *skin)
    {
        app.messages.clear();
        ovtest::RestoreGameWindowDesign();
        ov::PutSetting("GUIFolder", skin);
        ov::LoadSkin();
        ASSERT_TRUE(app.messages.empty()) << skin << ": " << app.messages[0].prompt;
    }

    ovtest::AppFolder app;
};

TEST_F(TextFit, EveryTextOfEveryWindowFitsInEverySkin)
{
    for (const char *skin : {"Default", "Awake", "Night"}) {
        SCOPED_TRACE(skin);
        Load(skin);
        for (QWidget *window : EveryWindow())
            for (const std::string &misfit : Misfits(window))
                ADD_FAILURE() << skin << ": " << misfit;
    }
}

// The texts the program writes into its controls as it runs: a free and a
// taken character slot, names of 20 of the widest letter in the character
// list, the target box, the guild panel, the players online and the message
// recipient, the
// options with every box ticked, the equipment panel with nothing worn, an
// NPC's answers, in every skin.
TEST_F(TextFit, TheTextsTheProgramWritesFitWhereItWritesThem)
{
    for (const char *skin : {"Default", "Awake", "Night"}) {
        SCOPED_TRACE(skin);
        Load(skin);
        ov::CharRow taken{true, "Wanderer", "Warrior", "3", "1", "12", "10", "9", "8"};
        ov::ShowCharRow(0, taken);
        ov::ShowCharRow(1, ov::CharRow{});
        // The longest names the server sends: 20 of the widest letter.
        const std::string w20(20, 'W');
        taken.name = w20;
        taken.className = w20;
        taken.level = "100";
        taken.str = taken.def = taken.speed = taken.magi = "255";
        ov::ShowCharRow(2, taken);
        ov::MyIndex = 1;
        ov::SetPlayerGuild(1, w20);
        ov::SetPlayerGuildAccess(1, 1);
        ov::GuildRank[1].Name = w20;
        ov::FillGuildPanel();
        ov::TargetShown = {w20, "30000/30000"};
        ov::RefreshTargetDisplay();
        for (const QLabel *cut : {static_cast<QLabel *>(ov::frmMenu()->lblCharName[2]),
                                  static_cast<QLabel *>(ov::frmMenu()->lblCharacterClass[2]),
                                  static_cast<QLabel *>(ov::frmOV()->lblTarget),
                                  static_cast<QLabel *>(ov::frmOV()->lblGuildName)}) {
            // Cut to fit, the whole name is the label's tip.
            EXPECT_EQ(ov::WholeText(cut).toStdString(), w20) << cut->objectName().toStdString();
            EXPECT_EQ(cut->toolTip().toStdString(), cut->text().toStdString() == w20 ? "" : w20)
                << cut->objectName().toStdString();
        }
        ov::OnlinePlayers = {w20, "Mira"};
        ov::RefreshOnlineList();
        for (QCheckBox *box : ov::frmOptions()->findChildren<QCheckBox *>())
            box->setChecked(true);
        ov::RefreshEquipmentPanel(Qt::white);
        ov::FrmOV *ov = ov::frmOV();
        std::vector<std::string> misfits;
        for (const ov::ShopWindowMode mode : {ov::ShopWindowMode::Shop, ov::ShopWindowMode::Bank}) {
            ov::OpenShopWindow(mode);
            for (const std::string &misfit : Misfits(ov))
                misfits.push_back(misfit);
        }
        ov->picTradeWindow->hide();
        const char *answers[] = {"Accept Quest", "What is there to see here?", "Who are you?", "Not today.",
                                 "Suit yourself."};
        for (size_t i = 0; i < ov->lblYourMsg.size(); ++i)
            ov->lblYourMsg[i]->setText(QString::fromLatin1(answers[i % std::size(answers)]));
        for (QWidget *window : {static_cast<QWidget *>(ov::frmMenu()), static_cast<QWidget *>(ov),
                                static_cast<QWidget *>(ov::frmPM()), static_cast<QWidget *>(ov::frmOptions())})
            for (const std::string &misfit : Misfits(window))
                misfits.push_back(misfit);
        for (const std::string &misfit : misfits)
            ADD_FAILURE() << skin << ": " << misfit;
    }
}

// Each window titled as the game's name and its purpose in brackets; the
// game window and the connecting window with the name alone, the title window
// with its version.
TEST_F(TextFit, EveryWindowIsTitledInOneForm)
{
    Load("Default");
    const std::vector<QWidget *> windows = EveryWindow();
    const std::map<std::string, std::string> purposes = {
        {"frmMenu", "Menu"},
        {"frmOptions", "Options"},
        {"frmGUI", "GUI Selector"},
        {"frmPM", "Private Message"},
        {"frmPlayerTrade", "Trading"},
        {"frmNote", "Note"},
        {"frmDrop", "Drop Item"},
        {"frmItemInfo", "Item Info"},
        {"frmMapStuff", "Tile Attributes"},
        {"frmMapProperties", "Map Properties"},
        {"frmMapReport", "Map Report"},
        {"frmIndex", "Index"},
        {"frmSearch", "Search"},
        {"frmItemEditor", "Item Editor"},
        {"frmNpcEditor", "Npc Editor"},
        {"frmShopEditor", "Shop Editor"},
        {"frmSpellEditor", "Spell Editor"},
        {"frmQuestEditor", "Quest Editor"},
        {"frmClassEditor", "Class Editor"},
        {"frmSignEditor", "Sign Editor"},
        {"frmBookEditor", "Book Editor"},
        {"frmEditArrows", "Arrow Editor"},
        {"frmMoralEditor", "Moral Editor"},
        {"frmScriptEditor", "Dialogue Editor"},
        {"frmManage", "Manage Users"},
        {"frmBanEditor", "Ban Editor"},
        {"frmUserGroup", "Usergroup Manager"},
        {"frmGuildPermissions", "Guild Permissions"},
        {"frmCreateGuild", "Create Guild"},
        {"frmChatViewer", "Chat Viewer"},
        {"frmRename", "Rename"},
        {"frmPlayerStats", "Stats Editor"},
    };
    ov::frmMenu()->setWindowTitle("Ostravale (Menu)"); // each opener titles it for its panel
    ov::frmGUI()->setWindowTitle("Ostravale (GUI Selector)"); // titled as it opens
    for (QWidget *w : windows) {
        const std::string name = w->objectName().toStdString();
        const std::string title = w->windowTitle().toStdString();
        if (name == "frmOV" || name == "frmSendGetData")
            EXPECT_EQ(title, "Ostravale") << name;
        else if (name == "frmMainMenu")
            EXPECT_EQ(title.rfind("Ostravale ", 0), 0u) << title;
        else if (purposes.count(name))
            EXPECT_EQ(title, "Ostravale (" + purposes.at(name) + ")") << name;
        else
            ADD_FAILURE() << name << " has no title in the table: " << title;
    }
}

// The secondary windows of the game stay above the game window: its own
// windows (children kept windows of their own), each opening in its middle.
TEST_F(TextFit, SecondaryWindowsAreOwnedByTheWindowTheyServeAndOpenInItsMiddle)
{
    Load("Default");
    ov::FrmOV *ov = ov::frmOV();
    ov->setGeometry(QRect(QPoint(30, 40), ov->size()));
    ov->show();
    const std::pair<const char *, std::function<QWidget *()>> opens[] = {
        {"private messages",
         [] {
             ov::RunToolbarButton(ov::ToolButton::OpenPM);
             return static_cast<QWidget *>(ov::frmPM());
         }},
        {"repair",
         [] {
             ov::OpenRepairPanel();
             return static_cast<QWidget *>(ov::frmMenu());
         }},
        {"training",
         [] {
             ov::frmOV()->lblPoints->setText("5");
             ov::RunToolbarButton(ov::ToolButton::Train);
             return static_cast<QWidget *>(ov::frmMenu());
         }},
        {"trading", [] { ov::frmPlayerTrade()->show(); return static_cast<QWidget *>(ov::frmPlayerTrade()); }},
    };
    for (const auto &[what, open] : opens) {
        SCOPED_TRACE(what);
        QWidget *window = open();
        EXPECT_EQ(window->parentWidget(), ov);
        EXPECT_TRUE(window->isWindow());
        EXPECT_TRUE(window->isVisible());
        const QPoint middle = window->frameGeometry().center() - ov->frameGeometry().center();
        EXPECT_LE(std::abs(middle.x()), 1) << window->frameGeometry().x();
        EXPECT_LE(std::abs(middle.y()), 1) << window->frameGeometry().y();
        window->hide();
    }
    ov->hide();
}

// The least contrast of the label's text with the picture under its letters.
double LeastContrastOnPicture(const QLabel *label, const QImage &picture)
{
    const QColor text = label->palette().color(QPalette::WindowText);
    const QFontMetrics fm(label->font());
    const QRect letters = fm.boundingRect(label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap,
                                          label->text()) &
                          label->contentsRect();
    const QRect onPicture = QRect(label->mapTo(label->parentWidget(), letters.topLeft()), letters.size()) &
                            picture.rect();
    double least = 21;
    for (int y = onPicture.top(); y <= onPicture.bottom(); ++y)
        for (int x = onPicture.left(); x <= onPicture.right(); ++x)
            least = std::min(least, ov::ContrastRatio(text, picture.pixelColor(x, y)));
    return least;
}

// A book's texts read on its pages in every skin: 4.5 to 1 at the least.
TEST_F(TextFit, ABooksTextReadsOnItsPagesInEverySkin)
{
    for (const char *skin : {"Default", "Awake", "Night"}) {
        SCOPED_TRACE(skin);
        Load(skin);
        ov::BookPage page;
        page.header = "The Green";
        page.page1 = "The well is the oldest thing on the green.";
        page.page2 = "Bring your apples at noon.";
        page.hasNext = true;
        ov::ShowBookPage(page);
        ov::FrmOV *ov = ov::frmOV();
        ASSERT_TRUE(ov->picBook->isVisibleTo(ov));
        const QImage pages = ov->picBook->Picture().toImage();
        ASSERT_FALSE(pages.isNull());
        for (const QLabel *label : {static_cast<QLabel *>(ov->lblHeader), static_cast<QLabel *>(ov->lblPage1),
                                    static_cast<QLabel *>(ov->lblPage2), static_cast<QLabel *>(ov->lblClose)})
            EXPECT_GE(LeastContrastOnPicture(label, pages), 4.5) << label->objectName().toStdString();
        ov->picBook->hide();
    }
}

// The name-colour sample reads in every colour a name can have, a player's
// and an NPC's, and as "Invisible".
TEST(NameColorSample, ReadsInEveryColour)
{
    QLabel sample("Example Name");
    for (const bool npc : {false, true})
        for (int code = 0; code <= 18; ++code) {
            ov::ShowNameColorExample(&sample, code, npc);
            const QPalette p = sample.palette();
            EXPECT_TRUE(sample.autoFillBackground());
            EXPECT_GE(ov::ContrastRatio(p.color(QPalette::WindowText), p.color(QPalette::Window)), 4.5)
                << (npc ? "npc " : "player ") << code << " " << sample.text().toStdString();
        }
    // The measure itself: black on white, a colour on itself, white on light grey.
    EXPECT_NEAR(ov::ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(ov::ContrastRatio(QColor(128, 128, 128), QColor(128, 128, 128)), 1.0, 0.01);
    EXPECT_NEAR(ov::ContrastRatio(Qt::white, QColor(192, 192, 192)), 1.81, 0.01);
}

} // namespace
