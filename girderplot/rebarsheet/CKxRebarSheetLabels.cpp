// Labels that several rebar sheets' plans share.
#include "CKxRebarSheet.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// Clear gap between two label circles set side by side.
constexpr double kCircleGap = 1.0;

// The point half-way along a row of at least one point.
CKmPoint3d Middle(const CKmPointArray& row)
{
    const int n = row.GetSize();
    return row[(n - 1) / 2].MiddleTo(row[n / 2]);
}
} // namespace

void CKxRebarSheet::LabelFacingRows(const CKmPointArray& bottom, double aBottom, const CString& bottomCode,
                                    const CKmPointArray& top, double aTop, const CString& topCode, double rise,
                                    CKdObjectIdArray* marks)
{
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    // The label of a row; its leader, circle and text then slide `shift` along the row.
    // The rise is taken on the side of the offset.
    auto label = [&](const CKmPointArray& legs, double a, double beyond, const CString& code, double shift)
    {
        if (code.IsEmpty())
            return;
        CKdObjectIdArray ids;
        if (!DrawMirrorSteelCode(legs, a, a < 0.0 ? -beyond : beyond, code, &ids) || ids.GetSize() < 3)
            return;
        if (marks)
            for (int i = ids.GetSize() - 2; i < ids.GetSize(); ++i)
                marks->Add(ids[i]);
        if (shift == 0.0)
            return;
        CKmVector3d along = legs[legs.GetSize() - 1] - legs[0];
        along /= along.GetLength();
        CKdObjectIdArray mark;
        for (int i = ids.GetSize() - 3; i < ids.GetSize(); ++i)
            mark.Add(ids[i]);
        EditEntMove(mark, along * shift);
    };
    const bool both = bottom.GetSize() >= 2 && top.GetSize() >= 2 && !bottomCode.IsEmpty() && !topCode.IsEmpty();
    const double height = both ? std::fabs(Middle(top).y - Middle(bottom).y) : 0.0;
    const double reach = std::max(std::fabs(aBottom), std::fabs(aTop)) + rise + r;
    if (!both || height >= 2.0 * reach + kCircleGap)
    {
        label(bottom, aBottom, rise, bottomCode, 0.0);
        label(top, aTop, rise, topCode, 0.0);
        return;
    }
    // Side by side at mid-height, each on a leader of at least half a unit:
    // about the rows' middle, or where the rows converge (a transition) both
    // on the cell's wider side of it, while the rows reach that far (short
    // rows keep their labels over them, clear of their neighbours' labels).
    const double shift = r + kCircleGap / 2.0;
    const double atFirst = std::fabs(top[0].y - bottom[0].y);
    const double atLast = std::fabs(top[top.GetSize() - 1].y - bottom[bottom.GetSize() - 1].y);
    const double halfSpan = bottom[0].DistanceTo(bottom[bottom.GetSize() - 1]) / 2.0;
    double first = -shift;
    double second = shift;
    if (std::fabs(atLast - atFirst) > 2.0 * shift && 4.0 * shift <= halfSpan)
    {
        const double towards = atLast > atFirst ? 1.0 : -1.0;
        first = towards * shift;
        second = towards * 4.0 * shift;
    }
    label(bottom, aBottom, std::max(r + 0.5, height / 2.0 - std::fabs(aBottom)), bottomCode, first);
    label(top, aTop, std::max(r + 0.5, height / 2.0 - std::fabs(aTop)), topCode, second);
}

GIRDERPLOT_END_NAMESPACE
