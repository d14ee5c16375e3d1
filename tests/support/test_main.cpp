// The test programs' main: an application object (offscreen unless a display is
// asked for) and quiet message boxes, then every test.
#include <gtest/gtest.h>

// The client's test programs (Kestrin's share none of the client's code).
#ifdef OV_CODEBOX_MODULE
#include "platform/font_families.h"
#include "platform/ui/code_box.h"
#endif

#include <QApplication>

#include <cstdlib>

int main(int argc, char **argv)
{
    // A test that reaches the client's restart starts this program again without
    // arguments; such a copy must not run the tests again.
    if (argc == 1 && std::getenv("OVTEST_RUNNING"))
        return 0;
    setenv("OVTEST_RUNNING", "1", 1);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("SDL_AUDIODRIVER"))
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
#ifdef OV_CODEBOX_MODULE
    ov::InstallDefaultFont();
    // The script editor's module lies in the build's program folder, not beside the tests.
    ov::SetCodeBoxModule(OV_CODEBOX_MODULE);
#endif
    return RUN_ALL_TESTS();
}
