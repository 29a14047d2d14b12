#include "CKxStandardSectionData.h"

#include "KxSheetFields.h"

#include "CKmStringOperator.h"
#include "CKxLawEquation.h"
#include "CKxProject.h"
#include "KoNumberText.h"

#include <algorithm>
#include <cwctype>
#include <string>

namespace
{
CString Number(double value)
{
    return CKmStringOperator::GetRealString(value, -3);
}

// A signed decimal at the start of s from at; false when none.
bool SkipNumber(const std::wstring& s, size_t& at)
{
    if (at < s.size() && (s[at] == L'+' || s[at] == L'-'))
        ++at;
    size_t digits = 0;
    while (at < s.size() && std::iswdigit(s[at]))
        ++at, ++digits;
    if (at < s.size() && s[at] == L'.')
    {
        ++at;
        while (at < s.size() && std::iswdigit(s[at]))
            ++at, ++digits;
    }
    return digits > 0;
}

// "y=a*x^p+c" in full (blanks and case free, "y=" and "*" optional): the
// parser alone would read a letter as 0 where a number belongs.
bool EquationAccepted(const CString& text)
{
    double coef = 0, power = 0, constant = 0;
    if (CString(text).Trim().IsEmpty() || !CKxLawEquation::Parse(text, coef, power, constant))
        return false;
    std::wstring s;
    for (wchar_t c : text.str())
        if (!std::iswspace(c))
            s += static_cast<wchar_t>(std::towupper(c));
    size_t at = s.compare(0, 2, L"Y=") == 0 ? 2 : 0;
    const auto expect = [&](wchar_t c)
    {
        if (at < s.size() && s[at] == c)
        {
            ++at;
            return true;
        }
        return false;
    };
    if (!SkipNumber(s, at))
        return false;
    expect(L'*');
    return expect(L'X') && expect(L'^') && SkipNumber(s, at) && expect(L'+') && SkipNumber(s, at) && at == s.size();
}

// The cell's number; false when it does not read (value kept).
bool ReadCell(const std::vector<CString>& row, size_t column, double& value)
{
    return column < row.size() && ReadNumberText(row[column], value);
}
} // namespace

CString FormatLawEquation(double coef, double power, double constant)
{
    CString text;
    text.Format(L"y=%s*x^%s+%s", CKmStringOperator::GetRealString(coef, -7).GetString(),
                CKmStringOperator::GetRealString(power, -7).GetString(),
                CKmStringOperator::GetRealString(constant, -7).GetString());
    return text;
}

namespace
{
// A law's fields on the page: the law, the values at the pier and at
// mid-span, the power and the radius.
template <class Int, class Double>
struct LawFields
{
    Int& law;
    Double& pier;
    Double& mid;
    Double& power;
    Double& radius;
};

// Aggregate deduction is C++20 that not every compiler has yet.
template <class Int, class Double>
LawFields(Int&, Double&, Double&, Double&, Double&) -> LawFields<Int, Double>;

// The law's fields beside the depth's or the bottom slab's own.
template <class F, class Int, class Double, class Law>
void VisitLaw(F& f, Law& law, LawFields<Int, Double> fields, auto& pier, auto& mid)
{
    f(fields.law, law.m_iEquationMode);
    f(fields.pier, pier);
    f(fields.mid, mid);
    f(fields.power, law.m_dPower);
    f(fields.radius, law.m_dRadius);
}
} // namespace

template <class Self, class Project, class F>
void CKxStandardSectionData::VisitFields(Self& data, Project& project, F f)
{
    auto& depth = project.m_Contour.m_BeamDepth;
    auto& plate = project.m_Contour.m_BasePlateThick;
    VisitLaw(f, depth,
             LawFields{data.m_iDepthLaw, data.m_dPierDepth, data.m_dMidDepth, data.m_dDepthPower, data.m_dDepthRadius},
             depth.m_dPierHeigh, depth.m_dMidHeigh);
    f(data.m_iVaryStart, depth.m_iVaryStart);
    VisitLaw(f, plate,
             LawFields{data.m_iPlateLaw, data.m_dPierThick, data.m_dMidThick, data.m_dPlatePower, data.m_dPlateRadius},
             plate.m_dPierThick, plate.m_dMidThick);
    f(data.m_iPlatePosition, plate.m_iOwnVaryLength);
    f(data.m_dVaryLength, plate.m_dVaryLength);
    f(data.m_Section, project.m_Contour.m_BoxGriderSection);
    f(data.m_WebWidth, project.m_Contour.m_WebWidth);
}

int CKxStandardSectionData::SetSheetData(const CKxProject& project)
{
    const CKxBeamDepth& depth = project.m_Contour.m_BeamDepth;
    const CKxBasePlateThick& plate = project.m_Contour.m_BasePlateThick;
    VisitFields(*this, project, KxReadField());
    m_strDepthEquation = m_iDepthLaw == CKxLawEquation::ModeEquation
                             ? FormatLawEquation(depth.m_dCoef, depth.m_dPower, depth.m_dConst)
                             : CString();
    m_strPlateEquation = m_iPlateLaw == CKxLawEquation::ModeEquation
                             ? FormatLawEquation(plate.m_dCoef, plate.m_dPower, plate.m_dConst)
                             : CString();
    m_Stag = project.m_Contour.m_LongitudinalStag;
    return 1;
}

bool CKxStandardSectionData::CanClose(KxSheetMessage& message) const
{
    const auto refuse = [&](const CString& text, const wchar_t* name)
    {
        message.title = L"输入错误";
        message.text = CString(text).Trim().IsEmpty()
                           ? CString(L"请输入") + name + L"！"
                           : CString(name) + L"“" + text + L"”无法识别，请按y=a*x^p+c的形式输入！";
        return false;
    };
    if (m_iDepthLaw == CKxLawEquation::ModeEquation && !EquationAccepted(m_strDepthEquation))
        return refuse(m_strDepthEquation, L"梁高方程");
    if (m_iPlateLaw == CKxLawEquation::ModeEquation && !EquationAccepted(m_strPlateEquation))
        return refuse(m_strPlateEquation, L"底板方程");
    return true;
}

int CKxStandardSectionData::GetSheetData(CKxProject& project) const
{
    VisitFields(*this, project, KxWriteField());
    if (m_iDepthLaw == CKxLawEquation::ModeEquation)
        project.m_Contour.m_BeamDepth.SetEquation(m_strDepthEquation);
    if (m_iPlateLaw == CKxLawEquation::ModeEquation)
        project.m_Contour.m_BasePlateThick.SetEquation(m_strPlateEquation);
    return 1;
}

void CKxStandardSectionData::ApplyPowerSame()
{
    if (m_iPowerSame)
        m_dPlatePower = m_dDepthPower;
}

KxLawControls CKxStandardSectionData::DepthControls() const
{
    KxLawControls controls;
    controls.equation = m_iDepthLaw == CKxLawEquation::ModeEquation;
    controls.ends = m_iDepthLaw == CKxLawEquation::ModePower || m_iDepthLaw == CKxLawEquation::ModeArc;
    controls.powerEnabled = m_iDepthLaw == CKxLawEquation::ModePower;
    controls.powerVisible = m_iDepthLaw != CKxLawEquation::ModeArc;
    controls.radius = m_iDepthLaw == CKxLawEquation::ModeArc;
    return controls;
}

KxLawControls CKxStandardSectionData::PlateControls() const
{
    KxLawControls controls;
    controls.equation = m_iPlateLaw == CKxLawEquation::ModeEquation;
    controls.ends = m_iPlateLaw == CKxLawEquation::ModePower || m_iPlateLaw == CKxLawEquation::ModeArc;
    controls.powerSame = m_iPlateLaw == CKxLawEquation::ModePower;
    controls.powerEnabled = controls.powerSame && !m_iPowerSame;
    controls.powerVisible = m_iPlateLaw != CKxLawEquation::ModeArc;
    controls.radius = m_iPlateLaw == CKxLawEquation::ModeArc;
    return controls;
}

bool CKxStandardSectionData::OffersWidthMeasure() const
{
    return m_Section.GetWebDirectMode() != CKrEnum::WebVertical;
}

int CKxStandardSectionData::SectionCount() const
{
    return std::clamp(m_Stag.m_iSegmentCount + 1, 1, CKxWebWidth::MaxSectCount);
}

CKxStandardSectionData::Cells CKxStandardSectionData::WebRows()
{
    m_WebWidth.AutoAdjust(SectionCount() - 1);
    const bool middle = WantsMiddleWeb();
    Cells cells;
    cells.push_back({L"截面号", L"梁段长", L"边腹板宽"});
    if (middle)
        cells.back().push_back(L"中腹板宽");
    for (int k = 1; k <= SectionCount(); ++k)
    {
        CString number;
        number.Format(L"%d", k);
        std::vector<CString> row{number, k == 1 ? CString(L"------") : Number(m_Stag.m_adSegmentLength[k - 2]),
                                 Number(m_WebWidth.SideThick(k - 1, -1))};
        if (middle)
            row.push_back(Number(m_WebWidth.m_adMidThick[k - 1]));
        cells.push_back(std::move(row));
    }
    return cells;
}

CKxStandardSectionData::CellAt CKxStandardSectionData::ReadWebRows(const Cells& cells)
{
    const bool middle = WantsMiddleWeb() && !cells.empty() && cells[0].size() >= 4;
    const int rows = std::min(SectionCount(), static_cast<int>(cells.size()) - 1);
    CKxWebWidth read = m_WebWidth;
    for (int k = 1; k <= rows; ++k)
    {
        const std::vector<CString>& row = cells[static_cast<size_t>(k)];
        double side = 0;
        if (!ReadCell(row, 2, side))
            return {k, 2};
        read.SetSideThick(k - 1, side);
        if (middle && !ReadCell(row, 3, read.m_adMidThick[k - 1]))
            return {k, 3};
    }
    m_WebWidth = read;
    return {};
}

void CKxStandardSectionData::RefreshWebColumns(Cells& cells)
{
    if (cells.empty())
        return;
    const bool wanted = WantsMiddleWeb();
    const bool shown = cells[0].size() >= 4;
    if (wanted == shown)
        return;
    const int rows = std::min(SectionCount(), static_cast<int>(cells.size()) - 1);
    if (wanted)
    {
        cells[0].resize(3);
        cells[0].push_back(L"中腹板宽");
        for (int k = 1; k <= rows; ++k)
        {
            std::vector<CString>& row = cells[static_cast<size_t>(k)];
            row.resize(3);
            row.push_back(Number(m_WebWidth.m_adMidThick[k - 1]));
        }
        return;
    }
    for (int k = 1; k <= rows; ++k)
        ReadCell(cells[static_cast<size_t>(k)], 3, m_WebWidth.m_adMidThick[k - 1]);
    for (std::vector<CString>& row : cells)
        row.resize(std::min<size_t>(row.size(), 3));
}
