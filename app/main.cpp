// tavik: the desktop program. Starts with the main window; everything else happens in its
// event handlers.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>
#include <cstdlib>

#include "app/application_controller.h"
#include "core/records.h"
#include "ui/main/solve_runner.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Machine-readable numbers must not follow the user's decimal comma; the windows take the
    // separator from QLocale instead.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Tavik"));
    QApplication::setApplicationVersion(QString::fromLatin1(tavik::kProgramVersion));
    // Qt's own dialogs (the print dialog above all) speak the user's language like the rest.
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslations);
    }

    const tavik::MainWindowEnvironment environment = tavik::ProgramEnvironment();
    // The icon lies beside the picture, in the build tree and when installed alike.
    const QString icon =
        QFileInfo(environment.picturePath).dir().filePath(QStringLiteral("tavik.png"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tavik"), QIcon(icon)));

    tavik::ProgramState state;
    tavik::MessageBoxSink messages;
    int code = 0;
    {
        tavik::ApplicationController controller(state, messages, environment);
        controller.ShowMainWindow();
        code = QApplication::exec();
    }
    // A long solution may still run on its worker thread when the window is closed; it works on
    // its own copy and nothing waits for it, so the program ends without tearing it down.
    if (tavik::BackgroundSolvesRunning() > 0) std::quick_exit(code);
    return code;
}
