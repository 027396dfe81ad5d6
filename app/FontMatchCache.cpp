// Qt asks the font configuration about every face it loads (which hinting,
// which antialiasing), and it asks with the family, the file and the pixel
// size only: a label stretched to its width is a face of its own, and each
// asks the same question again, a substitution and a match over all fonts.
// While the windows are built, identical questions get the first answer
// again: the substituted pattern and the match are kept by their question
// and copied out. Qt calls these two functions of the library, which the
// program defines and passes on to the library (the executable's definitions
// come first in the dynamic linker's search).

#include "FontMatchCache.h"

#include <fontconfig/fontconfig.h>

#include <dlfcn.h>

#include <mutex>
#include <vector>

namespace {

using SubstituteFunction = FcBool (*)(FcConfig*, FcPattern*, FcMatchKind);
using MatchFunction = FcPattern* (*)(FcConfig*, FcPattern*, FcResult*);

template <class Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Calls visit(iterator) for each object of the pattern, in order.
template <class Visit>
void ForEachObject(const FcPattern* pattern, Visit visit)
{
    FcPatternIter it;
    FcPatternIterStart(pattern, &it);
    if (FcPatternObjectCount(pattern) == 0)
        return;
    do
        visit(it);
    while (FcPatternIterNext(pattern, &it));
}

// Equal objects with equal values bound alike.
bool SamePattern(const FcPattern* a, const FcPattern* b)
{
    if (!FcPatternEqual(a, b))
        return false;
    bool same = true;
    ForEachObject(a, [&](FcPatternIter& ia) {
        FcPatternIter ib;
        if (!same || !FcPatternFindIter(b, &ib, FcPatternIterGetObject(a, &ia)))
            same = false;
        const int count = same ? FcPatternIterValueCount(a, &ia) : 0;
        for (int i = 0; same && i < count; ++i) {
            FcValue va, vb;
            FcValueBinding ba, bb;
            FcPatternIterGetValue(a, &ia, i, &va, &ba);
            FcPatternIterGetValue(b, &ib, i, &vb, &bb);
            same = ba == bb;
        }
    });
    return same;
}

// Whether every value of the pattern is bound strongly or weakly, the bindings FcPatternAdd and FcPatternAddWeak give.
bool CopyableBindings(const FcPattern* pattern)
{
    bool copyable = true;
    ForEachObject(pattern, [&](FcPatternIter& it) {
        const int count = FcPatternIterValueCount(pattern, &it);
        for (int i = 0; i < count; ++i) {
            FcValue value;
            FcValueBinding binding;
            FcPatternIterGetValue(pattern, &it, i, &value, &binding);
            copyable = copyable && (binding == FcValueBindingStrong || binding == FcValueBindingWeak);
        }
    });
    return copyable;
}

// Makes `target` hold what `source` (of copyable bindings) holds.
void CopyPattern(FcPattern* target, const FcPattern* source)
{
    std::vector<const char*> objects;  // the object table's names, not the pattern's
    ForEachObject(target, [&](FcPatternIter& it) { objects.push_back(FcPatternIterGetObject(target, &it)); });
    for (const char* object : objects)
        FcPatternDel(target, object);
    ForEachObject(source, [&](FcPatternIter& it) {
        const char* object = FcPatternIterGetObject(source, &it);
        // From the last value to the first, each put in front: adding at the end would walk the list each time.
        for (int i = FcPatternIterValueCount(source, &it) - 1; i >= 0; --i) {
            FcValue value;
            FcValueBinding binding;
            FcPatternIterGetValue(source, &it, i, &value, &binding);
            if (binding == FcValueBindingStrong)
                FcPatternAdd(target, object, value, FcFalse);
            else
                FcPatternAddWeak(target, object, value, FcFalse);
        }
    });
}

struct TSubstitution {
    FcConfig* Config;
    FcMatchKind Kind;
    FcPattern* Asked;
    FcPattern* Answer;
    FcBool Result;
};

struct TMatch {
    FcConfig* Config;
    FcPattern* Asked;
    FcPattern* Answer;  // null when nothing matched
    FcResult Result;
};

struct TCache {
    std::recursive_mutex Lock;
    int Users = 0;
    std::vector<TSubstitution> Substitutions;
    std::vector<TMatch> Matches;

    void Clear()
    {
        for (TSubstitution& s : Substitutions) {
            FcPatternDestroy(s.Asked);
            FcPatternDestroy(s.Answer);
        }
        for (TMatch& m : Matches) {
            FcPatternDestroy(m.Asked);
            if (m.Answer)
                FcPatternDestroy(m.Answer);
        }
        Substitutions.clear();
        Matches.clear();
    }
};

TCache& Cache()
{
    static TCache cache;
    return cache;
}

FcConfig* Resolved(FcConfig* config)
{
    return config ? config : FcConfigGetCurrent();
}

}  // namespace

extern "C" FcBool FcConfigSubstitute(FcConfig* config, FcPattern* p, FcMatchKind kind)
{
    static const auto next = Next<SubstituteFunction>("FcConfigSubstitute");
    TCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    if (cache.Users == 0 || !p)
        return next(config, p, kind);
    FcConfig* const resolved = Resolved(config);
    for (const TSubstitution& s : cache.Substitutions)
        if (s.Config == resolved && s.Kind == kind && SamePattern(s.Asked, p)) {
            CopyPattern(p, s.Answer);
            return s.Result;
        }
    FcPattern* const asked = FcPatternDuplicate(p);
    const FcBool result = next(config, p, kind);
    FcPattern* const answer = asked && CopyableBindings(p) ? FcPatternDuplicate(p) : nullptr;
    if (answer)
        cache.Substitutions.push_back({resolved, kind, asked, answer, result});
    else if (asked)
        FcPatternDestroy(asked);
    return result;
}

extern "C" FcPattern* FcFontMatch(FcConfig* config, FcPattern* p, FcResult* result)
{
    static const auto next = Next<MatchFunction>("FcFontMatch");
    TCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    if (cache.Users == 0 || !p)
        return next(config, p, result);
    FcConfig* const resolved = Resolved(config);
    for (const TMatch& m : cache.Matches)
        if (m.Config == resolved && SamePattern(m.Asked, p)) {
            *result = m.Result;
            return m.Answer ? FcPatternDuplicate(m.Answer) : nullptr;
        }
    FcPattern* const answer = next(config, p, result);
    FcPattern* const asked = FcPatternDuplicate(p);
    FcPattern* const kept = answer ? FcPatternDuplicate(answer) : nullptr;
    if (asked && (kept || !answer))
        cache.Matches.push_back({resolved, asked, kept, *result});
    else if (asked)
        FcPatternDestroy(asked);
    return answer;
}

int TFontMatchCache::AnswersKept()
{
    TCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    return int(cache.Substitutions.size() + cache.Matches.size());
}

TFontMatchCache::TFontMatchCache()
{
    TCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    ++cache.Users;
}

TFontMatchCache::~TFontMatchCache()
{
    TCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    if (--cache.Users == 0)
        cache.Clear();
}
