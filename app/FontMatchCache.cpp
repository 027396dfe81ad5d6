// Qt asks the font configuration about every face it loads (which hinting,
// which antialiasing), and it asks with the family, the file and the pixel
// size only: a label stretched to its width is a face of its own, and each
// asks the same question again, a substitution and a match over all fonts.
// While a window is built, identical questions get the first answer
// again: the substituted pattern and the match are kept by their question
// and copied out. Qt calls these two functions of the library, which the
// program defines and passes on to the library (the executable's definitions
// come first in the dynamic linker's search).

#include "FontMatchCache.h"

#include <fontconfig/fontconfig.h>

#include <dlfcn.h>

#include <array>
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

// One value of a kept pattern, pointing into the pattern's own storage.
struct TValue {
    const char* Object;  // the object table's name
    FcValue Value;
    FcValueBinding Binding;
};

// The values of the pattern, object by object in order; false if one is
// bound other than strongly or weakly, the bindings FcPatternAdd and
// FcPatternAddWeak give.
bool ReadValues(const FcPattern* pattern, std::vector<TValue>& values)
{
    bool copyable = true;
    ForEachObject(pattern, [&](FcPatternIter& it) {
        const char* object = FcPatternIterGetObject(pattern, &it);
        const int count = FcPatternIterValueCount(pattern, &it);
        for (int i = 0; i < count; ++i) {
            TValue value{object, {}, FcValueBindingStrong};
            FcPatternIterGetValue(pattern, &it, i, &value.Value, &value.Binding);
            copyable = copyable && (value.Binding == FcValueBindingStrong || value.Binding == FcValueBindingWeak);
            values.push_back(value);
        }
    });
    return copyable;
}

// Makes `target` hold the values, and nothing else.
void Assign(FcPattern* target, const std::vector<TValue>& values)
{
    std::vector<const char*> objects;  // the object table's names, not the pattern's
    ForEachObject(target, [&](FcPatternIter& it) { objects.push_back(FcPatternIterGetObject(target, &it)); });
    for (const char* object : objects)
        FcPatternDel(target, object);
    // From the last value to the first, each put in front: adding at the end would walk the list each time.
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        if (value->Binding == FcValueBindingStrong)
            FcPatternAdd(target, value->Object, value->Value, FcFalse);
        else
            FcPatternAddWeak(target, value->Object, value->Value, FcFalse);
    }
}

// The first value of a few objects (or that there is none), which tell most
// questions apart at little cost: questions about the faces of one font
// differ in their file or their size, and comparing whole patterns compares
// their long lists of families first. Patterns that ask the same question have
// the same (values compared as FcPatternEqual compares them).
constexpr const char* FingerprintObjects[] = {FC_FILE, FC_PIXEL_SIZE, FC_FAMILY, FC_WEIGHT, FC_SLANT};

struct TFingerprint {
    std::array<FcValue, std::size(FingerprintObjects)> Values{};
    std::array<bool, std::size(FingerprintObjects)> Present{};
};

// The values point into the pattern's storage: valid while the pattern is unchanged.
TFingerprint FingerprintOf(const FcPattern* pattern)
{
    TFingerprint fingerprint;
    for (std::size_t i = 0; i < std::size(FingerprintObjects); ++i)
        fingerprint.Present[i] = FcPatternGet(pattern, FingerprintObjects[i], 0, &fingerprint.Values[i]) == FcResultMatch;
    return fingerprint;
}

bool SameFingerprint(const TFingerprint& a, const TFingerprint& b)
{
    for (std::size_t i = 0; i < std::size(FingerprintObjects); ++i)
        if (a.Present[i] != b.Present[i] || (a.Present[i] && !FcValueEqual(a.Values[i], b.Values[i])))
            return false;
    return true;
}

// A kept question with its values and its fingerprint read once.
struct TQuestion {
    FcPattern* Pattern;
    std::vector<TValue> Values;
    TFingerprint Fingerprint;
};

// Whether the pattern, of the given fingerprint, asks the kept question: equal
// objects with equal values, bound alike (only the pattern's own bindings are read).
bool Asks(const FcPattern* pattern, const TFingerprint& fingerprint, const TQuestion& question)
{
    if (!SameFingerprint(fingerprint, question.Fingerprint) || !FcPatternEqual(pattern, question.Pattern))
        return false;
    auto kept = question.Values.begin();
    bool same = true;
    ForEachObject(pattern, [&](FcPatternIter& it) {
        const int count = FcPatternIterValueCount(pattern, &it);
        for (int i = 0; same && i < count; ++i, ++kept) {
            FcValue value;
            FcValueBinding binding;
            FcPatternIterGetValue(pattern, &it, i, &value, &binding);
            same = kept != question.Values.end() && binding == kept->Binding;
        }
    });
    return same && kept == question.Values.end();
}

// The question the pattern asks, kept; false if it cannot be kept.
bool Keep(const FcPattern* pattern, TQuestion& question)
{
    question.Pattern = FcPatternDuplicate(pattern);
    if (!question.Pattern)
        return false;
    question.Fingerprint = FingerprintOf(question.Pattern);
    return ReadValues(question.Pattern, question.Values);
}

struct TSubstitution {
    FcConfig* Config;
    FcMatchKind Kind;
    TQuestion Asked;
    FcPattern* Answer;
    std::vector<TValue> AnswerValues;  // read once: a value is read by walking its object's values up to it
    FcBool Result;
};

struct TMatch {
    FcConfig* Config;
    TQuestion Asked;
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
            FcPatternDestroy(s.Asked.Pattern);
            FcPatternDestroy(s.Answer);
        }
        for (TMatch& m : Matches) {
            FcPatternDestroy(m.Asked.Pattern);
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
    const TFingerprint fingerprint = FingerprintOf(p);
    for (const TSubstitution& s : cache.Substitutions)
        if (s.Config == resolved && s.Kind == kind && Asks(p, fingerprint, s.Asked)) {
            Assign(p, s.AnswerValues);
            return s.Result;
        }
    TQuestion asked;
    const bool keep = Keep(p, asked);
    const FcBool result = next(config, p, kind);
    TQuestion answer;
    if (keep && Keep(p, answer)) {
        cache.Substitutions.push_back({resolved, kind, std::move(asked), answer.Pattern, std::move(answer.Values), result});
        return result;
    }
    for (FcPattern* pattern : {asked.Pattern, answer.Pattern})
        if (pattern)
            FcPatternDestroy(pattern);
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
    const TFingerprint fingerprint = FingerprintOf(p);
    for (const TMatch& m : cache.Matches)
        if (m.Config == resolved && Asks(p, fingerprint, m.Asked)) {
            *result = m.Result;
            return m.Answer ? FcPatternDuplicate(m.Answer) : nullptr;
        }
    FcPattern* const answer = next(config, p, result);
    TQuestion asked;
    const bool keep = Keep(p, asked);
    FcPattern* const kept = keep && answer ? FcPatternDuplicate(answer) : nullptr;
    if (keep && (kept || !answer))
        cache.Matches.push_back({resolved, std::move(asked), kept, *result});
    else if (asked.Pattern)
        FcPatternDestroy(asked.Pattern);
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
