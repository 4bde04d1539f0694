// The tool's entry point: the main window, started on the file named on the command line.
#include "document/commun.h"
#include "document/documentaide.h"
#include "editor/hlpgen.h"
#include "files/filesizesignal.h"
#include "platform/application.h"
#include "platform/endingsignals.h"
#include "platform/fonts.h"
#include "platform/qtplatform.h"

int main(int argc, char *argv[])
{
    catchFileSizeSignal();
    catchEndingSignals();

    // The words after the program's name are the user's file, never options for Qt: Qt is
    // given the program's name alone (its environment variables still apply).
    int qtArgc = argc > 0 ? 1 : 0;
    char *qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    Application app(qtArgc, qtArgv);
    registerFontSubstitutions();

    QtPlatform platform;
    Commun commun;
    DocumentAide document;
    HlpGen window(commun, document, platform);
    platform.setParentWindow(&window);

    window.startUp(argc, argv);
    window.show();
    return app.exec();
}
