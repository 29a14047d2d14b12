#pragma once
// Draws the tendon layout sheet: the side-span layout at the insert point and
// the half-mid-span layout one frame width plus two horizontal margins to
// its right, both from this object's frame, contour, tendon set and document
// settings. Plug-in only.
#include "CKxDrawPlaneFacade.h"

#if !KXPLOT_PREVIEW_BUILD
GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawPlaneFacadeOrder : public CKxDocument
{
public:
    CKxDrawPlaneFacadeOrder() = default;
    ~CKxDrawPlaneFacadeOrder() override;

    // Both layouts; 1, their results not examined.
    int DrawPlaneFacade(const CKmPoint3d& pt);
    // Frame values, contour, tendon set, clashing ducts, document settings
    // and the contour drawer into a layout.
    void HandOver(CKxDrawPlaneFacade& layout) const;

    CKxProjectContour m_contour;
    CKxPretensionBundle m_bundle;
    int m_iContour = 0;
    CKxDrawPlaneFacade::ContourDrawer m_pContourDrawer = nullptr;
    std::vector<std::pair<int, int>> m_ductClashes;
};

GIRDERPLOT_END_NAMESPACE
#endif
