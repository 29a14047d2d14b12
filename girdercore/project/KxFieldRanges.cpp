#include "KxFieldRanges.h"

#include "CKxProject.h"
#include "KoNumberRange.h"
#include "KoNumberText.h"

#include <initializer_list>

namespace
{
struct Field
{
    const wchar_t* label;
    double value;
    const wchar_t* range;
};

// The value as a user would type it: no trailing zeros.
CString Shown(double value)
{
    CString text;
    text.Format(L"%g", value);
    return text;
}

class Report
{
public:
    Report(const CKxProject& project, CString* messages, int maxCount, int& count)
        : m_project(project), m_messages(messages), m_maxCount(maxCount), m_count(count)
    {
    }
    void Check(const CString& label, double value, const wchar_t* rangeText)
    {
        const std::optional<CKoNumberRange> range = CKoNumberRange::Parse(rangeText);
        if (range && !range->Holds(value))
            Add(L"E" + NumberRangeRefusal(label, Shown(value), *range));
    }
    void Add(const CString& text) { m_project.AddDataErrorInfo(text, m_messages, m_maxCount, m_count); }

private:
    const CKxProject& m_project;
    CString* m_messages;
    int m_maxCount;
    int& m_count;
};

// The radii a tendon's shapes use, checked: R1 and R2 of its elevation
// (E2, E6) and of its plan (P2, P6) where its style bends there.
template <class Sheet>
void CheckRadii(Report& report, const Sheet& sheet, const wchar_t* family)
{
    for (int i = 0; i < sheet.GetSize(); ++i)
    {
        auto bundle = sheet.m_aBundle[i];
        CString prefix;
        prefix.Format(L"%s第%d行钢束%s", family, i + 1, bundle.GetBundleCode().GetString());
        const int vert = bundle.GetVStrandStyle();
        const double* e = bundle.m_VertData.m_adValue;
        if (vert >= CKxStrandVertData::VertAntiZ && vert <= CKxStrandVertData::VertUpward2Bend)
            report.Check(prefix + L"竖弯R1", e[CKxStrandVertData::E2], KxFieldRanges::kTendonRadius);
        if (vert == CKxStrandVertData::VertDown2Bend || vert == CKxStrandVertData::VertUpward2Bend)
            report.Check(prefix + L"竖弯R2", e[CKxStrandVertData::E6], KxFieldRanges::kTendonRadius);
        const int plan = bundle.GetPStrandStyle();
        const double* p = bundle.m_ParallelData.m_adValue;
        if (plan == CKxStrandParallelData::ParallelAntiZR || plan == CKxStrandParallelData::ParallelTwoBend ||
            plan == CKxStrandParallelData::ParallelStepBend)
            report.Check(prefix + L"平弯R1", p[CKxStrandParallelData::P2], KxFieldRanges::kTendonRadius);
        if (plan == CKxStrandParallelData::ParallelAntiZL || plan == CKxStrandParallelData::ParallelTwoBend ||
            plan == CKxStrandParallelData::ParallelStepBend)
            report.Check(prefix + L"平弯R2", p[CKxStrandParallelData::P6], KxFieldRanges::kTendonRadius);
    }
}
} // namespace

int AddFieldRangeErrors(const CKxProject& project, CString* messages, int maxCount, int& count)
{
    using namespace KxFieldRanges;
    const int start = count;
    Report report(project, messages, maxCount, count);
    const CKxContour& contour = project.m_Contour;
    const CKxBoxGriderSection& section = contour.m_BoxGriderSection;
    const CKxSteelProtection& cover = project.m_Steel.m_SteelGeneral.m_Protection;
    for (const Field& field : {
             Field{L"跨中梁高", contour.m_BeamDepth.m_dMidHeigh, kSize},
             Field{L"墩顶梁高", contour.m_BeamDepth.m_dPierHeigh, kSize},
             Field{L"顶板宽度", section.m_dTopWidth, kSize},
             Field{L"顶板厚度", section.m_dTopThick, kSize},
             Field{L"腹板斜率", section.m_dWebSlope, kWebSlope},
             Field{L"保护层顶板顶层", cover.m_dTopSlabTopCover, kCover},
             Field{L"保护层顶板底层", cover.m_dTopSlabBottomCover, kCover},
             Field{L"保护层悬臂下缘", cover.m_dArmBottomCover, kCover},
             Field{L"保护层底板顶层", cover.m_dBotSlabTopCover, kCover},
             Field{L"保护层底板底层", cover.m_dBotSlabBottomCover, kCover},
             Field{L"保护层边腹板外侧", cover.m_dSideWebOuterCover, kCover},
             Field{L"保护层边腹板内侧", cover.m_dSideWebInnerCover, kCover},
             Field{L"保护层中腹板两侧", cover.m_dMidWebCover, kCover},
             Field{L"保护层悬臂端部", cover.m_dArmEndCover, kCover},
             Field{L"保护层梁端主筋", cover.m_dBeamEndMainCover, kCover},
             Field{L"保护层非梁端主筋", cover.m_dNonBeamEndMainCover, kCover},
             Field{L"保护层横隔板处", cover.m_dDiaphragmCover, kCover},
         })
        report.Check(field.label, field.value, field.range);

    // The top slab's bars lie between its two covers.
    const double topCovers = cover.m_dTopSlabTopCover + cover.m_dTopSlabBottomCover;
    if (topCovers >= section.m_dTopThick && section.m_dTopThick > 0)
    {
        CString text;
        text.Format(L"E顶板顶层与底层保护层之和%s不小于顶板厚度%s", Shown(topCovers).GetString(),
                    Shown(section.m_dTopThick).GetString());
        report.Add(text);
    }

    const CKxPretensionBundle& p = project.m_Pretension;
    CheckRadii(report, p.m_TopStrandSheet, L"悬浇顶板束");
    CheckRadii(report, p.m_WebStrandSheet, L"悬浇腹板束");
    CheckRadii(report, p.m_SideTStrandSheet, L"现浇顶板束");
    CheckRadii(report, p.m_SideBStrandSheet, L"现浇底板束");
    CheckRadii(report, p.m_MidTStrandSheet, L"合拢顶板束");
    CheckRadii(report, p.m_MidBStrandSheet, L"合拢底板束");
    return count - start;
}
