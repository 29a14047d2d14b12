#include "CKmStringOperator.h"
#include "CKxPretensionBundle.h"
#include "CKxProjectContour.h"
#include "CKxStrandTableRowItem.h"
#include "KxTableChain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

namespace
{
// A row of (column, value) cells, the values printed as a table prints them.
CKxStrandTableRowItem Row(std::initializer_list<std::pair<const wchar_t*, double>> cells, int decimals = -1)
{
    CKxStrandTableRowItem row;
    for (const auto& [column, value] : cells)
        row.Add(CKxStrandTableCellItem(L"g", column, value, decimals));
    return row;
}

std::wstring Value(const CKxStrandTableRowItem& row, const wchar_t* column)
{
    for (int i = row.GetSize() - 1; i >= 0; --i)
        if (row[i]->m_strColumn == column)
            return row[i]->m_strValue.GetString();
    return L"?";
}

struct ClosingCase
{
    const char* name;
    std::vector<std::pair<const wchar_t*, double>> cells; // the whole first, the closing part last
    std::vector<KxChainPart> parts;
    const wchar_t* printed; // the closing part's text afterwards
};

// Each case's parts rounded on their own miss the printed whole.
const ClosingCase kClosingCases[] = {
    // 101.07 + 48.93 + 150.04 prints 101.1 + 48.9 + 150 = 300 only when the
    // last part gives up its tenth.
    {"ThreeParts", {{L"W", 300.0}, {L"A", 101.07}, {L"B", 48.93}, {L"C", 150.04}}, {{L"A", 1}, {L"B", 1}}, L"150"},
    // A part that stands twice: 2 x 48.57 prints 97.2 against 97.14.
    {"TwiceCounted", {{L"W", 407.0}, {L"A", 48.57}, {L"C", 309.86}}, {{L"A", 2}}, L"309.8"},
    // Half of an arc's run: 348.6 / 2 = 174.3 leaves 1110.7 of 1285.
    {"HalfCounted", {{L"W", 1285.0}, {L"A", 348.64}, {L"C", 1110.68}}, {{L"A", 0.5}}, L"1110.7"},
    // Half of an odd tenth needs a second decimal.
    {"HalfOfAnOddTenth", {{L"W", 600.0}, {L"A", 10.1}, {L"C", 594.95}}, {{L"A", 0.5}}, L"594.95"},
    // A shift to the far side: its parts are lengths.
    {"NegativeWhole", {{L"W", -92.0}, {L"A", 12.24}, {L"C", 67.52}}, {{L"A", 2}}, L"67.6"},
};

void PrintTo(const ClosingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClosingChain : public ::testing::TestWithParam<ClosingCase>
{
};

TEST_P(ClosingChain, PrintedPartsAddUpToThePrintedWhole)
{
    const ClosingCase& c = GetParam();
    CKxStrandTableRowItem row;
    for (const auto& [column, value] : c.cells)
        row.Add(CKxStrandTableCellItem(L"g", column, value, column == std::wstring(L"W") ? 0 : -1));
    const wchar_t* closing = c.cells.back().first;
    CloseTableChain(row, L"W", c.parts, closing);
    EXPECT_EQ(Value(row, closing), c.printed);
    double sum = std::wcstod(Value(row, closing).c_str(), nullptr);
    for (const KxChainPart& part : c.parts)
        sum += part.times * std::wcstod(Value(row, part.column).c_str(), nullptr);
    EXPECT_NEAR(sum, std::fabs(std::wcstod(Value(row, L"W").c_str(), nullptr)), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosingChain, ::testing::ValuesIn(kClosingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClosingChain, AMissingOrBlankCellLeavesTheRowAsItWas)
{
    CKxStrandTableRowItem row = Row({{L"W", 300.0}, {L"A", 101.07}, {L"C", 198.96}});
    CloseTableChain(row, L"W", {{L"A", 1}, {L"B", 1}}, L"C");
    EXPECT_EQ(Value(row, L"C"), L"199");
    CloseTableChain(row, L"W", {{L"A", 1}}, L"D");
    EXPECT_EQ(row.GetSize(), 3);
    row.Add(CKxStrandTableCellItem(L"g", L"B", L"-"));
    CloseTableChain(row, L"W", {{L"B", 1}}, L"C");
    EXPECT_EQ(Value(row, L"C"), L"199");
    // Closed once it holds numbers only.
    CloseTableChain(row, L"W", {{L"A", 1}}, L"C");
    EXPECT_EQ(Value(row, L"C"), L"198.9");
}

TEST(ClosingChain, TheLastCellOfAColumnIsTheOneRead)
{
    // A row built by two builders holds the earlier builder's cells first.
    CKxStrandTableRowItem row = Row({{L"W", 100.0}, {L"A", 1.0}, {L"W", 50.0}, {L"A", 20.04}, {L"C", 29.96}});
    CloseTableChain(row, L"W", {{L"A", 1}}, L"C");
    EXPECT_EQ(Value(row, L"C"), L"30");
    EXPECT_EQ(std::wstring(row[0]->m_strValue.GetString()), L"100");
}

// The chains of each tendon table: a whole and its parts, counted as often as
// they stand along the tendon.
struct Chain
{
    const wchar_t* whole;
    std::vector<KxChainPart> parts;
};
using Chains = std::vector<Chain>;

Chains operator+(Chains a, const Chains& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Chains kDown1Bend = {{L"L/2", {{L"L1", 1}, {L"L2", 1}}},
                           {L"L/2", {{L"L3", 1}, {L"L4", 1}, {L"L5", 1}, {L"L6", 1}}},
                           {L"L1", {{L"L3", 1}, {L"L4", 1}}},
                           {L"L2", {{L"L5", 1}, {L"L6", 1}}},
                           {L"h1", {{L"h2", 1}, {L"h3", 1}}}};
const Chains kTopAntiZ = {{L"L/2", {{L"L1", 1}, {L"L2", 1}, {L"L3", 1}}},
                          {L"L1", {{L"L4", 1}, {L"L5", 1}}},
                          {L"L2", {{L"L6", 2}, {L"L7", 1}}},
                          {L"L3", {{L"L5", 1}, {L"L8", 1}}},
                          {L"L/2", {{L"L4", 1}, {L"L5", 2}, {L"L6", 2}, {L"L7", 1}, {L"L8", 1}}},
                          {L"h1", {{L"h2", 2}, {L"h3", 1}}}};
const Chains kSideDown1Bend = {{L"L/2", {{L"L1", 1}, {L"L2", 0.5}}}, {L"h1", {{L"h2", 1}, {L"h3", 1}}}};
const Chains kTopPlan = {{L"L/2", {{L"L9", 1}, {L"L10", 1}, {L"L11", 1}}},
                         {L"L/2", {{L"L12", 1}, {L"L13", 2}, {L"L14", 2}, {L"L15", 1}, {L"L16", 1}}},
                         {L"h4", {{L"h5", 2}, {L"h6", 1}}}};
Chains MidPlan(const wchar_t* shift, const wchar_t* rise, const wchar_t* slopeRise)
{
    return {{L"L/2", {{L"L7", 1}, {L"L8", 1}, {L"L9", 1}}},
            {L"L/2", {{L"L10", 1}, {L"L11", 2}, {L"L12", 2}, {L"L13", 1}, {L"L14", 1}}},
            {shift, {{rise, 2}, {slopeRise, 1}}}};
}
const Chains kTwoBendElevation = {
    {L"L", {{L"L1", 1}, {L"L3", 1}, {L"L2", 1}}},
    {L"L", {{L"L4", 1}, {L"L5", 1}, {L"L6", 1}, {L"L10", 1}, {L"L9", 1}, {L"L8", 1}, {L"L7", 1}}},
    {L"h4", {{L"h5", 1}, {L"h6", 1}}}};
// The plan shifts of the side-span tables: {shift, lead, run, straight,
// tangent, chord, slope, rise, slope rise}.
Chains Shift(const wchar_t* const (&c)[9])
{
    return {{c[1], {{c[3], 1}, {c[4], 1}}}, {c[2], {{c[5], 2}, {c[6], 1}}}, {c[0], {{c[7], 2}, {c[8], 1}}}};
}

int CheckChains(const CKxStrandTableRowItem& row, const Chains& chains)
{
    auto number = [&](const wchar_t* column, double& value)
    {
        const std::wstring text = Value(row, column);
        wchar_t* end = nullptr;
        value = std::wcstod(text.c_str(), &end);
        return end != text.c_str() && *end == L'\0';
    };
    int checked = 0;
    for (const Chain& chain : chains)
    {
        double whole = 0.0, sum = 0.0, part = 0.0;
        bool complete = number(chain.whole, whole);
        std::wstring text = Value(row, chain.whole) + L" =";
        for (const KxChainPart& p : chain.parts)
        {
            complete = number(p.column, part) && complete;
            sum += p.times * part;
            text += L" + " + std::to_wstring(p.times).substr(0, 3) + L" x " + Value(row, p.column);
        }
        EXPECT_TRUE(complete) << CString(text.c_str()).ToUtf8();
        ++checked;
        EXPECT_NEAR(sum, std::fabs(whole), 1e-9)
            << CString(Value(row, L"钢束\n编号").c_str()).ToUtf8() << ": " << CString(text.c_str()).ToUtf8();
    }
    return checked;
}

// Every row of a family: chains(tendon) for its table row, planChains(tendon)
// for the row of a separate plan table.
template <typename Sheet, typename Pick, typename PickPlan>
int CheckSheet(Sheet& sheet, Pick chains, PickPlan planChains)
{
    int checked = 0;
    for (int i = 0; i < sheet.GetSize(); ++i)
    {
        auto& bundle = sheet.m_aBundle[i];
        CKxStrandTableRowItem row;
        EXPECT_EQ(bundle.GetStrandRowItem(row), 1) << i;
        checked += CheckChains(row, chains(bundle));
        const Chains plan = planChains(bundle);
        if (plan.empty())
            continue;
        if constexpr (requires { bundle.GetStrandRowItemPara(row); })
        {
            CKxStrandTableRowItem planRow;
            EXPECT_EQ(bundle.GetStrandRowItemPara(planRow), 1) << i;
            checked += CheckChains(planRow, plan);
        }
    }
    return checked;
}

// Every row of the default tendon set, as the detail sheets print them:
// rounded on its own, each family had rows whose parts missed their whole.
TEST(TendonTableChains, EveryDefaultRowAddsUp)
{
    CKxProjectContour contour;
    CKxPretensionBundle set;
    set.ParamCorrection();
    set.SetContourData(&contour);
    set.SetSpecifications(&set.m_StrandSpecifications);
    using V = CKxStrandVertData;
    using P = CKxStrandParallelData;
    const auto none = [](auto&) { return Chains(); };

    const auto top = [](CKxStrandBundle& b)
    {
        Chains c = b.GetVStrandStyle() == V::VertAntiZ ? kTopAntiZ
                   : b.GetVStrandStyle() == V::VertDown1Bend ? kDown1Bend
                                                             : Chains();
        return b.GetPStrandStyle() == P::ParallelAntiZR ? c + kTopPlan : c;
    };
    EXPECT_GT(CheckSheet(set.m_TopStrandSheet, top, none), 0);
    const auto web = [](CKxStrandBundle& b)
    {
        return b.GetVStrandStyle() == V::VertSideDown1Bend ? kSideDown1Bend
               : b.GetVStrandStyle() == V::VertDown1Bend   ? kDown1Bend
                                                           : Chains();
    };
    EXPECT_GT(CheckSheet(set.m_WebStrandSheet, web, none), 0);
    const auto mid = [](const wchar_t* shift, const wchar_t* rise, const wchar_t* slopeRise)
    {
        return [=](CKxStrandBundle& b)
        { return b.GetPStrandStyle() == P::ParallelAntiZR ? kDown1Bend + MidPlan(shift, rise, slopeRise) : kDown1Bend; };
    };
    EXPECT_GT(CheckSheet(set.m_MidTStrandSheet, mid(L"h4", L"h5", L"h6"), none), 0);
    EXPECT_GT(CheckSheet(set.m_MidBStrandSheet, mid(L"h5", L"h6", L"h7"), none), 0);

    const auto sideT = [](CKxStrandBundle&) { return kTwoBendElevation + Chains{{L"h1", {{L"h2", 1}, {L"h3", 1}}}}; };
    const auto sideTPlan = [](CKxStrandBundle& b)
    {
        const Chains beam = Shift({L"h7", L"L11", L"L12", L"L16", L"L17", L"L18", L"L19", L"h8", L"h9"});
        if (b.GetPStrandStyle() == P::ParallelAntiZR)
            return beam + Chains{{L"L15", {{L"L17", 1}, {L"L24", 1}}}};
        if (b.GetPStrandStyle() != P::ParallelTwoBend)
            return Chains();
        // The beam end's run has no column in this table.
        return Chains(beam.begin(), beam.begin() + 1) + Chains(beam.begin() + 2, beam.end()) +
               Shift({L"h10", L"L13", L"L14", L"L20", L"L21", L"L22", L"L23", L"h11", L"h12"}) +
               Chains{{L"L15", {{L"L17", 1}, {L"L24", 1}, {L"L21", 1}}}};
    };
    EXPECT_GT(CheckSheet(set.m_SideTStrandSheet, sideT, sideTPlan), 0);
    const auto sideB = [](CKxStrandBundle&) { return kTwoBendElevation; };
    const auto sideBPlan = [](CKxStrandBundle& b)
    {
        const Chains beam = Shift({L"h8", L"L11", L"L12", L"L16", L"L17", L"L18", L"L19", L"h9", L"h10"});
        const Chains other = Shift({L"h11", L"L13", L"L14", L"L20", L"L21", L"L22", L"L23", L"h12", L"h13"});
        switch (b.GetPStrandStyle())
        {
        case P::ParallelAntiZR:
            return beam + Chains{{L"L15", {{L"L17", 1}, {L"L24", 1}}}};
        case P::ParallelAntiZL:
            return other + Chains{{L"L15", {{L"L21", 1}, {L"L24", 1}}}};
        case P::ParallelStepBend:
            return beam + other + Chains{{L"L15", {{L"L17", 1}, {L"L24", 1}, {L"L21", 1}}}};
        default:
            return Chains();
        }
    };
    EXPECT_GT(CheckSheet(set.m_SideBStrandSheet, sideB, sideBPlan), 0);
}
} // namespace
