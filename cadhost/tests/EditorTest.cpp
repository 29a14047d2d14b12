#include "Editor.h"
#include "RowName.h"

#include <gtest/gtest.h>

using namespace cadhost;

struct KwordCase
{
    const char* name;
    std::vector<CString> answers;
    int result;
    const wchar_t* keyword;
};

class EditorKeyword : public ::testing::TestWithParam<KwordCase>
{
};

TEST_P(EditorKeyword, MatchesKeywordsAndAbbreviations)
{
    Editor ed;
    for (const CString& a : GetParam().answers)
        ed.queueInput(a);
    ed.initGet(0, L"No Yes LType");
    CString result = L"unchanged";
    EXPECT_EQ(ed.getKword(L"\n?[否(N)/是(Y)]<Y>:", result), GetParam().result);
    if (GetParam().result == kRtNorm) {
        EXPECT_EQ(result, CString(GetParam().keyword));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editor, EditorKeyword,
    ::testing::Values(KwordCase{"Abbreviation", {L"N"}, kRtNorm, L"No"},
                      KwordCase{"LowerAbbreviation", {L"y"}, kRtNorm, L"Yes"},
                      KwordCase{"WholeWord", {L"YES"}, kRtNorm, L"Yes"},
                      KwordCase{"Capitals", {L"lt"}, kRtNorm, L"LType"},
                      KwordCase{"Prefix", {L"lty"}, kRtNorm, L"LType"},
                      KwordCase{"Empty", {L""}, kRtNone, L""},
                      KwordCase{"Cancel", {L"^C"}, kRtCan, L""},
                      KwordCase{"CancelWord", {L"*cancel*"}, kRtCan, L""},
                      KwordCase{"UnknownThenValid", {L"Q", L"no"}, kRtNorm, L"No"},
                      KwordCase{"RunsOut", {}, kRtCan, L""}),
    RowName());

TEST(Editor, KeywordsApplyToOneInputOnly)
{
    Editor ed;
    ed.queueInput(L"N");
    ed.queueInput(L"N");
    ed.initGet(0, L"No Yes");
    CString r;
    EXPECT_EQ(ed.getKword(L"a:", r), kRtNorm);
    // Without keywords nothing matches: asked again until the answers run out.
    EXPECT_EQ(ed.getKword(L"b:", r), kRtCan);
}

TEST(Editor, NumbersStringsAndPoints)
{
    Editor ed;
    for (const wchar_t* w : {L"abc", L"12", L"2.5", L"两 个字", L"3,4", L"@1,1"})
        ed.queueInput(w);
    int i = 0;
    double d = 0;
    CString s;
    Point3 p;
    EXPECT_EQ(ed.getInt(L"n:", i), kRtNorm);
    EXPECT_EQ(i, 12);
    EXPECT_EQ(ed.getReal(L"r:", d), kRtNorm);
    EXPECT_DOUBLE_EQ(d, 2.5);
    EXPECT_EQ(ed.getString(false, L"s:", s), kRtNorm);
    EXPECT_EQ(s, CString(L"两"));
    EXPECT_EQ(ed.getPoint(nullptr, L"p:", p), kRtNorm);
    EXPECT_EQ(p, (Point3{3, 4, 0}));
    const Point3 base{10, 10, 0};
    EXPECT_EQ(ed.getPoint(&base, L"p:", p), kRtNorm);
    EXPECT_EQ(p, (Point3{11, 11, 0}));
    EXPECT_NE(ed.transcript().Find(L"Requires an integer"), -1);
}

TEST(Editor, ProgressMeterClampsAndRestores)
{
    Editor ed;
    EXPECT_NE(ed.setProgressMeterPos(3), 0);  // no meter yet
    EXPECT_EQ(ed.setProgressMeter(L"梁段钢筋", 0, 10), 0);
    EXPECT_EQ(ed.setProgressMeterPos(12), 0);
    EXPECT_EQ(ed.progressPosition(), 10);
    ed.restoreStatusBar();
    EXPECT_FALSE(ed.isProgressActive());
    EXPECT_NE(ed.setProgressMeter(L"x", 5, 1), 0);
}
