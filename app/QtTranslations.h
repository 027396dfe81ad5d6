#pragma once

class QCoreApplication;

// Installs Qt's own translations for the user's language (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), so that what Qt itself draws, such as the context menu
// of an edit field, speaks the user's language. The program's own texts carry
// no translations and stay as they are. Returns whether a translation was
// found for that language.
bool InstallQtTranslations(QCoreApplication& app);
