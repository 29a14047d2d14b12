// The box outlines of the section pages and the reference points the ducts,
// code tables and dimensions read from them.
#include "CKxDrawPretensionSect.h"

#if !KXPLOT_PREVIEW_BUILD

#include "KxBoxSection.h"

#include "CKxTrigidContour.h"

#include "KdDrawBackEnd.h"

#include "CKmArrayOperator.h"
#include "CKmCurrency.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
void Push(CKxPointArray& points, CKmPoint3d p) { points.Add(p); }

// The cell widths of a box of several cells: side cells outside, middle
// cells between.
void CellWidths(const CKxProjectContour& contour, CKrBoxSectionData& data)
{
    const int m = data.iRoomNum;
    if (m < 2 || m > CKrBoxSectionData::MAX_ROOM_NUM)
        return;
    const double side = contour.m_BoxGriderSection.GetSideBoxWidth();
    const double middle = contour.m_BoxGriderSection.GetMiddleBoxWidth();
    for (int i = 0; i < m; ++i)
        data.dRoomWid[i] = i == 0 || i == m - 1 ? side : middle;
}

// An opening w x h with chamfered corners standing on q.
void Opening(CKxPointArray& points, const CKmPoint3d& q, const CKxGirderChannels& c)
{
    const double w = c.m_dWidth, h = c.m_dHeigh, ch = c.m_dChopWidth, v = c.m_dChopHeigh;
    points.RemoveAll();
    Push(points, CKmPoint3d(q.x + w / 2 - ch, q.y, 0.0));
    Push(points, CKmPoint3d(q.x - w / 2 + ch, q.y, 0.0));
    Push(points, CKmPoint3d(q.x - w / 2, q.y + v, 0.0));
    Push(points, CKmPoint3d(q.x - w / 2, q.y + h - v, 0.0));
    Push(points, CKmPoint3d(q.x - w / 2 + ch, q.y + h, 0.0));
    Push(points, CKmPoint3d(q.x + w / 2 - ch, q.y + h, 0.0));
    Push(points, CKmPoint3d(q.x + w / 2, q.y + h - v, 0.0));
    Push(points, CKmPoint3d(q.x + w / 2, q.y + v, 0.0));
}
} // namespace

void CKxDrawPretensionSect::ApplyCells(CKrBoxSectionData& data) const
{
    const CKxZeroBlock& zero = Frame().m_ZeroBlock;
    data.iMidChopMode = zero.m_iTopChopMode;
    data.dSpecChopWid = zero.m_dSpecialChopWidth;
    data.dSpecChopHei = zero.m_dSpecialChopHeigh;
    CellWidths(m_work, data);
}

void CKxDrawPretensionSect::DrawOutline(const CKmPoint3d& origin, bool cells)
{
    m_section.AnalyseSectionPoint(origin);
    CKxPointArray points;
    m_section.GetFramePointArray(points);
    Polyline(points, false);
    if (!cells)
        return;
    for (int i = 0; i < Cells(); ++i) {
        points.RemoveAll();
        if (m_section.GetRoomPointArray(points, i) != 0)
            Polyline(points, true);
    }
}

int CKxDrawPretensionSect::DrawPierTopOutline(const CKmPoint3d& origin)
{
    SetCurLayer(CKdEnum::LayerOutline);
    const CKxTrigidContour& frame = Frame();
    const CKxZeroBlock& zero = frame.m_ZeroBlock;
    CKrBoxSectionData& data = m_section;
    KxBoxSection::Fill(m_work, data);
    data.dCrownPos = data.dTopWid / 2.0;
    data.dDepth = frame.m_BeamDepth.m_dPierHeigh;
    data.dTopThick = zero.m_dTopThick;
    data.dBotThick = zero.m_dBotThick;
    data.dSideWebWid = zero.SideThick(1);
    data.dMidWebWid = zero.m_dMidWebWidth;
    if (data.GetRoomChopMode() == 3) {
        data.dTopChopWid = zero.m_dRoomTopChop1Width;
        data.dTopChopHei = zero.m_dRoomTopChop1Heigh;
        data.dTopChopWid2 = zero.m_dRoomTopChop2Width;
        data.dTopChopHei2 = zero.m_dRoomTopChop2Heigh;
    } else {
        data.dTopChopWid = zero.m_dRoomTopChopWidth;
        data.dTopChopHei = zero.m_dRoomTopChopHeigh;
    }
    data.dBotChopWid = zero.m_dRoomBotChopWidth;
    data.dBotChopHei = zero.m_dRoomBotChopHeigh;
    ApplyCells(data);
    DrawOutline(origin, true);
    return 1;
}

int CKxDrawPretensionSect::DrawZeroEndOutline(const CKmPoint3d& origin)
{
    SetCurLayer(CKdEnum::LayerOutline);
    const CKxTrigidContour& frame = Frame();
    const double x = frame.GetCantileverSectX(0);
    CKrBoxSectionData& data = m_section;
    KxBoxSection::Fill(m_work, data);
    data.dDepth = frame.GetBeamDepth(x);
    data.dBotThick = frame.GetPlateThick(x);
    data.dSideWebWid = frame.GetWebWidth(x, 1, -1);
    data.dMidWebWid = frame.GetWebWidth(x, 0, 1);
    CellWidths(m_work, data);
    DrawOutline(origin - CKmVector3d(0.0, 30.0, 0.0), true);
    if (m_work.m_GirderChannels[1].m_iExist != 0)
        DrawZeroEndChannels();
    return 1;
}

int CKxDrawPretensionSect::DrawCantiOutline(const CKmPoint3d& origin, int k)
{
    SetCurLayer(CKdEnum::LayerOutline);
    const CKxTrigidContour& frame = Frame();
    const double x = frame.GetCantileverSectX(k - 1);
    CKrBoxSectionData& data = m_section;
    KxBoxSection::Fill(m_work, data);
    data.dCrownPos = data.dTopWid / 2.0;
    data.dDepth = frame.GetBeamDepth(x);
    data.dBotThick = frame.GetPlateThick(x);
    data.dSideWebWid = frame.GetWebWidth(x, 1, 1);
    data.dMidWebWid = frame.GetWebWidth(x, 0, 1);
    ApplyCells(data);
    DrawOutline(origin, true);
    return 1;
}

int CKxDrawPretensionSect::DrawZeroEndChannels()
{
    SetCurLayer(CKdEnum::LayerOutline);
    CKxPointArray centres;
    GetRoomBottomCentre(centres);
    const CKxTrigidContour& frame = Frame();
    const CKxZeroBlock& zero = frame.m_ZeroBlock;
    double x = frame.GetCantileverSectX(0);
    if (frame.m_BasePlateThick.m_iOwnVaryLength != 0)
        x -= zero.m_adOneBotChop[0];
    const double e = frame.GetPlateThick(x) + zero.m_adOneBotChop[1];
    CKxPointArray opening;
    for (int i = 0; i < centres.GetSize(); ++i) {
        Opening(opening, centres[i] + CKmVector3d(0.0, e, 0.0), m_work.m_GirderChannels[1]);
        Polyline(opening, true);
    }
    return 1;
}

int CKxDrawPretensionSect::DrawBeamEndOutline(const CKmPoint3d& origin)
{
    SetCurLayer(CKdEnum::LayerOutline);
    const CKxTrigidContour& frame = Frame();
    const CKxSideSpanCast& cast = m_work.m_SideSpanCast;
    CKrBoxSectionData& data = m_section;
    KxBoxSection::Fill(m_work, data);
    data.dCrownPos = data.dTopWid / 2.0;
    data.dDepth = frame.m_BeamDepth.m_dMidHeigh;
    data.dTopThick = cast.m_dTopThick;
    data.dBotThick = cast.m_dBotThick;
    // The webs of the side closure's section, which the cells' centres and
    // the ducts placed from them carry on to the girder end.
    const double closure = frame.GetCantileverSectX(frame.m_LongitudinalStag.UsedSegmentCount() + 1);
    data.dSideWebWid = frame.GetWebWidth(closure, 1, 1);
    data.dMidWebWid = frame.GetWebWidth(closure, 0, 1);
    ApplyCells(data);
    DrawOutline(origin, false);

    const CKrBoxSection& s = m_section;
    const CKmVector3d down(0.0, m_work.m_ExpaJointRabet.m_dStartDepth, 0.0);
    Line(s.ptTopLeft - down, s.ptCrown - down);
    Line(s.ptCrown - down, s.ptTopRight - down);

    const CKmVector3d t(0.0, cast.m_dArmThickenHeigh, 0.0);
    const bool chamfered = data.GetArmChopMode() != CKrEnum::ChopOneStep;
    for (int side = 0; side < 2; ++side) {
        const CKmPoint3d& tip = side == 0 ? s.ptArmEndLeft : s.ptArmEndRight;
        const CKmPoint3d& root = side == 0 ? s.ptArmChopLeft : s.ptArmChopRight;
        const CKmPoint3d& top = side == 0 ? s.ptArmRootLeft : s.ptArmRootRight;
        const CKmPoint3d& bottom = side == 0 ? s.ptBotLeft : s.ptBotRight;
        CKxPointArray line;
        Push(line, tip);
        Push(line, tip - t);
        const CKmPoint3d from = chamfered ? root - t : tip - t;
        if (chamfered)
            Push(line, from);
        CKmPoint3d meet;
        if (CKmCurrency::GetLineIntersectLine(from, top - t, top, bottom, meet, 1, 1) != 0)
            Push(line, meet);
        Polyline(line, false);
    }
    if (m_work.m_GirderChannels[0].m_iExist != 0)
        DrawBeamEndManhole();
    return 1;
}

int CKxDrawPretensionSect::DrawBeamEndManhole()
{
    SetCurLayer(CKdEnum::LayerOutline);
    CKxPointArray centres;
    if (GetRoomBottomCentre(centres) == 0 || centres.GetSize() == 0)
        return 0;
    CKxPointArray opening;
    for (int i = 0; i < centres.GetSize(); ++i) {
        Opening(opening, centres[i] + CKmVector3d(0.0, m_work.m_SideSpanCast.m_dBotThick, 0.0),
                m_work.m_GirderChannels[0]);
        Polyline(opening, true);
    }
    return 1;
}

// ---------- reference points ----------

int CKxDrawPretensionSect::GetRoomBottomCentre(CKxPointArray& points) const
{
    points.RemoveAll();
    const CKrBoxSection& s = m_section;
    const int m = std::clamp(Cells(), 0, CKrBoxSectionData::MAX_ROOM_NUM);
    for (int j = 0; j < m; ++j) {
        const double left = j == 0 ? s.ptBotChopLeft.x : s.ptMidWebRight[j - 1][0].x;
        const double right = j == m - 1 ? s.ptBotChopRight.x : s.ptMidWebLeft[j][0].x;
        Push(points, CKmPoint3d((left + right) / 2.0, s.ptBotLeft.y, 0.0));
    }
    return 1;
}

int CKxDrawPretensionSect::GetMidWebPosition(CKxPointArray& points) const
{
    points.RemoveAll();
    const int m = std::clamp(Cells(), 0, CKrBoxSectionData::MAX_ROOM_NUM);
    if (m < 2)
        return 0;
    const CKxBoxGriderSection& box = m_work.m_BoxGriderSection;
    double x = m_section.ptArmRootLeft.x + box.GetSideBoxWidth();
    Push(points, CKmPoint3d(x, m_section.ptBotLeft.y, 0.0));
    const double middle = box.GetMiddleBoxWidth();
    for (int i = 0; i < m - 2 && middle != 0.0; ++i) {
        x += middle;
        Push(points, CKmPoint3d(x, m_section.ptBotLeft.y, 0.0));
    }
    return 1;
}

int CKxDrawPretensionSect::GetTopSlabUnderside(CKxPointArray& points) const
{
    points.RemoveAll();
    const CKrBoxSection& s = m_section;
    const bool two = s.GetRoomChopMode() == CKrEnum::ChopTwoStep;
    Push(points, s.ptWebTopLeft);
    if (two)
        Push(points, s.ptTopChopMidLeft);
    Push(points, s.ptTopChopLeft);
    Push(points, s.ptCrown - CKmVector3d(0.0, s.dTopThick, 0.0));
    const int webs = std::clamp(Cells() - 1, 0, CKrBoxSection::MID_WEB_ROWS);
    for (int i = 0; i < webs; ++i) {
        if (two) {
            Push(points, s.ptMidWebLeft[i][4]);
            Push(points, s.ptMidWebRight[i][4]);
        } else {
            Push(points, s.ptMidWebLeft[i][3]);
            Push(points, s.ptMidWebLeft[i][2]);
            Push(points, s.ptMidWebRight[i][3]);
            Push(points, s.ptMidWebRight[i][2]);
        }
    }
    Push(points, s.ptTopChopRight);
    if (two)
        Push(points, s.ptTopChopMidRight);
    Push(points, s.ptWebTopRight);
    CKmArrayOperator::SortPointArrayCoord(points, 0, 1);
    return points.GetSize() > 0 ? 1 : 0;
}

GIRDERPLOT_END_NAMESPACE

#endif
