#include "CKxLongStagData.h"

#include "KxFieldRanges.h"

#include "CKmRealOperator.h"
#include "CKmStringOperator.h"
#include "CKxProject.h"
#include "KoNumberRange.h"
#include "KoNumberText.h"
#include "KxSegmentExpression.h"

#include <algorithm>

namespace
{
int ClampCount(int count)
{
    return std::clamp(count, 0, CKxLongitudinalStag::MaxSegmentCount);
}

bool Equal(double a, double b)
{
    return CKmRealOperator::RealEqual(a, b, -1, -1);
}
} // namespace

int CKxLongStagData::SetSheetData(const CKxProject& project)
{
    m_Stag = project.m_Contour.m_LongitudinalStag;
    m_Stag.m_iSegmentCount = ClampCount(m_Stag.m_iSegmentCount);
    m_Rabet = project.m_Contour.m_ExpaJointRabet;
    m_iSameEnd = EndSameAsStart() ? 1 : 0;
    return 1;
}

int CKxLongStagData::GetSheetData(CKxProject& project) const
{
    CKxLongitudinalStag& stag = project.m_Contour.m_LongitudinalStag;
    CKxLongitudinalStag written = m_Stag;
    written.m_iSegmentCount = ClampCount(m_Stag.m_iSegmentCount);
    // The entries beyond the count stay as they were.
    std::copy(stag.m_adSegmentLength + written.m_iSegmentCount,
              stag.m_adSegmentLength + CKxLongitudinalStag::MaxSegmentCount,
              written.m_adSegmentLength + written.m_iSegmentCount);
    stag = written;
    project.m_Contour.m_ExpaJointRabet = m_Rabet;
    return 1;
}

std::array<double*, 9> CKxLongStagData::PageLengths()
{
    return {&m_Stag.m_dZeroBlockLength, &m_Stag.m_dSideCastLength, &m_Stag.m_dSideClosureLength,
            &m_Stag.m_dMidClosureLength, &m_Stag.m_dExpansionJoint, &m_Rabet.m_dStartWidth,
            &m_Rabet.m_dStartDepth,      &m_Rabet.m_dEndWidth,      &m_Rabet.m_dEndDepth};
}

bool CKxLongStagData::EndSameAsStart() const
{
    return Equal(m_Rabet.m_dStartWidth, m_Rabet.m_dEndWidth) && Equal(m_Rabet.m_dStartDepth, m_Rabet.m_dEndDepth);
}

void CKxLongStagData::ApplySameEnd()
{
    if (!m_iSameEnd)
        return;
    m_Rabet.m_dEndWidth = m_Rabet.m_dStartWidth;
    m_Rabet.m_dEndDepth = m_Rabet.m_dStartDepth;
}

bool CKxLongStagData::ApplySegments(KxSheetMessage& message)
{
    std::vector<double> lengths;
    switch (ExpandSegmentExpression(m_strExpression, MaxExpressionSegments, lengths))
    {
    case KxSegmentExpressionResult::Empty:
        message = {L"请输入梁段分段表达式，用+和*进行分隔！", L"没有输入"};
        return false;
    case KxSegmentExpressionResult::TooMany:
        message = {L"梁段数超过系统允许最大个数，请和软件开发商联系！", L"系统限制"};
        return false;
    case KxSegmentExpressionResult::Invalid:
        message = {L"梁段分段表达式中有不是数字的项，请用数字、+和*输入，如4*3.5+5*4！", L"输入错误"};
        return false;
    case KxSegmentExpressionResult::Ok:
        break;
    }
    std::copy(lengths.begin(), lengths.end(), m_Stag.m_adSegmentLength);
    m_Stag.m_iSegmentCount = static_cast<int>(lengths.size());
    return true;
}

std::vector<std::vector<CString>> CKxLongStagData::GridCells() const
{
    std::vector<std::vector<CString>> cells;
    cells.push_back({L"分段号", L"分段长度"});
    for (int r = 1; r <= ClampCount(m_Stag.m_iSegmentCount); ++r)
    {
        CString number;
        number.Format(L"%d", r);
        cells.push_back({number, CKmStringOperator::GetRealString(m_Stag.m_adSegmentLength[r - 1], -3)});
    }
    return cells;
}

const wchar_t* CKxLongStagData::SegmentLengthRange()
{
    return KxFieldRanges::kSize;
}

int CKxLongStagData::ReadGrid(const std::vector<std::vector<CString>>& cells)
{
    const int rows = ClampCount(cells.empty() ? 0 : static_cast<int>(cells.size()) - 1);
    double lengths[CKxLongitudinalStag::MaxSegmentCount] = {};
    for (int r = 1; r <= rows; ++r)
    {
        const std::vector<CString>& row = cells[static_cast<size_t>(r)];
        if (row.size() < 2 || !ReadNumberText(row[1], lengths[r - 1]) ||
            !CKoNumberRange::Parse(SegmentLengthRange())->Holds(lengths[r - 1]))
            return r;
    }
    m_Stag.m_iSegmentCount = rows;
    std::copy(lengths, lengths + rows, m_Stag.m_adSegmentLength);
    return 0;
}
