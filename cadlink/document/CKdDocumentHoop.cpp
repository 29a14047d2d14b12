// Hoop and ring bar details and the stirrup sketch of the drawing document.
// Marks hold metres; details are drawn at 1000 / scale units per metre. CAD
// build only.
#include "CKdDocument.h"

#include "CKdCircleSteelMark.h"
#include "CKdHoopSteelMark.h"
#include "CKdSteelLabel.h"

#include "CKmCurrency.h"
#include "CKmExtents3d.h"
#include "CKmRange.h"
#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS

KDDOCUMENT_BEGIN_NAMESPACE

namespace
{
constexpr double kPi = 3.14159265358979323846;

CKmVector3d Dir(double angle)
{
    return CKmVector3d(std::cos(angle), std::sin(angle), 0);
}

double MeanSide(const CKdHoopSteelMark& mark, int side)
{
    return (mark.m_dSide[side][0] + mark.m_dSide[side][1]) / 2;
}
} // namespace

int CKdDocument::DrawSteel(const CKdHoopSteelMark* mark, const CKmPoint3d& pt, double scale, CKdObjectIdArray* ids)
{
    if (!mark || scale == 0)
        return 0;
    // Corners outside 0 to 3 name no outline and sides outside 0 to 3 no
    // leader point: refused.
    if (mark->m_iHookCorner < 0 || mark->m_iHookCorner > 3 || mark->m_iLeaderSide < 0 || mark->m_iLeaderSide > 3)
        return 0;
    const CKdParamSteel& steel = m_objParamDocument.m_Steel;
    const double f = 1000 / scale;
    const double d = mark->m_iDiameter / 1000.0 * f;

    // Side 1 (A-B) centred on pt; sides 2 (A-C) and 3 (B-D) hang from its
    // ends against their angles; side 0 (C-D) closes the figure.
    const double h = MeanSide(*mark, 1) * f / 2;
    const CKmPoint3d a = pt - Dir(mark->m_dSideAngle[1]) * h;
    const CKmPoint3d b = pt + Dir(mark->m_dSideAngle[1]) * h;
    const CKmPoint3d c = a - Dir(mark->m_dSideAngle[2]) * (MeanSide(*mark, 2) * f);
    const CKmPoint3d dd = b - Dir(mark->m_dSideAngle[3]) * (MeanSide(*mark, 3) * f);

    // The outline starts at the hook corner V0 and runs V1, V2, V3.
    const CKmPoint3d orders[4][4] = {{a, c, dd, b}, {b, a, c, dd}, {c, dd, b, a}, {dd, b, a, c}};
    const CKmPoint3d* v = orders[mark->m_iHookCorner];
    CKmPoint3d z;
    CKmPoint3d centre, t1, t2;
    SetCurLayer(CKdEnum::LayerSteel);
    if (!CKmCurrency::GetAngleEqualPoint(v[0], v[1], v[3], z)
        || !CKmCurrency::GetAngleArcPoint(v[0], v[1], v[3], 2 * d, &centre, &t1, &t2))
        return 0;
    const double t = CKmCurrency::GetAngleBy3Pt(v[1], v[0], v[3]);
    const double r = 2 * d;  // bend radius: half of a 4 d mandrel
    const double k = 5 * d;  // hook tail
    const CKmVector3d bisector = (z - v[0]) / (z - v[0]).GetLength();
    const CKmPoint3d plus = centre + CKmVector3d(-bisector.y, bisector.x, 0) * r;
    const CKmPoint3d minus = centre + CKmVector3d(bisector.y, -bisector.x, 0) * r;
    const bool plusNear = plus.DistanceTo(t1) <= minus.DistanceTo(t1);
    const CKmPoint3d n = plusNear ? plus : minus;
    const CKmPoint3d far = plusNear ? minus : plus;

    // Each end wraps around the corner past the bisector and ends in a tail
    // parallel to it, inside the hoop; the two hooks cross.
    const double bulge = std::tan((kPi - t / 2) / 4);
    const CKmPoint3d points[] = {far + bisector * k, far, t1, v[1], v[2], v[3], t2, n, n + bisector * k};
    const double bulges[] = {0, bulge, 0, 0, 0, 0, bulge, 0, 0};
    CKmPointArray outline;
    CArray<double, double> outlineBulges;
    for (int i = 0; i < 9; ++i)
    {
        outline.Add(points[i]);
        outlineBulges.Add(bulges[i]);
    }
    CKdObjectIdArray local;
    CreateEntPolyline(outline, &outlineBulges, false, &local);

    SetCurLayer(CKdEnum::LayerDim);
    const auto unit = static_cast<CKdEnum::Unit>(steel.m_nLengthUnit);
    const int prec = steel.GetParamPrec();
    const auto share = [&](int side) { return side == mark->m_iLeaderSide ? 0.25 : 0.5; };
    // A side text at `from` + share (to - from), along `towards`, on the
    // given side of that direction; its id, null when none was made.
    const auto sideText = [&](int side, const CKmPoint3d& from, const CKmPoint3d& to, const CKmVector3d& towards,
                              bool left) {
        const CKmPoint3d at = from + (to - from) * share(side);
        CKdObjectId id;
        SteelLabelText(*this, mark->GetSideText(side, unit, prec), SteelLabelOffset(*this, at, at + towards, left),
                       CKmCurrency::GetLineAngle(at, at + towards),
                       left ? CKdEnum::AlignBottomCenter : CKdEnum::AlignTopCenter, &id);
        if (!id.IsNull())
            local.Add(id);
        return id;
    };
    // A leg's text goes inside the hoop unless the legs stand closer than a
    // text height and two offsets (narrow); then it goes outside, clear of
    // the other leg's text.
    const double width = std::min(a.DistanceTo(b), c.DistanceTo(dd));
    const bool narrow = width < steel.m_dTextHeight + 2 * steel.m_dOffset;
    const auto legText = [&](int side, const CKmPoint3d& from, const CKmPoint3d& to, const CKmPoint3d& other) {
        const CKmVector3d towards = mark->m_dSideAngle[side] <= kPi / 2 ? from - to : to - from;
        // The left of `towards` is inside when the other leg lies there.
        const CKmVector3d across = other - from;
        const bool inside = towards.x * across.y - towards.y * across.x > 0;
        return sideText(side, from, to, towards, !(narrow && inside));
    };
    const CKdObjectId top = sideText(1, a, b, b - a, true);
    const CKdObjectId bottom = sideText(0, c, dd, dd - c, false);
    // A narrow hoop whose legs are alike has its legs' length written once.
    const bool twin = narrow && mark->GetSideText(2, unit, prec) == mark->GetSideText(3, unit, prec);
    const CKdObjectId legs[] = {legText(2, a, c, b), twin ? CKdObjectId() : legText(3, b, dd, a)};
    const CKmPoint3d leaderFrom[4][2] = {{c, dd}, {a, b}, {a, c}, {b, dd}};
    const CKmPoint3d* side = leaderFrom[mark->m_iLeaderSide];
    const int beforeLeader = local.GetSize();
    DrawSteelLeader(side[0] + (side[1] - side[0]) * 0.75, mark->m_iLeaderRight, mark->m_iLeaderUp,
                    mark->GetSteelDescrip(this), SteelTotalText(*this, *mark), mark->GetSteelCode(),
                    CKdEnum::DirectHorizontal, &local);

    // Texts longer than their legs reach past the corners: a leg's text
    // slides along its leg away from a leader on the top or bottom; the text
    // of the side the leader starts on, when it reaches the label's texts,
    // slides along its side until it ends short of the leader's foot; then
    // the top and bottom texts step out from the hoop, each until it is
    // clear.
    std::vector<CKdObjectId> leader;
    for (int i = beforeLeader; i < local.GetSize(); ++i)
        leader.push_back(local[i]);
    // The label past its two lines (the foot and the shoulder).
    const std::vector<CKdObjectId> label(leader.begin() + std::min<size_t>(2, leader.size()), leader.end());
    const auto boxes = [&](const std::vector<CKdObjectId>& from) {
        std::vector<CKmExtents3d> taken;
        for (const CKdObjectId& id : from)
        {
            CKmExtents3d e;
            if (!id.IsNull() && GetEntityGeomExtents(id, e) && !e.ExtentsNull())
                taken.push_back(e);
        }
        return taken;
    };
    const auto apart = [](const CKmExtents3d& x, const std::vector<CKmExtents3d>& taken) {
        return std::all_of(taken.begin(), taken.end(), [&](const CKmExtents3d& e) {
            return x.MaxPoint().x <= e.MinPoint().x || e.MaxPoint().x <= x.MinPoint().x
                   || x.MaxPoint().y <= e.MinPoint().y || e.MaxPoint().y <= x.MinPoint().y;
        });
    };
    const auto moveClear = [&](const CKdObjectId& id, const CKmVector3d& towards,
                               const std::vector<CKmExtents3d>& taken) {
        CKmExtents3d box;
        if (id.IsNull() || towards.IsZeroLength() || !GetEntityGeomExtents(id, box) || box.ExtentsNull())
            return;
        const CKmVector3d step = towards.GetNormal() * (steel.m_dTextHeight / 4);
        for (int k = 0; k <= 40; ++k)
        {
            if (!apart(box + step * k, taken))
                continue;
            if (k > 0)
                EditEntMove(id, step * k);
            return;
        }
    };
    if (mark->m_iLeaderSide <= 1)
    {
        const std::vector<CKmExtents3d> taken = boxes(leader);
        const double away = mark->m_iLeaderSide == 1 ? 1 : -1;
        moveClear(legs[0], (c - a) * away, taken);
        moveClear(legs[1], (dd - b) * away, taken);
        const CKdObjectId& onLeaderSide = mark->m_iLeaderSide == 1 ? top : bottom;
        const CKmVector3d back = mark->m_iLeaderSide == 1 ? a - b : c - dd;
        const std::vector<CKmExtents3d> own = boxes({onLeaderSide});
        if (!own.empty() && !apart(own.front(), boxes(label)))
            moveClear(onLeaderSide, back, taken);
    }
    const std::vector<CKmExtents3d> legBoxes = boxes({legs[0], legs[1]});
    moveClear(top, SteelLabelOffset(*this, a, b, true) - a, legBoxes);
    moveClear(bottom, SteelLabelOffset(*this, c, dd, false) - c, legBoxes);

    if (ids)
        ids->Append(local);
    if (GetMakeGroupSteel())
        AutoCreateNewGroup(local);
    return 1;
}

int CKdDocument::DrawSteel(const CKdCircleSteelMark* mark, const CKmPoint3d& pt, double scale,
                           CKdObjectIdArray* ids)
{
    if (!mark || scale == 0)
        return 0;
    const CKdParamSteel& steel = m_objParamDocument.m_Steel;
    const double f = 1000 / scale;
    const double r1 = (mark->m_dDiamFrom + mark->m_dDiamTo) / 2 * f / 2;
    const double r2 = r1 + 0.3;
    // The second half turn runs 0.6 wider and overlaps the first between
    // 120 and 135 degrees: the lap.
    const CKmPoint3d lapCentre = pt + Dir(3 * kPi / 4) * 0.3;

    CKdObjectIdArray local;
    SetCurLayer(CKdEnum::LayerSteel);
    CreateEntArc(pt, r1, -kPi / 4, 3 * kPi / 4, &local);
    CreateEntArc(lapCentre, r2, 2 * kPi / 3, -kPi / 4, &local);

    SetCurLayer(CKdEnum::LayerDim);
    const auto unit = static_cast<CKdEnum::Unit>(steel.m_nLengthUnit);
    const int prec = steel.GetParamPrec();
    CKdObjectId diameter;
    // Across the first half turn's diameter, the one the text gives.
    CreateEntAlignDimension(pt + Dir(kPi / 4) * r1, pt + Dir(5 * kPi / 4) * r1, CKdEnum::DimAligned, 0, 0,
                            mark->GetDiameterText(unit, prec), &diameter);
    if (!diameter.IsNull())
    {
        EditDimDeleteExtend(diameter);
        local.Add(diameter);
    }
    CKdObjectId lap;
    CreateEntArcDimension(lapCentre, 2 * kPi / 3, 3 * kPi / 4, r2, 3.0, mark->GetLinkText(unit, prec), &lap);
    if (!lap.IsNull())
    {
        EditDimTextFactor(lap, 0.7);
        local.Add(lap);
    }
    DrawSteelLeader(pt + Dir(0) * r1, mark->m_iLeaderRight, mark->m_iLeaderUp, mark->GetSteelDescrip(this),
                    SteelTotalText(*this, *mark), mark->GetSteelCode(), CKdEnum::DirectHorizontal, &local);

    if (ids)
        ids->Append(local);
    if (GetMakeGroupSteel())
        AutoCreateNewGroup(local);
    return 1;
}

int CKdDocument::DrawHoopSketch(const CKmPointArray& bars, const CArray<CKmRange, CKmRange>& ranges, bool flip,
                                const CKmPoint3d& base, CKdObjectIdArray* ids) const
{
    const int n = bars.GetSize();
    if (n < 2)
        return 0;
    std::vector<CKmRange> sorted;
    for (const CKmRange& range : ranges)
    {
        CKmRange copy = range;
        copy.Sort();
        if (copy.start < 0 || copy.end >= n)
            return 0;
        sorted.push_back(copy);
    }
    // Exchange sort by first bar: each later range starting before the one
    // now at i is swapped into i.
    for (size_t i = 0; i < sorted.size(); ++i)
        for (size_t j = i + 1; j < sorted.size(); ++j)
            if (sorted[j].start < sorted[i].start)
                std::swap(sorted[i], sorted[j]);

    // First fit: a range goes to the first level whose last range ended
    // before its first bar, so stirrups that share a bar never share a level.
    std::vector<int> levelEnd;
    std::vector<int> level(sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i)
    {
        size_t k = 0;
        while (k < levelEnd.size() && levelEnd[k] >= sorted[i].start)
            ++k;
        if (k == levelEnd.size())
            levelEnd.push_back(sorted[i].end);
        else
            levelEnd[k] = sorted[i].end;
        level[i] = static_cast<int>(k);
    }

    const bool horizontal = CKmRealOperator::RealEqual(bars[0].y, bars[1].y, -1, -1);
    const double s = flip ? -1 : 1;
    const double c = m_objParamDocument.m_Rebar.m_dDotSize;
    SetCurLayer(CKdEnum::LayerDim);
    for (size_t i = 0; i < sorted.size(); ++i)
    {
        const CKmPoint3d& first = bars[sorted[i].start];
        const CKmPoint3d& last = bars[sorted[i].end];
        if (horizontal)
        {
            const double x0 = first.x - c, x1 = last.x + c;
            const double y0 = base.y + 2 * level[i] * s, y1 = y0 + 1.5 * s;
            CreateEntLine(CKmPoint3d(x0, y0, 0), CKmPoint3d(x0, y1, 0), ids);
            CreateEntLine(CKmPoint3d(x1, y0, 0), CKmPoint3d(x1, y1, 0), ids);
            CreateEntLine(CKmPoint3d(x0, y1, 0), CKmPoint3d(x1, y1, 0), ids);
        }
        else
        {
            const double y0 = first.y - c, y1 = last.y + c;
            const double x0 = base.x + 2 * level[i] * s, x1 = x0 + 1.5 * s;
            CreateEntLine(CKmPoint3d(x0, y0, 0), CKmPoint3d(x1, y0, 0), ids);
            CreateEntLine(CKmPoint3d(x0, y1, 0), CKmPoint3d(x1, y1, 0), ids);
            CreateEntLine(CKmPoint3d(x1, y0, 0), CKmPoint3d(x1, y1, 0), ids);
        }
    }
    return 1;
}

KDDOCUMENT_END_NAMESPACE

#endif
