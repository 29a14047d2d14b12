// The workbook import on the workbooks of make_workbooks.py: tendon row i
// (worksheet row 6 + i) holds i + 1 + column / 100 in its parameter cells
// (column A = 0), code "y" in its last row and "5a" in its fifth.
#include "KxBundleImport.h"
#include "KxBundleLimits.h"
#include "CExcelSheet.h"
#include "CKxBundleTable.h"
#include "CKxPretensionBundle.h"
#include "CommaDecimalLocale.h"
#include "RowName.h"
#include "TendonWorkbooks.h"

#include <gtest/gtest.h>

namespace
{
// The cantilever segments of the project the tendons are imported into.
constexpr int kSegments = 14;

constexpr KxBundleKind kKinds[] = {KxBundleKind::Top,   KxBundleKind::Web,  KxBundleKind::SideT,
                                   KxBundleKind::SideB, KxBundleKind::MidT, KxBundleKind::MidB};

double Cell(int row, int column)
{
    return row + 1 + column / 100.0;
}
enum Column
{
    D = 3,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T
};

template <class Sheet>
std::vector<const CKxStrandBundle*> Tendons(const Sheet& sheet)
{
    std::vector<const CKxStrandBundle*> out;
    for (int i = 0; i < sheet.GetSize(); ++i)
        out.push_back(&sheet.m_aBundle[i]);
    return out;
}

std::vector<const CKxStrandBundle*> Tendons(const CKxPretensionBundle& p, KxBundleKind kind)
{
    switch (kind)
    {
    case KxBundleKind::Top:
        return Tendons(p.m_TopStrandSheet);
    case KxBundleKind::Web:
        return Tendons(p.m_WebStrandSheet);
    case KxBundleKind::SideT:
        return Tendons(p.m_SideTStrandSheet);
    case KxBundleKind::SideB:
        return Tendons(p.m_SideBStrandSheet);
    case KxBundleKind::MidT:
        return Tendons(p.m_MidTStrandSheet);
    case KxBundleKind::MidB:
        return Tendons(p.m_MidBStrandSheet);
    }
    return {};
}

// Everything the six tables show, with the keys and strand counts, as text.
std::vector<std::wstring> Describe(const CKxPretensionBundle& p)
{
    std::vector<std::wstring> lines;
    for (KxBundleKind kind : kKinds)
    {
        CKxBundleTable table(kind, 10);
        const std::vector<const CKxStrandBundle*> tendons = Tendons(p, kind);
        table.SetBundles(tendons);
        for (int r = 0; r < table.GetBundleCount(); ++r)
        {
            std::wstring line = std::to_wstring(table.GetRowKey(r)) + L":" + std::to_wstring(tendons[r]->GetNum());
            for (int c = 1; c < table.GetColumnCount(); ++c)
                line += L"|" + table.GetCellText(r, c).str();
            lines.push_back(line);
        }
        lines.push_back(L"--");
    }
    return lines;
}

CKxPretensionBundle DefaultTendons()
{
    CKxPretensionBundle p;
    p.ParamInit();
    return p;
}

TEST(BundleImportTest, SixWorksheetsOfTenRowsGiveTenTendonsEachInRowOrder)
{
    CKxPretensionBundle p = DefaultTendons();
    ASSERT_EQ(p.m_TopStrandSheet.GetSize(), 15);
    ASSERT_EQ(p.m_MidTStrandSheet.GetSize(), 1);
    p.m_TopStrandSheet.m_aBundle[0].SetNum(7);
    KxSheetMessage message;
    ASSERT_TRUE(ImportBundleWorkbook(Workbook("tendons.xls"), p, kSegments, message)) << message.text.ToUtf8();
    for (KxBundleKind kind : kKinds)
    {
        const std::vector<const CKxStrandBundle*> tendons = Tendons(p, kind);
        ASSERT_EQ(tendons.size(), 10u) << GetBundleFamily(kind).worksheet.ToUtf8();
        for (int i = 0; i < 10; ++i)
        {
            const CKxStrandBundle& t = *tendons[i];
            EXPECT_EQ(t.GetSectionNum(), i % 3 + 1);
            if (i == 9)
                EXPECT_EQ(t.GetBundleNum(), 100) << "\"y\" makes a reserved duct";
            else if (i == 4)
            {
                EXPECT_EQ(t.GetBundleNum(), 5);
                EXPECT_EQ(t.m_chSuffix, L'a');
            }
            else
                EXPECT_EQ(t.GetBundleNum(), i + 1);
        }
    }
    // Existing tendons keep their keys and strand counts; new ones get the
    // keys after the largest.
    const auto top = Tendons(p, KxBundleKind::Top);
    EXPECT_EQ(top[0]->GetBundleKey(), 1001);
    EXPECT_EQ(top[9]->GetBundleKey(), 1010);
    EXPECT_EQ(top[0]->GetNum(), 7);
    const auto midT = Tendons(p, KxBundleKind::MidT);
    const int firstMidT = midT[0]->GetBundleKey();
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(midT[i]->GetBundleKey(), firstMidT + i);
}

TEST(BundleImportTest, TopPlateCodesPassTheirColumns)
{
    CKxPretensionBundle p = DefaultTendons();
    double before[4];
    p.m_TopStrandSheet.m_aBundle[1].GetVParamDown1Bend(before[0], before[1], before[2], before[3]);
    KxSheetMessage message;
    ASSERT_TRUE(ImportBundleWorkbook(Workbook("tendons.xls"), p, kSegments, message)) << message.text.ToUtf8();
    const auto top = Tendons(p, KxBundleKind::Top);

    // Row 0, elevation code 2: D to H to the anti-Z setter.
    double v[5];
    EXPECT_EQ(top[0]->GetVStrandStyle(), 1);
    top[0]->GetVParamAntiZ(v[0], v[1], v[2], v[3], v[4]);
    for (int k = 0; k < 5; ++k)
        EXPECT_DOUBLE_EQ(v[k], Cell(0, D + k));
    // Row 1, code 4: the one-bend-up style only, the slots as they were.
    EXPECT_EQ(top[1]->GetVStrandStyle(), 3);
    top[1]->GetVParamDown1Bend(v[0], v[1], v[2], v[3]);
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(v[k], before[k]);
    // Row 2, code 1: D to the straight setter; row 3, code 3: D to G.
    EXPECT_EQ(top[2]->GetVStrandStyle(), 0);
    top[2]->GetVParamLine(v[0]);
    EXPECT_DOUBLE_EQ(v[0], Cell(2, D));
    EXPECT_EQ(top[3]->GetVStrandStyle(), 2);
    top[3]->GetVParamDown1Bend(v[0], v[1], v[2], v[3]);
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(v[k], Cell(3, D + k));
    // Plan code column I: 1 passes J, 2 passes J to N.
    EXPECT_EQ(top[0]->GetPStrandStyle(), 0);
    top[0]->GetPParamLine(v[0]);
    EXPECT_DOUBLE_EQ(v[0], Cell(0, J));
    EXPECT_EQ(top[1]->GetPStrandStyle(), 1);
    top[1]->GetPParamAntiZR(v[0], v[1], v[2], v[3], v[4]);
    for (int k = 0; k < 5; ++k)
        EXPECT_DOUBLE_EQ(v[k], Cell(1, J + k));
}

TEST(BundleImportTest, OtherFamiliesPassTheirColumns)
{
    CKxPretensionBundle p = DefaultTendons();
    KxSheetMessage message;
    ASSERT_TRUE(ImportBundleWorkbook(Workbook("tendons.xls"), p, kSegments, message)) << message.text.ToUtf8();
    double v[9];

    // Mid-span top, code 3: 0.0, D, E, F; plan code G passes H.
    const auto midT = Tendons(p, KxBundleKind::MidT);
    EXPECT_EQ(midT[0]->GetVStrandStyle(), 2);
    midT[0]->GetVParamDown1Bend(v[0], v[1], v[2], v[3]);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_DOUBLE_EQ(v[1], Cell(0, D));
    EXPECT_DOUBLE_EQ(v[2], Cell(0, E));
    EXPECT_DOUBLE_EQ(v[3], Cell(0, F));
    midT[0]->GetPParamLine(v[0]);
    EXPECT_DOUBLE_EQ(v[0], Cell(0, H));

    // Side-span bottom, plan code 5 (row 2): L, Q, R, S, T to the left
    // anti-Z; code 2 (row 0): L to P to the right one; code 4 (row 1): L to
    // T; elevation code 7: D to J.
    const auto sideB = Tendons(p, KxBundleKind::SideB);
    EXPECT_EQ(sideB[2]->GetPStrandStyle(), 4);
    sideB[2]->GetPParamAntiZL(v[0], v[1], v[2], v[3], v[4]);
    const int left[] = {L, Q, R, S, T};
    for (int k = 0; k < 5; ++k)
        EXPECT_DOUBLE_EQ(v[k], Cell(2, left[k]));
    EXPECT_EQ(sideB[0]->GetPStrandStyle(), 1);
    sideB[0]->GetPParamAntiZR(v[0], v[1], v[2], v[3], v[4]);
    for (int k = 0; k < 5; ++k)
        EXPECT_DOUBLE_EQ(v[k], Cell(0, L + k));
    EXPECT_EQ(sideB[1]->GetPStrandStyle(), 3);
    sideB[1]->GetPParamStepBend(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    for (int k = 0; k < 9; ++k)
        EXPECT_DOUBLE_EQ(v[k], Cell(1, L + k));
    EXPECT_EQ(sideB[0]->GetVStrandStyle(), 6);
    sideB[0]->GetVParamUpward2Bend(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    for (int k = 0; k < 7; ++k)
        EXPECT_DOUBLE_EQ(v[k], Cell(0, D + k));

    // Web, code 5 (row 1): D, F, G to the side-span one-bend-down setter.
    const auto web = Tendons(p, KxBundleKind::Web);
    EXPECT_EQ(web[1]->GetVStrandStyle(), 4);
    web[1]->GetVParamSideDown1Bend(v[0], v[1], v[2]);
    EXPECT_DOUBLE_EQ(v[0], Cell(1, D));
    EXPECT_DOUBLE_EQ(v[1], Cell(1, F));
    EXPECT_DOUBLE_EQ(v[2], Cell(1, G));

    // Side-span top, plan code 3 (row 2): K to S to the two-bend setter.
    const auto sideT = Tendons(p, KxBundleKind::SideT);
    EXPECT_EQ(sideT[2]->GetPStrandStyle(), 2);
    sideT[2]->GetPParamTwoBend(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    for (int k = 0; k < 9; ++k)
        EXPECT_DOUBLE_EQ(v[k], Cell(2, K + k));

    // Mid-span bottom, code 4: D, E, F to the one-bend-up setter.
    const auto midB = Tendons(p, KxBundleKind::MidB);
    EXPECT_EQ(midB[0]->GetVStrandStyle(), 3);
    midB[0]->GetVParamUpward1Bend(v[0], v[1], v[2]);
    EXPECT_DOUBLE_EQ(v[0], Cell(0, D));
    EXPECT_DOUBLE_EQ(v[2], Cell(0, F));
}

TEST(BundleImportTest, HeadingsOnlyEmptyTheFamily)
{
    CKxPretensionBundle p = DefaultTendons();
    KxSheetMessage message;
    ASSERT_TRUE(ImportBundleWorkbook(Workbook("headings_only.xls"), p, kSegments, message)) << message.text.ToUtf8();
    EXPECT_EQ(p.m_MidTStrandSheet.GetSize(), 0);
    EXPECT_EQ(p.m_MidBStrandSheet.GetSize(), 10);
}

TEST(BundleImportTest, UpperCaseExtensionIsRead)
{
    CKxPretensionBundle p = DefaultTendons();
    KxSheetMessage message;
    ASSERT_TRUE(ImportBundleWorkbook(Workbook("TENDONS_UPPER.XLS"), p, kSegments, message)) << message.text.ToUtf8();
    EXPECT_EQ(p.m_TopStrandSheet.GetSize(), 10);
}

TEST(BundleImportTest, ReadsPointDecimalsUnderACommaLocale)
{
    CommaDecimalLocale locale;
    if (!locale.Active())
        GTEST_SKIP() << locale.Missing();
    CKxPretensionBundle p = DefaultTendons();
    KxSheetMessage message;
    ASSERT_TRUE(ImportBundleWorkbook(Workbook("tendons.xls"), p, kSegments, message)) << message.text.ToUtf8();
    double v = 0;
    p.m_TopStrandSheet.m_aBundle[2].GetVParamLine(v);
    EXPECT_DOUBLE_EQ(v, Cell(2, D));
}

struct RefusedCase
{
    const char* name;
    const char* file;
    std::vector<const wchar_t*> named; // texts the message must hold
};

class BundleImportRefusedTest : public testing::TestWithParam<RefusedCase>
{
};

// A refused workbook changes no family, the earlier ones included.
TEST_P(BundleImportRefusedTest, ChangesNothingAndSaysWhere)
{
    const RefusedCase& c = GetParam();
    CKxPretensionBundle p = DefaultTendons();
    const std::vector<std::wstring> before = Describe(p);
    KxSheetMessage message;
    EXPECT_FALSE(ImportBundleWorkbook(Workbook(c.file), p, kSegments, message));
    EXPECT_EQ(Describe(p), before);
    EXPECT_EQ(message.title, CString(L"导入错误"));
    for (const wchar_t* text : c.named)
        EXPECT_NE(message.text.Find(text), -1) << message.text.ToUtf8() << " lacks " << CString(text).ToUtf8();
}

INSTANTIATE_TEST_SUITE_P(
    Workbooks, BundleImportRefusedTest,
    testing::Values(RefusedCase{"NoTopPlateWorksheet", "no_top.xls", {L"“悬浇顶板束”", L"no_top.xls"}},
                    RefusedCase{"LastFamilyShort", "short_row.xls", {L"“中跨底板束”", L"第6行", L"A至L"}},
                    RefusedCase{
                        "TextInANumberCell", "text_in_number.xls", {L"“边跨底板束”", L"第8行", L"E列", L"“1.5m”"}},
                    RefusedCase{"FewerThanFiveRows", "four_rows.xls", {L"“悬浇腹板束”", L"4行"}},
                    RefusedCase{"MissingFile", "no_such_book.xls", {L"no_such_book.xls"}},
                    RefusedCase{"StrayCellAtA65536", "stray_cell.xls", {L"“悬浇顶板束”", L"第65536行", L"B列为空"}},
                    RefusedCase{"CodeOfAThousandMillion", "code_huge.xls", {L"“悬浇腹板束”", L"第7行", L"A列", L"范围"}},
                    RefusedCase{"NegativeCode", "code_negative.xls", {L"“悬浇腹板束”", L"第7行", L"A列", L"“-7”"}},
                    RefusedCase{"NegativeSegment", "segment_negative.xls", {L"第7行", L"B列", L"“-5”", L"梁段1至14"}},
                    RefusedCase{"SegmentPastTheCantilever", "segment_huge.xls", {L"第7行", L"B列", L"“999999”"}},
                    RefusedCase{"ParameterOf1e300", "param_huge.xls", {L"第7行", L"E列", L"范围"}},
                    RefusedCase{"TypeNumberNotOfTheSeven", "type_huge.xls", {L"第7行", L"H列", L"“99”"}},
                    RefusedCase{"BlankAngleTheShapeTakes", "blank_g.xls", {L"“悬浇腹板束”", L"第7行", L"G列为空"}},
                    RefusedCase{"BlankCode", "blank_code.xls", {L"“悬浇腹板束”", L"第7行", L"A列为空"}},
                    RefusedCase{"CrashingWorkbook", "odd_record.xls", {L"odd_record.xls", L"异常结束"}},
                    RefusedCase{"ValueAtIV65536", "far_cell.xls", {L"far_cell.xls", L"读取限度"}},
                    RefusedCase{"NewerWorkbookFormat", "tendons.xlsx", {L"*.xls", L"tendons.xlsx"}}),
    RowName());

// A cell of 16,000 characters is quoted by its first ones: the message stays
// short enough for its box.
TEST(BundleImportTest, LongCellIsQuotedClipped)
{
    CKxPretensionBundle p = DefaultTendons();
    KxSheetMessage message;
    EXPECT_FALSE(ImportBundleWorkbook(Workbook("long_text.xls"), p, kSegments, message));
    EXPECT_NE(message.text.Find(L"第7行"), -1) << message.text.ToUtf8();
    EXPECT_NE(message.text.Find(L"“1xxxxxxxxx"), -1) << message.text.ToUtf8();
    EXPECT_NE(message.text.Find(L"x…”"), -1) << message.text.ToUtf8();
    EXPECT_LE(message.text.GetLength(), 120) << message.text.ToUtf8();
}

TEST(BundleImportTest, RowsGetKeysAfterTheLargestAndFailuresKeepTheKey)
{
    const KxBundleFamily& family = GetBundleFamily(KxBundleKind::MidB);
    CExcelSheet sheet(Workbook("tendons.xls"), family.worksheet);
    std::vector<std::unique_ptr<CKxStrandBundle>> bundles;
    KxSheetMessage message;
    int next = NextBundleKey(family, {});
    EXPECT_EQ(next, family.FirstKey());
    ASSERT_TRUE(ReadBundleRows(sheet, family, {}, kSegments, next, bundles, message));
    ASSERT_EQ(bundles.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(bundles[i]->GetBundleKey(), family.FirstKey() + i);
    EXPECT_EQ(next, family.FirstKey() + 10);

    // An existing tendon of key 0 gets one as well; keyed ones keep theirs.
    auto zero = family.create();
    auto keyed = family.create();
    keyed->SetBundleKey(6050);
    const std::vector<const CKxStrandBundle*> existing{zero.get(), keyed.get()};
    next = NextBundleKey(family, existing);
    EXPECT_EQ(next, 6051);
    ASSERT_TRUE(ReadBundleRows(sheet, family, existing, kSegments, next, bundles, message));
    EXPECT_EQ(bundles[0]->GetBundleKey(), 6051);
    EXPECT_EQ(bundles[1]->GetBundleKey(), 6050);
    EXPECT_EQ(bundles[2]->GetBundleKey(), 6052);

    CExcelSheet shortSheet(Workbook("short_row.xls"), family.worksheet);
    next = 6100;
    EXPECT_FALSE(ReadBundleRows(shortSheet, family, existing, kSegments, next, bundles, message));
    EXPECT_EQ(next, 6100);
    EXPECT_EQ(bundles.size(), 10u);
}

// Blank rows between the tendons, one of them a blank text, and a blank text
// at A65536 are no tendons: the ten rows read in order.
TEST(BundleImportTest, WhollyBlankRowsAreSkipped)
{
    CKxPretensionBundle p = DefaultTendons();
    KxSheetMessage message;
    KxBundleImportCounts counts{};
    ASSERT_TRUE(ImportBundleWorkbook(Workbook("blank_rows.xls"), p, kSegments, message, &counts))
        << message.text.ToUtf8();
    ASSERT_EQ(p.m_TopStrandSheet.GetSize(), 10);
    EXPECT_EQ(p.m_TopStrandSheet.m_aBundle[1].GetBundleNum(), 2);
    EXPECT_EQ(p.m_TopStrandSheet.m_aBundle[2].GetBundleNum(), 3) << "the row after the blank ones";
    EXPECT_EQ(counts, (KxBundleImportCounts{10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(BundleImportSummary(counts),
              CString(L"已导入6类钢束共60根：悬浇顶板束10根，悬浇腹板束10根，边跨顶板束10根，边跨底板束10根，"
                      L"中跨顶板束10根，中跨底板束10根。"));
}

struct CodeCase
{
    const char* name;
    const wchar_t* code;
    bool accepted;
};

class BundleCodeTest : public testing::TestWithParam<CodeCase>
{
};

TEST_P(BundleCodeTest, IsAcceptedAsTheTablesAcceptIt)
{
    EXPECT_EQ(IsBundleCodeAccepted(GetParam().code), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BundleCodeTest,
    testing::Values(CodeCase{"Number", L"7", true}, CodeCase{"NumberWithSuffix", L"5a", true},
                    CodeCase{"LeadingZero", L"07", true}, CodeCase{"Largest", L"99", true},
                    CodeCase{"ReservedDuct", L"y", true}, CodeCase{"ReservedDuctWithNumber", L"y3", true},
                    CodeCase{"Zero", L"0", false}, CodeCase{"Hundred", L"100", false},
                    CodeCase{"ThousandMillion", L"1000000000", false},
                    CodeCase{"PastInt", L"99999999999999999999", false}, CodeCase{"Negative", L"-7", false},
                    CodeCase{"Plus", L"+7", false}),
    RowName());
} // namespace
