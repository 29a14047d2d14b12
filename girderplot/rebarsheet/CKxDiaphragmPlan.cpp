// Half plan of a diaphragm wall at the bottom slab (see the header).
#include "CKxDiaphragmPlan.h"

#include "KxDrawLines.h"
#include "KxPlotConstants.h"

#include "KdDrawBackEnd.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using KxDrawLines::At;
using KxDrawLines::Line;

bool CKxDiaphragmPlan::Chamfer::Given() const
{
    return !CKmRealOperator::IsZero(along, -1, -1) && !CKmRealOperator::IsZero(across, -1, -1);
}

int CKxDiaphragmPlan::HalfCells(int cells)
{
    return cells % 2 == 0 ? cells / 2 : cells / 2 + 1;
}

std::vector<double> CKxDiaphragmPlan::WebSpace(const CKrBoxSection& s, int n, double k, double t, bool vertical)
{
    std::vector<double> widths;
    if (n < 1)
        return widths;
    if (n == 1) {
        widths = {t, (s.ptBotRight.x - s.ptBotLeft.x) * k - 2.0 * t, t};
        return widths;
    }
    widths.assign(static_cast<size_t>(n) + 2, 0.0);
    const double w1 = s.dRoomWid[0] * k;
    widths[0] = t;
    widths[1] = vertical ? w1 - t : w1 - (s.ptBotLeft.x - s.ptArmRootLeft.x) * k - t;
    for (int i = 2; i <= n - 1; ++i)
        widths[i] = s.dRoomWid[i - 1] * k;
    widths[n] = vertical ? w1 - t : w1 - (s.ptArmRootRight.x - s.ptBotRight.x) * k - t;
    widths[n + 1] = t;
    return widths;
}

CKxDiaphragmPlan::Rows CKxDiaphragmPlan::DrawFrame(const CKdDraw& doc) const
{
    const Settings& set = m_Set;
    const CKmPoint3d* P = set.P;
    // One web face: yBefore, yAfter and yEnd its ordinates, the chamfers
    // rising towards sign.
    auto face = [&](double yBefore, double yAfter, double yEnd, double sign) {
        Face q;
        q[0] = At(P[3].x, yBefore);
        q[1] = At(set.wallIn - set.inChop.along, yBefore);
        q[2] = At(set.wallIn, yBefore + sign * set.inChop.across);
        q[3] = At(set.wallOut, yAfter + sign * set.outChop.across);
        q[4] = At(set.wallOut + set.outChop.along, yAfter);
        q[5] = At(P[2].x, yEnd);
        if (!set.solid) {
            Line(doc, q[0], q[1]);
            Line(doc, q[1], q[2]);
        }
        Line(doc, q[3], q[4]);
        Line(doc, q[4], q[5]);
        return q;
    };
    // The middle web whose axis lies q above the side web's outer face.
    auto middle = [&](double q, double sign) {
        const Web& w = set.middle;
        return face(P[3].y + q + sign * w.before / 2.0, P[2].y + q + sign * w.after / 2.0,
                    P[2].y + q + sign * w.end / 2.0, sign);
    };
    Rows rows;
    rows.outer.push_back(face(P[3].y + set.side.before, P[2].y + set.side.after, P[2].y + set.side.end, 1.0));
    const int n = set.cells;
    if (n < 1 || static_cast<int>(set.webSpace.size()) < n + 2)
        return rows;
    const std::vector<double>& ws = set.webSpace;
    const double y0 = P[0].y;
    // The wall's faces across a cell, the first one unless the wall is solid.
    auto faces = [&](const CKmPoint3d& a0, const CKmPoint3d& a1, const CKmPoint3d& b0, const CKmPoint3d& b1) {
        if (!set.solid)
            Line(doc, a0, a1);
        Line(doc, b0, b1);
    };
    if (n == 1) {
        faces(At(set.wallIn, y0), rows.outer[0][2], At(set.wallOut, y0), rows.outer[0][3]);
    } else {
        double q = ws[n + 1] + ws[n];
        rows.inner.push_back(middle(q, -1.0));
        faces(rows.inner[0][2], rows.outer[0][2], rows.inner[0][3], rows.outer[0][3]);
        for (int g = 1; g <= n / 2 - 1; ++g) {
            rows.outer.push_back(middle(q, 1.0));
            rows.inner.push_back(middle(q + ws[n - g], -1.0));
            faces(rows.outer[g][2], rows.inner[g][2], rows.outer[g][3], rows.inner[g][3]);
            q += ws[n - g];
        }
        if (n % 2 == 1) {
            rows.outer.push_back(middle(q, 1.0));
            faces(rows.outer.back()[2], At(set.wallIn, y0), rows.outer.back()[3], At(set.wallOut, y0));
        }
    }
    if (set.channels) {
        const int shown = static_cast<int>(set.holeCentres.size());
        for (int i = 0; i < shown; ++i) {
            double ym = set.holeCentres[i] - set.holeWidth / 2.0;
            Line(doc, At(set.wallIn, ym), At(set.wallOut, ym));
            ym += set.holeRise;
            // The middle cell's opening of an odd count is cut by the centre line.
            if (!(n % 2 == 1 && i == shown - 1))
                Line(doc, At(set.wallIn, ym), At(set.wallOut, ym));
        }
    }
    return rows;
}

CKmPointArray CKxDiaphragmPlan::ChamferDots(const CKmPoint3d& a, const CKmPoint3d& b, double spacing, double offset,
                                            double turn)
{
    CKmPointArray row;
    const double l = CKmCurrency::GetDistance(a, b);
    if (l <= KxPlot::kCountTolerance || spacing <= 0.0)
        return row;
    const double q = l / spacing;
    const bool whole = CKmRealOperator::RealCompare(q - std::trunc(q), 0.0, -1, -1) == 0;
    const int count = whole ? static_cast<int>(std::round(q)) : static_cast<int>(q) + 1;
    if (count < 1)
        return row;
    const double step = l / count;
    for (int j = 0; j < count; ++j) {
        CKmPoint3d p = CKmCurrency::GetLinePointByRoate(a, b, (j + 0.5) * step, offset, turn);
        row.Add(p);
    }
    return row;
}

GIRDERPLOT_END_NAMESPACE
