// Elevation marks, slope symbols, section-cut symbols and the hollow arrow.
#include "CKdDocument.h"
#include "KdDocumentGeometry.h"

#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <cmath>

KDDOCUMENT_BEGIN_NAMESPACE

using namespace KdDocumentGeometry;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Offset of the slope-triangle texts from their leg, drawing units.
constexpr double kSlopeTextGap = 2.0;
// Tick length and label height of the simple section symbol.
constexpr double kSectionTick = 3.0;
constexpr double kSectionLabelHeight = 3.0;
constexpr double kSectionLabelGap = 2.0;

const wchar_t* const kArrowBlockName = L"KW-Arrow";

void MoveText(const CKdDraw& draw, const CKdObjectId& id, double dx, double dy)
{
    draw.EditEntMove(id, CKmVector3d(dx, dy, 0.0));
}

// Extents of an elevation mark's text; null when there is none. The preview
// looks the text up in its drawing even when it was not made, which reports
// "失败" through the message sink.
CKmExtents3d MarkTextExtents(const CKdDraw& draw, const CKdObjectId& id)
{
    if constexpr (!KdDocumentBuild::kGlCanvas)
        return ExtentsOf(draw, id);
    CKmExtents3d box;
    draw.GetEntityGeomExtents(id, box);
    return box;
}

} // namespace

// ---------- elevation marks ----------

int CKdDocument::DrawHeight(const CKmPoint3d& pt, bool up, int side, bool line, const CString& text,
                            CKdObjectIdArray* ids) const
{
    const CKdParamHeight& cfg = m_objParamDocument.m_Height;
    const CKdObjectId& style = m_objTextstyleId[CKdEnum::TextstyleDim];
    // Half base of an equilateral triangle of height h.
    const double h = cfg.m_dTriangleHeight;
    const double e = h * std::sqrt(3.0) / 3.0;
    const double s = up ? 1.0 : -1.0;
    const CKmPoint3d b1(pt.x - e, pt.y + s * h, pt.z);
    const CKmPoint3d b2(pt.x + e, pt.y + s * h, pt.z);

    SetCurLayer(CKdEnum::LayerDim);
    const double w = TextWidth(*this, text, style, cfg.m_dTextHeight, cfg.m_dWidthFactor) + 2.0 * cfg.m_dOverWidth + e;
    const double k = side == 0 ? 0.0 : (side == 1 ? 1.0 : -1.0);
    const CKmPoint3d end(pt.x + k * w, pt.y, pt.z);

    // The text line only with a standing triangle.
    const CKmPointArray points = up && line ? PointList({pt, b1, b2, pt, end}) : PointList({pt, b1, b2, pt});
    CreateEntPolyline(points, nullptr, false, ids);

    CKdObjectId textId;
    CreateEntText(text, pt, cfg.m_dTextHeight, cfg.m_dWidthFactor, 0.0, style, CKdEnum::AlignMiddleCenter, &textId);
    const CKmExtents3d t = MarkTextExtents(*this, textId);
    if (t.ExtentsNull())
        return 1;
    // Side 0: over a standing triangle or under a hanging one (clear of its
    // base); else the middle of the line beyond the half base.
    const CKmPoint3d anchor = side == 0 ? b1.MiddleTo(b2) : CKmPoint3d(pt.x + k * (w + e) / 2.0, pt.y, pt.z);
    const double dx = anchor.x - t.CenterPt().x;
    const double below = side == 0 ? anchor.y : pt.y;
    const double dy = up ? anchor.y + cfg.m_dOffset - t.MinPoint().y : below - cfg.m_dOffset - t.MaxPoint().y;
    MoveText(*this, textId, dx, dy);
    return 1;
}

int CKdDocument::DrawHeight(CKmPoint3d pt, bool left, double dy, const wchar_t* text, CKdObjectIdArray* ids) const
{
    const CString label(text);
    const int sign = CKmRealOperator::RealCompare(dy, 0.0, -1.0, 0.0);
    if (sign == 0)
        return DrawHeight(pt, true, left ? -1 : 1, true, label, ids);

    const CKdParamHeight& cfg = m_objParamDocument.m_Height;
    const CKdObjectId& style = m_objTextstyleId[CKdEnum::TextstyleDim];
    const double h = cfg.m_dTriangleHeight;
    const double e = h * std::sqrt(3.0) / 3.0;
    const CKmPoint3d b1(pt.x - e, pt.y + sign * h, pt.z);
    const CKmPoint3d b2(pt.x + e, pt.y + sign * h, pt.z);
    const CKmPoint3d knee(pt.x, pt.y + dy, pt.z);
    const double w = TextWidth(*this, label, style, cfg.m_dTextHeight, cfg.m_dWidthFactor) + 2.0 * cfg.m_dOverWidth + e;
    const double k = left ? -1.0 : 1.0;
    const CKmPoint3d end(knee.x + k * w, knee.y, pt.z);

    SetCurLayer(CKdEnum::LayerDim);
    CreateEntPolyline(PointList({pt, b1, b2, pt, knee, end}), nullptr, false, ids);

    CKdObjectId textId;
    CreateEntText(label, pt, cfg.m_dTextHeight, cfg.m_dWidthFactor, 0.0, style, CKdEnum::AlignMiddleCenter,
                  &textId);
    const CKmExtents3d t = MarkTextExtents(*this, textId);
    if (t.ExtentsNull())
        return 1;
    const CKmPoint3d anchor(knee.x + k * (w + e) / 2.0, knee.y, pt.z);
    // A leader going up puts the text under its line, towards the level.
    const double moveY =
        sign == 1 ? knee.y - cfg.m_dOffset - t.MaxPoint().y : anchor.y + cfg.m_dOffset - t.MinPoint().y;
    MoveText(*this, textId, anchor.x - t.CenterPt().x, moveY);
    return 1;
}

int CKdDocument::DrawHeight(CKmPoint3d pt, bool left, double dy, double level, CKdObjectIdArray* ids) const
{
    CString text;
    text.Format(L"%.3f", level);
    return DrawHeight(pt, left, dy, text.GetString(), ids);
}

// ---------- slopes ----------

int CKdDocument::DrawTriangleSlope(const CKmPoint3d& pt, double ratio, double size, CKdObjectIdArray* ids) const
{
    if (size == 0.0 || !std::isfinite(size) || !std::isfinite(ratio))
        return 0;
    const CKdParamText& cfg = m_objParamDocument.m_Text;
    const CKdObjectId& style = m_objTextstyleId[CKdEnum::TextstyleDim];
    const CKmPoint3d c1(pt.x - 4.0 * size, pt.y, 0.0);
    const CKmPoint3d c2(pt.x - 4.0 * size, pt.y + std::fabs(4.0 * size) * ratio, 0.0);

    SetCurLayer(CKdEnum::LayerDim);
    CreateEntLine(pt, c1, ids);
    CreateEntLine(c1, c2, ids);
    CreateEntLine(pt, c2, ids);

    const CKmPoint3d one = pt.MiddleTo(c1) - CKmVector3d(0.0, kSlopeTextGap, 0.0);
    CreateEntText(L"1", one, cfg.m_dNormalHeight, cfg.m_dWidthFactor, 0.0, style, CKdEnum::AlignMiddleCenter, ids);
    const double side = size > 0.0 ? -kSlopeTextGap : kSlopeTextGap;
    const CKmPoint3d at = c1.MiddleTo(c2) + CKmVector3d(side, 0.0, 0.0);
    CreateEntText(CKmStringOperator::GetRealString(ratio, -2), at, cfg.m_dNormalHeight, cfg.m_dWidthFactor,
                  kPi / 2.0, style, CKdEnum::AlignMiddleCenter, ids);
    return 1;
}

int CKdDocument::DrawTransSlope(const CKmPoint3d& p1, const CKmPoint3d& p2, const CString& text,
                                CKdObjectIdArray* ids) const
{
    // Coincident points give no direction; a vertical line has no percentage.
    if (Coincident(p1, p2))
        return 0;
    if (text.IsEmpty() && std::fabs(p2.x - p1.x) < kPointTolerance)
        return 0;
    const CKdParamSlope& slope = m_objParamDocument.m_Slope;
    const CKdParamText& cfg = m_objParamDocument.m_Text;
    const CKmVector3d u = Direction(p1, p2);
    const CKmPoint3d ahead = p1 + u * slope.m_dLength;
    const CKmPoint3d behind = p1 - u * slope.m_dLength;
    // Uphill from p1 whichever side p2 lies on.
    const CKmPoint3d d = behind.y > ahead.y ? behind : ahead;

    SetCurLayer(CKdEnum::LayerDim);
    CreateEntLine(p1, d, ids);
    if constexpr (!KdDocumentBuild::kGlCanvas)
    {
        // The arrow's tip at p1, pointing downhill.
        const CKdObjectId arrow = GetBlockId(kArrowBlockName);
        if (arrow.IsExit())
            CreateEntReference(arrow, p1, slope.m_dArrowSize, LineAngle(p1, d) + kPi, p1.x > d.x ? 1 : 0, ids);
    }

    const bool rightward = d.x > p1.x;
    const double rotation = rightward ? LineAngle(p1, d) : LineAngle(d, p1);
    // Above the line in both directions: left of p1->d going right, else right of it.
    const CKmVector3d along = Direction(p1, d);
    const double offset = cfg.m_dNormalHeight / 2.0 + kTransSlopeTextGap;
    const CKmVector3d normal = Turn(along, rightward ? kPi / 2.0 : -kPi / 2.0);
    const CKmPoint3d at = p1.FactorTo(d, 0.6) + normal * offset;

    CString label = text;
    if (label.IsEmpty())
        label.Format(L"%s%%",
                     CKmStringOperator::GetRealString(std::fabs((p2.y - p1.y) * 100.0 / (p2.x - p1.x)), -2));
    CreateEntText(label, at, cfg.m_dNormalHeight, cfg.m_dWidthFactor, rotation, m_objTextstyleId[CKdEnum::TextstyleDim],
                  CKdEnum::AlignMiddleCenter, ids);
    return 1;
}

// ---------- section cuts ----------

int CKdDocument::DrawSectionSymbol(const CKmPoint3d& a, const CKmPoint3d& b, const CString& name, int mode,
                                   const CKmPoint3d& d, CKdObjectIdArray* ids, bool stubs) const
{
    // A cut without length, or a viewing point on the cut's start, has no direction.
    if (Coincident(a, b) || (mode == 0 && Coincident(a, d)))
        return 0;
    const CKdParamSection& cfg = m_objParamDocument.m_Section;
    const CKmVector3d u = Direction(a, b);
    const CKmPoint3d g = a - u * cfg.m_dLeaderLength;
    const CKmPoint3d h = b + u * cfg.m_dLeaderLength;
    CKmPoint3d f;
    CKmPoint3d e;
    if (mode != 0)
    {
        // Both strokes on the right-hand side of a->b.
        f = g + Turn(Direction(g, a), -kPi / 2.0) * cfg.m_dSymbolLength;
        e = h + Turn(Direction(h, b), kPi / 2.0) * cfg.m_dSymbolLength;
    }
    else
    {
        const CKmVector3d view = Direction(a, d);
        f = g + view * cfg.m_dSymbolLength;
        e = h + view * cfg.m_dSymbolLength;
    }

    SetCurLayer(CKdEnum::LayerStruct);
    if (stubs)
    {
        CreateEntLine(a, g, ids);
        CreateEntLine(b, h, ids);
    }
    CreateEntLine(f, g, ids);
    CreateEntLine(e, h, ids);

    SetCurLayer(CKdEnum::LayerText);
    SetCurTextStyle(CKdEnum::TextstyleDim);
    const CKdObjectId& style = m_objTextstyleId[CKdEnum::TextstyleDim];
    const CKmPoint3d t1 = f + Direction(g, f) * cfg.m_dTextOffset;
    const CKmPoint3d t2 = e + Direction(h, e) * cfg.m_dTextOffset;
    CreateEntText(name, t1, cfg.m_dTextHeight, cfg.m_dWidthFactor, 0.0, style, CKdEnum::AlignMiddleCenter, ids);
    CreateEntText(name, t2, cfg.m_dTextHeight, cfg.m_dWidthFactor, 0.0, style, CKdEnum::AlignMiddleCenter, ids);

    if constexpr (!KdDocumentBuild::kGlCanvas)
    {
        const CKdObjectId arrow = GetBlockId(L"KW-ARROW");
        if (arrow.IsExit())
        {
            const double rotation = LineAngle(g, f);
            CreateEntReference(arrow, f, cfg.m_dArrowSize, rotation, 0, ids);
            CreateEntReference(arrow, e, cfg.m_dArrowSize, rotation, 1, ids);
        }
    }
    return 1;
}

int CKdDocument::DrawSectionSymbol(const CKmPoint3d& a, const CKmPoint3d& b, const CString& name, int side) const
{
    SetCurLayer(CKdEnum::LayerDim);
    const CKmPoint3d a2 = a + CKmVector3d(0.0, -kSectionTick, 0.0);
    const CKmPoint3d b2 = b + CKmVector3d(0.0, kSectionTick, 0.0);
    CreateEntLine(a, a2, static_cast<CKdObjectId*>(nullptr));
    CreateEntLine(b, b2, static_cast<CKdObjectId*>(nullptr));

    SetCurLayer(CKdEnum::LayerText);
    const CKmVector3d shift(side != 0 ? -kSectionLabelGap : kSectionLabelGap, 0.0, 0.0);
    const double widthFactor = m_objParamDocument.m_Steel.m_dWidthFactor;
    // A null style writes in the drawing's current text style.
    CreateEntText(name, a.MiddleTo(a2) + shift, kSectionLabelHeight, widthFactor, 0.0, CKdObjectId(),
                  CKdEnum::AlignMiddleCenter, static_cast<CKdObjectId*>(nullptr));
    CreateEntText(name, b.MiddleTo(b2) + shift, kSectionLabelHeight, widthFactor, 0.0, CKdObjectId(),
                  CKdEnum::AlignMiddleCenter, static_cast<CKdObjectId*>(nullptr));
    return 1;
}

int CKdDocument::DrawEmptyArrow(const CKmPoint3d& tip, const CKmVector3d& direction, double scale,
                                CKdObjectIdArray* ids) const
{
    const CKdParamArrow& cfg = m_objParamDocument.m_Arrow;
    const double lt = cfg.m_dTotalLength;
    const double lh = cfg.m_dHeadHeight;
    const double bt = cfg.m_dTailWidth / 2.0;
    const double bh = cfg.m_dHeadWidth / 2.0;
    // Tip at the origin pointing along +y, then turned onto the direction.
    const CKmVector3d local[] = {{0, 0, 0},     {-bh, -lh, 0}, {-bt, -lh, 0}, {-bt, -lt, 0},
                                 {bt, -lt, 0},  {bt, -lh, 0},  {bh, -lh, 0}};
    const double angle = direction.GetAngleXY() - kPi / 2.0;
    CKmPointArray points;
    for (const CKmVector3d& v : local)
    {
        CKmPoint3d p = tip + Turn(v, angle) * scale;
        points.Add(p);
    }
    return CreateEntPolyline(points, nullptr, true, ids);
}

KDDOCUMENT_END_NAMESPACE
