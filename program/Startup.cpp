#include "Startup.h"

#include "PlatformStart.h"

#include "app/Application.h"
#include "app/FontMatchCache.h"

#include "numbers/Arithmetic.h"
#include "numbers/NumberText.h"

#include "Unit1/Form1.h"
#include "Unit2/Pomoc.h"
#include "Unit3/Info.h"
#include "Unit4/Form4.h"
#include "Unit5/Form5.h"

#include <QApplication>

namespace {

template <class T>
void Destroy(T*& form)
{
    delete form;
    form = nullptr;
}

// The state a launcher, a user or a session manager asks the program to
// start in, with the options X programs take for it: "-iconic" to start
// minimised (the X toolkit's option) and "-maximized" to start maximised
// (xterm's). Qt leaves both among the arguments. Nothing else reaches a
// program at start on X11: the initial state the window manager reads is
// the one the program itself writes on its window before mapping it.
Qt::WindowStates AskedStartState()
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    Qt::WindowStates state;
    state.setFlag(Qt::WindowMinimized, arguments.contains(QStringLiteral("-iconic")));
    state.setFlag(Qt::WindowMaximized, arguments.contains(QStringLiteral("-maximized")));
    return state;
}

}  // namespace

void CreateApplicationWindows()
{
    {
        // The main window's labels load most of the faces; the memory of the
        // answers goes to the other windows once the main window is built.
        const TFontMatchCache fontAnswers;
        Form1 = new TForm1;
    }
    if (const Qt::WindowStates state = AskedStartState(); state != Qt::WindowNoState)
        Form1->ShowWindowStarting(state);
    else
        Form1->ShowWindow();
    Pomoc = new TPomoc;
    Info = new TInfo;
    Form4 = new TForm4;
    Form5 = new TForm5;
}

void DestroyApplicationWindows()
{
    Destroy(Form5);
    Destroy(Form4);
    Destroy(Info);
    Destroy(Pomoc);
    Destroy(Form1);
}

int RunSpojomer(int& argc, char** argv, void (*beforeEventLoop)())
{
    ResetArithmetic();
    LoadNumberSeparators();
    TPlatformStartWatch platformStart;
    PreferX11(argc, argv);
    QApplication app(argc, argv);
    platformStart.Started();
    PrepareApplication(app);
    CreateApplicationWindows();
    if (beforeEventLoop)
        beforeEventLoop();
    const int exitCode = QApplication::exec();
    DestroyApplicationWindows();
    return exitCode;
}
