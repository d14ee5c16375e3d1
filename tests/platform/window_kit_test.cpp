// The window kit: the form slot's life cycle, the check box values, buttons
// that act on a release over them, and the busy cursor of slow opens.
#include "platform/ui/busy_cursor.h"
#include "platform/ui/control_values.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_slot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>

namespace {

struct Counts {
    int made = 0, loads = 0, unloads = 0;
    bool reachedItself = false;
};
Counts g_Counts;

class FrmProbe;
FrmProbe *frmProbe();

class FrmProbe : public QWidget {
public:
    FrmProbe() { ++g_Counts.made; }
    void Form_Load()
    {
        ++g_Counts.loads;
        g_Counts.reachedItself = frmProbe() == this; // no second window while loading
    }
    void Form_Unload() { ++g_Counts.unloads; }
};

ov::FormSlot<FrmProbe> g_Probe;
FrmProbe *frmProbe() { return g_Probe.Get(); }

// While a slow window opens the cursor is busy; an open inside another keeps
// it busy until the outer one is done.
TEST(BusyCursor, ShowsWhileInScopeAndNests)
{
    const auto busy = [] {
        const QCursor *c = QGuiApplication::overrideCursor();
        return c && c->shape() == Qt::WaitCursor;
    };
    ASSERT_FALSE(busy());
    {
        const ov::BusyCursor outer;
        EXPECT_TRUE(busy());
        {
            const ov::BusyCursor inner;
            EXPECT_TRUE(busy());
        }
        EXPECT_TRUE(busy());
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(FormSlot, MakesOnFirstUseLoadsOnceAndUnloads)
{
    g_Counts = {};
    EXPECT_FALSE(g_Probe.Loaded());
    FrmProbe *first = frmProbe();
    EXPECT_EQ(frmProbe(), first);
    EXPECT_TRUE(g_Probe.Loaded());
    EXPECT_EQ(g_Counts.made, 1);
    EXPECT_EQ(g_Counts.loads, 1);
    EXPECT_TRUE(g_Counts.reachedItself);

    first->show();
    g_Probe.Unload();
    EXPECT_FALSE(g_Probe.Loaded());
    EXPECT_EQ(g_Counts.unloads, 1);
    EXPECT_FALSE(first->isVisible()); // still alive until the events in hand have run
    g_Probe.Unload();                 // a second unload does nothing
    EXPECT_EQ(g_Counts.unloads, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    FrmProbe *second = frmProbe();
    EXPECT_EQ(g_Counts.made, 2);
    EXPECT_EQ(g_Counts.loads, 2);
    delete second; // a window deleted elsewhere is no longer loaded
    EXPECT_FALSE(g_Probe.Loaded());
}

// A window made hidden is polished when it first shows, not when events next run.
TEST(FormSlot, AHiddenWindowIsPolishedWhenItFirstShows)
{
    struct FrmPlain : QWidget {
        QWidget *child = new QWidget(this);
    };
    ov::FormSlot<FrmPlain> slot;
    FrmPlain *window = slot.Get();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(window->child->testAttribute(Qt::WA_WState_Polished));
    window->show();
    EXPECT_TRUE(window->child->testAttribute(Qt::WA_WState_Polished));
    slot.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ControlValues, CheckBoxesTakeZeroOneOrTwo)
{
    QCheckBox box;
    box.setTristate(true);
    for (int v : {0, 1, 2}) {
        ov::SetCheckValue(&box, v);
        EXPECT_EQ(ov::CheckValue(&box), v);
        EXPECT_EQ(ov::IsTicked(&box), v == 1);
    }
    EXPECT_THROW(ov::SetCheckValue(&box, 3), ov::PropertyError);
    EXPECT_THROW(ov::SetCheckValue(&box, -1), ov::PropertyError);
    EXPECT_EQ(ov::CheckValue(&box), 2);
}

TEST(ControlValues, AButtonActsOnAReleaseOverIt)
{
    QWidget window;
    auto *button = new ov::ImageBox(&window);
    button->resize(40, 20);
    int acted = 0, pressed = 0, wrapped = 0;
    bool takeRelease = false;
    ov::ButtonGesture gesture{[&](int) { ++pressed; }, [&](int, int) { return takeRelease; }};
    ov::OnReleaseOver(button, &window, [&] { ++acted; }, gesture, [&](const std::function<void()> &work) {
        ++wrapped;
        work();
    });

    emit button->mouseDown(ov::vbLeftButton, 0, 5, 5);
    EXPECT_EQ(pressed, 1);
    emit button->mouseUp(ov::vbRightButton, 0, 5, 5); // any button
    EXPECT_EQ(acted, 1);
    emit button->mouseUp(ov::vbLeftButton, 0, 60, 5); // dragged off
    EXPECT_EQ(acted, 1);
    takeRelease = true;                               // the gesture takes it
    emit button->mouseUp(ov::vbLeftButton, 0, 5, 5);
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(wrapped, 3);

    auto *plain = new ov::ImageBox(&window);
    plain->resize(40, 20);
    int clicks = 0;
    ov::OnLeftClickOver(plain, &window, [&] { ++clicks; });
    emit plain->mouseUp(ov::vbRightButton, 0, 5, 5);
    emit plain->mouseUp(ov::vbLeftButton, 0, 50, 5);
    EXPECT_EQ(clicks, 0);
    emit plain->mouseUp(ov::vbLeftButton, 0, 5, 5);
    EXPECT_EQ(clicks, 1);
}

// Counts the palette changes a widget is told of.
struct PaletteChanges : QObject {
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::PaletteChange)
            ++count;
        return false;
    }
};

// A fore colour shows on enabled controls; disabled ones keep their greyed
// colour, whether the colour was set on them or on the frame around them.
TEST(ForeColor, EnabledControlsShowItAndDisabledOnesLookDisabled)
{
    const QColor navy(0, 0, 128);
    for (const bool onFrame : {false, true}) {
        QGroupBox frame;
        frame.resize(200, 100);
        auto *button = new QPushButton(QStringLiteral("Kick"), &frame);
        button->setGeometry(10, 20, 120, 40);
        QWidget *coloured = onFrame ? static_cast<QWidget *>(&frame) : button;
        ov::SetForeColor(coloured, navy);
        button->setEnabled(false);
        const QPalette &p = button->palette();
        const QColor greyed = QApplication::palette(coloured).color(QPalette::Disabled, QPalette::ButtonText);
        ASSERT_NE(greyed, navy);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            EXPECT_EQ(p.color(QPalette::Active, role), navy) << onFrame << " " << role;
            EXPECT_EQ(p.color(QPalette::Inactive, role), navy) << onFrame << " " << role;
            EXPECT_NE(p.color(QPalette::Disabled, role), navy) << onFrame << " " << role;
        }
        EXPECT_EQ(p.color(QPalette::Disabled, QPalette::ButtonText), greyed);
        // Drawn: no pixel of the caption in the fore colour.
        QImage drawn(button->size(), QImage::Format_RGB32);
        button->render(&drawn);
        int navyPixels = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                navyPixels += QColor(drawn.pixel(x, y)) == navy;
        EXPECT_EQ(navyPixels, 0) << onFrame;
        button->setEnabled(true);
        EXPECT_EQ(button->palette().color(QPalette::ButtonText), navy);
    }
}

TEST(ForeColor, AnUnchangedColourSetsNoPalette)
{
    QPushButton button(QStringLiteral("OK"));
    PaletteChanges changes;
    button.installEventFilter(&changes);
    ov::SetForeColor(&button, QColor(255, 255, 0));
    EXPECT_EQ(changes.count, 1);
    ov::SetForeColor(&button, QColor(255, 255, 0));
    ov::SetForeColor(&button, QColor(255, 255, 0));
    EXPECT_EQ(changes.count, 1);
    ov::SetForeColor(&button, QColor(255, 0, 0));
    EXPECT_EQ(changes.count, 2);
    EXPECT_EQ(button.palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

} // namespace
