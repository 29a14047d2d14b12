#include "CKgMutual.h"

#include "CKgRegulate.h"

#include "CKmStringOperator.h"

namespace
{

// Without a view's settings the defaults of a fresh record apply.
const CKgRegulate& Settings(const CKgRegulate* regulate)
{
    static const CKgRegulate defaults;
    return regulate ? *regulate : defaults;
}

} // namespace

void CKgMutual::KgGetDistanceString(const CKmPoint3d& p1, const CKmPoint3d& p2, double factor)
{
    const int decimals = Settings(m_regulate).m_distanceDecimals;
    CString text;
    text.Format(L"[视图]距离 = %s", CKmStringOperator::GetRealString(p1.DistanceTo(p2) * factor, decimals).GetString());
    KgPrintf(text);
    text.Format(L"[视图]X 增量 = %s，  Y 增量 = %s",
                CKmStringOperator::GetRealString((p2.x - p1.x) * factor, decimals).GetString(),
                CKmStringOperator::GetRealString((p2.y - p1.y) * factor, decimals).GetString());
    KgPrintf(text);
}

void CKgMutual::KgGetCoordinate(const CKmPoint3d& point)
{
    const int decimals = Settings(m_regulate).m_coordinateDecimals;
    CString text;
    text.Format(L"[视图]X = %s，  Y = %s", CKmStringOperator::GetRealString(point.x, decimals).GetString(),
                CKmStringOperator::GetRealString(point.y, decimals).GetString());
    KgPrintf(text);
}
