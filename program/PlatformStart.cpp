#include "PlatformStart.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A message held back while the application is constructed, with copies of
// the strings its context points to.
struct THeldMessage {
    QtMsgType Type;
    std::string File, Function, Category;
    int Line;
    QString Text;
};

QtMessageHandler gPreviousHandler = nullptr;
std::vector<THeldMessage>* gHeld = nullptr;

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", NoDisplayMessage());
        std::fflush(stderr);
        std::_Exit(NoDisplayExitCode);  // no destructors of a half-built application
    }
    gHeld->push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                      context.category ? context.category : "", context.line, text});
}

}  // namespace

const char* NoDisplayMessage()
{
    static std::string message;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    std::string missing;
    if (!platform.isEmpty())
        missing = "the display platform \"" + platform.toStdString() + "\" cannot be started";
    else if (display.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        missing = "there is no display (DISPLAY is not set)";
    else if (!display.isEmpty())
        missing = "the display \"" + display.toStdString() + "\" cannot be reached";
    else
        missing = "the display cannot be reached";
    message = "spojomer: " + missing + "; start it in a desktop session, or with QT_QPA_PLATFORM=offscreen to check it without a screen";
    return message.c_str();
}

void PreferX11(int& argc, char**& argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0)
            return;
    // Kept for the whole run: the application holds on to its arguments.
    static std::vector<char*> arguments;
    static char option[] = "-platform";
    // Wayland after X11 only in a Wayland session: elsewhere its library would
    // add a line of its own to the one that says the display is missing.
    static char x11[] = "xcb";
    static char x11ThenWayland[] = "xcb;wayland";
    char* platforms = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? x11 : x11ThenWayland;
    arguments.assign(argv, argv + argc);
    arguments.insert(arguments.begin() + std::min(argc, 1), {option, platforms});
    arguments.push_back(nullptr);
    argc += 2;
    argv = arguments.data();
}

TPlatformStartWatch::TPlatformStartWatch()
{
    gHeld = new std::vector<THeldMessage>;
    gPreviousHandler = qInstallMessageHandler(HoldOrEnd);
}

void TPlatformStartWatch::Started()
{
    if (!gHeld)
        return;
    qInstallMessageHandler(gPreviousHandler);
    for (const THeldMessage& held : *gHeld) {
        const QMessageLogContext context(held.File.c_str(), held.Line, held.Function.c_str(), held.Category.c_str());
        if (gPreviousHandler)
            gPreviousHandler(held.Type, context, held.Text);
        else
            qt_message_output(held.Type, context, held.Text);
    }
    delete gHeld;
    gHeld = nullptr;
}

TPlatformStartWatch::~TPlatformStartWatch()
{
    Started();
}
