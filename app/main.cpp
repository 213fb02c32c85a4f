// Starts the application, creates the main window, centres it on the
// desktop, shows it and runs the event loop until the window is closed.
#include <QApplication>

#include "Unit1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvendel.Orvendel"));
    QApplication::setWindowIcon(TForm1::ProgramIcon());
    TForm1 Form1;
    Form1.CentreOnDesktop();
    Form1.show();
    return QApplication::exec();
}
