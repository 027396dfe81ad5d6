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

}  // namespace

void CreateApplicationWindows()
{
    Form1 = new TForm1;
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
    QApplication app(argc, argv);
    platformStart.Started();
    PrepareApplication(app);
    CreateApplicationWindows();
    // A launcher's request to start maximised or minimised does not reach a
    // program on this toolkit, so the main window stays as shown.
    if (beforeEventLoop)
        beforeEventLoop();
    const int exitCode = QApplication::exec();
    DestroyApplicationWindows();
    return exitCode;
}
