#include "CKxDrawCantaThick.h"
#include "KxScaleText.h"
#include "KxViewScale.h"


#include "CKmStringOperator.h"

GIRDERPLOT_BEGIN_NAMESPACE

CKxDrawCantaThick::CKxDrawCantaThick() = default;

CKxDrawCantaThick::~CKxDrawCantaThick() = default;

std::unique_ptr<CKxDrawCantaThick> CKxDrawCantaThick::CreateObject()
{
    return std::make_unique<CKxDrawCantaThick>();
}

CKxFlangeEndStrip CKxDrawCantaThick::DrawStrip(const CKmPoint3d& pt, double dScale)
{
    DrawTitle(pt, L"F-F", KxScaleText(dScale));
    const CKxTrigidContour& frame = m_objContour.m_TrigidContour[0];
    m_objSection = m_objContour.m_BoxGriderSection;
    m_objStag = frame.m_LongitudinalStag;
    m_objRabet = m_objContour.m_ExpaJointRabet;
    m_objDepth = frame.m_BeamDepth;
    m_objCast = m_objContour.m_SideSpanCast;
    // A web root thinner than the first chamfer is drawn at the first chamfer's thickness.
    if (m_objSection.m_dArmChop1Heigh > m_objSection.m_dArmChop2Heigh)
        m_objSection.m_dArmChop2Heigh = m_objSection.m_dArmChop1Heigh;
    ScaleParts(dScale);

    CKxFlangeEndStrip strip = EndStrip();
    strip.width = strip.constLength + strip.transLength + 50.0;
    strip.cut = CKmPoint3d(pt.x + strip.width / 2.0, pt.y - 20.0, 0.0);
#if KXPLOT_PREVIEW_BUILD
    // The sketch follows the project's flange: no second chamfer, no third line.
    strip.firstChamfer = m_objContour.m_BoxGriderSection.GetArmChopMode() == CKrEnum::ChopTwoStep;
#endif

    SetCurLayer(CKdEnum::LayerStruct);
    strip.DrawOutline(*this);
    strip.DrawFlangeEdges(*this);
    SetCurLayer(CKdEnum::LayerAssist);
    CKmPoint3d breakTop(strip.cut.x, strip.cut.y + 2.5, 0.0);
    CKmPoint3d breakBottom(strip.cut.x, strip.BottomAtCut().y - 2.5, 0.0);
    DrawBreakLine(breakTop, breakBottom, 1, static_cast<CKdObjectId*>(nullptr));
    UseViewDimstyle(dScale);
    SetCurLayer(CKdEnum::LayerDim);
    return strip;
}

#if !KXPLOT_PREVIEW_BUILD
int CKxDrawCantaThick::DrawCantaThick(const CKmPoint3d& pt, double dScale)
{
    if (!KxViewScale::Usable(dScale, L"F-F"))
        return 1;
    const CKxFlangeEndStrip strip = DrawStrip(pt, dScale);
    strip.DimAlongDeck(*this);
    strip.DimSlotDepth(*this);
    // The thickened flange at the end face: tip, first chamfer, web root.
    const double y = strip.cut.y, x = strip.EndX(), t = strip.thicken;
    CKmPointArray points;
    auto add = [&points, x](double yy) {
        CKmPoint3d p(x, yy, 0.0);
        points.Add(p);
    };
    add(y);
    add(y - t - strip.tip);
    if (strip.firstChamfer)
        add(y - t - strip.chamfer1);
    add(y - t - strip.chamfer2);
    CKdDraw::CreateEntContinueDimension(points, CKdEnum::DimVertical, -1, -10);
    strip.DimFlangeThickness(*this);
    return 1;
}
#endif
GIRDERPLOT_END_NAMESPACE
