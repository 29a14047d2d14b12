#include "CKdHoopSteelMark.h"

#include "CKdSteelTable.h"

#include "CKmRealOperator.h"

#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS

KDDOCUMENT_BEGIN_NAMESPACE

namespace
{
// Sides 2 and 3 of a rectangle are drawn at this angle, as an oblique sketch.
constexpr double kRectSideAngle = 1.0471975511965976;
} // namespace

void CKdHoopSteelMark::SetSide(int side, double first, double second, double angle)
{
    m_dSide[side][0] = first;
    m_dSide[side][1] = second;
    m_dSideAngle[side] = angle;
}

int CKdHoopSteelMark::InitParallelogramHoopSteel(double a, double b, double c, double d, double angle)
{
    SetSide(0, c, d, 0);
    SetSide(1, c, d, 0);
    SetSide(2, a, b, angle);
    SetSide(3, a, b, angle);
    return 1;
}

int CKdHoopSteelMark::InitTrapeziaHoopSteel(double a, double b, double c, double d, double e, double f, double g,
                                            double h)
{
    SetSide(0, f, f, h);
    SetSide(1, e, e, g);
    SetSide(2, a, b, d);
    SetSide(3, a + c, b + c, d);
    return 1;
}

int CKdHoopSteelMark::InitRectChangHoopSteel(double a, double b, double c, double d)
{
    return InitParallelogramHoopSteel(a, b, c, d, kRectSideAngle);
}

int CKdHoopSteelMark::InitRectEqualHoopSteel(double a, double b)
{
    return InitRectChangHoopSteel(a, a, b, b);
}

CString CKdHoopSteelMark::GetSideText(int side, CKdEnum::Unit unit, int decimals) const
{
    if (side < 0 || side >= kSideCount)
        return CString();
    return SteelRangeText(m_dSide[side][0], m_dSide[side][1], m_strSide[side], unit, decimals);
}

void CKdHoopSteelMark::CalHoopSteelLen()
{
    double length = 0.0;
    bool varies = false;
    for (const auto& side : m_dSide)
    {
        length += (side[0] + side[1]) * 0.5;
        varies = varies || !CKmRealOperator::RealEqual(side[0], side[1], -1, -1);
    }
    const CKdSteelTable table;
    length += 2 * table.GetIncrea(m_iDiameter, 135, static_cast<CKdEnum::SteelGrade>(m_iGrade)) / 1000;
    if (m_iAddLap != 0)
        length += 10.0 * m_iDiameter / 1000;
    m_dLength = varies ? -length : length;
}

KDDOCUMENT_END_NAMESPACE

#endif
