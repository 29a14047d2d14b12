// Rebar code labels, rebar leaders and end-on bars of the drawing document.
// Every label size comes from the rebar-detail group "大样信息" (drawing units).
#include "CKdDocument.h"

#include "CKdSteelLabel.h"
#include "CKdSteelMark.h"

#include "CKmCurrency.h"
#include "CKmExtents3d.h"
#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>
#include <vector>

KDDOCUMENT_BEGIN_NAMESPACE

namespace
{
constexpr double kPi = 3.14159265358979323846;

// The foot on the common line g-r of the line through `from` along `dir`;
// false when the two are parallel or `dir` is null.
bool FootOnLine(const CKmPoint3d& g, const CKmPoint3d& r, const CKmPoint3d& from, const CKmVector3d& dir,
                CKmPoint3d& foot)
{
    if (dir.GetLength() <= CKmRealOperator::GetRealEqualTolerance())
        return false;
    return CKmCurrency::GetLineIntersectLine(g, r, from, from + dir, foot, 1, 1) != 0;
}

// The foot of bar p's leader square-ish to the common line: the line from p
// to p turned `turn` towards t at distance `offset`. False when p equals t.
bool FootTowards(const CKmPoint3d& g, const CKmPoint3d& r, const CKmPoint3d& p, const CKmPoint3d& t,
                 double offset, double turn, CKmPoint3d& foot)
{
    if (p == t)
        return false;
    const CKmPoint3d q = CKmCurrency::GetLinePointByRoate(p, t, 0, offset, turn);
    return FootOnLine(g, r, p, q - p, foot);
}
} // namespace

int SteelLabelText(const CKdDocument& doc, const CString& text, const CKmPoint3d& pt, double rotation,
                   CKdEnum::AlignMode align, CKdObjectId* out)
{
    const CKdParamSteel& steel = doc.m_objParamDocument.m_Steel;
    return doc.CreateEntText(text, pt, steel.m_dTextHeight, steel.m_dWidthFactor, rotation,
                             doc.m_objTextstyleId[CKdEnum::TextstyleDim], align, out);
}

void SteelLabelText(const CKdDocument& doc, const CString& text, const CKmPoint3d& pt, double rotation,
                    CKdEnum::AlignMode align, CKdObjectIdArray* ids)
{
    CKdObjectId id;
    if (SteelLabelText(doc, text, pt, rotation, align, &id) && ids)
        ids->Add(id);
}

CKmPoint3d SteelLabelOffset(const CKdDocument& doc, const CKmPoint3d& at, const CKmPoint3d& towards, bool left)
{
    const double d = doc.m_objParamDocument.m_Steel.m_dOffset;
    return CKmCurrency::GetLinePointByRoate(at, towards, 0, d, left ? kPi / 2 : -kPi / 2);
}

namespace
{
// Writes the grade symbol of a placed description as a text of its own: the
// whole text keeps what precedes the symbol, a second text is the symbol at
// its old place, a third the rest, ending where the whole text ended. The
// pieces are made at q and moved like the whole text (`move`).
void SplitGradeSymbol(const CKdDocument& doc, const CString& text, const CKdObjectId& whole, const CKmPoint3d& q,
                      const CKmVector3d& move, double rotation, CKdObjectId& symbolId, CKdObjectId& afterId)
{
    CString symbol = doc.GetSteelGradeString(CKdEnum::SteelHRB335);
    int at = symbol.IsEmpty() ? -1 : text.Find(symbol);
    if (at < 0)
    {
        symbol = doc.GetSteelGradeString(CKdEnum::SteelR235);
        at = symbol.IsEmpty() ? -1 : text.Find(symbol);
    }
    // Without a symbol the description stays one text.
    if (at < 0)
        return;

    CKmExtents3d all;
    doc.GetEntityGeomExtents(whole, all);
    const auto boxOf = [&doc](const CKdObjectId& id) {
        CKmExtents3d box;
        doc.GetEntityGeomExtents(id, box);
        return box;
    };
    const auto makeMoved = [&](const CString& piece, CKdObjectId& id) {
        if (SteelLabelText(doc, piece, q, rotation, CKdEnum::AlignMiddleCenter, &id) && !id.IsNull())
            doc.EditEntMove(id, move);
    };
    // The head (text up to and with the symbol) laid from the left end of
    // the whole text; the symbol then keeps the head's right end.
    makeMoved(text.Left(at + symbol.GetLength()), symbolId);
    if (!symbolId.IsNull())
    {
        doc.EditEntMove(symbolId, CKmVector3d(all.MinPoint().x - boxOf(symbolId).MinPoint().x, 0, 0));
        const double headRight = boxOf(symbolId).MaxPoint().x;
        doc.EditTextString(symbolId, symbol);
        doc.EditEntMove(symbolId, CKmVector3d(headRight - boxOf(symbolId).MaxPoint().x, 0, 0));
    }
    // The rest after the symbol ends where the whole text ended.
    makeMoved(text.Mid(at + symbol.GetLength()), afterId);
    if (!afterId.IsNull())
        doc.EditEntMove(afterId, CKmVector3d(all.MaxPoint().x - boxOf(afterId).MaxPoint().x, 0, 0));
    // The whole text keeps only what precedes the symbol, from its left end.
    doc.EditTextString(whole, text.Left(at));
    doc.EditEntMove(whole, CKmVector3d(all.MinPoint().x - boxOf(whole).MinPoint().x, 0, 0));
}
} // namespace

CString SteelTotalText(const CKdDocument& doc, const CKdSteelMark& mark)
{
    const double factor =
        CKdSteelMark::GetFactorByUnit(static_cast<CKdEnum::Unit>(doc.m_eUnit), CKdSteelMark::kUnitMetre);
    return mark.GetSteelLenStr(doc.m_objParamDocument.m_Steel.GetTotalPrec(), factor);
}

int CKdDocument::DrawSteelCode(const CKmPoint3d& start, const CKmPoint3d& centre, const CString& code,
                               CKdObjectIdArray* ids) const
{
    SetCurLayer(CKdEnum::LayerDim);
    const double r = m_objParamDocument.m_Steel.m_dCircleSize;
    if (start.DistanceTo(centre) > r)
        CreateEntLine(start, CKmCurrency::GetLinePointByDistance(centre, start, r), ids);
    CreateEntCircle(centre, r, ids);
    SteelLabelText(*this, code, centre, 0, CKdEnum::AlignMiddleCenter, ids);
    return 1;
}

int CKdDocument::DrawAlignSteelCode(const CKmPoint3d& first, const CKmPoint3d& second, const CString& text,
                                    int side, CKdObjectId* out) const
{
    const double angle = CKmCurrency::GetLineAngle(first, second);
    const CKmPoint3d pt = SteelLabelOffset(*this, first, second, side != 0);
    SetCurLayer(CKdEnum::LayerDim);
    CKdObjectId id;
    SteelLabelText(*this, text, pt, angle, side != 0 ? CKdEnum::AlignBottomCenter : CKdEnum::AlignTopCenter, &id);
    if (out)
        *out = id;
    return 1;
}

int CKdDocument::DrawAlignSteelCode(const CKmPoint3d& first, const CKmPoint3d& second, const CString& text,
                                    int side, CKdObjectIdArray* ids) const
{
    CKdObjectId id;
    const int result = DrawAlignSteelCode(first, second, text, side, &id);
    if (result && ids && !id.IsNull())
        ids->Add(id);
    return result;
}

int CKdDocument::DrawMirrorSteelCode(const CKmPointArray& p, double a, double b, const CString& code,
                                     CKdObjectIdArray* ids) const
{
    return MirrorSteelCode(p, a, nullptr, b, code, ids);
}

int CKdDocument::DrawMirrorSteelCodeAt(const CKmPointArray& p, double a, const CKmPoint3d& centre,
                                       const CString& code, CKdObjectIdArray* ids) const
{
    return MirrorSteelCode(p, a, &centre, 0.0, code, ids);
}

int CKdDocument::DrawMirrorLeadersTo(const CKmPointArray& p, double a, const CKmPoint3d& centre,
                                     CKdObjectIdArray* ids) const
{
    return MirrorSteelCode(p, a, &centre, 0.0, CString(), ids, false);
}

int CKdDocument::MirrorSteelCode(const CKmPointArray& p, double a, const CKmPoint3d* at, double b,
                                 const CString& code, CKdObjectIdArray* ids, bool circle) const
{
    const int n = p.GetSize();
    if (n < 2 || p[0] == p[n - 1])
        return 0;
    // The common line G-R, `a` to the left of the row seen from p[0].
    const CKmPoint3d g = CKmCurrency::GetLinePointByRoate(p[0], p[n - 1], 0, a, kPi / 2);
    const CKmPoint3d r = CKmCurrency::GetLinePointByRoate(p[n - 1], p[0], 0, a, -kPi / 2);

    // Inner feet of both halves; every foot is found before anything is
    // drawn, so input without a crossing (zero offset, coincident bars) is
    // refused whole.
    const bool odd = n % 2 == 1;
    const int u = n / 2;
    const int f = u - 1;
    const int k = odd ? u + 1 : u;
    CKmPoint3d m, left, right;
    if (odd)
    {
        if (!FootTowards(g, r, p[u], p[n - 1], a, kPi / 2, m) || !FootTowards(g, r, p[f], p[n - 1], a, kPi / 2, left)
            || !FootTowards(g, r, p[k], p[0], a, -kPi / 2, right))
            return 0;
        left = m.MiddleTo(left);
        right = m.MiddleTo(right);
    }
    else
    {
        if (!FootTowards(g, r, p[f], p[n - 1], a, kPi / 2, left) || !FootTowards(g, r, p[k], p[0], a, -kPi / 2, right))
            return 0;
        left = right.MiddleTo(left);
        right = m = left;
    }
    std::vector<CKmPoint3d> feet(n);
    for (int i = 0; i <= f; ++i)
        if (!FootOnLine(g, r, p[i], left - p[f], feet[i]))
            return 0;
    for (int j = k; j < n; ++j)
        if (!FootOnLine(g, r, p[j], right - p[k], feet[j]))
            return 0;

    SetCurLayer(CKdEnum::LayerDim);
    if (odd)
        CreateEntLine(m, p[u], ids);
    for (int i = 0; i <= f; ++i)
        CreateEntLine(feet[i], p[i], ids);
    for (int j = k; j < n; ++j)
        CreateEntLine(feet[j], p[j], ids);
    if (n > 2)
        CreateEntLine(feet[0], feet[n - 1], ids);

    const CKmPoint3d centre = at ? *at : CKmCurrency::GetLinePointByRoate(m, m + (r - g), 0, b, kPi / 2);
    if (circle)
        return DrawSteelCode(m, centre, code, ids);
    const double radius = m_objParamDocument.m_Steel.m_dCircleSize;
    if (m.DistanceTo(centre) > radius)
        CreateEntLine(m, CKmCurrency::GetLinePointByDistance(centre, m, radius), ids);
    return 1;
}

int CKdDocument::DrawParallelSteelCode(const CKmPointArray& p, double a, double b, double c, const CString& code,
                                       CKdObjectIdArray* ids) const
{
    const int n = p.GetSize();
    if (n < 2 || p[0] == p[n - 1] || CKmRealOperator::RealEqual(b, 0, -1, -1)
        || CKmRealOperator::RealEqual(std::fabs(b), kPi, -1, -1))
        return 0;
    // The knee P at distance a from the row, so that p[0]-P makes the angle
    // |b| with the row; the sign of b (and of a) chooses the side.
    const double t = std::fabs(b);
    const CKmPoint3d knee = CKmCurrency::GetLinePointByRoate(p[0], p[n - 1], a * std::cos(t) / std::sin(t), a,
                                                             b > 0 ? kPi / 2 : -kPi / 2);
    const CKmVector3d v = knee - p[0];
    const CKmVector3d w = p[n - 1] - p[0];
    std::vector<CKmPoint3d> feet(n, knee);
    for (int i = 1; i < n; ++i)
        if (!FootOnLine(knee, knee + w, p[i], v, feet[i]))
            return 0;

    SetCurLayer(CKdEnum::LayerDim);
    CreateEntLine(p[0], knee, ids);
    for (int i = 1; i < n; ++i)
        CreateEntLine(p[i], feet[i], ids);

    const CKmPoint3d& last = feet[n - 1];
    const double r = m_objParamDocument.m_Steel.m_dCircleSize;
    // Past the last leader: c then the radius, or |c| to the centre itself.
    const CKmPoint3d centre = CKmCurrency::GetLinePointByDistance(last, knee, c > 0 ? -(c + r) : c);
    return DrawSteelCode(knee, centre, code, ids);
}

SteelLeaderShape SteelLeaderLayout(const CKdDocument& doc, const CKmPoint3d& q, int right, int up, const CString& upper,
                                   const CString& lower, CKdEnum::Direct direct)
{
    const CKdParamSteel& steel = doc.m_objParamDocument.m_Steel;
    const CKdObjectId& style = doc.m_objTextstyleId[CKdEnum::TextstyleDim];
    const double sx = right != 0 ? 1 : -1;
    const double sy = up != 0 ? 1 : -1;
    const double r = steel.m_dCircleSize;
    const bool horizontal = direct == CKdEnum::DirectHorizontal;

    SteelLeaderShape shape;
    // The leg at its angle, long enough for the text on the bar's side of the
    // shoulder (the length under a shoulder above its bar, the description
    // left of a vertical shoulder right of its bar) to keep the offset from
    // the bar as well as from the shoulder.
    const double cosA = std::cos(steel.m_dLeaderAngle), sinA = std::sin(steel.m_dLeaderAngle);
    const double across = std::fabs(horizontal ? sinA : cosA);
    const bool upperFacesBar = horizontal ? up == 0 : right != 0;
    double leg = steel.m_dLeaderLength;
    if (!(upperFacesBar ? upper : lower).IsEmpty() && across > 1e-9)
        leg = std::max(leg, (2 * steel.m_dOffset + steel.m_dTextHeight) / across);
    const CKmPoint3d p1(q.x + sx * leg * cosA, q.y + sy * leg * sinA, 0);
    const auto widthOf = [&](const CString& text) {
        return text.IsEmpty() ? 0.0
                              : doc.GetVirtualTextWidth(text, style, steel.m_dTextHeight, steel.m_dWidthFactor);
    };
    const double w = std::max(widthOf(upper), widthOf(lower)) + 2 * steel.m_dOverWidth;
    const CKmPoint3d p2 = horizontal ? CKmPoint3d(p1.x + sx * w, p1.y, 0) : CKmPoint3d(p1.x, p1.y + sy * w, 0);
    shape.knee = p1;
    shape.shoulderEnd = p2;
    shape.centre = horizontal ? CKmPoint3d(p2.x + sx * r, p1.y, 0) : CKmPoint3d(p1.x, p2.y + sy * r, 0);
    shape.radius = r;
    // The texts stand the offset off the shoulder on both sides.
    const double band = steel.m_dOffset + steel.m_dTextHeight;
    shape.band = horizontal ? CKmVector3d(0, band, 0) : CKmVector3d(band, 0, 0);
    return shape;
}

int CKdDocument::DrawSteelLeader(const CKmPoint3d& q, int right, int up, const CString& upper,
                                 const CString& lower, const CString& code, CKdEnum::Direct direct,
                                 CKdObjectIdArray* ids) const
{
    const CKdParamSteel& steel = m_objParamDocument.m_Steel;
    const double r = steel.m_dCircleSize;
    const double d = steel.m_dOffset;
    const bool horizontal = direct == CKdEnum::DirectHorizontal;
    const SteelLeaderShape shape = SteelLeaderLayout(*this, q, right, up, upper, lower, direct);
    const CKmPoint3d& p1 = shape.knee;
    const CKmPoint3d& p2 = shape.shoulderEnd;
    const CKmPoint3d& p3 = shape.centre;

    SetCurLayer(CKdEnum::LayerDim);
    CreateEntLine(q, p1, ids);
    CreateEntLine(p1, p2, ids);
    const double rotation = horizontal ? 0.0 : CKmRealOperator::GetPI() * 0.5;
    const CKmPoint3d mid = p1.MiddleTo(p2);

    // A text made at q and moved so that its box sits against the shoulder:
    // above it (horizontal) or to its left (vertical) for the description,
    // below it or to its right for the length. Returns the move.
    const auto placeText = [&](const CString& text, bool above, CKdObjectId& id) {
        CKmVector3d move(0, 0, 0);
        if (!SteelLabelText(*this, text, q, rotation, CKdEnum::AlignMiddleCenter, &id) || id.IsNull())
            return move;
        CKmExtents3d box;
        GetEntityGeomExtents(id, box);
        if (horizontal)
            move.Set(mid.x - box.CenterPt().x,
                     above ? p1.y + d - box.MinPoint().y : p1.y - d - box.MaxPoint().y, 0);
        else
            move.Set(above ? p1.x - d - box.MaxPoint().x : p1.x + d - box.MinPoint().x,
                     mid.y - box.CenterPt().y, 0);
        EditEntMove(id, move);
        return move;
    };

    CKdObjectId upperId, lowerId, symbolId, afterId;
    if (!upper.IsEmpty())
    {
        const CKmVector3d move = placeText(upper, true, upperId);
        if (steel.m_nSymbolAlone != 0 && !upperId.IsNull())
            SplitGradeSymbol(*this, upper, upperId, q, move, rotation, symbolId, afterId);
    }
    if (!symbolId.IsNull() && ids)
        ids->Add(symbolId);
    if (!afterId.IsNull() && ids)
        ids->Add(afterId);
    if (!lower.IsEmpty())
        placeText(lower, false, lowerId);

    CreateEntCircle(p3, r, ids);
    if (ids && !upperId.IsNull())
        ids->Add(upperId);
    if (ids && !lowerId.IsNull())
        ids->Add(lowerId);
    SteelLabelText(*this, code, p3, rotation, CKdEnum::AlignMiddleCenter, ids);
    return 1;
}

int CKdDocument::DrawPointBar(const CKmPoint3d& center, double size, CKdObjectId* out) const
{
    const CKdParamRebar& rebar = m_objParamDocument.m_Rebar;
    const double x = size * rebar.m_dDotSize;
    if constexpr (KdDocumentBuild::kGlCanvas)
        return CreateEntCircle(center, x, out);
    if (rebar.m_nFill == 0)
        return CreateEntSolidCircle(center, x, out);
    // Two half circles: each boundary point carries its segment's bulge in z.
    CKmPointArray boundary;
    boundary.Add(CKmPoint3d(center.x - x, center.y, 1.0));
    boundary.Add(CKmPoint3d(center.x + x, center.y, 1.0));
    return CreateEntHatch(boundary, 1.0, L"SOLID", out);
}

int CKdDocument::DrawPointBar(const CKmPoint3d& center, double size, CKdObjectIdArray* ids) const
{
    CKdObjectId id;
    const int result = DrawPointBar(center, size, &id);
    if (result && ids)
        ids->Add(id);
    return result;
}

KDDOCUMENT_END_NAMESPACE
