#include "CKxDrawPretensionSectView.h"

#include "KxBoxSection.h"

#include "CKxPretensionBundle.h"
#include "CKxProject.h"
#include "CKxProjectContour.h"
#include "CKxStrandSheet.h"
#include "CKxTrigidContour.h"

#include "CKgCircle.h"
#include "CKgDatabase.h"

#include "CKmCurrency.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
using Points = CArray<CKmPoint3d, CKmPoint3d&>;

// The first point where the unbounded line p-q meets the bounded level.
bool Meet(const CKmPoint3d* level, int count, const CKmPoint3d& p, const CKmPoint3d& q, CKmPoint3d& at)
{
    CKmPoint3d found[2];
    if (CKmCurrency::GetPolylineIntersectLine(level, count, p, q, found, 2, 1, 0) < 1)
        return false;
    at = found[0];
    return true;
}

CKmPoint3d Moved(const CKmPoint3d& p, double dx) { return CKmPoint3d(p.x + dx, p.y, p.z); }

// Left duct on line l moved by dl, right duct on line r moved by dr.
int FindPair(const CKmPoint3d* level, int count, const CKmPoint3d (&l)[2], double dl, const CKmPoint3d (&r)[2],
             double dr, CKmPoint3d& left, CKmPoint3d& right)
{
    if (!Meet(level, count, Moved(l[0], dl), Moved(l[1], dl), left))
        return 0;
    return Meet(level, count, Moved(r[0], dr), Moved(r[1], dr), right) ? 1 : 0;
}

// The elevation and plan values of a bundle: the first stored value of its
// shape, which is what every style the families list begins with.
template <class Bundle>
double Depth(const Bundle& b)
{
    double e0 = 0.0;
    b.GetVParamLine(e0);
    return e0;
}

template <class Bundle>
double Offset(const Bundle& b)
{
    double p0 = 0.0;
    b.GetPParamLine(p0);
    return p0;
}

// The sheet a link holds; null for an unset link or an empty variable.
template <class Sheet>
const Sheet* Linked(Sheet* const* link)
{
    return link ? *link : nullptr;
}

const CKxTrigidContour& Frame(const CKxProjectContour& contour) { return contour.m_TrigidContour[0]; }
} // namespace

CKxDrawPretensionSectView::CKxDrawPretensionSectView()
{
    m_objSection.InitData();
}

CKxDrawPretensionSectView::~CKxDrawPretensionSectView()
{
    m_ppTopSheet = nullptr;
    m_ppWebSheet = nullptr;
    m_ppSideTSheet = nullptr;
    m_ppMidTSheet = nullptr;
    m_ppSideBSheet = nullptr;
    m_ppMidBSheet = nullptr;
    m_aDuct.RemoveAll();
}

void CKxDrawPretensionSectView::InitPierTop(const CKxProject* project)
{
    CKxProjectContour contour;
    if (!project || !contour.GetDataFromProject(project))
        return;
    CKrBoxSectionData& data = m_objSection;
    KxBoxSection::Standard(contour, data);
    const CKxTrigidContour& frame = Frame(contour);
    KxBoxSection::ZeroBlock(frame, -1, data);
    if (frame.m_WebWidth.m_iWebWidthMode == 1)
        data.iWebWidMode = 1;
}

void CKxDrawPretensionSectView::InitBeamEnd(const CKxProject* project)
{
    CKxProjectContour contour;
    if (!project || !contour.GetDataFromProject(project))
        return;
    CKrBoxSectionData& data = m_objSection;
    KxBoxSection::Fill(contour, data);
    const CKxTrigidContour& frame = Frame(contour);
    const CKxSideSpanCast& cast = contour.m_SideSpanCast;
    data.dDepth = frame.m_BeamDepth.m_dMidHeigh;
    data.dArmEndHei += cast.m_dArmThickenHeigh;
    data.dArmChopHei1 += cast.m_dArmThickenHeigh;
    if (data.GetArmChopMode() == CKrEnum::ChopTwoStep)
        data.dArmChopHei2 += cast.m_dArmThickenHeigh;
    data.dTopThick = cast.m_dTopThick;
    data.dBotThick = cast.m_dBotThick;
    data.dSideWebWid = cast.SideThick(-1);
    data.dMidWebWid = cast.m_dMidWebWidth;
    if (frame.m_WebWidth.m_iWebWidthMode == 1)
        data.iWebWidMode = 1;
    data.dTopChopWid = data.dTopChopHei = 0.0;
    data.dBotChopWid = data.dBotChopHei = 0.0;
    data.dSpecChopWid = data.dSpecChopHei = 0.0;
}

void CKxDrawPretensionSectView::InitSpanMid(const CKxProject* project)
{
    CKxProjectContour contour;
    if (!project || !contour.GetDataFromProject(project))
        return;
    CKrBoxSectionData& data = m_objSection;
    KxBoxSection::Fill(contour, data);
    const CKxTrigidContour& frame = Frame(contour);
    data.dDepth = frame.m_BeamDepth.m_dMidHeigh;
    data.dBotThick = frame.m_BasePlateThick.m_dMidThick;
    data.dSideWebWid = frame.m_WebWidth.LastSideThick(1);
    data.dMidWebWid = frame.m_WebWidth.LastMidThick();
}

void CKxDrawPretensionSectView::Draw()
{
    // A redraw replaces the records: the earlier circles may be gone.
    m_aDuct.RemoveAll();
    if (!DrawContour())
        return;
    SetCurLayer(CKdEnum::LayerSteel);
    if (Linked(m_ppTopSheet))
        DrawTopStrand();
    if (Linked(m_ppWebSheet))
        DrawWebStrand();
    if (Linked(m_ppSideTSheet))
        DrawSiseTStrand();
    if (Linked(m_ppSideBSheet))
        DrawSideBStrand();
    if (Linked(m_ppMidTSheet))
        DrawMidTStrand();
    if (Linked(m_ppMidBSheet))
        DrawMidBStrand();
}

int CKxDrawPretensionSectView::DrawContour()
{
    const int cells = m_objSection.iRoomNum;
    if (cells < 1 || cells > CKrBoxSectionData::MAX_ROOM_NUM ||
        !m_objSection.AnalyseSectionPoint(CKmPoint3d(0, 0, 0)))
        return 0;
    SetCurLayer(CKdEnum::LayerOutline);
    Points points;
    m_objSection.GetFramePointArray(points);
    CreateEntPolyline(points, nullptr, false, static_cast<CKdObjectIdArray*>(nullptr));
    for (int cell = 0; cell < cells; ++cell) {
        points.RemoveAll();
        m_objSection.GetRoomPointArray(points, cell);
        CreateEntPolyline(points, nullptr, true, static_cast<CKdObjectIdArray*>(nullptr));
    }
    return 1;
}

void CKxDrawPretensionSectView::DrawPretensionPointBar(const CKmPoint3d& centre, CKgCircle*& circle)
{
    circle = new CKgCircle(centre, m_dDuctRadius);
    if (!Database() || Database()->AppendEntity(circle, nullptr) != CKgEnum::eOk) {
        delete circle;
        circle = nullptr;
    }
}

void CKxDrawPretensionSectView::DrawPretensionPointBar(const CKmPoint3d& centre, int top, int row, int position)
{
    CKxBundleItem item;
    DrawPretensionPointBar(centre, item.m_pCircle);
    item.m_iItem1 = top ? 0 : 1;
    item.m_iItem2 = row;
    item.m_iItem3 = position;
    m_aDuct.Add(item);
}

int CKxDrawPretensionSectView::Pair(int found, const CKmPoint3d& left, const CKmPoint3d& right, int top, int row,
                                    int position)
{
    if (found) {
        DrawPretensionPointBar(left, top, row, position);
        DrawPretensionPointBar(right, top, row, position);
    }
    return found;
}

int CKxDrawPretensionSectView::GetTopSideWebPoint(double a, double b, CKmPoint3d& left, CKmPoint3d& right,
                                                  int outer) const
{
    const CKrBoxSection& s = m_objSection;
    const CKmPoint3d level[3] = {s.ptTopLeft - CKmVector3d(0, a, 0), s.ptCrown - CKmVector3d(0, a, 0),
                                 s.ptTopRight - CKmVector3d(0, a, 0)};
    const CKmPoint3d l[2] = {outer ? s.ptBotLeft : s.ptWebBotLeft, outer ? s.ptArmRootLeft : s.ptWebTopLeft};
    const CKmPoint3d r[2] = {outer ? s.ptBotRight : s.ptWebBotRight, outer ? s.ptArmRootRight : s.ptWebTopRight};
    return FindPair(level, 3, l, b, r, -b, left, right);
}

int CKxDrawPretensionSectView::GetBotSideWebPoint(double a, double b, CKmPoint3d& left, CKmPoint3d& right,
                                                  int outer) const
{
    const CKrBoxSection& s = m_objSection;
    const CKmPoint3d level[2] = {s.ptBotLeft + CKmVector3d(0, a, 0), s.ptBotRight + CKmVector3d(0, a, 0)};
    const CKmPoint3d l[2] = {outer ? s.ptBotLeft : s.ptWebBotLeft, outer ? s.ptArmRootLeft : s.ptWebTopLeft};
    const CKmPoint3d r[2] = {outer ? s.ptBotRight : s.ptWebBotRight, outer ? s.ptArmRootRight : s.ptWebTopRight};
    return FindPair(level, 2, l, b, r, -b, left, right);
}

namespace
{
// The centre line of middle web j (1-based); false outside the section's middle webs.
bool MiddleWebLine(const CKrBoxSection& s, int j, CKmPoint3d (&line)[2])
{
    if (j < 1 || j >= s.iRoomNum || j > CKrBoxSection::MID_WEB_ROWS)
        return false;
    const CKmPoint3d* L = s.ptMidWebLeft[j - 1];
    const CKmPoint3d* R = s.ptMidWebRight[j - 1];
    line[0] = CKmPoint3d((L[1].x + R[1].x) / 2.0, R[1].y, 0.0);
    line[1] = CKmPoint3d((L[2].x + R[2].x) / 2.0, R[2].y, 0.0);
    return true;
}

// The vertical through the middle of cell k's bottom (between its bottom-chamfer feet).
bool CellLine(const CKrBoxSection& s, int k, CKmPoint3d (&line)[2])
{
    const int n = s.iRoomNum;
    if (k < 0 || k >= n || n - 1 > CKrBoxSection::MID_WEB_ROWS)
        return false;
    const double left = k == 0 ? s.ptBotChopLeft.x : s.ptMidWebRight[k - 1][0].x;
    const double right = k == n - 1 ? s.ptBotChopRight.x : s.ptMidWebLeft[k][0].x;
    const double x = (left + right) / 2.0;
    line[0] = CKmPoint3d(x, 0.0, 0.0);
    line[1] = CKmPoint3d(x, 1.0, 0.0);
    return true;
}
} // namespace

int CKxDrawPretensionSectView::GetTopMiddleWebPoint(double a, double b, CKmPoint3d& left, CKmPoint3d& right,
                                                    int web) const
{
    const CKrBoxSection& s = m_objSection;
    CKmPoint3d line[2];
    if (!MiddleWebLine(s, web, line))
        return 0;
    const CKmPoint3d level[3] = {s.ptTopLeft - CKmVector3d(0, a, 0), s.ptCrown - CKmVector3d(0, a, 0),
                                 s.ptTopRight - CKmVector3d(0, a, 0)};
    return FindPair(level, 3, line, -b, line, b, left, right);
}

int CKxDrawPretensionSectView::GetBotMiddleWebPoint(double a, double b, CKmPoint3d& left, CKmPoint3d& right,
                                                    int web) const
{
    const CKrBoxSection& s = m_objSection;
    CKmPoint3d line[2];
    if (!MiddleWebLine(s, web, line))
        return 0;
    const CKmPoint3d level[2] = {s.ptBotLeft + CKmVector3d(0, a, 0), s.ptBotRight + CKmVector3d(0, a, 0)};
    return FindPair(level, 2, line, -b, line, b, left, right);
}

int CKxDrawPretensionSectView::GetTopRoomCenterPoint(double a, double b, CKmPoint3d& left, CKmPoint3d& right,
                                                     int cell) const
{
    const CKrBoxSection& s = m_objSection;
    CKmPoint3d line[2];
    if (!CellLine(s, cell, line))
        return 0;
    const CKmPoint3d level[3] = {s.ptTopLeft - CKmVector3d(0, a, 0), s.ptCrown - CKmVector3d(0, a, 0),
                                 s.ptTopRight - CKmVector3d(0, a, 0)};
    return FindPair(level, 3, line, -b, line, b, left, right);
}

void CKxDrawPretensionSectView::DrawTopStrand()
{
    const CKxTopStrandSheet& sheet = **m_ppTopSheet;
    const int cells = m_objSection.iRoomNum;
    const double m = m_objSection.dMidWebWid;
    CKmPoint3d l, r;
    for (int row = 0; row < sheet.GetSize(); ++row) {
        const double a = Depth(sheet.m_aBundle[row]), w = Offset(sheet.m_aBundle[row]);
        if (!Pair(GetTopSideWebPoint(a, -w, l, r, 1), l, r, 1, row, 0) ||
            !Pair(GetTopSideWebPoint(a, w, l, r, 0), l, r, 1, row, 1))
            continue;
        // A middle web that fails leaves the rest of the middle webs; the cells follow.
        for (int j = 1; j < cells && Pair(GetTopMiddleWebPoint(a, m / 2.0 + w, l, r, j), l, r, 1, row, 2); ++j) {
        }
        for (int k = 0; k < cells && Pair(GetTopRoomCenterPoint(a, w, l, r, k), l, r, 1, row, 3); ++k) {
        }
    }
}

void CKxDrawPretensionSectView::DrawWebStrand()
{
    const CKxWebStrandSheet& sheet = **m_ppWebSheet;
    const int cells = m_objSection.iRoomNum;
    CKmPoint3d l, r;
    for (int row = 0; row < sheet.GetSize(); ++row) {
        const double a = Depth(sheet.m_aBundle[row]), w = Offset(sheet.m_aBundle[row]);
        if (!Pair(GetTopSideWebPoint(a, w, l, r, 1), l, r, 0, row, 0) ||
            !Pair(GetTopSideWebPoint(a, -w, l, r, 0), l, r, 0, row, 1))
            continue;
        for (int j = 1; j < cells && Pair(GetTopMiddleWebPoint(a, w, l, r, j), l, r, 0, row, 2); ++j) {
        }
    }
}

void CKxDrawPretensionSectView::DrawSiseTStrand()
{
    const CKxSideTStrandSheet& sheet = **m_ppSideTSheet;
    if (sheet.GetSize() < 1)
        return;
    const int cells = m_objSection.iRoomNum;
    const double a = sheet.m_aBundle[0].GetTopReserved();
    CKmPoint3d l, r;
    for (int row = 0; row < sheet.GetSize(); ++row) {
        const double w = Offset(sheet.m_aBundle[row]);
        for (int k = 0; k < cells && Pair(GetTopRoomCenterPoint(a, w, l, r, k), l, r, 1, row, 3); ++k) {
        }
    }
}

void CKxDrawPretensionSectView::DrawSideBStrand()
{
    const CKxSideBStrandSheet& sheet = **m_ppSideBSheet;
    if (sheet.GetSize() < 1)
        return;
    const int cells = m_objSection.iRoomNum;
    const double a = sheet.m_aBundle[0].GetBReserved();
    CKmPoint3d l, r;
    for (int row = 0; row < sheet.GetSize(); ++row) {
        const double w = Offset(sheet.m_aBundle[row]);
        if (!Pair(GetBotSideWebPoint(a, w, l, r, 1), l, r, 0, row, 0))
            continue;
        for (int j = 1; j < cells && Pair(GetBotMiddleWebPoint(a, w, l, r, j), l, r, 0, row, 2); ++j) {
        }
    }
}

void CKxDrawPretensionSectView::DrawMidTStrand()
{
    const CKxMidTStrandSheet& sheet = **m_ppMidTSheet;
    if (sheet.GetSize() < 1)
        return;
    const int cells = m_objSection.iRoomNum;
    const double a = sheet.m_aBundle[0].GetTReserved();
    CKmPoint3d l, r;
    for (int row = 0; row < sheet.GetSize(); ++row) {
        const double w = Offset(sheet.m_aBundle[row]);
        for (int k = 0; k < cells && Pair(GetTopRoomCenterPoint(a, w, l, r, k), l, r, 1, row, 3); ++k) {
        }
    }
}

void CKxDrawPretensionSectView::DrawMidBStrand()
{
    const CKxMidBStrandSheet& sheet = **m_ppMidBSheet;
    if (sheet.GetSize() < 1)
        return;
    const int cells = m_objSection.iRoomNum;
    const double a = sheet.m_aBundle[0].GetBReserved();
    CKmPoint3d l, r;
    for (int row = 0; row < sheet.GetSize(); ++row) {
        const double w = Offset(sheet.m_aBundle[row]);
        if (!Pair(GetBotSideWebPoint(a, w, l, r, 1), l, r, 0, row, 0))
            continue;
        for (int j = 1; j < cells && Pair(GetBotMiddleWebPoint(a, w, l, r, j), l, r, 0, row, 2); ++j) {
        }
    }
}

GIRDERPLOT_END_NAMESPACE
