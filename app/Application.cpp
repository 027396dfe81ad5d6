#include "Application.h"

#include "Fonts.h"
#include "MessageBoxes.h"
#include "Pictures.h"
#include "Placement.h"
#include "ProgramStyle.h"
#include "QtTranslations.h"
#include "X11Desktop.h"

#include "numbers/NumberText.h"

#include <QApplication>

namespace {

// Re-reads the separators when the toolkit announces a change of the locale settings.
class TLocaleWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::LocaleChange)
            LoadNumberSeparators();
        return false;
    }
};

}  // namespace

void PrepareApplication(QApplication& app)
{
    InstallFontSubstitutes();
    InstallProgramStyle();
    // The title is the application name only: a display name would be appended to every caption.
    QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
    // Ties the windows to the menu entry: the application id under Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("sk.spojomer.spojomer"));
    InstallQtTranslations(app);
    QApplication::setWindowIcon(ProgramIcon());
    // The main window ends the program itself, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    app.installEventFilter(new TLocaleWatcher(&app));
    KeepWindowsOnMonitors(app);
    FollowWindowManagerFocus();
}
