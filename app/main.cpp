// The tool's entry point: the main window, started on the file named on the command line.
#include "document/commun.h"
#include "document/documentaide.h"
#include "editor/commandline.h"
#include "editor/hlpgen.h"
#include "platform/fonts.h"
#include "platform/qtplatform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    registerFontSubstitutions();

    QtPlatform platform;
    Commun commun;
    DocumentAide document;
    HlpGen window(commun, document, platform);
    platform.setParentWindow(&window);

    window.startUp(commandLineArgument(QCoreApplication::arguments()));
    window.show();
    return app.exec();
}
