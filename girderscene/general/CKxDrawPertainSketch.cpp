// The preview library's ancillary details of the GUI's item pages: the
// manhole "人洞", the web air vent "通气孔立面" and the bottom-slab weep holes
// "底板泄水孔", each on copies of the parameters scaled by 1000 / scale, with
// their parameters labelled by the pages' symbols as sketch items.
#include "CKxDrawCantaThick.h"
#include "CKxDrawMidSpanCant.h"
#include "CKxDrawPertain.h"
#include "CKxDrawSideSpanCast.h"
#include "KxDrawLines.h"

#include "CKxAirVent.h"
#include "CKxBasePlateThick.h"
#include "CKxBeamDepth.h"
#include "CKxBoxGriderSection.h"
#include "CKxGirderChannels.h"
#include "CKxProjectContour.h"
#include "CKxTransSlope.h"
#include "CKxWebWidth.h"
#include "CKxWeepHole.h"

#include "KxSketchSymbol.h"

#include "CKmCurrency.h"
#include "CKrBoxSection.h"

#include <algorithm>
#include <utility>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
using KxDrawLines::At;
using KxDrawLines::Line;

// A copy of a parameter object in drawing units.
template <class T>
T Scaled(const T& source, double factor)
{
    T copy = source;
    copy.ParamScale(factor);
    return copy;
}
} // namespace

int CKxDrawPertain::DrawGirderChannels(const CKmPoint3d& pt, double n, const CKxGirderChannels* channels)
{
    if (!channels || !(n > 0.0) || !channels->m_iExist)
        return 1;
    const CKxGirderChannels c = Scaled(*channels, 1000.0 / n);
    const double W = c.m_dWidth, H = c.m_dHeigh, i = c.m_dChopWidth, j = c.m_dChopHeigh;
    const double x0 = pt.x, y0 = pt.y;
    DrawTitle(At(x0 + W / 2.0, y0 + 15.0), L"人洞", n);
    CKmPointArray octagon;
    for (const CKmPoint3d& p : {At(x0, y0 - j), At(x0 + i, y0), At(x0 + W - i, y0), At(x0 + W, y0 - j),
                                At(x0 + W, y0 - H + j), At(x0 + W - i, y0 - H), At(x0 + i, y0 - H), At(x0, y0 - H + j)})
    {
        CKmPoint3d q = p;
        octagon.Add(q);
    }
    SetCurLayer(CKdEnum::LayerStruct);
    CKdDraw::CreateEntPolyline(octagon, nullptr, true, static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerDim);
    KxSketchSymbol::Linear(*this, octagon[0], octagon[3], 1, j + 1.0, 3.0, L"W");
    KxSketchSymbol::Linear(*this, octagon[1], octagon[6], 2, -(i + 1.0), -3.0, L"H");
    KxSketchSymbol::Linear(*this, octagon[7], octagon[6], 1, 0.0, 3.0, L"i");
    KxSketchSymbol::Linear(*this, octagon[5], octagon[4], 2, 0.0, -3.0, L"j");
    return 1;
}

int CKxDrawPertain::DrawAirVent(const CKmPoint3d& pt, double n, const CKxBeamDepth* depth,
                                const CKxBoxGriderSection* section, const CKxBasePlateThick* plate,
                                const CKxAirVent* vent)
{
    if (!depth || !section || !plate || !vent || !(n > 0.0))
        return 1;
    const double f = 1000.0 / n;
    const double Hm = Scaled(*depth, f).m_dMidHeigh, bm = Scaled(*plate, f).m_dMidThick;
    const CKxBoxGriderSection s = Scaled(*section, f);
    const CKxAirVent v = Scaled(*vent, f);
    const double x0 = pt.x, y0 = pt.y, x1 = x0 + 1.5 * Hm, D = v.m_dDiameter;
    DrawTitle(At(x0 + 0.75 * Hm, y0 + 8.0), L"通气孔立面", n);
    SetCurLayer(CKdEnum::LayerStruct);
    for (double y : {y0, y0 - s.m_dTopThick, y0 - Hm, y0 - Hm + bm})
        Line(*this, At(x0, y), At(x1, y));
    SetCurLayer(CKdEnum::LayerOutline);
    for (double y : {y0 - s.m_dTopThick - s.m_dRoomTopChopHeigh, y0 - Hm + bm + s.m_dRoomBotChopHeigh})
        Line(*this, At(x0, y), At(x1, y));
    const CKmPoint3d C = At(x0 + 0.75 * Hm, y0 - v.m_dDistance);
    CKdDraw::CreateEntCircle(C, D / 2.0, static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerDim);
    KxSketchSymbol::Linear(*this, At(C.x - D / 2.0, C.y), At(x1, y0), 2, -1.0, -3.0, L"h");
    KxSketchSymbol::Linear(*this, At(C.x - D / 2.0, C.y - D / 2.0), At(C.x + D / 2.0, C.y - D / 2.0), 1, -1.0, -3.0,
                           L"D");
    return 1;
}

int CKxDrawPertain::DrawWeepHole(const CKmPoint3d& pt, double n, const CKxBoxGriderSection* section,
                                 const CKxTransSlope* slope, const CKxWebWidth* web, const CKxBeamDepth* depth,
                                 const CKxBasePlateThick* plate, const CKxWeepHole* hole)
{
    if (!section || !slope || !web || !depth || !plate || !hole || !(n > 0.0))
        return 1;
    const double f = 1000.0 / n;
    CKrBoxSection box;
    section->FillBoxSectionData(box);
    box.dCrownPos = slope->m_dCrownDist;
    box.dSlopeLeft = slope->m_dLeftSlope;
    box.dSlopeRight = slope->m_dRightSlope;
    box.dDepth = depth->m_dMidHeigh;
    box.dBotThick = plate->m_dMidThick;
    box.dSideWebWid = web->LastSideThick(1);
    box.dMidWebWid = web->LastMidThick();
    box.Scale(f);
    const CKxWeepHole h = Scaled(*hole, f);
    const double d = h.m_dDiameter, L = h.m_dDistance;

    DrawTitle(At(pt.x, pt.y + 8.0), L"底板泄水孔", n);
    // A cell count the section cannot hold draws the title only.
    if (!box.AnalyseSectionPoint(pt))
        return 1;
    SetCurLayer(CKdEnum::LayerStruct);
    CKmPointArray outline;
    box.GetFramePointArray(outline);
    CKdDraw::CreateEntPolyline(outline, nullptr, false, static_cast<CKdObjectId*>(nullptr));
    const int cells = box.iRoomNum;
    for (int k = 0; k < cells; ++k)
    {
        CKmPointArray cell;
        box.GetRoomPointArray(cell, k);
        CKdDraw::CreateEntPolyline(cell, nullptr, true, static_cast<CKdObjectId*>(nullptr));
        if (cell.GetSize() < 8)
            break;
        SetCurLayer(CKdEnum::LayerInline);
        const CKmPoint3d M1 = CKmCurrency::GetMiddlePoint(cell[0], cell[7]);
        const CKmPoint3d M2 = CKmCurrency::GetMiddlePoint(cell[3], cell[4]);
        CKmPoint3d I[2];
        // The cell's centre line through the whole depth; a cell whose line
        // does not cross the outline twice ends the holes here.
        if (CKmCurrency::GetPolylineIntersectLine(outline, M1, M2, I, 2, 1, 0) < 2)
            break;
        Line(*this, I[0], I[1]);
        const double xl = M2.x - (d / 2.0 + L), xr = xl + d, yb = std::min(I[0].y, I[1].y);
        Line(*this, At(xr, M2.y), At(xr, yb));
        Line(*this, At(xl, M2.y), At(xl, yb));
        if (k == cells / 2)
        {
            SetCurLayer(CKdEnum::LayerDim);
            KxSketchSymbol::Linear(*this, At((xl + xr) / 2.0, M2.y), At(I[0].x, M2.y), 1, 0.0, 3.0, L"L");
            KxSketchSymbol::Linear(*this, At(xr, yb), At(xl, yb), 1, 0.0, -4.0, L"d");
        }
        SetCurLayer(CKdEnum::LayerStruct);
    }
    return 1;
}

int CKxDrawPertain::DrawSideSpanCast(const CKmPoint3d& pt, double n, const CKxProjectContour* contour, int bLeft)
{
    if (!contour || !(n > 0.0))
        return 1;
    DrawTitle(pt, L"立面图", n);
    UseViewDimstyle(n);
    CKxDrawSideSpanCast cast;
    if (!DrawCastOutline(cast, pt, n, *contour, bLeft))
        return 1;
    DrawFacadePertain(cast, 0);
    // The flange thickening detail below the elevation.
    const double depth = cast.m_ptFacadeOuter[0].y - cast.m_ptFacadeOuter[5].y;
    CKxDrawCantaThick detail;
    detail.m_objContour = *contour;
    detail.InitByDocument(this);
    detail.DrawCantaThick(At(pt.x, pt.y - (depth + 50.0)), n);
    return 1;
}

int CKxDrawPertain::DrawFacadePertain(CKxDrawSideSpanCast& cast, int withDimensions)
{
    const double f = 1000.0 / cast.m_dScale;
    const CKxProjectContour& c = cast.m_objContour;
    const double s = cast.m_dDir;
    const CKmPoint3d* O = cast.m_ptFacadeOuter;
    const CKmPoint3d* In = cast.m_ptFacadeInner;
    const double T = O[0].y, E = O[4].x, Z = O[4].y;
    const double A = c.m_TrigidContour[0].m_LongitudinalStag.m_dExpansionJoint * f;
    const double B = c.m_SupportSet.m_dEndDistance * f;
    const double e = c.m_CheckHole.m_dDistance * f, F = c.m_CheckHole.m_dDiameter * f;
    const CKxGirderChannels m = Scaled(c.m_GirderChannels[0], f);
    const CKmPoint3d &B2 = In[2], &B3 = In[3], &B4 = In[4];

    const double Xa = E - s * A;
    SetCurLayer(CKdEnum::LayerCenter);
    Line(*this, At(Xa, T + 6.0), At(Xa, Z - 15.0));
    DrawLeader(At(Xa, Z - 12.0), 5.0 * s, -5.0, L"桥台背墙线", L"或桥墩中心线", CKdEnum::DirectHorizontal);

    // The end cross beam's manhole, whether the project has one or not.
    SetCurLayer(CKdEnum::LayerStruct);
    Line(*this, At(E, B3.y), At(B3.x, B3.y));
    if (m.m_iBotStyle)
    {
        const double y = B3.y + CKxDrawSideSpanCast::ManholeInset(m, m.m_iBotStyle);
        SetCurLayer(CKdEnum::LayerOutline);
        Line(*this, At(E, y), At(B3.x, y));
    }
    const double yt = std::min(B3.y + m.m_dHeigh, B2.y);
    SetCurLayer(CKdEnum::LayerStruct);
    Line(*this, At(E, yt), At(B3.x, yt));
    if (m.m_iTopStyle)
    {
        const double y = yt - CKxDrawSideSpanCast::ManholeInset(m, m.m_iTopStyle);
        SetCurLayer(CKdEnum::LayerOutline);
        Line(*this, At(E, y), At(B3.x, y));
    }

    // The check hole's edges up to the bottom slab's top, shaded inwards.
    const double xl = E + s * (e - F / 2.0), xr = E + s * (e + F / 2.0);
    auto slab = [&](double x) { return CKmCurrency::GetLinePointByCoordinate(B3, B4, x, 1); };
    for (auto [x, inward] : {std::pair{xl, s}, {xr, -s}})
    {
        SetCurLayer(CKdEnum::LayerStruct);
        Line(*this, At(x, Z), slab(x));
        SetCurLayer(CKdEnum::LayerOutline);
        for (double step : {0.125, 0.375, 0.75, 1.25})
            Line(*this, At(x + inward * step, Z), slab(x + inward * step));
    }

    const double Xb = E + s * B;
    SetCurLayer(CKdEnum::LayerCenter);
    Line(*this, At(Xb, T + 3.0), At(Xb, Z - 10.0));
    DrawLeader(At(Xb, Z - 7.0), 5.0 * s, -5.0, L"支座中心线", CString(), CKdEnum::DirectHorizontal);

    SetCurLayer(CKdEnum::LayerDim);
    if (withDimensions)
    {
        KxSketchSymbol::Linear(*this, At(E, T), At((xl + xr) / 2.0, T), 1, 0.0, 4.0, L"E");
        KxSketchSymbol::Linear(*this, At(xl, Z), At(xr, Z), 1, 0.0, -4.0, L"F");
    }
    SetCurLayer(CKdEnum::LayerDashed);
    Line(*this, At(O[0].x, O[0].y + 2.0), At(O[5].x, O[5].y - 2.0));
    return 1;
}

int CKxDrawPertain::DrawWebWidth(const CKmPoint3d& pt, double n, const CKxProjectContour* contour, int bLeft)
{
    CKxDrawMidSpanCant cant;
    if (!contour || !DrawWebPlan(cant, pt, n, *contour, bLeft))
        return 1;
    // The side web's outer line at sections 0 to 3 (0 at the zero block);
    // its widths and the middle webs' from the web-width table.
    const double f = 1000.0 / n, s = cant.m_dDir;
    const CKxWebWidth& webs = contour->m_TrigidContour[0].m_WebWidth;
    const int cells = contour->m_BoxGriderSection.m_iBoxCount;
    auto symbol = [](const wchar_t* format, int k)
    {
        CString text;
        text.Format(format, k);
        return text;
    };
    for (int k = 0; k <= 3; ++k)
    {
        const CKmPoint3d E = cant.m_ptPlaneBottomEdge[k];
        const double side = k == 0 ? -4.0 * s : 4.0 * s;
        KxSketchSymbol::Linear(*this, E, At(E.x, E.y + webs.SideThick(k, 1) * f), 2, 0.0, side,
                               symbol(L"f%d", k).GetString());
    }
    if (cells > 1)
    {
        for (int k = 0; k <= 3; ++k)
        {
            const CKmPoint3d E = cant.m_ptPlaneBottomEdge[k];
            const double axis = E.y + cant.m_dSectBottomWidth[k] / cells, wm = webs.m_adMidThick[k] * f;
            const double side = k == 0 ? -4.0 * s : 4.0 * s;
            KxSketchSymbol::Linear(*this, At(E.x, axis - wm / 2.0), At(E.x, axis + wm / 2.0), 2, 0.0, side,
                                   symbol(L"f%d'", k).GetString());
        }
    }
    return 1;
}

GIRDERPLOT_END_NAMESPACE
