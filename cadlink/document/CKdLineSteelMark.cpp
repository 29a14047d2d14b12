#include "CKdLineSteelMark.h"

#include "CKdSteelTable.h"

#include "CKmRealOperator.h"
#include "CKmVector3d.h"

#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS

KDDOCUMENT_BEGIN_NAMESPACE

void CKdLineSteelMark::SetLineLength(double first, double second)
{
    m_dLine1From = first;
    m_dLine1To = second;
}

void CKdLineSteelMark::SetLineLength(double length)
{
    SetLineLength(length, length);
}

CString CKdLineSteelMark::GetLineText(CKdEnum::Unit unit, int decimals, bool main) const
{
    if (main)
        return SteelRangeText(m_dLine1From, m_dLine1To, m_strLine1, unit, decimals);
    return SteelRangeText(m_dLine2From, m_dLine2To, m_strLine2, unit, decimals);
}

CString CKdLineSteelMark::GetBendText(CKdEnum::Unit unit, int decimals, int start) const
{
    const CString& replacement = start != 0 ? m_strStartLeg : m_strEndLeg;
    if (!replacement.IsEmpty())
        return replacement;
    if (!CKmRealOperator::RealEqual(m_dLine1From, m_dLine1To, -1, -1))
        return CString();
    return SteelLengthText(start != 0 ? m_dStartLeg : m_dEndLeg, unit, decimals);
}

void CKdLineSteelMark::CalLineSteelLen()
{
    double length = (m_dLine1From + m_dLine1To) * 0.5;
    if (m_bSecondLine)
        length += (m_dLine2From + m_dLine2To) * 0.5;

    const CKdSteelTable table;
    const auto grade = static_cast<CKdEnum::SteelGrade>(m_iGrade);
    const auto finish = [&](int type, double leg) {
        switch (type)
        {
        case EndHook90: return table.GetIncrea(m_iDiameter, 90, grade) / 1000;
        case EndHook135: return table.GetIncrea(m_iDiameter, 135, grade) / 1000;
        case EndHook180: return table.GetIncrea(m_iDiameter, 180, grade) / 1000;
        // The bend of an ordinary bar: the table's flag-clear deduction.
        case EndBentLeg: return leg - table.GetDecrea(m_iDiameter, 90, grade, 0) / 1000;
        default: return 0.0;
        }
    };
    length += finish(m_iStartType, m_dStartLeg);
    length += finish(m_iEndType, m_dEndLeg);

    m_dLength = CKmRealOperator::RealEqual(m_dLine1From, m_dLine1To, -1, -1) ? length : -length;
}

void CKdLineSteelMark::GetLineDirect(CKmVector3d& first, CKmVector3d& second) const
{
    if (m_dSlope1 > kVertical)
        first.Set(0, 1, 0);
    else
        first.Set(-1, -m_dSlope1, 0);
    if (!m_bSecondLine)
        second.Set(-first.x, -first.y, 0);
    else if (m_dSlope2 > kVertical)
        second.Set(0, -1, 0);
    else
        second.Set(1, m_dSlope2, 0);
}

KDDOCUMENT_END_NAMESPACE

#endif
