/*
 * Loads Qt's own texts for the system locale and hands them to the application, whose object owns
 * the translator for as long as it runs.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallQtTranslations(QCoreApplication& app)
{
    // The translations that ship with Qt itself, qtbase_<language>.qm.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Nothing was installed, so it can go at once.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
