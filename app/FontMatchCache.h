#pragma once

// While one of these lives, the font configuration answers each question Qt
// asks it about a face once: the faces of the windows' stretched labels ask
// the same questions, and each answer costs a substitution and a match over
// all fonts. Kept while a window is built only (no font is added in that
// time, which would change the answers); the answers are dropped with the
// last one. Does nothing where Qt does not use the font configuration.
class TFontMatchCache {
public:
    TFontMatchCache();
    ~TFontMatchCache();
    TFontMatchCache(const TFontMatchCache&) = delete;
    TFontMatchCache& operator=(const TFontMatchCache&) = delete;

    // How many answers are kept now (substitutions and matches).
    static int AnswersKept();
};
