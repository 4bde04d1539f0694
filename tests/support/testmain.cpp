// Shared GoogleTest entry: a QCoreApplication for the core libraries, or a QApplication
// (offscreen, with the tool's font stand-ins) for the tests of windows and pictures.
#include <gtest/gtest.h>

#ifdef HLP_TEST_GUI
#include "platform/application.h"
#include "platform/fonts.h"
using TestApplication = Application;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
#ifdef HLP_TEST_GUI
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    TestApplication app(argc, argv);
    registerFontSubstitutions();
#else
    TestApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
