// CKxDocument::DrawTrapezoidSteel.
#include "CKxDocument.h"
#include "CKxTrapezoidSteelMark.h"

#include "CKmCurrency.h"
#include "CKmExtents3d.h"
#include "CKmRealOperator.h"

#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
CKmVector3d Turned(const CKmVector3d& v, double angle)
{
    return CKmVector3d(v.x * std::cos(angle) - v.y * std::sin(angle), v.x * std::sin(angle) + v.y * std::cos(angle),
                       0.0);
}

CKmVector3d UnitVector(const CKmPoint3d& from, const CKmPoint3d& to)
{
    CKmVector3d v = to - from;
    v.Normalize();
    return v;
}
} // namespace

int CKxDocument::DrawTrapezoidSteel(CKxTrapezoidSteelMark* mark, const CKmPoint3d& at, double scale,
                                    CKdObjectIdArray* ids)
{
    if (!mark || CKmRealOperator::IsZero(scale, -1, -1))
        return 0;
    double sides[8];
    double a = 0.0, b = 0.0, c = 0.0;
    mark->GetSideParams(sides, &a, &b, &c);
    const double f = 1000.0 / scale;
    double length[CKxTrapezoidSteelMark::kSideCount];
    for (int i = 0; i < CKxTrapezoidSteelMark::kSideCount; ++i)
        length[i] = (sides[2 * i] + sides[2 * i + 1]) / 2.0 * f;

    const CKdParamSteel& config = m_pParamDocument->m_Steel;
    const double h = config.m_dTextHeight;
    const auto unit = static_cast<CKdEnum::Unit>(config.m_nLengthUnit);
    const double offset = h / 2.0 + 0.5;

    // Side 1 (V0-V1) is centred on `at`; c turns it from -x, b turns side 2
    // from side 1 at V1, a turns side 0 from -x at V0.
    const CKmPoint3d west(at.x - 1.0, at.y, at.z);
    const CKmPoint3d t1 = CKmCurrency::GetLinePointByRoate(at, west, 10.0, 10.0, c);
    const CKmPoint3d v0 = CKmCurrency::GetLinePointByDistance(at, t1, length[1] / 2.0);
    const CKmPoint3d v1 = CKmCurrency::GetLinePointByDistance(v0, at, length[1]);
    const CKmPoint3d r2 = CKmCurrency::GetLinePointByRoate(v1, v0, 0.0, -10.0, b);
    const CKmPoint3d v2 = CKmCurrency::GetLinePointByDistance(v1, r2, -length[2]);
    const CKmPoint3d r3 = CKmCurrency::GetLinePointByRoate(v0, CKmPoint3d(v0.x - 1.0, v0.y, v0.z), 0.0, 10.0, a);
    const CKmPoint3d v3 = CKmCurrency::GetLinePointByDistance(v0, r3, length[0]);

    SetCurLayer(CKdEnum::LayerSteel);
    CKdDraw::CreateEntLine(v0, v1, static_cast<CKdObjectIdArray*>(nullptr));
    CKdDraw::CreateEntLine(v3, v0, static_cast<CKdObjectIdArray*>(nullptr));

    // The hooked corner V2: a bend of four diameters, both hook legs five
    // diameters long along the corner's bisector.
    const double corner = CKmCurrency::GetAngleBy3Pt(v1, v2, v3);
    CKmPoint3d bisector;
    if (!CKmCurrency::GetAngleEqualPoint(v2, v1, v3, bisector))
        return 0;
    const int d = mark->GetSteelDiam();
    const double leg = 5.0 * d / 1000.0 * f;
    const double radius = 4.0 * d / 1000.0 * f / 2.0;
    CKmPoint3d centre, w, y;
    CKmCurrency::GetAngleArcPoint(v2, v1, v3, radius, &centre, &w, &y);
    const CKmVector3d m = UnitVector(v2, bisector);
    const CKmPoint3d h1 = centre + Turned(m, CKmRealOperator::GetPI() / 2.0) * radius;
    const CKmPoint3d h2 = centre + Turned(m, -CKmRealOperator::GetPI() / 2.0) * radius;
    const bool firstNearer = h1.DistanceTo(w) <= h2.DistanceTo(w);
    const CKmPoint3d q1 = firstNearer ? h1 : h2;
    const CKmPoint3d q2 = firstNearer ? h2 : h1;
    const CKmPoint3d e1 = q1 + m * leg;
    const CKmPoint3d e2 = q2 + m * leg;

    CKdObjectIdArray made;
    CKmPointArray outline;
    CArray<double, double> bulges;
    const double bend = std::tan((CKmRealOperator::GetPI() - corner / 2.0) / 4.0);
    CKmPoint3d vertices[] = {e2, q2, w, v1, v0, v3, y, q1, e1};
    for (CKmPoint3d& p : vertices)
        outline.Add(p);
    for (int i = 0; i < outline.GetSize(); ++i)
        bulges.Add(i == 1 || i == 6 ? bend : 0.0);
    CKdDraw::CreateEntPolyline(outline, &bulges, false, &made);

    SetCurLayer(CKdEnum::LayerDim);
    const int firstSideText = made.GetSize();
    const CKmPoint3d corners[] = {v0, v1, v2, v3};
    for (int i = 0; i < CKxTrapezoidSteelMark::kSideCount; ++i) {
        const CKmPoint3d& from = corners[(i + 3) % 4];
        const CKmPoint3d& to = corners[i];
        CKmVector3d normal;
        normal.SetXYPlane(CKmCurrency::GetLineAngle(from, to) + CKmRealOperator::GetPI() / 2.0, offset);
        const CKmPoint3d middle = CKmCurrency::GetMiddlePoint(from, to) + normal;
        const double rotation = normal.GetAngleXY2() + (i < 2 ? -1.0 : 1.0) * CKmRealOperator::GetPI() / 2.0;
        CKdDraw::CreateEntText(mark->GetSideText(unit, config.m_nParamPrec, i), middle, h, 1.0, rotation,
                               CKdObjectId(), CKdEnum::AlignMiddleCenter, &made);
    }

    mark->CalcLength();
    const CKmPoint3d leader(at.x + length[1] / 3.0, at.y, at.z);
    const CString lengthText =
        mark->GetSteelLenStr(config.m_nTotalPrec, CKdSteelMark::GetFactorByUnit(unit, CKdSteelMark::kUnitMetre));
    const int firstLabel = made.GetSize();
    DrawSteelLeader(leader, mark->m_iLeaderRight, mark->m_iLeaderUp, mark->GetSteelDescrip(this), lengthText,
                    mark->GetSteelCode(), CKdEnum::DirectHorizontal, &made);

    // On a short side 1 the label reaches the texts of the sides beside it:
    // the leader steps along side 1, away from where the label points, to
    // the first place where it stands clear of every side text.
    const auto boxes = [&](int from, int to) {
        std::vector<CKmExtents3d> found;
        for (int i = from; i < to; ++i)
        {
            CKmExtents3d e;
            if (GetEntityGeomExtents(made[i], e) && !e.ExtentsNull())
                found.push_back(e);
        }
        return found;
    };
    const auto clear = [](const std::vector<CKmExtents3d>& label, const std::vector<CKmExtents3d>& texts,
                          const CKmVector3d& move, double gap) {
        for (const CKmExtents3d& l : label)
            for (const CKmExtents3d& t : texts)
                if ((l + move).Overlaps(t, -gap))
                    return false;
        return true;
    };
    const std::vector<CKmExtents3d> sideTexts = boxes(firstSideText, firstLabel);
    const std::vector<CKmExtents3d> label = boxes(firstLabel, made.GetSize());
    if (!clear(label, sideTexts, CKmVector3d(0, 0, 0), 0.0))
    {
        const CKmVector3d back = UnitVector(mark->m_iLeaderRight != 0 ? v1 : v0, mark->m_iLeaderRight != 0 ? v0 : v1);
        const double step = h / 4.0;
        // The foot, a third of side 1 right of its middle, stays on side 1.
        const double room = length[1] / 2.0 + (mark->m_iLeaderRight != 0 ? 1.0 : -1.0) * length[1] / 3.0;
        for (int k = 1; k * step <= room; ++k)
        {
            const CKmVector3d move = back * (k * step);
            if (!clear(label, sideTexts, move, config.m_dOffset))
                continue;
            CKdObjectIdArray labelIds;
            for (int i = firstLabel; i < made.GetSize(); ++i)
                labelIds.Add(made[i]);
            EditEntMove(labelIds, move);
            break;
        }
    }

    if (ids)
        ids->Append(made);
    if constexpr (!KxPlotBuild::kPreview) {
        if (GetMakeGroupSteel())
            AutoCreateNewGroup(made);
    }
    return 1;
}

GIRDERPLOT_END_NAMESPACE
