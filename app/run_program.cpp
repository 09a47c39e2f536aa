// Wires the host services and the Qt view to a program and runs the event loop.
#include "app/run_program.h"

#include "platform/sys/realservices.h"
#include "view/look.h"
#include "view/qtprinter.h"
#include "view/qtservices.h"
#include "view/qtview.h"

#include <QApplication>

namespace app {

int runProgram(int argc, char** argv, const QString& title, const MakeProgram& make) {
    QApplication qapp(argc, argv);
    qapp.setApplicationName(title);
    QApplication::setStyle(view::windowsMetricsStyle());
    qapp.setQuitOnLastWindowClosed(false);  // the program ends by End or by unloading its last form

    view::QtDialogs dialogs(title);
    plat::sys::SystemClock clock;
    plat::sys::SystemRandom random;
    view::QtScreen screen;
    view::QtBeeper beeper;
    view::QtPointer pointer;
    plat::sys::HostShell shell;
    view::QtPrinter printer;
    // The user's choice of a PDF file (or a folder for dated files) in place of the printer.
    if (!qEnvironmentVariableIsEmpty("PLOVANE_PRINT_PDF")) printer.setPdfOutput(qEnvironmentVariable("PLOVANE_PRINT_PDF"));
    std::unique_ptr<ui::Application> program =
        make({&dialogs, &clock, &random, &screen, &beeper, &pointer, &shell, &printer});

    view::QtView qtView(*program);
    qtView.serveBoxes(dialogs);
    program->runEvent([&] { program->start(); });
    if (program->ended() || program->loadedForms().empty()) return 0;
    return qapp.exec();
}

}  // namespace app
