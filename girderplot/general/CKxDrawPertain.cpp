#include "CKxDrawPertain.h"
#include "CKxDrawMidSpanCant.h"
#include "CKxDrawSideSpanCast.h"
#include "CKxDrawZeroBlock.h"

#include "CKxProjectContour.h"

#include "KdDrawBackEnd.h"

GIRDERPLOT_BEGIN_NAMESPACE

CKxDrawPertain::CKxDrawPertain()
{
    m_dViewScale[0] = 100.0;
}

CKxDrawPertain::~CKxDrawPertain() = default;

// The preview library draws these details with the pages' symbols.
#if !KXPLOT_PREVIEW_BUILD
int CKxDrawPertain::DrawGirderChannels(const CKmPoint3d&, double, const CKxGirderChannels*)
{
    return 1;
}

int CKxDrawPertain::DrawAirVent(const CKmPoint3d&, double, const CKxBeamDepth*, const CKxBoxGriderSection*,
                                const CKxBasePlateThick*, const CKxAirVent*)
{
    return 1;
}

#endif

// The preview library draws the side-span elevation and the check hole's
// details with the pages' symbols.
#if !KXPLOT_PREVIEW_BUILD
int CKxDrawPertain::DrawSideSpanCast(const CKmPoint3d&, double, const CKxProjectContour*, int)
{
    return 1;
}

int CKxDrawPertain::DrawFacadePertain(CKxDrawSideSpanCast&, int)
{
    return 1;
}
#endif

#if !KXPLOT_PREVIEW_BUILD
int CKxDrawPertain::DrawWeepHole(const CKmPoint3d& pt, double n, const CKxBoxGriderSection*, const CKxTransSlope*,
                                 const CKxWebWidth*, const CKxBeamDepth*, const CKxBasePlateThick*,
                                 const CKxWeepHole*)
{
    DrawTitle(CKmPoint3d(pt.x, pt.y + 8.0, 0.0), L"底板泄水孔", n);
    return 1;
}
#endif

int CKxDrawPertain::DrawCheckHole(const CKmPoint3d& pt, double n, const CKxProjectContour* contour, int bLeft)
{
    if (!contour || !(n > 0.0))
        return 0;
    DrawTitle(pt, L"检查孔立面图", n);
    CKxDrawSideSpanCast cast;
    if (!DrawCastOutline(cast, pt, n, *contour, bLeft))
        return 0;
    DrawFacadePertain(cast, 1);
    return 1;
}

int CKxDrawPertain::DrawCastOutline(CKxDrawSideSpanCast& cast, const CKmPoint3d& pt, double n,
                                    const CKxProjectContour& contour, int bLeft)
{
    cast.m_objContour = contour;
    cast.m_bLeftSpan = bLeft;
    cast.InitByDocument(this);
    cast.m_dDir = bLeft ? 1.0 : -1.0;
    cast.m_dScale = n;
    if (!cast.InitData())
        return 0;
    const CKxLongitudinalStag& stag = contour.m_TrigidContour[0].m_LongitudinalStag;
    const double length = stag.m_dSideClosureLength / 2.0 + stag.m_dSideCastLength - stag.m_dExpansionJoint;
    const CKmPoint3d p(pt.x + cast.m_dDir * length * 1000.0 / m_dViewScale[0] / 2.0, pt.y - 15.0, 0.0);
    cast.AnalyseFacadeFrame(p);
    cast.AdjustLayer();
    CKdDraw::CreateEntPolyline(cast.m_ptFacadeOuter, 6, false, static_cast<CKdObjectId*>(nullptr));
    CKdDraw::CreateEntPolyline(cast.m_ptFacadeInner, 6, false, static_cast<CKdObjectId*>(nullptr));
    cast.DrawFacadeChamfer();
    return 1;
}

#if !KXPLOT_PREVIEW_BUILD
int CKxDrawPertain::DrawWebWidth(const CKmPoint3d& pt, double n, const CKxProjectContour* contour, int bLeft)
{
    CKxDrawMidSpanCant cant;
    if (contour)
        DrawWebPlan(cant, pt, n, *contour, bLeft);
    return 0;
}
#endif

int CKxDrawPertain::DrawWebPlan(CKxDrawMidSpanCant& cant, const CKmPoint3d& pt, double n,
                                const CKxProjectContour& contour, int bLeft)
{
    CKxProjectContour copy = contour;
    CKxLongitudinalStag& stag = copy.m_TrigidContour[0].m_LongitudinalStag;
    const double arm = stag.m_dZeroBlockLength / 2.0 + stag.m_adSegmentLength[0] + stag.m_adSegmentLength[1] +
                       stag.m_adSegmentLength[2];
    stag.m_iSegmentCount = 3;
    copy.m_SpanLayout.m_dSideSpan = stag.m_dSideCastLength + stag.m_dSideClosureLength / 2.0 + arm;
    copy.m_SpanLayout.m_dMidSpan = 2.0 * arm;

    cant.m_objContour = copy;
    cant.m_dScale = n;
    cant.InitByDocument(this);
    cant.m_dDir = bLeft ? -1.0 : 1.0;
    if (!cant.InitData())
        return 0;
    cant.AnalysePlaneFrame(pt);
    cant.DrawPlaneFrame();
    cant.DrawPlanePertain();

    CKxDrawZeroBlock zero;
    zero.InitByDocument(this);
    zero.m_dViewScale[0] = n;
    zero.m_dViewScale[1] = n;
    zero.m_objContour = copy;
    zero.m_bOutline = cant.m_bOutline;
    zero.m_dBottomWebY = cant.m_ptPlanePier[1].y;
    zero.DrawZeroPlane(cant.m_ptPlanePier[0], bLeft ? 1 : 0);
    SetCurLayer(CKdEnum::LayerDim);
    return 1;
}

GIRDERPLOT_END_NAMESPACE
