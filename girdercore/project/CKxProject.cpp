#include "CKxProject.h"

#include "KxFieldRanges.h"
#include "KxManholeFit.h"
#include "KxRebarViewFit.h"
#include "KxTendonLayoutCheck.h"

#include "CArchive.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"
#include "KxBundleSegments.h"
#include "CTextArchive.h"

#include <algorithm>
#include <cmath>

namespace
{
CString Metres(double value)
{
    return CKmStringOperator::GetRealString(value, -3);
}

// "：<span label><span>，<terms joined by "+"> = <sum>，相差<difference>":
// the two sides of a closure, the lengths summed and by how much they miss.
CString ClosureNumbers(const wchar_t* spanLabel, double span, std::initializer_list<std::pair<const wchar_t*, double>> terms,
                       double sum)
{
    CString text;
    text.Format(L"：%s%s，", spanLabel, Metres(span).GetString());
    bool first = true;
    for (const auto& [label, value] : terms)
    {
        text.AppendFormat(L"%s%s%s", first ? L"" : L"+", label, Metres(value).GetString());
        first = false;
    }
    text.AppendFormat(L"=%s，相差%s", Metres(sum).GetString(), Metres(std::fabs(span - sum)).GetString());
    return text;
}
} // namespace

CKxProject::~CKxProject()
{
    ParamClear();
}

void CKxProject::ParamInit()
{
    m_iVersion = 1;
    m_General.ParamInit();
    m_Contour.ParamInit();
    m_Steel.ParamInit();
    m_Pretension.ParamInit();
}

void CKxProject::ParamClear()
{
    m_iVersion = 1;
    m_General.ParamClear();
    m_Contour.ParamClear();
    m_Steel.ParamClear();
    m_Pretension.ParamClear();
}

int CKxProject::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    auto add = [&](const CString& message) { AddDataErrorInfo(message, messages, maxCount, count); };

    const CKxLongitudinalStag& stag = m_Contour.m_LongitudinalStag;
    const CKxSpanLayout& spans = m_General.m_SpanLayout;
    const CKxSupportSet& bearings = m_General.m_SupportSet;
    const double segments = stag.GetPrevCantiLength(stag.UsedSegmentCount());
    const double zero = stag.m_dZeroBlockLength;
    const double meshWidth = m_Steel.m_SteelCross.m_SupportSteelNet.m_dWidth;

    // Both side-span closure checks use the library's tolerance, so that a
    // span that misses only by rounding is not reported; a NaN is unequal.
    const double sideSum = ((segments + stag.m_dSideClosureLength) + zero * 0.5) + stag.m_dSideCastLength;
    if (!CKmRealOperator::RealEqual(spans.m_dSideSpan, sideSum, -1, -1))
        add(CString(L"E边跨信息和梁段总长，边跨合拢段，零号块长及现浇段长不闭合") +
            ClosureNumbers(L"边跨跨径", spans.m_dSideSpan,
                           {{L"梁段总长", segments},
                            {L"边跨合拢段", stag.m_dSideClosureLength},
                            {L"零号块半长", zero * 0.5},
                            {L"现浇段长", stag.m_dSideCastLength}},
                           sideSum));
    const double midSum = (stag.m_dMidClosureLength * 0.5 + segments) + zero * 0.5;
    if (!CKmRealOperator::RealEqual(midSum, spans.m_dMidSpan * 0.5, -1, -1))
        add(CString(L"E中跨信息和梁段总长，中跨合拢段及零号块长不闭合") +
            ClosureNumbers(L"中跨半跨径", spans.m_dMidSpan * 0.5,
                           {{L"梁段总长", segments},
                            {L"中跨合拢段半长", stag.m_dMidClosureLength * 0.5},
                            {L"零号块半长", zero * 0.5}},
                           midSum));
    if (spans.m_iStructureType == 1 && bearings.m_dPierSupportEdge - meshWidth * 0.5 <= 0.0)
        add(L"E(墩边支距—钢筋网宽度/2.0)小于等于0");
    if (bearings.m_dSupportEdge - meshWidth * 0.5 <= 0.0)
        add(L"E(台边支距—钢筋网宽度/2.0)小于等于0");

    m_General.GetDataErrorInfo(messages, maxCount, count);
    m_Contour.GetDataErrorInfo(messages, maxCount, count);
    const int geometryEnd = count;
    // A manhole taller than its cell, before the tendon findings can fill
    // the report; the zero block's needs a girder to measure.
    KxManholeFit::ReportEndManhole(*this, *this, messages, maxCount, count);
    const bool measurable = messages && start >= 0 &&
                            std::none_of(messages + start, messages + geometryEnd,
                                         [](const CString& m) { return !m.IsEmpty() && m[0] == L'E'; });
    if (measurable && count < maxCount)
        KxManholeFit::ReportZeroBlockManhole(*this, *this, messages, maxCount, count);
    m_Steel.GetDataErrorInfo(messages, maxCount, count);
    // A tendon without its segment first: the layout findings it causes
    // (ducts drawn on top of each other) must not push it past the limit.
    AddBundleSegmentErrors(*this, messages, maxCount, count);
    // Values outside their fields' ranges, as the sheets would refuse them typed.
    AddFieldRangeErrors(*this, messages, maxCount, count);
    ReportTendonChecks(*this, *this, messages, maxCount, count);

    const double spanSum = ((zero * 0.5 + segments) + stag.m_dSideClosureLength) + stag.m_dSideCastLength;
    if (CKmRealOperator::RealCompare(spans.m_dSideSpan, spanSum, -1, -1) != 0)
        add(CString(L"E跨径信息不闭合，梁段、零号块、合拢段和跨径不匹配") +
            ClosureNumbers(L"边跨跨径", spans.m_dSideSpan,
                           {{L"零号块半长", zero * 0.5},
                            {L"梁段总长", segments},
                            {L"边跨合拢段", stag.m_dSideClosureLength},
                            {L"现浇段长", stag.m_dSideCastLength}},
                           spanSum));
    const CKxBasePlateThick& slab = m_Contour.m_BasePlateThick;
    if (slab.m_iOwnVaryLength == 1 && slab.m_dVaryLength >= spans.m_dMidSpan * 0.5)
        add(L"E底板厚度变化段长度输入有误");
    // Views that fit their pages at no standard scale: only a girder whose
    // spans, general and contour parts hold no error can be measured, and
    // only a warning that has room is worth it.
    if (measurable && count < maxCount)
        KxRebarViewFit::ReportViewFit(*this, *this, messages, maxCount, count);
    return count - start;
}

void CKxProject::ParamScale(double factor)
{
    m_General.ParamScale(factor);
    m_Contour.ParamScale(factor);
    m_Steel.ParamScale(factor);
    m_Pretension.ParamScale(factor);
}

int CKxProject::AutoAdjust()
{
    m_Contour.AutoAdjust();
    return 1;
}

void CKxProject::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_General);
    StoringMember(ar, m_Contour);
    StoringMember(ar, m_Steel);
}

void CKxProject::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_General);
    StoringMember(ar, m_Contour);
    StoringMember(ar, m_Steel);
    StoringMember(ar, m_Pretension);
}

int CKxProject::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_General);
    LoadingMember(ar, m_Contour);
    LoadingMember(ar, m_Steel);
    return 1;
}

int CKxProject::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_General);
    LoadingMember(ar, m_Contour);
    LoadingMember(ar, m_Steel);
    LoadingMember(ar, m_Pretension);
    return 1;
}
