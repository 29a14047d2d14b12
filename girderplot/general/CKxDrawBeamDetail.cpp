#include "CKxDrawBeamDetail.h"
#include "KxViewScale.h"


// The detail has no preview.
#if GIRDERPLOT_BUILD != GIRDERPLOT_BUILD_GIRDERSCENE
GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
constexpr double kStripWidth = 86.0;
}

CKxDrawBeamDetail::CKxDrawBeamDetail() = default;

CKxDrawBeamDetail::~CKxDrawBeamDetail() = default;

int CKxDrawBeamDetail::DrawDetail(const CKmPoint3d& pt, double dScale)
{
    if (!KxViewScale::Usable(dScale, L"F-F"))
        return 1;
    InitDocumentCondition(1, CKdEnum::UnitMM);
    DrawTitle(pt, L"F-F", dScale);
    // The parts are drawn from a scaled copy and keep their metres.
    CKxDrawBeamDetail scaled(*this);
    scaled.ScaleParts(dScale);

    CKxFlangeEndStrip strip = scaled.EndStrip();
    strip.width = kStripWidth;
    strip.cut = CKmPoint3d(pt.x + kStripWidth / 2.0, pt.y - 20.0, 0.0);

    SetCurLayer(CKdEnum::LayerStruct);
    strip.DrawOutline(*this);
    strip.DrawFlangeEdges(*this);
    SetCurLayer(CKdEnum::LayerAssist);
    CKmPoint3d breakTop(strip.cut.x, strip.cut.y + 2.5, 0.0);
    CKmPoint3d breakBottom(strip.cut.x, strip.BottomAtCut().y - 2.5, 0.0);
    DrawBreakLine(breakTop, breakBottom, 1, static_cast<CKdObjectId*>(nullptr));

    CreateDimstyleByScale(dScale, 1, CKdEnum::UnitMM);
    SetCurDimstyle(dScale, true, 1, CKdEnum::UnitMM);
    SetCurLayer(CKdEnum::LayerDim);
    strip.DimAlongDeck(*this);
    strip.DimSlotDepth(*this);
    const CKmPoint3d end = strip.DeckAtEnd();
    CKdDraw::CreateEntAlignDimension(end, CKmPoint3d(end.x, end.y - strip.tip - strip.thicken, 0.0),
                                     CKdEnum::DimVertical, -1, -10, CString(), static_cast<CKdObjectId*>(nullptr));
    strip.DimFlangeThickness(*this);
    return 1;
}

GIRDERPLOT_END_NAMESPACE
#endif
