// Break lines (a straight line with a zigzag in its middle) and the break of
// a member of circular section.
#include "CKdDocument.h"
#include "KdDocumentGeometry.h"

KDDOCUMENT_BEGIN_NAMESPACE

using namespace KdDocumentGeometry;

namespace {

constexpr double kPi = 3.14159265358979323846;
// tan(22.5 degrees): the bulge of a quarter circle.
constexpr double kQuarterBulge = 0.41421356;

// The zigzag z0..z3 of the break line p1-p2; false for coincident points.
bool Zigzag(const CKdParamBreak& cfg, const CKmPoint3d& p1, const CKmPoint3d& p2, CKmPoint3d z[4])
{
    if (Coincident(p1, p2))
        return false;
    const CKmPoint3d mid = p1.MiddleTo(p2);
    const CKmVector3d u = Direction(p1, p2);
    z[0] = mid - u * cfg.m_dHalfLength;
    z[3] = mid + u * cfg.m_dHalfLength;
    const CKmPoint3d foot1 = z[0] + Direction(z[0], mid) * cfg.m_dOffset;
    const CKmPoint3d foot2 = foot1 + Direction(foot1, mid) * cfg.m_dOffset;
    // The first peak left of p1->p2, the second right of it.
    z[1] = foot1 + Turn(Direction(z[0], foot1), kPi / 2.0) * cfg.m_dHalfHeight;
    z[2] = foot2 - Turn(Direction(foot2, z[3]), kPi / 2.0) * cfg.m_dHalfHeight;
    return true;
}

} // namespace

int CKdDocument::GetBreakLine(CKmPoint3d& p1, CKmPoint3d& p2, int withEnds, CKmPoint3d* out) const
{
    CKmPointArray points;
    if (!GetBreakLine(p1, p2, withEnds, points))
        return 0;
    for (int i = 0; i < points.GetSize(); ++i)
        out[i] = points.GetAt(i);
    return 1;
}

int CKdDocument::GetBreakLine(CKmPoint3d& p1, CKmPoint3d& p2, int withEnds, CKmPointArray& points) const
{
    CKmPoint3d z[4];
    if (!Zigzag(m_objParamDocument.m_Break, p1, p2, z))
        return 0;
    if (withEnds)
        points.Add(p1);
    for (CKmPoint3d& p : z)
        points.Add(p);
    if (withEnds)
    {
        points.Add(p2);
    }
    else
    {
        p1 = z[0];
        p2 = z[3];
    }
    return 1;
}

int CKdDocument::DrawBreakLine(CKmPoint3d& p1, CKmPoint3d& p2, int withEnds, CKdObjectId* out) const
{
    CKmPointArray points;
    if (!GetBreakLine(p1, p2, withEnds, points))
        return 0;
    return CreateEntPolyline(points, nullptr, false, out);
}

bool CKdDocument::DrawBreakLine(CKmPoint3d& p1, CKmPoint3d& p2, int withEnds, CKdObjectIdArray* ids) const
{
    CKdObjectId id;
    DrawBreakLine(p1, p2, withEnds, &id);
    if (id.IsNull())
        return false;
    if (ids)
        ids->Add(id);
    return true;
}

int CKdDocument::DrawColumnBreak(const CKmPoint3d& p1, const CKmPoint3d& p2, bool side, CKdObjectIdArray* ids) const
{
    const CKmPoint3d mid = p1.MiddleTo(p2);
    SetCurLayer(CKdEnum::LayerAssist);
    if constexpr (KdDocumentBuild::kGlCanvas)
    {
        CreateEntArc(mid, p2, kPi * 0.5, 1, ids);
        CreateEntArc(mid, p2, kPi * 0.5, 0, ids);
        return CreateEntArc(p1, mid, kPi * 0.5, side ? 1 : 0, ids);
    }
    // Quarter arcs: one on P1-M, a lens of two between M and P2.
    const double bulge = side ? -kQuarterBulge : kQuarterBulge;
    CArray<double, double> bulges;
    for (int i = 0; i < 4; ++i)
        bulges.Add(bulge);
    CreateEntPolyline(PointList({p1, mid, p2, mid}), &bulges, false, ids);
    return 1;
}

KDDOCUMENT_END_NAMESPACE
