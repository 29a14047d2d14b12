// Leaders (leg, knee and a shoulder carrying an upper and a lower text),
// circle texts and styled radial dimensions.
#include "CKdDocument.h"
#include "KdDocumentGeometry.h"

#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>

KDDOCUMENT_BEGIN_NAMESPACE

using namespace KdDocumentGeometry;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Distance of a circle leader's text beyond the legs' meeting point.
constexpr double kCircleLeaderTextGap = 3.0;
// Radius of a circled shoulder text over the leader text height.
constexpr double kCircledTextRadius = 0.75;

// Where a shoulder's texts go relative to it: a horizontal shoulder from
// `from` to `to` puts the upper text above and the lower text below; a
// vertical one puts the upper text left and the lower text right.
CKmVector3d ShoulderTextMove(const CKmExtents3d& t, const CKmPoint3d& from, const CKmPoint3d& to, bool vertical,
                             bool upper, double gap)
{
    const CKmPoint3d c = t.CenterPt();
    if (!vertical)
    {
        const double dx = (from.x + to.x) / 2.0 - c.x;
        return CKmVector3d(dx, upper ? from.y + gap - t.MinPoint().y : from.y - gap - t.MaxPoint().y, 0.0);
    }
    const double dy = (from.y + to.y) / 2.0 - c.y;
    return CKmVector3d(upper ? from.x - gap - t.MaxPoint().x : from.x + gap - t.MinPoint().x, dy, 0.0);
}

// The intersection of the circle with the unbounded line through p and q
// that lies nearest to p; false when the line misses the circle.
[[maybe_unused]] bool CircleLineNear(const CKmPoint3d& center, double radius, const CKmPoint3d& p, const CKmPoint3d& q,
                    CKmPoint3d& hit)
{
    const CKmVector3d d = Direction(p, q);
    if (d.x == 0.0 && d.y == 0.0)
        return false;
    const double fx = p.x - center.x;
    const double fy = p.y - center.y;
    const double b = fx * d.x + fy * d.y;
    const double c = fx * fx + fy * fy - radius * radius;
    const double disc = b * b - c;
    if (disc < 0.0)
        return false;
    const double root = std::sqrt(disc);
    const double t1 = -b - root;
    const double t2 = -b + root;
    const double t = std::fabs(t1) <= std::fabs(t2) ? t1 : t2;
    hit = CKmPoint3d(p.x + t * d.x, p.y + t * d.y, p.z);
    return true;
}

} // namespace

// Width of the shoulder: the wider text plus the overshoot on both ends.
static double ShoulderLength(const CKdDraw& draw, const CKdParamLeader& cfg, const CKdObjectId& style, const CString& upper,
                             const CString& lower)
{
    return std::max(TextWidth(draw, upper, style, cfg.m_dTextHeight, cfg.m_dWidthFactor),
                    TextWidth(draw, lower, style, cfg.m_dTextHeight, cfg.m_dWidthFactor)) +
           2.0 * cfg.m_dOverWidth;
}

// The upper and lower texts of a shoulder from `from` to `to`, each created
// at `at` and moved beside the shoulder; their ids (null when empty).
static void ShoulderTexts(const CKdDraw& draw, const CKdParamLeader& cfg, const CKdObjectId& style, const CString& upper,
                          const CString& lower, const CKmPoint3d& at, const CKmPoint3d& from, const CKmPoint3d& to,
                          bool vertical, double rotation, CKdObjectId& upperId, CKdObjectId& lowerId)
{
    const CString* texts[] = {&upper, &lower};
    CKdObjectId* ids[] = {&upperId, &lowerId};
    for (int i = 0; i < 2; ++i)
    {
        if (texts[i]->IsEmpty())
            continue;
        draw.CreateEntText(*texts[i], at, cfg.m_dTextHeight, cfg.m_dWidthFactor, rotation, style,
                           CKdEnum::AlignMiddleCenter, ids[i]);
        const CKmExtents3d t = ExtentsOf(draw, *ids[i]);
        if (!t.ExtentsNull())
            draw.EditEntMove(*ids[i], ShoulderTextMove(t, from, to, vertical, i == 0, cfg.m_dOffset));
    }
}

// Texts on both sides of a shoulder in any direction, kept readable.
static void SlantedShoulderTexts(const CKdDraw& draw, const CKdParamLeader& cfg, const CKdObjectId& style, const CString& upper,
                                 const CString& lower, const CKmPoint3d& mid, CKmVector3d normal, double rotation,
                                 CKdObjectIdArray* ids)
{
    CKdObjectId upperId;
    CKdObjectId lowerId;
    if (!upper.IsEmpty())
        draw.CreateEntText(upper, mid - normal, cfg.m_dTextHeight, cfg.m_dWidthFactor, rotation, style,
                               CKdEnum::AlignMiddleCenter, &upperId);
    if (!lower.IsEmpty())
        draw.CreateEntText(lower, mid + normal, cfg.m_dTextHeight, cfg.m_dWidthFactor, rotation, style,
                               CKdEnum::AlignMiddleCenter, &lowerId);
    if (ids)
    {
        ids->Add(upperId);
        ids->Add(lowerId);
    }
}

// A quarter turn clockwise of the unit direction, half a text high.
static CKmVector3d TextNormal(const CKmVector3d& u, double textHeight)
{
    const CKmVector3d n = u.Codirectional();
    const double length = std::hypot(n.x, n.y);
    return length < kPointTolerance ? CKmVector3d() : n * (textHeight / 2.0 / length);
}

static CKmVector3d UnitXY(const CKmVector3d& v)
{
    return Direction(CKmPoint3d(0, 0, 0), CKmPoint3d(v.x, v.y, 0.0));
}

// Leg from pt to the knee (pt + (dx, dy)) and a shoulder fitting the texts
// from there, with the upper and lower texts beside it, on the current layer;
// the lines' ids go to ids, the texts' to upperId and lowerId. The shoulder's
// end.
static CKmPoint3d ShoulderLeader(const CKdDocument& doc, const CKdParamLeader& cfg, const CKdObjectId& style,
                                 const CKmPoint3d& pt, double dx, double dy, const CString& upper,
                                 const CString& lower, bool vertical, CKdObjectIdArray* ids, CKdObjectId& upperId,
                                 CKdObjectId& lowerId)
{
    const CKmPoint3d knee(pt.x + dx, pt.y + dy, 0.0);
    const double w = ShoulderLength(doc, cfg, style, upper, lower);
    // The shoulder continues the leg's direction; a vertical leg goes right.
    const double offset = vertical ? dy : dx;
    const double s = offset >= 0.0 ? 1.0 : -1.0;
    const CKmPoint3d end = vertical ? CKmPoint3d(knee.x, knee.y + s * w, 0.0) : CKmPoint3d(knee.x + s * w, knee.y, 0.0);

    doc.CreateEntLine(pt, knee, ids);
    doc.CreateEntLine(knee, end, ids);
    ShoulderTexts(doc, cfg, style, upper, lower, pt, knee, end, vertical, vertical ? kPi / 2.0 : 0.0, upperId, lowerId);
    return end;
}

static void AddTextIds(CKdObjectIdArray* ids, const CKdObjectId& upperId, const CKdObjectId& lowerId)
{
    if (ids)
    {
        ids->Add(upperId);
        ids->Add(lowerId);
    }
}

int CKdDocument::DrawLeader(const CKmPoint3d& pt, double dx, double dy, const CString& upper, const CString& lower,
                            CKdEnum::Direct direct, CKdObjectIdArray* ids) const
{
    CKdObjectId upperId;
    CKdObjectId lowerId;
    SetCurLayer(CKdEnum::LayerDim);
    ShoulderLeader(*this, m_objParamDocument.m_Leader, m_objTextstyleId[CKdEnum::TextstyleDim], pt, dx, dy, upper,
                   lower, direct != CKdEnum::DirectHorizontal, ids, upperId, lowerId);
    AddTextIds(ids, upperId, lowerId);
    return 1;
}

#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
int CKdDocument::DrawLeader(const CKmPoint3d& pt, double dx, double dy, const CString& upper, const CString& lower,
                            const CString& circled, CKdEnum::Direct direct, CKdObjectIdArray* ids) const
{
    const CKdParamLeader& cfg = m_objParamDocument.m_Leader;
    const CKdObjectId& style = m_objTextstyleId[CKdEnum::TextstyleDim];
    const bool vertical = direct != CKdEnum::DirectHorizontal;
    CKdObjectId upperId;
    CKdObjectId lowerId;
    SetCurLayer(CKdEnum::LayerDim);
    const CKmPoint3d end = ShoulderLeader(*this, cfg, style, pt, dx, dy, upper, lower, vertical, ids, upperId, lowerId);
    if (!circled.IsEmpty())
    {
        // The circle touches the shoulder's end.
        const CKmPoint3d knee(pt.x + dx, pt.y + dy, 0.0);
        const double q = kCircledTextRadius * cfg.m_dTextHeight;
        const CKmPoint3d center = end + Direction(knee, end) * q;
        CreateEntCircle(center, q, ids);
        CreateEntText(circled, center, cfg.m_dTextHeight, cfg.m_dWidthFactor, vertical ? kPi / 2.0 : 0.0, style,
                      CKdEnum::AlignMiddleCenter, ids);
    }
    AddTextIds(ids, upperId, lowerId);
    return 1;
}
#endif

// The readable text angle of a shoulder along u and the side of its upper
// text. Either rule turns a shoulder pointing left over; the full-turn rule
// (angles 0 to 2pi) keeps a downward shoulder at 3pi/2, the other makes it
// pi/2.
static double ReadableAngle(const CKmVector3d& u, bool fullTurn, CKmVector3d& normal)
{
    if (fullTurn)
    {
        const double a = u.GetAngleXY2();
        if (CKmRealOperator::RealCompare(a, kPi / 2.0, -1.0, 0.0) == 0)
            return kPi / 2.0;
        if (CKmRealOperator::RealCompare(a, kPi / 2.0, -1.0, 0.0) > 0 &&
            CKmRealOperator::RealCompare(a, 3.0 * kPi / 2.0, -1.0, 0.0) < 0)
        {
            normal = -normal;
            return a - kPi;
        }
        return a;
    }
    const double a = u.GetAngleXY();
    if (CKmRealOperator::RealCompare(a, kPi / 2.0, -1.0, 0.0) > 0)
    {
        normal = -normal;
        return a - kPi;
    }
    return a;
}

// Leg from pt to the knee, a shoulder along u fitting the texts, and the
// texts on both sides of it, kept readable; on the current layer.
static void DirectedLeader(const CKdDocument& doc, const CKdParamLeader& cfg, const CKdObjectId& style,
                           const CKmPoint3d& pt, const CKmPoint3d& knee, const CKmVector3d& u, const CString& upper,
                           const CString& lower, bool fullTurn, CKdObjectIdArray* ids)
{
    const CKmPoint3d end = knee + u * ShoulderLength(doc, cfg, style, upper, lower);
    doc.CreateEntLine(pt, knee, ids);
    doc.CreateEntLine(knee, end, ids);
    CKmPoint3d mid = knee.MiddleTo(end);
    mid.z = pt.z;
    CKmVector3d n = TextNormal(u, cfg.m_dTextHeight);
    const double a = ReadableAngle(u, fullTurn, n);
    SlantedShoulderTexts(doc, cfg, style, upper, lower, mid, n, a, ids);
}

int CKdDocument::DrawLeader(const CKmPoint3d& pt, double dx, double dy, const CString& upper, const CString& lower,
                            const CKmVector3d& direction, CKdObjectIdArray* ids) const
{
    const CKmPoint3d knee(pt.x + dx, pt.y + dy, 0.0);
    SetCurLayer(CKdEnum::LayerDim);
    DirectedLeader(*this, m_objParamDocument.m_Leader, m_objTextstyleId[CKdEnum::TextstyleDim], pt, knee,
                   UnitXY(direction), upper, lower, !KdDocumentBuild::kGlCanvas, ids);
    return 1;
}

int CKdDocument::DrawLeader(const CKmPoint3d& pt, double length, double angle, const CKmVector3d& direction,
                            const CString& upper, const CString& lower, CKdObjectIdArray* ids) const
{
    const CKmVector3d u = UnitXY(direction);
    SetCurLayer(CKdEnum::LayerDim);
    DirectedLeader(*this, m_objParamDocument.m_Leader, m_objTextstyleId[CKdEnum::TextstyleDim], pt,
                   pt + Turn(u, angle) * length, u, upper, lower, false, ids);
    return 1;
}

#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
int CKdDocument::DrawOrthLeader(const CKmPoint3d& pt, double length, const CString& upper, const CString& lower,
                                CKdEnum::Direct direct, int side, int arrow, CKdObjectIdArray* ids) const
{
    const CKdParamLeader& cfg = m_objParamDocument.m_Leader;
    const CKdObjectId& style = m_objTextstyleId[CKdEnum::TextstyleDim];
    const bool verticalLeg = direct != CKdEnum::DirectHorizontal;
    const double w = ShoulderLength(*this, cfg, style, upper, lower);
    const CKmPoint3d legEnd = verticalLeg ? pt + CKmVector3d(0.0, length, 0.0) : pt + CKmVector3d(length, 0.0, 0.0);
    const CKmVector3d u = Direction(pt, legEnd);
    // The shoulder is square to the leg, to its left when side is not 0.
    const CKmPoint3d end = legEnd + Turn(u, kPi / 2.0) * ((side != 0 ? 1.0 : -1.0) * w);

    SetCurLayer(CKdEnum::LayerDim);
    CreateEntLine(pt, legEnd, ids);
    CreateEntLine(legEnd, end, ids);

    // A horizontal leg has a vertical shoulder and the reverse.
    const bool verticalShoulder = !verticalLeg;
    CKdObjectId upperId;
    CKdObjectId lowerId;
    ShoulderTexts(*this, cfg, style, upper, lower, pt, legEnd, end, verticalShoulder, verticalShoulder ? kPi / 2.0 : 0.0,
                  upperId, lowerId);
    if (ids)
    {
        ids->Add(upperId);
        ids->Add(lowerId);
    }
    if (arrow != 0)
    {
        const double beta = cfg.m_dArrowAngle;
        const CKmPoint3d barb = pt + u * (std::cos(beta) * cfg.m_dArrowLength) +
                                Turn(u, -kPi / 2.0) * (std::sin(beta) * cfg.m_dArrowLength);
        CreateEntLine(pt, barb, ids);
    }
    return 1;
}
#endif

int CKdDocument::DrawMultLeader(const CKmPointArray& points, const CKmPoint3d& knee, const CString& upper,
                                const CString& lower, CKdEnum::Direct direct, CKdObjectIdArray* ids) const
{
    if (points.GetSize() == 0)
        return 0;
    const CKdParamLeader& cfg = m_objParamDocument.m_Leader;
    const CKdObjectId& style = m_objTextstyleId[CKdEnum::TextstyleDim];
    const bool vertical = direct != CKdEnum::DirectHorizontal;
    const double w = ShoulderLength(*this, cfg, style, upper, lower);
    // Away from the first point; level with it, the shoulder has no length.
    const CKmPoint3d first = points.GetAt(0);
    const double s = CKmRealOperator::RealSign(vertical ? knee.y - first.y : knee.x - first.x);
    const CKmPoint3d end = vertical ? CKmPoint3d(knee.x, knee.y + s * w, knee.z)
                                    : CKmPoint3d(knee.x + s * w, knee.y, knee.z);

    SetCurLayer(CKdEnum::LayerDim);
    for (int i = 0; i < points.GetSize(); ++i)
        CreateEntLine(points.GetAt(i), knee, ids);
    CreateEntLine(knee, end, ids);

    CKdObjectId upperId;
    CKdObjectId lowerId;
    ShoulderTexts(*this, cfg, style, upper, lower, knee, knee, end, vertical, vertical ? kPi / 2.0 : 0.0, upperId, lowerId);
    if (ids)
    {
        ids->Add(upperId);
        ids->Add(lowerId);
    }
    return 1;
}

#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
int CKdDocument::DrawCircleLeader(const CKmPoint3d& center, double radius, const CKmVector3d& v, double angle,
                                  const CString& text) const
{
    const CKdParamText& cfg = m_objParamDocument.m_Text;
    const CKmPoint3d meet = center + v;
    const CKmVector3d u = Direction(center, meet);

    SetCurLayer(CKdEnum::LayerDim);
    // A null style writes in the drawing's current text style.
    CreateEntText(text, meet + u * kCircleLeaderTextGap, cfg.m_dNormalHeight, cfg.m_dWidthFactor, 0.0,
                  CKdObjectId(), CKdEnum::AlignMiddleCenter, static_cast<CKdObjectId*>(nullptr));

    const CKmPoint3d m1 = meet + Turn(u, -angle / 2.0) * radius;
    const CKmPoint3d m2 = meet + Turn(u, angle / 2.0) * radius;
    CKmPoint3d f;
    CKmPoint3d d;
    if (!CircleLineNear(center, radius, meet, m1, f) || !CircleLineNear(center, radius, meet, m2, d))
        return 0;
    CreateEntArc(center, f, d, radius, static_cast<CKdObjectId*>(nullptr));
    CreateEntLine(f, meet, static_cast<CKdObjectId*>(nullptr));
    CreateEntLine(d, meet, static_cast<CKdObjectId*>(nullptr));
    return 1;
}
#endif

int CKdDocument::DrawCircleText(const CKmPoint3d& center, double radius, const CString& text,
                                const CKmVector3d& direction, double height, CKdObjectIdArray* ids) const
{
    const CKdParamText& cfg = m_objParamDocument.m_Text;
    SetCurLayer(CKdEnum::LayerDim);
    CreateEntCircle(center, radius, ids);
    SetCurLayer(CKdEnum::LayerText);
    CreateEntText(text, center, height > 0.0 ? height : cfg.m_dNormalHeight, cfg.m_dWidthFactor,
                  direction.GetAngleXY(), m_objTextstyleId[CKdEnum::TextstyleNote], CKdEnum::AlignMiddleCenter, ids);
    return 1;
}

int CKdDocument::CreateEntRadialDimensionEx(const CKmPoint3d& center, const CKmPoint3d& chordPoint,
                                            double leaderLength, const CString& text, CKdObjectId* out,
                                            CKdEntAppend* append) const
{
    CKdObjectId id;
    const int result = CreateEntRadialDimension(center, chordPoint, leaderLength, text, &id, append);
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
    // The preview's radial dimension keeps the style it was made with.
    if (id.IsExit())
    {
        const CKdParamDimen& cfg = m_objParamDocument.m_Dimen;
        const CString arrow = m_iArrowBlock != 0 ? CString(L"KW-Arrow") : CString();
        SetDimEntTextStyle(id, m_objTextstyleId[CKdEnum::TextstyleDim]);
        SetDimEntTextHeight(id, cfg.m_dTextHeight);
        SetDimEntArrow(id, cfg.m_nArrowType, &arrow);
    }
#endif
    if (out)
        *out = id;
    return result;
}

bool CKdDocument::CreateEntRadialDimensionEx(const CKmPoint3d& center, const CKmPoint3d& chordPoint,
                                             double leaderLength, const CString& text, CKdObjectIdArray* ids,
                                             CKdEntAppend* append) const
{
    return CreateEntRadialDimension(center, chordPoint, leaderLength, text, ids, append) != 0;
}

KDDOCUMENT_END_NAMESPACE
