#pragma once
// Draws the tendon layout sheet: the side-span layout at the insert point and
// the half-mid-span layout one frame width plus two horizontal margins to
// its right, both from this object's frame, contour, tendon set and document
// settings. Notes that the views of their layout reach (a wide deck's plans
// run down into them) go to a page of their own after the two. Plug-in only.
#include "CKxDrawPlaneFacade.h"

#if !KXPLOT_PREVIEW_BUILD
GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawPlaneFacadeOrder : public CKxDocument
{
public:
    CKxDrawPlaneFacadeOrder() = default;
    ~CKxDrawPlaneFacadeOrder() override;

    // Both layouts; 1, their results not examined. When views reach their
    // layout's notes and m_bNotesMayLeave is false, nothing is moved and
    // kNotesReached is returned: the caller tries a smaller scale.
    int DrawPlaneFacade(const CKmPoint3d& pt);
    // Frame values, contour, tendon set, clashing ducts, document settings
    // and the contour drawer into a layout.
    void HandOver(CKxDrawPlaneFacade& layout) const;

    CKxProjectContour m_contour;
    CKxPretensionBundle m_bundle;
    int m_iContour = 0;
    CKxDrawPlaneFacade::ContourDrawer m_pContourDrawer = nullptr;
    std::vector<std::pair<int, int>> m_ductClashes;
    // Between the contour views' pages: the notes page stands two after pt.
    double m_dPagePitch = 480.0;
    bool m_bNotesMayLeave = true;

    static constexpr int kNotesReached = 2;

private:
    // Moves the notes of the layouts whose views reach them onto a page of
    // their own, one under the other (only when m_bNotesMayLeave); `drawn`
    // all the layouts drew. True when some views reach their notes.
    bool MoveReachedNotes(const CKmPoint3d& pt, const CKdObjectIdArray& drawn,
                          const std::vector<const CKxDrawPlaneFacade*>& layouts);
};

GIRDERPLOT_END_NAMESPACE
#endif
