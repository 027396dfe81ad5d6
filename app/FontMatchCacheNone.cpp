// Where Qt does not ask the font configuration, there is nothing to keep.

#include "FontMatchCache.h"

TFontMatchCache::TFontMatchCache() = default;
TFontMatchCache::~TFontMatchCache() = default;

int TFontMatchCache::AnswersKept()
{
    return 0;
}
