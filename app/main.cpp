// The tool's entry point. The main window arrives with the editor.
#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    registerFontSubstitutions();
    return 0;
}
