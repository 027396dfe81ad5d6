// The font configuration's answers kept while the windows are built: each is
// the library's own answer, values and bindings alike, a question asked again
// is answered from what is kept, and Qt's questions for the faces of one font
// stretched differently reach it.

#include "app/FontMatchCache.h"

#include <QFont>
#include <QFontMetricsF>
#include <QtTest>

#include <fontconfig/fontconfig.h>

namespace {

// Each object with its values and their bindings, in order: two patterns
// that describe alike are the same question or the same answer.
QString Describe(const FcPattern* pattern)
{
    QString text;
    FcPatternIter it;
    FcPatternIterStart(pattern, &it);
    if (FcPatternObjectCount(pattern) == 0)
        return text;
    do {
        text += QString::fromUtf8(FcPatternIterGetObject(pattern, &it)) + u':';
        for (int i = 0; i < FcPatternIterValueCount(pattern, &it); ++i) {
            FcValue value;
            FcValueBinding binding;
            FcPatternIterGetValue(pattern, &it, i, &value, &binding);
            FcPattern* single = FcPatternCreate();
            FcPatternAdd(single, FC_FAMILY, value, FcTrue);  // any object: only the value is written
            FcChar8* written = FcNameUnparse(single);
            text += QString::fromUtf8(reinterpret_cast<const char*>(written)) + (binding == FcValueBindingStrong ? u'!' : u'?') + u',';
            FcStrFree(written);
            FcPatternDestroy(single);
        }
        text += u';';
    } while (FcPatternIterNext(pattern, &it));
    return text;
}

struct TAnswers {
    QString Substituted;
    QString Matched;
};

// Asks as Qt asks about a face: substitution, the defaults, a match.
TAnswers Ask(const FcPattern* question)
{
    FcPattern* pattern = FcPatternDuplicate(question);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    TAnswers answers{Describe(pattern), QString()};
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        answers.Matched = Describe(match);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return answers;
}

}  // namespace

class TestFontMatchCache : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(FcInit()); }

    void answersAreTheLibrarysOwnAndKept_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("weak");
        QTest::addColumn<double>("pixelSize");
        QTest::addColumn<bool>("withFile");
        QTest::newRow("a face as Qt asks: family, file, index and size") << "Liberation Sans" << false << 11.0 << true;
        QTest::newRow("family and size only") << "Liberation Sans" << false << 11.0 << false;
        QTest::newRow("a family bound weakly") << "Liberation Sans" << true << 11.0 << false;
        QTest::newRow("a fractional size") << "DejaVu Sans" << false << 12.5 << false;
        QTest::newRow("a family no font has") << "No Such Family 9" << false << 11.0 << false;
        QTest::newRow("an alias the configuration resolves") << "Sans Serif" << false << 0.0 << false;
    }
    void answersAreTheLibrarysOwnAndKept()
    {
        QFETCH(QString, family);
        QFETCH(bool, weak);
        QFETCH(double, pixelSize);
        QFETCH(bool, withFile);
        FcPattern* question = FcPatternCreate();
        FcValue name{};
        name.type = FcTypeString;
        const QByteArray familyUtf8 = family.toUtf8();
        name.u.s = reinterpret_cast<const FcChar8*>(familyUtf8.constData());
        (weak ? FcPatternAddWeak : FcPatternAdd)(question, FC_FAMILY, name, FcTrue);
        if (pixelSize > 0)
            FcPatternAddDouble(question, FC_PIXEL_SIZE, pixelSize);
        if (withFile) {  // the file the family is found in, as Qt names a face
            FcPattern* found = FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans"));
            FcConfigSubstitute(nullptr, found, FcMatchPattern);
            FcDefaultSubstitute(found);
            FcResult result;
            FcPattern* match = FcFontMatch(nullptr, found, &result);
            QVERIFY(match);
            FcChar8* file = nullptr;
            QCOMPARE(FcPatternGetString(match, FC_FILE, 0, &file), FcResultMatch);
            FcPatternAddString(question, FC_FILE, file);
            FcPatternAddInteger(question, FC_INDEX, 0);
            FcPatternDestroy(match);
            FcPatternDestroy(found);
        }

        const TAnswers real = Ask(question);
        QVERIFY(!real.Substituted.isEmpty());
        {
            const TFontMatchCache cache;
            QCOMPARE(TFontMatchCache::AnswersKept(), 0);
            const TAnswers first = Ask(question);
            const int kept = TFontMatchCache::AnswersKept();
            QCOMPARE(kept, real.Matched.isEmpty() ? 1 : 2);
            const TAnswers again = Ask(question);
            QCOMPARE(TFontMatchCache::AnswersKept(), kept);  // answered from what is kept
            QCOMPARE(first.Substituted, real.Substituted);
            QCOMPARE(first.Matched, real.Matched);
            QCOMPARE(again.Substituted, real.Substituted);
            QCOMPARE(again.Matched, real.Matched);
        }
        QCOMPARE(TFontMatchCache::AnswersKept(), 0);
        FcPatternDestroy(question);
    }

    // The same family bound strongly and weakly asks two questions: the
    // binding decides how the family counts in the match.
    void bindingsMakeQuestionsDifferent()
    {
        FcPattern* strong = FcPatternCreate();
        FcPattern* weak = FcPatternCreate();
        FcValue name{};
        name.type = FcTypeString;
        name.u.s = reinterpret_cast<const FcChar8*>("Liberation Sans");
        FcPatternAdd(strong, FC_FAMILY, name, FcTrue);
        FcPatternAddWeak(weak, FC_FAMILY, name, FcTrue);
        const TAnswers realStrong = Ask(strong);
        const TAnswers realWeak = Ask(weak);
        QVERIFY(realStrong.Substituted != realWeak.Substituted);
        {
            const TFontMatchCache cache;
            QCOMPARE(Ask(strong).Substituted, realStrong.Substituted);
            const int kept = TFontMatchCache::AnswersKept();
            const TAnswers weakAnswers = Ask(weak);
            QVERIFY(TFontMatchCache::AnswersKept() > kept);
            QCOMPARE(weakAnswers.Substituted, realWeak.Substituted);
            QCOMPARE(weakAnswers.Matched, realWeak.Matched);
        }
        FcPatternDestroy(strong);
        FcPatternDestroy(weak);
    }

    void answersLiveAsLongAsTheLastCache()
    {
        FcPattern* question = FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans-11"));
        {
            const TFontMatchCache outer;
            {
                const TFontMatchCache inner;
                Ask(question);
            }
            QVERIFY(TFontMatchCache::AnswersKept() > 0);
        }
        QCOMPARE(TFontMatchCache::AnswersKept(), 0);
        Ask(question);
        QCOMPARE(TFontMatchCache::AnswersKept(), 0);  // nothing is kept without a cache
        FcPatternDestroy(question);
    }

    // Each stretch of a font is a face of its own, which Qt asks about with
    // the same question: only the first stretch's question is answered by the library.
    void qtsQuestionsForStretchedFacesReachTheCache()
    {
        const TFontMatchCache cache;
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(17);  // a size no other test here loads
        font.setStretch(91);
        QVERIFY(QFontMetricsF(font).horizontalAdvance(QStringLiteral("Frekvencia")) > 0);
        const int kept = TFontMatchCache::AnswersKept();
        QVERIFY(kept > 0);
        for (int stretch : {92, 93, 105}) {
            font.setStretch(stretch);
            QVERIFY(QFontMetricsF(font).horizontalAdvance(QStringLiteral("Frekvencia")) > 0);
        }
        QCOMPARE(TFontMatchCache::AnswersKept(), kept);
    }
};

QTEST_MAIN(TestFontMatchCache)

#include "tst_fontmatchcache.moc"
