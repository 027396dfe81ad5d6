#include "Startup.h"

#include "PlatformStart.h"

#include "app/Application.h"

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

// X programs take "-iconic" to start minimised: a launcher, a user or a
// session manager restoring a session puts it on the command line. Qt leaves
// it among the arguments. (Nothing else reaches a program at start on X11:
// the window manager reads the initial state from the program's WM_HINTS,
// which the program itself writes when it maps its window. There is no
// toolkit option for starting maximised.)
bool AskedToStartMinimised()
{
    return QCoreApplication::arguments().mid(1).contains(QStringLiteral("-iconic"));
}

}  // namespace

void CreateApplicationWindows()
{
    Form1 = new TForm1;
    if (AskedToStartMinimised())
        Form1->ShowWindowMinimised();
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
