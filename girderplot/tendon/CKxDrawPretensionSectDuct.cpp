// The tendon ducts a section cuts: cantilever tendons, top-slab closure
// tendons and bottom-slab tendons at the joints and at the girder end, and
// the two duct drawers of the closure and bottom families.
#include "CKxDrawPretensionSect.h"

#if !KXPLOT_PREVIEW_BUILD

#include "CKxCantileverBundle.h"
#include "CKxMidSpanBundle.h"
#include "CKxSideBBundle.h"
#include "CKxSideTBundle.h"
#include "CKxStrandBundle.h"
#include "CKxTrigidContour.h"

#include "CKdContinueDimInfo.h"
#include "KdDrawBackEnd.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include "KxTendonLayoutCheck.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
using Class = CKxStrandBundle::BundleClass;

void Push(CKxPointArray& points, CKmPoint3d p) { points.Add(p); }

bool Eq(double a, double b) { return CKmRealOperator::RealEqual(a, b, -1.0, -1.0); }
// a not greater than b, tolerantly.
bool NotAbove(double a, double b) { return CKmRealOperator::RealCompare(a, b, -1.0, -1.0) <= 0; }

// The crossing of two lines taken beyond their points.
bool Meet(const CKmPoint3d& a1, const CKmPoint3d& a2, const CKmPoint3d& b1, const CKmPoint3d& b2, CKmPoint3d& q)
{
    return CKmCurrency::GetLineIntersectLine(a1, a2, b1, b2, q, 1, 1) != 0;
}

CKmVector3d Dx(double dx) { return CKmVector3d(dx, 0.0, 0.0); }
CKmVector3d Dy(double dy) { return CKmVector3d(0.0, dy, 0.0); }

// The tendon of a key in the family's sheet; null for another family or a
// key the sheet does not hold.
CKxStrandBundle* FindBundle(CKxPretensionBundle& set, int key, Class kind)
{
    if (!CKxStrandBundle::Equal(key, kind))
        return nullptr;
    const auto in = [key](auto& sheet) -> CKxStrandBundle* {
        const int i = sheet.GetStrandIndex(key);
        return i < 0 ? nullptr : &sheet.m_aBundle[i];
    };
    switch (kind) {
    case CKxStrandBundle::ClassTop: return in(set.m_TopStrandSheet);
    case CKxStrandBundle::ClassWeb: return in(set.m_WebStrandSheet);
    case CKxStrandBundle::ClassSideT: return in(set.m_SideTStrandSheet);
    case CKxStrandBundle::ClassMidT: return in(set.m_MidTStrandSheet);
    case CKxStrandBundle::ClassSideB: return in(set.m_SideBStrandSheet);
    case CKxStrandBundle::ClassMidB: return in(set.m_MidBStrandSheet);
    default: return nullptr;
    }
}

double FirstUpward(const CKxStrandBundle& b)
{
    double e8 = 0, e1 = 0, e2 = 0, e3 = 0, e5 = 0, e6 = 0, e7 = 0;
    b.GetVParamUpward2Bend(e8, e1, e2, e3, e5, e6, e7);
    return e8;
}

// A section within a tendon's reserve length cuts its duct at the anchor:
// the tendon's place there is that of its end, not of a point before it.
double AlongFromAnchor(double s) { return std::max(0.0, s); }
} // namespace

void CKxDrawPretensionSect::Place(CKxStrandBundle& b, double s, double& dv, double& dh)
{
    const std::pair<const CKxStrandBundle*, double> key{&b, s};
    auto found = m_placeCache.find(key);
    if (found == m_placeCache.end()) {
        double v = 0.0, h = 0.0;
        m_places.Place(b, s, v, h);
        found = m_placeCache.emplace(key, std::pair{v, h}).first;
    }
    dv = found->second.first;
    dh = found->second.second;
}

// ---------- cantilever tendons ----------

int CKxDrawPretensionSect::DrawCantiBundle(int a, double x, CKxPointArray& all, CKxPointArray& topLeft,
                                           CKxPointArray& topRight, CKxPointArray& webLeft, CKxPointArray& webRight,
                                           std::vector<CKxPointArray>& midWeb, CKxPointArray codePoints[kCodeGroups],
                                           CStringArray codeTexts[kCodeGroups])
{
    all.RemoveAll();
    SetCurLayer(CKdEnum::LayerBundle);
    const CKrBoxSection& s = m_section;
    const CKxStrandKeySheet& keys = m_tendons.m_StrandKeySheet;
    CKxPointArray leftWork, rightWork;
    const auto lowered = [&](bool left, double dv, CKmPoint3d& p1, CKmPoint3d& p2) {
        p1 = (left ? s.ptTopLeft : s.ptCrown) - Dy(dv);
        p2 = (left ? s.ptCrown : s.ptTopRight) - Dy(dv);
    };
    // A duct where a lowered top line meets a (moved) face line.
    const auto onFace = [&](bool left, double dv, const CKmPoint3d& f1, const CKmPoint3d& f2, double dx,
                            CKmPoint3d& q) {
        CKmPoint3d p1, p2;
        lowered(left, dv, p1, p2);
        return Meet(p1, p2, f1 + Dx(dx), f2 + Dx(dx), q);
    };
    // Top-slab tendons beside a side web lie dh in plan from the web's face
    // where the flange meets it (the plan's web lines): they are placed from
    // the vertical through the face's point at that height y, which an
    // inclined web leaves (an upright face is its own vertical).
    const auto plumb = [](const CKmPoint3d& f1, const CKmPoint3d& f2, double y, CKmPoint3d& top, CKmPoint3d& foot) {
        int ok = 0;
        const double x = CKmCurrency::GetLinePointByCoordinate(f1, f2, y, 0, &ok).x;
        top = CKmPoint3d(x, f1.y, f1.z);
        foot = CKmPoint3d(x, f2.y, f2.z);
        return ok != 0;
    };
    const auto length = [](CKxStrandBundle& b, double& lh) { return b.GetSampleHorizLen(lh) != 0; };
    const auto reserve = [](CKxStrandBundle& b) { return static_cast<CKxCantileverBundle&>(b).GetReserved(); };
    // The plan's lateral shift of an anti-Z tendon; false when it cannot be had.
    const auto antiZ = [](CKxStrandBundle& b, double& dh) {
        if (b.GetPStrandStyle() != 1)
            return true;
        double p0 = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0;
        if (b.GetPParamAntiZR(p0, p1, p2, p3, p4) == 0)
            return false;
        dh -= p1;
        return true;
    };

    // 1. Outside the side webs.
    for (int n = 0; n < keys.m_aSideWebOut.GetSize(); ++n) {
        const int key = keys.m_aSideWebOut[n];
        if (CKxStrandBundle* b = FindBundle(m_tendons, key, CKxStrandBundle::ClassTop)) {
            double lh = 0.0, dv = 0.0, dh = 0.0;
            if (!length(*b, lh))
                return 0;
            const double r = reserve(*b);
            if (!NotAbove(x, lh / 2.0 + r))
                continue;
            const bool anchor = Eq(x, lh / 2.0 + r);
            Place(*b, AlongFromAnchor(lh / 2.0 - x), dv, dh);
            if (!antiZ(*b, dh))
                return 0;
            const bool spare = b->IsReserved() != 0;
            CKmPoint3d q, face, foot;
            if (plumb(s.ptArmRootLeft, s.ptBotLeft, s.ptArmRootLeft.y, face, foot) &&
                onFace(true, dv, face, foot, -dh, q)) {
                Duct(q, anchor, spare, b->GetBundleCode());
                topLeft.Add(q);
                leftWork.Add(q);
                codePoints[2].Add(q);
                codeTexts[2].Add(b->GetBundleCode());
            }
            if (plumb(s.ptArmRootRight, s.ptBotRight, s.ptArmRootRight.y, face, foot) &&
                onFace(false, dv, face, foot, dh, q)) {
                Duct(q, anchor, spare, b->GetBundleCode());
                topRight.Add(q);
                rightWork.Add(q);
            }
        } else if (CKxStrandBundle* w = FindBundle(m_tendons, key, CKxStrandBundle::ClassWeb)) {
            double lh = 0.0, dv = 0.0, dh = 0.0;
            if (!length(*w, lh))
                return 0;
            const double r = reserve(*w);
            if (!NotAbove(x, lh / 2.0 + r))
                continue;
            const bool anchor = Eq(x, lh / 2.0 + r);
            Place(*w, anchor ? 0.0 : lh / 2.0 - x, dv, dh);
            CKmPoint3d q;
            if (onFace(true, dv, s.ptArmRootLeft, s.ptBotLeft, dh, q)) {
                Duct(q, anchor, false, w->GetBundleCode());
                webLeft.Add(q);
                leftWork.Add(q);
                codePoints[0].Add(q);
                codeTexts[0].Add(w->GetBundleCode());
            }
            if (onFace(false, dv, s.ptArmRootRight, s.ptBotRight, -dh, q)) {
                Duct(q, anchor, false, w->GetBundleCode());
                webRight.Add(q);
                rightWork.Add(q);
            }
        }
    }

    // 2. At the middle webs.
    if (Cells() > 1) {
        CKxPointArray webs;
        if (GetMidWebPosition(webs) == 0)
            return 0;
        const CKxLongitudinalStag& stag = Frame().m_LongitudinalStag;
        const double end = stag.m_dZeroBlockLength / 2.0 + stag.GetPrevCantiLength(stag.UsedSegmentCount());
        // The duct at xd: the vertical under the deck top meets the lowered
        // top line of its side.
        const auto atWeb = [&](double xd, double dv, CKmPoint3d& q) {
            CKmPoint3d top;
            if (!TopAt(xd, top))
                return false;
            CKmPoint3d p1, p2;
            lowered(xd < s.ptCrown.x, dv, p1, p2);
            return CKmCurrency::GetLineIntersectLine(top, CKmPoint3d(xd, s.ptBotLeft.y, 0.0), p1, p2, q, 0, 0) != 0;
        };
        const int count = std::min<int>(webs.GetSize(), static_cast<int>(midWeb.size()));
        for (int k = 0; k < count; ++k) {
            const double wx = webs[k].x;
            const double w = s.ptMidWebRight[k][1].x - s.ptMidWebLeft[k][1].x;
            for (int n = 0; n < keys.m_aMidWeb.GetSize(); ++n) {
                const int key = keys.m_aMidWeb[n];
                if (CKxStrandBundle* b = FindBundle(m_tendons, key, CKxStrandBundle::ClassTop)) {
                    if (!(x < end))
                        continue;
                    double lh = 0.0, dv = 0.0, dh = 0.0;
                    if (!length(*b, lh))
                        return 0;
                    const double r = reserve(*b);
                    if (!NotAbove(x, lh / 2.0 + r))
                        continue;
                    const bool spare = b->IsReserved() != 0;
                    double along = lh / 2.0 - x;
                    if (spare && along > -20.0 && along < 0.0)
                        along += r;
                    Place(*b, along, dv, dh);
                    CKmPoint3d q;
                    if (atWeb(wx - dh - w / 2.0, dv, q)) {
                        Duct(q, spare ? Eq(x, lh / 2.0 + r) : Eq(x, lh / 2.0), spare, b->GetBundleCode());
                        all.Add(q);
                        if (k == 0) {
                            codePoints[4].Add(q);
                            codeTexts[4].Add(b->GetBundleCode());
                        }
                    }
                    if (atWeb(wx + dh + w / 2.0, dv, q)) {
                        Duct(q, Eq(x, lh / 2.0), spare, b->GetBundleCode());
                        all.Add(q);
                    }
                } else if (CKxStrandBundle* t = FindBundle(m_tendons, key, CKxStrandBundle::ClassWeb)) {
                    double lh = 0.0, dv = 0.0, dh = 0.0;
                    if (!length(*t, lh))
                        return 0;
                    const double r = reserve(*t);
                    if (!NotAbove(x, lh / 2.0 + r))
                        continue;
                    const bool anchor = Eq(x, lh / 2.0 + r);
                    Place(*t, anchor ? 0.0 : lh / 2.0 - x, dv, dh);
                    double offset = 0.0;
                    t->GetPParamLine(offset);
                    CKmPoint3d q;
                    if (atWeb(s.ptMidWebLeft[k][1].x + offset, dv, q)) {
                        Duct(q, anchor, false, t->GetBundleCode());
                        all.Add(q);
                        midWeb[static_cast<size_t>(k)].Add(q);
                        if (k == 0) {
                            codePoints[1].Add(q);
                            codeTexts[1].Add(t->GetBundleCode());
                        }
                    }
                }
            }
        }
    }

    // 3. Inside the side webs.
    const CKxTrigidContour& frame = Frame();
    const double web0 = frame.GetWebWidth(frame.GetCantileverSectX(0), 1, 1);
    for (int n = 0; n < keys.m_aSideWebInner.GetSize(); ++n) {
        CKxStrandBundle* b = FindBundle(m_tendons, keys.m_aSideWebInner[n], CKxStrandBundle::ClassTop);
        if (b == nullptr)
            continue;
        double lh = 0.0, dv = 0.0, dh = 0.0;
        if (!length(*b, lh))
            return 0;
        const double r = reserve(*b);
        if (!NotAbove(x, lh / 2.0 + r))
            continue;
        Place(*b, AlongFromAnchor(lh / 2.0 - x), dv, dh);
        if (!antiZ(*b, dh))
            return 0;
        if (a != -1)
            dh += web0 - frame.GetWebWidth(frame.GetCantileverSectX(a), 1, 1);
        const bool anchor = Eq(x - r, lh / 2.0);
        const bool spare = b->IsReserved() != 0;
        CKmPoint3d q, top, foot;
        if (plumb(s.ptWebTopLeft, s.ptWebBotLeft, s.ptArmRootLeft.y, top, foot) && onFace(true, dv, top, foot, dh, q)) {
            Duct(q, anchor, spare, b->GetBundleCode());
            leftWork.Add(q);
            codePoints[3].Add(q);
            codeTexts[3].Add(b->GetBundleCode());
        }
        if (plumb(s.ptWebTopRight, s.ptWebBotRight, s.ptArmRootRight.y, top, foot) &&
            onFace(false, dv, top, foot, -dh, q)) {
            Duct(q, anchor, spare, b->GetBundleCode());
            rightWork.Add(q);
        }
    }

    // 4, 5. Code tables; the side-web ducts pair by pair.
    DrawCantiBundleCode(codePoints, codeTexts);
    for (int i = 0; i < leftWork.GetSize(); ++i) {
        all.Add(leftWork[i]);
        if (i < rightWork.GetSize())
            all.Add(rightWork[i]);
    }
    return 1;
}

// ---------- top-slab closure tendons ----------

namespace
{
int DrawClosureTop(CKxDrawPretensionSect& sect, CKxPretensionBundle& set, const CKxProjectContour& work,
                          double scale, bool side, double x, CKxPointArray& ducts)
{
    (void)scale;
    ducts.RemoveAll();
    CKxPointArray centres, underside;
    if (sect.GetRoomBottomCentre(centres) == 0 || sect.GetTopSlabUnderside(underside) == 0)
        return 0;
    const double eg = work.m_SpanLayout.m_dSideSpan - work.m_TrigidContour[0].m_LongitudinalStag.m_dExpansionJoint;
    const double dg = eg - x;
    const double dm = work.m_SpanLayout.m_dMidSpan / 2.0 - x;
    const Class kind = side ? CKxStrandBundle::ClassSideT : CKxStrandBundle::ClassMidT;
    CKxPointArray codePoints;
    CStringArray codeTexts;
    const CArray<int, int>& keys = set.m_StrandKeySheet.m_aBoxCenter;
    for (int n = 0; n < keys.GetSize(); ++n) {
        CKxStrandBundle* b = FindBundle(set, keys[n], kind);
        if (b == nullptr)
            continue;
        double lh = 0.0;
        if (b->GetSampleHorizLen(lh) == 0)
            return 0;
        bool anchor = false;
        double along = 0.0;
        if (side) {
            const double r = static_cast<CKxSideTBundle*>(b)->GetNoBeamReserved();
            const double u = FirstUpward(*b);
            if (!NotAbove(dg, lh + r + u))
                continue;
            anchor = Eq(x, eg - lh - r - u);
            along = anchor ? dg - r - u : dg - u;
        } else {
            const double r = static_cast<CKxMidSpanBundle*>(b)->GetReserved();
            if (!NotAbove(dm, lh / 2.0 + r))
                continue;
            anchor = Eq(dm, lh / 2.0 + r);
            along = lh / 2.0 - (dm - r);
        }
        double dv = 0.0, dh = 0.0;
        sect.Place(*b, along, dv, dh);
        if (side)
            dh = SideTopLateral(*b, dh);
        sect.DrawTopBundleDuct(centres, underside, anchor, b->IsReserved() != 0, b->GetBundleCode(), dv, dh, ducts,
                               codePoints, codeTexts);
    }
    sect.DrawTopBundleCode(codePoints, codeTexts);
    return 1;
}

} // namespace

int CKxDrawPretensionSect::DrawSideTBundle(double x, CKxPointArray& ducts)
{
    return DrawClosureTop(*this, m_tendons, m_work, Scale(), true, x, ducts);
}

int CKxDrawPretensionSect::DrawMidTBundle(double x, CKxPointArray& ducts)
{
    return DrawClosureTop(*this, m_tendons, m_work, Scale(), false, x, ducts);
}

// ---------- bottom-slab tendons ----------

namespace
{
int DrawClosureBottom(CKxDrawPretensionSect& sect, CKxPretensionBundle& set, const CKxProjectContour& work,
                             double scale, bool side, double x, CKxPointArray& ducts)
{
    CKxPointArray webs;
    if (sect.m_section.iRoomNum >= 2 && sect.GetMidWebPosition(webs) == 0)
        return 0;
    const double eg = work.m_SpanLayout.m_dSideSpan - work.m_TrigidContour[0].m_LongitudinalStag.m_dExpansionJoint;
    const double dg = eg - x;
    const double dm = work.m_SpanLayout.m_dMidSpan / 2.0 - x;
    const Class kind = side ? CKxStrandBundle::ClassSideB : CKxStrandBundle::ClassMidB;
    CKxPointArray codePoints;
    CStringArray codeTexts;
    const CKxStrandKeySheet& sheet = set.m_StrandKeySheet;
    for (int list = 0; list < 2; ++list) {
        const bool sideWeb = list == 0;
        const CArray<int, int>& keys = sideWeb ? sheet.m_aSideWebOut : sheet.m_aMidWeb;
        for (int n = 0; n < keys.GetSize(); ++n) {
            CKxStrandBundle* b = FindBundle(set, keys[n], kind);
            if (b == nullptr)
                continue;
            double lh = 0.0;
            if (b->GetSampleHorizLen(lh) == 0)
                continue;
            bool anchor = false, spare = false;
            double along = 0.0;
            if (side) {
                const double u = FirstUpward(*b);
                const double t = static_cast<CKxSideBBundle*>(b)->GetNoBeamReserved() + u;
                const bool near = u > dg && u - dg < 500.0 / scale;
                anchor = Eq(dg, lh + t) || near;
                if (!anchor && (dg > lh + t || dg < u))
                    continue;
                along = near ? 0.0 : (dg - u < lh ? dg - u : dg - t);
                spare = b->IsReserved() != 0;
            } else {
                const double r = static_cast<CKxMidSpanBundle*>(b)->GetReserved();
                if (dm > lh / 2.0 + r && !Eq(dm, lh / 2.0 + r))
                    continue;
                anchor = Eq(dm, lh / 2.0 + r);
                along = anchor ? std::fabs(lh / 2.0 - dm + r) : std::fabs(lh / 2.0 - dm);
            }
            double dv = 0.0, dh = 0.0;
            sect.Place(*b, along, dv, dh);
            sect.DrawBottomBundleDuct(sideWeb, webs, anchor, spare, b->GetBundleCode(), dv, dh, ducts, codePoints,
                                      codeTexts);
        }
        if (sideWeb) {
            sect.DrawBottomBundleCode(1, codePoints, codeTexts);
            codePoints.RemoveAll();
            codeTexts.RemoveAll();
        }
    }
    sect.DrawBottomBundleCode(0, codePoints, codeTexts);
    return 1;
}

} // namespace

int CKxDrawPretensionSect::DrawSideBBundle(double x, CKxPointArray& ducts)
{
    return DrawClosureBottom(*this, m_tendons, m_work, Scale(), true, x, ducts);
}

int CKxDrawPretensionSect::DrawMidBBundle(double x, CKxPointArray& ducts)
{
    return DrawClosureBottom(*this, m_tendons, m_work, Scale(), false, x, ducts);
}

// ---------- the girder end ----------

int CKxDrawPretensionSect::DrawBeamEndSideT(double, CKxPointArray& ducts)
{
    ducts.RemoveAll();
    SetCurLayer(CKdEnum::LayerBundle);
    CKxPointArray centres;
    GetRoomBottomCentre(centres);
    CKxPointArray codePoints;
    CStringArray codeTexts;
    const CArray<int, int>& keys = m_tendons.m_StrandKeySheet.m_aBoxCenter;
    for (int n = 0; n < keys.GetSize(); ++n) {
        CKxStrandBundle* b = FindBundle(m_tendons, keys[n], CKxStrandBundle::ClassSideT);
        if (b == nullptr)
            continue;
        double lh = 0.0, dv = 0.0, dh = 0.0;
        if (b->GetSampleHorizLen(lh) == 0)
            return 0;
        Place(*b, 0.0, dv, dh);
        if (b->GetPStrandStyle() != 0) {
            double p0 = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0;
            b->GetPParamAntiZR(p0, p1, p2, p3, p4);
            dh += p1;
        }
        // dh either side of every cell's centre, as at the joints the
        // tendon runs on to.
        for (int pass = 0; pass < 2; ++pass) {
            for (int j = 0; j < centres.GetSize(); ++j) {
                const double xd = pass == 0 ? centres[j].x - dh : centres[j].x + dh;
                CKmPoint3d q;
                if (!TopAt(xd, q, dv))
                    continue;
                DrawAnchorDuct(q, b->GetBundleCode());
                ducts.Add(q);
                if (pass == 0 && j == 0 && n != keys.GetSize() - 1) {
                    codePoints.Add(q);
                    codeTexts.Add(b->GetBundleCode());
                }
            }
        }
    }
    DrawTopBundleCode(codePoints, codeTexts);
    return 1;
}

int CKxDrawPretensionSect::DrawBeamEndSideB(double x, CKxPointArray& ducts)
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKrBoxSection& s = m_section;
    const double eg = m_work.m_SpanLayout.m_dSideSpan - Frame().m_LongitudinalStag.m_dExpansionJoint;
    CKxPointArray codePoints;
    CStringArray codeTexts;
    const CKxStrandKeySheet& sheet = m_tendons.m_StrandKeySheet;
    // Spare tendons only when their end anchor lies at the girder end.
    const auto shown = [&](CKxStrandBundle& b) {
        if (b.IsReserved() == 0)
            return true;
        const double w = eg - x - FirstUpward(b);
        return w > -10.0 && w < 0.0;
    };
    const CArray<int, int>& outer = sheet.m_aSideWebOut;
    for (int n = 0; n < outer.GetSize(); ++n) {
        CKxStrandBundle* b = FindBundle(m_tendons, outer[n], CKxStrandBundle::ClassSideB);
        if (b == nullptr)
            continue;
        double lh = 0.0, dv = 0.0, dh = 0.0;
        if (b->GetSampleHorizLen(lh) == 0)
            return 0;
        if (!shown(*b))
            continue;
        Place(*b, 0.0, dv, dh);
        for (int side = 0; side < 2; ++side) {
            const double move = side == 0 ? dh : -dh;
            const CKmPoint3d f1 = (side == 0 ? s.ptArmRootLeft : s.ptArmRootRight) + Dx(move);
            const CKmPoint3d f2 = (side == 0 ? s.ptBotLeft : s.ptBotRight) + Dx(move);
            CKmPoint3d foot;
            if (!Meet(f1, f2, s.ptBotLeft, s.ptBotRight, foot))
                continue;
            int ok = 0;
            const CKmPoint3d q = CKmCurrency::GetLinePointByCoordinate(f1, f2, foot.y + dv, 0, &ok);
            if (ok == 0)
                continue;
            DrawAnchorDuct(q, b->GetBundleCode());
            ducts.Add(const_cast<CKmPoint3d&>(q));
            if (side == 0 && n != outer.GetSize() - 1) {
                codePoints.Add(const_cast<CKmPoint3d&>(q));
                codeTexts.Add(b->GetBundleCode());
            }
        }
    }
    DrawBottomBundleCode(1, codePoints, codeTexts);
    codePoints.RemoveAll();
    codeTexts.RemoveAll();
    if (Cells() > 1) {
        CKxPointArray webs;
        if (GetMidWebPosition(webs) == 0)
            return 0;
        const CArray<int, int>& middle = sheet.m_aMidWeb;
        for (int j = 0; j < webs.GetSize(); ++j) {
            for (int n = 0; n < middle.GetSize(); ++n) {
                CKxStrandBundle* b = FindBundle(m_tendons, middle[n], CKxStrandBundle::ClassSideB);
                if (b == nullptr)
                    continue;
                double lh = 0.0, dv = 0.0, dh = 0.0;
                if (b->GetSampleHorizLen(lh) == 0)
                    return 0;
                if (!shown(*b))
                    continue;
                Place(*b, 0.0, dv, dh);
                CKmPoint3d left(webs[j].x - dh, s.ptBotLeft.y + dv, 0.0);
                CKmPoint3d right(webs[j].x + dh, s.ptBotLeft.y + dv, 0.0);
                DrawAnchorDuct(left, b->GetBundleCode());
                DrawAnchorDuct(right, b->GetBundleCode());
                ducts.Add(left);
                ducts.Add(right);
                if (j == 0) {
                    codePoints.Add(left);
                    codeTexts.Add(b->GetBundleCode());
                }
            }
        }
        DrawBottomBundleCode(0, codePoints, codeTexts);
    }
    return 1;
}

// ---------- duct drawers ----------

bool CKxDrawPretensionSect::AnchoredAt(const CKmPoint3d& c) const
{
    return std::any_of(m_ductSymbols.begin(), m_ductSymbols.end(), [&](const DuctSymbol& s) {
        return s.kind == 2 && Eq(s.centre.x, c.x) && Eq(s.centre.y, c.y);
    });
}

bool CKxDrawPretensionSect::CellFaceOn(int cell, const CKmPoint3d& from, CKmPoint3d& to) const
{
    CKxPointArray room;
    if (cell < 0 || cell >= Cells() || m_section.GetRoomPointArray(room, cell) == 0 || room.GetSize() < 3)
        return false;
    const auto gap = [&](const CKmPoint3d& p) { return std::hypot(p.x - from.x, p.y - from.y); };
    bool found = false;
    const int n = room.GetSize();
    for (int k = 0; k < n; ++k) {
        const CKmPoint3d& a = room[k];
        const CKmPoint3d& b = room[(k + 1) % n];
        // The webs' faces, not the haunches' and slabs' sides.
        if (!(std::fabs(b.y - a.y) > std::fabs(b.x - a.x)))
            continue;
        CKmPoint3d q;
        if (CKmCurrency::GetLineIntersectLine(from, to, a, b, q, 0, 0) != 0 && gap(q) < gap(to)) {
            to = q;
            found = true;
        }
    }
    return found;
}

int CKxDrawPretensionSect::DrawTopBundleDuct(const CKxPointArray& positions, const CKxPointArray& underside,
                                             bool anchor, bool spare, const CString& code, double dv, double dh,
                                             CKxPointArray& ducts, CKxPointArray& codePoints, CStringArray& codeTexts)
{
    const double S = Scale();
    const double h = 300.0 / S, e = 100.0 / S;
    const double g = m_work.m_TransSlope.m_dLeftSlope;
    for (int i = 0; i < positions.GetSize(); ++i) {
        for (int side = 0; side < 2; ++side) {
            const double s = side == 0 ? 1.0 : -1.0;
            CKmPoint3d d;
            if (!TopAt(positions[i].x - s * dh, d, dv))
                return 0;
            if (anchor && AnchoredAt(d)) {
                DrawAnchorDuct(d, code);
            } else if (anchor) {
                DrawAnchorDuct(d, code);
                SetCurLayer(CKdEnum::LayerOutline);
                CKmPoint3d l = d + CKmVector3d(-h * s, -h - g * h, 0.0);
                const CKmPoint3d m = d + CKmVector3d(h * s, -h + g * h, 0.0);
                // A web face of the cell within the blister's outer half:
                // the blister rests against it, as it is cast against the web.
                const bool rests = CellFaceOn(i, m, l);
                CKmPoint3d p1 = l + Dx(-e * s);
                CKmPoint3d p2 = m + Dx(e * s);
                const auto up = [&](const CKmPoint3d& from, CKmPoint3d& hit) {
                    CKmPoint3d found;
                    if (CKmCurrency::GetPolylineIntersectLine(underside, from, from + Dy(1.0), &found, 1, 1, 0) > 0) {
                        hit = found;
                        return true;
                    }
                    return false;
                };
                if (!rests && up(p1, p1))
                    Line(l, p1);
                if (up(p2, p2))
                    Line(m, p2);
                Line(l, m);
                SetCurLayer(CKdEnum::LayerDim);
                CKxPointArray chain;
                if (!rests)
                    Push(chain, CKmPoint3d(p1.x, l.y, 0.0));
                Push(chain, l);
                Push(chain, d);
                Push(chain, m);
                Push(chain, p2);
                CKdContinueDimInfo info;
                info.SetUnit(false, false, false);
                Chain(chain, 1, -2.0, -4.0, &info);
                CKmPoint3d top;
                if (!TopAt(d.x, top))
                    return 0;
                chain.RemoveAll();
                Push(chain, CKmPoint3d(p2.x, d.y - h, 0.0));
                Push(chain, d);
                Push(chain, top);
                Chain(chain, 2, 0.0, 4.0 * s);
                SetCurLayer(CKdEnum::LayerBundle);
            } else {
                Duct(d, false, spare, code);
            }
            ducts.Add(d);
            if (i == 0 && side == 0) {
                codePoints.Add(d);
                codeTexts.Add(code);
            }
        }
    }
    return 1;
}

int CKxDrawPretensionSect::DrawBottomBundleDuct(bool sideWeb, const CKxPointArray& positions, bool anchor,
                                                bool spare, const CString& code, double dv, double dh,
                                                CKxPointArray& ducts, CKxPointArray& codePoints,
                                                CStringArray& codeTexts)
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKrBoxSection& s = m_section;
    const double S = Scale();
    const double h = 300.0 / S, e = 100.0 / S;
    // The blister of an anchored duct D: h high, h either side of the duct,
    // flaring by e to the slab top at y `slab`; s +1 where the web face f1-f2
    // lies on the duct's left, -1 on its right. It rests against the face
    // where the face stands within the blister's width (2h) of the duct, else
    // it stands free on the slab. `shared`: the x of the pair's middle where
    // the two ducts' blisters would meet; there the two anchors share one
    // blister, each duct drawing its half.
    const auto blister = [&](const CKmPoint3d& d, const CKmPoint3d& f1, const CKmPoint3d& f2, double s, double slab,
                             double gap, double text, const double* shared) {
        const bool drawn = AnchoredAt(d);
        DrawAnchorDuct(d, code);
        if (drawn)
            return;
        int ok = 0;
        const CKmPoint3d face = CKmCurrency::GetLinePointByCoordinate(f1, f2, d.y + h, 0, &ok);
        const bool onFace = ok != 0 && (d.x - face.x) * s <= 2.0 * h;
        const CKmPoint3d u = onFace ? face : d + CKmVector3d(-h * s, h, 0.0);
        const CKmPoint3d t = d + CKmVector3d(h * s, h, 0.0);
        const CKmPoint3d f(d.x + (h + e) * s, slab, 0.0);
        SetCurLayer(CKdEnum::LayerOutline);
        if (!onFace)
            Line(CKmPoint3d(d.x - (h + e) * s, slab, 0.0), u);
        if (shared != nullptr) {
            Line(u, CKmPoint3d(*shared, u.y, 0.0));
        } else {
            Line(u, t);
            Line(t, f);
        }
        SetCurLayer(CKdEnum::LayerDim);
        CKxPointArray chain;
        if (ok != 0)
            Push(chain, face);
        if (!onFace)
            Push(chain, u);
        Push(chain, d);
        if (shared == nullptr) {
            Push(chain, t);
            Push(chain, f);
        }
        Chain(chain, 1, 2.0, 4.0);
        chain.RemoveAll();
        Push(chain, shared != nullptr ? CKmPoint3d(d.x, slab, 0.0) : f);
        Push(chain, d);
        Push(chain, t);
        Chain(chain, 2, gap, text);
        SetCurLayer(CKdEnum::LayerBundle);
    };
    if (sideWeb) {
        CKmPoint3d d[2];
        bool found[2] = {false, false};
        for (int side = 0; side < 2; ++side) {
            const bool left = side == 0;
            const double move = left ? dh : -dh;
            CKmPoint3d foot;
            found[side] = Meet((left ? s.ptArmRootLeft : s.ptArmRootRight) + Dx(move),
                               (left ? s.ptBotLeft : s.ptBotRight) + Dx(move), s.ptBotLeft, s.ptBotRight, foot);
            d[side] = foot + Dy(dv);
        }
        // The pair's blisters meet where their feet would touch or cross.
        const double middle = (d[0].x + d[1].x) / 2.0;
        const bool meet = found[0] && found[1] && d[1].x - d[0].x <= 2.0 * (h + e);
        for (int side = 0; side < 2; ++side) {
            if (!found[side])
                continue;
            const bool left = side == 0;
            if (anchor) {
                if (left)
                    blister(d[0], s.ptWebBotLeft, s.ptWebTopLeft, 1.0, s.ptBotChopLeft.y, 2.0, 4.0,
                            meet ? &middle : nullptr);
                else
                    blister(d[1], s.ptWebBotRight, s.ptWebTopRight, -1.0, s.ptBotChopRight.y, -2.0, -4.0,
                            meet ? &middle : nullptr);
            } else {
                Duct(d[side], false, spare, code);
            }
            ducts.Add(d[side]);
            if (left) {
                codePoints.Add(d[side]);
                codeTexts.Add(code);
            }
        }
        return 1;
    }
    const int webs = std::min(positions.GetSize(), CKrBoxSection::MID_WEB_ROWS);
    for (int i = 0; i < webs; ++i) {
        CKmPoint3d left(positions[i].x - dh, s.ptBotLeft.y + dv, 0.0);
        CKmPoint3d right(positions[i].x + dh, s.ptBotLeft.y + dv, 0.0);
        if (anchor) {
            blister(left, s.ptMidWebLeft[i][1], s.ptMidWebLeft[i][2], -1.0, s.ptBotChopRight.y, -2.0, -4.0, nullptr);
            blister(right, s.ptMidWebRight[i][1], s.ptMidWebRight[i][2], 1.0, s.ptBotChopLeft.y, 2.0, 4.0, nullptr);
        } else {
            Duct(left, false, spare, code);
            Duct(right, false, spare, code);
        }
        ducts.Add(left);
        ducts.Add(right);
        if (i == 0) {
            codePoints.Add(left);
            codeTexts.Add(code);
        }
    }
    return 1;
}

GIRDERPLOT_END_NAMESPACE

#endif
