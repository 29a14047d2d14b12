#include "CKxDrawPlaneFacadeOrder.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKxDrawPlaneFacadeMid.h"
#include "CKxDrawPlaneFacadeSide.h"
#include "KxRefusal.h"

#include "KdDrawBackEnd.h"
#include "CKdStripCut.h"

#include "CKmExtents3d.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// Free room the notes keep around them, and between two notes blocks.
constexpr double kNoteClearance = 2.0;

bool Holds(const CKdObjectIdArray& ids, const CKdObjectId& id)
{
    for (int i = 0; i < ids.GetSize(); ++i)
        if (ids[i] == id)
            return true;
    return false;
}
} // namespace

CKxDrawPlaneFacadeOrder::~CKxDrawPlaneFacadeOrder() = default;

void CKxDrawPlaneFacadeOrder::HandOver(CKxDrawPlaneFacade& layout) const
{
    layout.m_dFrameWidth = m_dFrameWidth;
    layout.m_dFrameHeight = m_dFrameHeight;
    layout.m_dFrameMarginX = m_dFrameMarginX;
    layout.m_dFrameMarginY = m_dFrameMarginY;
    layout.m_contour = m_contour;
    layout.m_bundle = m_bundle;
    layout.InitByDocument(this);
    layout.m_pContourDrawer = m_pContourDrawer;
    layout.m_ductClashes = m_ductClashes;
}

int CKxDrawPlaneFacadeOrder::DrawPlaneFacade(const CKmPoint3d& pt)
{
    const CKdStripCut mark;
    // Page i's drawing area: the contour views put page i a pitch right of pt.
    const auto area = [&](int i) {
        const CKmPoint3d lo(pt.x + i * m_dPagePitch + m_dFrameMarginX, pt.y + m_dFrameMarginY, 0.0);
        return CKmExtents3d(lo, lo + CKmVector3d(m_dFrameWidth, m_dFrameHeight, 0.0));
    };
    CKxDrawPlaneFacadeSide side;
    HandOver(side);
    side.SetLabelPage(area(0));
    side.PrepareDrawData();
    side.DrawPlaneFacade(pt);

    CKxDrawPlaneFacadeMid mid;
    HandOver(mid);
    mid.SetLabelPage(area(1));
    CKdObjectIdArray before;
    mark.Drawn(before);
    mid.KeepLabelsOff(before);
    mid.PrepareDrawData();
    // The side-span layout drew the contour views of both spans.
    mid.m_contourData = side.m_contourData;
    mid.DrawPlaneFacade(CKmPoint3d(pt.x + m_dFrameWidth + 2.0 * m_dFrameMarginX, pt.y, pt.z));
    CKdObjectIdArray drawn;
    mark.Drawn(drawn);
    return MoveReachedNotes(pt, drawn, {&side, &mid}) && !m_bNotesMayLeave ? kNotesReached : 1;
}

bool CKxDrawPlaneFacadeOrder::MoveReachedNotes(const CKmPoint3d& pt, const CKdObjectIdArray& drawn,
                                               const std::vector<const CKxDrawPlaneFacade*>& layouts)
{
    const auto isNote = [&](const CKdObjectId& id) {
        return std::any_of(layouts.begin(), layouts.end(),
                           [&](const CKxDrawPlaneFacade* l) { return Holds(l->m_noteIds, id); });
    };
    // What the views drew: neither notes nor the pages' frames.
    std::vector<CKmExtents3d> views;
    for (int i = 0; i < drawn.GetSize(); ++i)
    {
        CKdEntAppend info;
        CKmExtents3d box;
        if (isNote(drawn[i]) || CKdDraw::GetEntityInfo(drawn[i], info) == 0 ||
            info.m_idLayer == m_objLayerId[CKdEnum::LayerFrame])
            continue;
        if (CKdDraw::GetEntityGeomExtents(drawn[i], box) != 0 && !box.ExtentsNull())
            views.push_back(box);
    }
    const CKmPoint3d page(pt.x + 2.0 * m_dPagePitch, pt.y, pt.z);
    double top = page.y + m_dFrameMarginY + m_dFrameHeight - kNoteClearance;
    bool moved = false;
    for (const CKxDrawPlaneFacade* layout : layouts)
    {
        CKmExtents3d notes;
        if (layout->m_noteIds.GetSize() == 0 || CKdDraw::GetEntityGeomExtents(layout->m_noteIds, notes) == 0 ||
            notes.ExtentsNull())
            continue;
        CKmExtents3d room(notes.MinPoint() - CKmVector3d(kNoteClearance, kNoteClearance, 0.0),
                          notes.MaxPoint() + CKmVector3d(kNoteClearance, kNoteClearance, 0.0));
        if (std::none_of(views.begin(), views.end(), [&](const CKmExtents3d& v) { return v.Overlaps(room); }))
            continue;
        if (!m_bNotesMayLeave)
            return true;
        if (!moved)
            LoadFrame(page);
        moved = true;
        const CKmVector3d by(page.x + m_dFrameMarginX + kNoteClearance - notes.MinPoint().x,
                             top - notes.MaxPoint().y, 0.0);
        CKdDraw::EditEntMove(layout->m_noteIds, by);
        top -= notes.MaxPoint().y - notes.MinPoint().y + 2.0 * kNoteClearance;
    }
    if (moved)
        KxRefusal::TellOnce(L"钢束平面、立面：平面图占用了附注的位置，附注移至下一页。\n");
    return moved;
}

GIRDERPLOT_END_NAMESPACE
#endif
