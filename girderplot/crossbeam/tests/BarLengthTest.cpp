// HLGJ's lengths on every reference bridge: where a manhole reaches the top
// main bar (or the hoop's bottom), the stirrup above (below) it has no
// height; it was scheduled and drawn all the same, printing "-34.6~5.0".
// Every mark scheduled has a count and sides longer than zero, and no text
// of the sheet prints a number below zero.
#include "CrossBeamTestUtil.h"

#include "ReferenceBridges.h"

#include "TextEntities.h"

#include "RowName.h"

#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"

#include <cmath>
#include <cwctype>
#include <ostream>
#include <regex>
#include <set>
#include <string>

namespace refbridge
{
void PrintTo(const ReferenceBridge& bridge, std::ostream* os);
} // namespace refbridge

namespace plottest
{
namespace
{

class BarLengthTest : public CrossBeamTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
protected:
    void SetUp() override
    {
        CrossBeamTest::SetUp();
        // The bridges' own findings are registered by the bridge tests.
        m_checkAtEnd = false;
        ASSERT_TRUE(Draw(GetParam().edit));
    }
};

// A minus sign starting a number: not a hyphen after a letter or a digit
// ("N5-1").
bool PrintsNegative(const CString& text)
{
    const std::wstring s = static_cast<const wchar_t*>(text);
    const auto joins = [](wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'.'; };
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == L'-' && s[i + 1] >= L'0' && s[i + 1] <= L'9' && (i == 0 || !joins(s[i - 1])))
            return true;
    return false;
}

TEST(BarLengthText, FindsNumbersBelowZero)
{
    struct Case
    {
        const wchar_t* text;
        bool negative;
    };
    for (const Case& c : {Case{L"-34.6~5.0", true}, Case{L"5.0~-3", true}, Case{L"平均-12", true},
                          Case{L"L=-3.2", true}, Case{L"12.6~27.0", false}, Case{L"2X9.76=19.5", false},
                          Case{L"Ⅰ—Ⅰ", false}, Case{L"N5-1", false}, Case{L"-", false}})
        EXPECT_EQ(PrintsNegative(c.text), c.negative) << CString(c.text).ToUtf8();
}

TEST_P(BarLengthTest, NoTextPrintsALengthBelowZero)
{
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text))
    {
        const CString& text = static_cast<const cadhost::TextEntity*>(o)->textString();
        EXPECT_FALSE(PrintsNegative(text)) << "\"" << text.ToUtf8() << "\" on layer " << layerName(o).ToUtf8();
    }
}

TEST_P(BarLengthTest, EveryScheduledMarkHasACountAndLength)
{
    const CKxSteelMarkTable& marks = Beam().m_SteelMark;
    int scheduled = 0;
    for (int slot = 0; slot < CKxSteelMarkTable::kSlotCount; ++slot)
    {
        if (!marks.Exists(slot))
            continue;
        ++scheduled;
        const CKdSteelMark* m = marks.Mark(slot);
        const std::string name = "N" + m->GetSteelCode().ToUtf8();
        EXPECT_GT(m->m_iCount1, 0) << name;
        EXPECT_GT(std::fabs(m->m_dLength), 0.0) << name;
        if (marks.KindOf(slot) == CKxSteelMarkTable::KindHoop)
        {
            const auto* hoop = static_cast<const CKdHoopSteelMark*>(m);
            for (int side = 0; side < CKdHoopSteelMark::kSideCount; ++side)
                for (double length : hoop->m_dSide[side])
                    EXPECT_GT(length, 0.0) << name << " side " << side;
        }
        else if (marks.KindOf(slot) == CKxSteelMarkTable::KindLine)
        {
            const auto* line = static_cast<const CKdLineSteelMark*>(m);
            EXPECT_GT(line->m_dLine1From, 0.0) << name;
            EXPECT_GT(line->m_dLine1To, 0.0) << name;
        }
    }
    EXPECT_GT(scheduled, 0);
}

// A piece left out is labelled nowhere: each code the sheet labels ("N5a",
// "5a" in its circle) is a mark it schedules.
TEST_P(BarLengthTest, EveryLabelledCodeIsScheduled)
{
    const CKxSteelMarkTable& marks = Beam().m_SteelMark;
    std::set<std::wstring> codes;
    for (int slot = 0; slot < CKxSteelMarkTable::kSlotCount; ++slot)
        if (marks.Exists(slot))
            codes.insert(static_cast<const wchar_t*>(marks.Mark(slot)->GetSteelCode()));
    const std::wregex code(L"N?([0-9]+[a-z]?)");
    int labels = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text))
    {
        const std::wstring text = static_cast<const wchar_t*>(static_cast<const cadhost::TextEntity*>(o)->textString());
        std::wsmatch m;
        // Bare numbers may be a table's; a code with a letter or an N is a label.
        if (!std::regex_match(text, m, code) || (text[0] != L'N' && !std::iswalpha(text.back())))
            continue;
        ++labels;
        EXPECT_EQ(codes.count(m[1].str()), 1u) << CString(text.c_str()).ToUtf8() << " is labelled, not scheduled";
    }
    EXPECT_GT(labels, 0);
}

INSTANTIATE_TEST_SUITE_P(Bridges, BarLengthTest, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

} // namespace
} // namespace plottest
