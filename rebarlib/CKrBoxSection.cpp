#include "CKrBoxSection.h"

#include <CKmCurrency.h>
#include <CKmRealOperator.h>

#include <algorithm>
#include <cmath>

namespace
{
using PointArray = CArray<CKmPoint3d, CKmPoint3d&>;

bool IsZero(double v)
{
    return CKmRealOperator::IsZero(v, -1, -1);
}

// The point of the infinite line p-q at x = value (byX) or y = value.
CKmPoint3d LinePoint(const CKmPoint3d& p, const CKmPoint3d& q, double value, int byX)
{
    return CKmCurrency::GetLinePointByCoordinate(p, q, value, byX, nullptr);
}

CKmPoint3d Lowered(const CKmPoint3d& p, double depth)
{
    return p + CKmVector3d(0, -depth, 0);
}
} // namespace

int CKrBoxSection::AnalyseSectionPoint(CKmPoint3d origin)
{
    // The cell count comes from project files; the grids hold MAX_ROOM_NUM cells.
    if (iRoomNum < 0 || iRoomNum > MAX_ROOM_NUM)
        return 0;
    ptOrigin = origin;
    if (!AnalyseFramePoint())
        return 0;
    if (iRoomNum > 0 && !AnalyseRoomPoint())
        return 0;

    CKmPoint3d reference = ptCrown;
    reference.y = std::max({ptCrown.y, ptTopLeft.y, ptTopRight.y});
    MoveSection(origin - reference);
    return 1;
}

int CKrBoxSection::AnalyseFramePoint()
{
    return AnalyseFrameTopPoint() && AnalyseFrameLeftPoint() && AnalyseFrameRightPoint();
}

int CKrBoxSection::AnalyseRoomPoint()
{
    return AnalyseWebPoint() && AnalyseMiddlePoint();
}

int CKrBoxSection::AnalyseFrameTopPoint()
{
    ptTopLeft = CKmPoint3d(0, 0, 0);
    const double a = GetTransverseSlopeMode() == CKrEnum::SlopeCrown ? dCrownPos : dTopWid / 2;
    ptCrown = ptTopLeft + CKmVector3d(a, a * dSlopeLeft, 0);
    ptTopRight = ptCrown + CKmVector3d(dTopWid - a, -(dTopWid - a) * dSlopeRight, 0);
    return 1;
}

int CKrBoxSection::AnalyseFrameLeftPoint()
{
    ptArmEndLeft = ptTopLeft + CKmVector3d(0, -dArmEndHei, 0);
    ptArmChopLeft = Lowered(LinePoint(ptTopLeft, ptCrown, ptArmEndLeft.x + dArmChopWid1, 1),
                            dArmChopHei1);
    if (IsZero(dArmChopWid2) && IsZero(dArmChopHei2))
        ptArmRootLeft = ptArmChopLeft;
    else
        ptArmRootLeft = Lowered(
            LinePoint(ptTopLeft, ptCrown, ptArmEndLeft.x + dArmChopWid1 + dArmChopWid2, 1),
            dArmChopHei2);
    const CKmVector3d web = IsZero(dWebSlope) ? CKmVector3d(0, -1, 0) : CKmVector3d(1, -dWebSlope, 0);
    ptBotLeft = LinePoint(ptArmRootLeft, ptArmRootLeft + web, ptCrown.y - dDepth, 0);
    return 1;
}

int CKrBoxSection::AnalyseFrameRightPoint()
{
    ptArmEndRight = ptTopRight + CKmVector3d(0, -dArmEndHei, 0);
    ptArmChopRight = Lowered(LinePoint(ptTopRight, ptCrown, ptArmEndRight.x - dArmChopWid1, 1),
                             dArmChopHei1);
    if (IsZero(dArmChopWid2) && IsZero(dArmChopHei2))
        ptArmRootRight = ptArmChopRight;
    else
        ptArmRootRight = Lowered(
            LinePoint(ptTopRight, ptCrown, ptArmEndRight.x - dArmChopWid1 - dArmChopWid2, 1),
            dArmChopHei2);
    const CKmVector3d web =
        IsZero(dWebSlope) ? CKmVector3d(0, -1, 0) : CKmVector3d(-1, -dWebSlope, 0);
    ptBotRight = LinePoint(ptArmRootRight, ptArmRootRight + web, ptCrown.y - dDepth, 0);
    return 1;
}

int CKrBoxSection::AnalyseWebFirstPoint(CKmPoint3d& point, int left)
{
    const double side = left ? 1.0 : -1.0;  // horizontal offsets point into the cell
    const CKmVector3d width(side * GetWebWidth(), 0, 0);
    const CKmPoint3d& root = left ? ptArmRootLeft : ptArmRootRight;
    const CKmPoint3d& bottom = left ? ptBotLeft : ptBotRight;
    const CKmPoint3d& edge = left ? ptTopLeft : ptTopRight;
    const CKmPoint3d faceTop = root + width;
    const CKmPoint3d faceBottom = bottom + width;

    if (GetRoomChopMode() == CKrEnum::ChopOneStep)
    {
        const double d = iChopHeiMode == 1 ? dTopChopHei : dTopThick;
        double A = 0, B = 0, C = 0;
        CKmCurrency::GetLineFormulaModulusBy2Pt(A, B, C, Lowered(edge, d), Lowered(ptCrown, d));
        // Measured from the slab's lower edge: the chamfer's lower end lies k2
        // into the cell and j2 below where the chamfer meets that edge.
        if (iChopHeiMode == 0)
            C += side * A * dTopChopWid + B * dTopChopHei;
        double fA = 0, fB = 0, fC = 0;
        CKmCurrency::GetLineFormulaModulusBy2Pt(fA, fB, fC, faceTop, faceBottom);
        CKmCurrency::GetLineIntersectLine(fA, fB, fC, A, B, C, point);
    }
    else
    {
        CKmCurrency::GetLineIntersectLine(faceTop, faceBottom, Lowered(edge, dTopChopHei),
                                          Lowered(ptCrown, dTopChopHei), point, 1, 1);
    }
    return 1;
}

int CKrBoxSection::AnalyseWebPoint()
{
    AnalyseWebFirstPoint(ptWebTopLeft, 1);
    AnalyseWebFirstPoint(ptWebTopRight, 0);

    const double webBotY = ptBotLeft.y + dBotThick + dBotChopHei;
    ptWebBotLeft = LinePoint(ptWebTopLeft, ptWebTopLeft + (ptBotLeft - ptArmRootLeft), webBotY, 0);
    ptWebBotRight =
        LinePoint(ptWebTopRight, ptWebTopRight + (ptBotRight - ptArmRootRight), webBotY, 0);
    ptBotChopLeft = ptWebBotLeft + CKmVector3d(dBotChopWid, -dBotChopHei, 0);
    ptBotChopRight = ptWebBotRight + CKmVector3d(-dBotChopWid, -dBotChopHei, 0);

    // Lower edge of the top slab, left and right of the crown.
    const CKmPoint3d edgeLeft = Lowered(ptTopLeft, dTopThick);
    const CKmPoint3d edgeRight = Lowered(ptTopRight, dTopThick);
    const CKmPoint3d edgeCrown = Lowered(ptCrown, dTopThick);
    if (GetRoomChopMode() == CKrEnum::ChopOneStep)
    {
        ptTopChopLeft = LinePoint(edgeLeft, edgeCrown, ptWebTopLeft.x + dTopChopWid, 1);
        ptTopChopRight = LinePoint(edgeRight, edgeCrown, ptWebTopRight.x - dTopChopWid, 1);
    }
    else
    {
        ptTopChopMidLeft = LinePoint(Lowered(ptTopLeft, dTopChopHei2), Lowered(ptCrown, dTopChopHei2),
                                     ptWebTopLeft.x + dTopChopWid, 1);
        ptTopChopMidRight =
            LinePoint(Lowered(ptTopRight, dTopChopHei2), Lowered(ptCrown, dTopChopHei2),
                      ptWebTopRight.x - dTopChopWid, 1);
        ptTopChopLeft = LinePoint(edgeLeft, edgeCrown, ptTopChopMidLeft.x + dTopChopWid2, 1);
        ptTopChopRight = LinePoint(edgeRight, edgeCrown, ptTopChopMidRight.x - dTopChopWid2, 1);
    }
    return 1;
}

int CKrBoxSection::AnalyseMiddlePoint()
{
    const bool twoStep = iMidChopMode == 0 && GetRoomChopMode() == CKrEnum::ChopTwoStep;
    const double yb = ptBotChopLeft.y;
    double centre = ptArmRootLeft.x;
    for (int i = 0; i <= iRoomNum - 2 && i < MID_WEB_ROWS; ++i)
    {
        centre += dRoomWid[i];
        const double xl = centre - dMidWebWid / 2;
        const double xr = centre + dMidWebWid / 2;
        CKmPoint3d* left = ptMidWebLeft[i];
        CKmPoint3d* right = ptMidWebRight[i];
        left[0] = CKmPoint3d(xl - dBotChopWid, yb, 0);
        left[1] = CKmPoint3d(xl, yb + dBotChopHei, 0);
        right[0] = CKmPoint3d(xr + dBotChopWid, yb, 0);
        right[1] = CKmPoint3d(xr, yb + dBotChopHei, 0);

        if (twoStep)
        {
            left[2] = GetPointByTop(xl, dTopChopHei);
            left[3] = GetPointByTop(left[2].x - dTopChopWid, dTopChopHei2);
            left[4] = GetPointByTop(left[3].x - dTopChopWid2, dTopThick);
            right[2] = GetPointByTop(xr, dTopChopHei);
            right[3] = GetPointByTop(right[2].x + dTopChopWid, dTopChopHei2);
            right[4] = GetPointByTop(right[3].x + dTopChopWid2, dTopThick);
            continue;
        }
        // Mode 1 uses the special chamfer inside the middle cells only.
        const bool leftSpecial = iMidChopMode == 2 || (iMidChopMode == 1 && i > 0);
        const bool rightSpecial = iMidChopMode == 2 || (iMidChopMode == 1 && i < iRoomNum - 2);
        const double e = leftSpecial ? dSpecChopWid : dTopChopWid;
        const double c = leftSpecial ? dSpecChopHei : dTopChopHei;
        left[3] = GetPointByTop(xl - e, dTopThick);
        left[2] = left[3] + CKmVector3d(e, -c, 0);
        const double h = rightSpecial ? dSpecChopWid : dTopChopWid;
        const double l = rightSpecial ? dSpecChopHei : dTopChopHei;
        right[3] = GetPointByTop(xr + h, dTopThick);
        right[2] = right[3] + CKmVector3d(-h, -l, 0);
    }
    return 1;
}

CKmPoint3d CKrBoxSection::GetPointByTop(double x, double depth) const
{
    PointArray deck;
    for (CKmPoint3d p : {ptTopLeft, ptCrown, ptTopRight})
        deck.Add(p);
    PointArray found;
    if (CKmCurrency::GetMultLinePointByCoordinate1(deck, x, 1, &found) < 1)
        return CKmPoint3d(0, 0, 0);
    return Lowered(found[0], depth);
}

void CKrBoxSection::MoveSection(CKmVector3d v)
{
    for (CKmPoint3d* p :
         {&ptTopLeft, &ptTopRight, &ptBotLeft, &ptBotRight, &ptCrown, &ptArmEndLeft, &ptArmEndRight,
          &ptArmRootLeft, &ptArmRootRight, &ptArmChopLeft, &ptArmChopRight, &ptWebTopLeft,
          &ptWebTopRight, &ptWebBotLeft, &ptWebBotRight, &ptBotChopLeft, &ptBotChopRight,
          &ptTopChopLeft, &ptTopChopRight, &ptTopChopMidLeft, &ptTopChopMidRight})
        *p += v;
    for (int i = 0; i < MID_WEB_ROWS; ++i)
        for (int k = 0; k < MID_WEB_POINTS; ++k)
        {
            ptMidWebLeft[i][k] += v;
            ptMidWebRight[i][k] += v;
        }
}

int CKrBoxSection::GetFramePointArray(CArray<CKmPoint3d, CKmPoint3d&>& points) const
{
    const bool twoChamfers = GetArmChopMode() == CKrEnum::ChopTwoStep;
    // The outline's points in order, sized once.
    const CKmPoint3d* outline[12];
    int count = 0;
    auto add = [&](const CKmPoint3d& p) { outline[count++] = &p; };
    add(ptCrown);
    add(ptTopLeft);
    add(ptArmEndLeft);
    if (twoChamfers)
        add(ptArmChopLeft);
    add(ptArmRootLeft);
    add(ptBotLeft);
    add(ptBotRight);
    add(ptArmRootRight);
    if (twoChamfers)
        add(ptArmChopRight);
    add(ptArmEndRight);
    add(ptTopRight);
    add(ptCrown);
    points.RemoveAll();
    points.SetSize(count);
    for (int i = 0; i < count; ++i)
        points[i] = *outline[i];
    return points.GetSize();
}

int CKrBoxSection::GetRoomPointArray(CArray<CKmPoint3d, CKmPoint3d&>& points, int room) const
{
    points.RemoveAll();
    if (room < 0 || room >= iRoomNum || room >= MAX_ROOM_NUM)
        return 0;
    const bool twoStep = GetRoomChopMode() == CKrEnum::ChopTwoStep;
    // Only side-web chamfers at the middle webs have a fifth point.
    const bool fifth = twoStep && iMidChopMode == 0;
    auto add = [&points](CKmPoint3d p) { points.Add(p); };

    if (room == 0)
    {
        add(ptTopChopLeft);
        if (twoStep)
            add(ptTopChopMidLeft);
        add(ptWebTopLeft);
        add(ptWebBotLeft);
        add(ptBotChopLeft);
    }
    else
    {
        const CKmPoint3d* face = ptMidWebRight[room - 1];
        for (int k = fifth ? 4 : 3; k >= 0; --k)
            add(face[k]);
    }
    if (room == iRoomNum - 1)
    {
        add(ptBotChopRight);
        add(ptWebBotRight);
        add(ptWebTopRight);
        if (twoStep)
            add(ptTopChopMidRight);
        add(ptTopChopRight);
    }
    else
    {
        const CKmPoint3d* face = ptMidWebLeft[room];
        for (int k = 0; k <= (fifth ? 4 : 3); ++k)
            add(face[k]);
    }

    // The top slab's lower edge kinks below the crown.
    const double x0 = points[0].x;
    const double x1 = points[points.GetUpperBound()].x;
    if (GetTransverseSlopeMode() == CKrEnum::SlopeCrown && std::min(x0, x1) < ptCrown.x &&
        ptCrown.x < std::max(x0, x1))
        add(Lowered(ptCrown, dTopThick));
    return points.GetSize();
}

double CKrBoxSection::GetFrameArea() const
{
    PointArray frame;
    if (GetFramePointArray(frame) == 0)
        return 0.0;
    return CKmCurrency::GetPolygonArea(frame);
}

double CKrBoxSection::GetHollowArea() const
{
    double area = 0.0;
    PointArray cell;
    for (int room = 0; room < iRoomNum; ++room)
    {
        if (GetRoomPointArray(cell, room) == 0)
            return 0.0;
        area += CKmCurrency::GetPolygonArea(cell);
    }
    return area;
}

double CKrBoxSection::GetSectionArea(int hollow) const
{
    const double frame = GetFrameArea();
    return hollow ? frame - GetHollowArea() : frame;
}

double CKrBoxSection::GetBasePlatWid() const
{
    return std::fabs(ptBotLeft.x - ptBotRight.x);
}
