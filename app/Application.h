#pragma once

class QApplication;

// What the application object carries: the font substitutes, the title
// "Spojomer", the program icon, the desktop file name of its menu entry, Qt's
// own translations for the user's language, the closing rules, and the
// separators read again whenever the toolkit announces changed regional settings.
void PrepareApplication(QApplication& app);
