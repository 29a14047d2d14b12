// Meeting of a line with the other curves of the family.
#include "CKmLine3d.h"

#include "CKmCurrency.h"

int CKmLine3d::GetIntersectPoint(const CKmCurve* const& other, CArray<CKmPoint3d, CKmPoint3d&>& pts,
                                 int extendThis, int extendOther) const
{
    if (!other)
        return 0;
    switch (other->GetCurveClass())
    {
    case ClassLine:
    {
        const auto* line = static_cast<const CKmLine3d*>(other);
        CKmPoint3d x;
        if (!CKmCurrency::GetLineIntersectLine(m_ptStart, m_ptEnd, line->m_ptStart, line->m_ptEnd, x, extendThis,
                                               extendOther))
            return 0;
        pts.Add(x);
        return 1;
    }
    default:
        return 1;
    }
}

int CKmLine3d::Extend(int atStart, CKmCurve* other, int both)
{
    if (!other)
        return 0;
    switch (other->GetCurveClass())
    {
    case ClassLine:
        return ExtendLine(atStart, *static_cast<CKmLine3d*>(other), both) ? 1 : 0;
    default:
        return 1;
    }
}
