#pragma once
// Key points, outlines, cell polygons and area of one box-girder
// cross-section, derived from its parameters. Plane geometry in x-y (x to the
// right across the section, y up, z = 0), in the units of the data.
#include "CKrBoxSectionData.h"
#include "CKrGeom.h"

#include <CArray.h>
#include <CKmPoint3d.h>
#include <CKmVector3d.h>

class CKrBoxSection : public CKrGeom, public CKrBoxSectionData
{
public:
    // Rows of the middle-web point grids (one per middle web) and points per row.
    static constexpr int MID_WEB_ROWS = 9;
    static constexpr int MID_WEB_POINTS = 5;

    // Computes every point and moves the section so that the crown's x, at the
    // level of the highest deck point, lies on origin. Returns 1; 0 when
    // iRoomNum is negative or beyond MAX_ROOM_NUM (no point changed).
    int AnalyseSectionPoint(CKmPoint3d origin);
    // Outer outline, closed (the crown first and last): 10 or 12 points.
    int GetFramePointArray(CArray<CKmPoint3d, CKmPoint3d&>& points) const;
    // Inner outline of cell room (0-based), not closed; 0 for an invalid cell.
    int GetRoomPointArray(CArray<CKmPoint3d, CKmPoint3d&>& points, int room) const;
    // Area of the outer outline; with hollow nonzero, minus the cell areas.
    double GetSectionArea(int hollow) const;
    // Bottom slab width.
    double GetBasePlatWid() const;
    // Moves the key points and grids (not ptOrigin) by v.
    void MoveSection(CKmVector3d v);

    CKmPoint3d ptOrigin;
    CKmPoint3d ptTopLeft;       // left end of the deck surface
    CKmPoint3d ptTopRight;
    CKmPoint3d ptBotLeft;       // outer face of the left web on the bottom line
    CKmPoint3d ptBotRight;
    CKmPoint3d ptCrown;
    CKmPoint3d ptArmEndLeft;    // underside of the cantilever tip
    CKmPoint3d ptArmEndRight;
    CKmPoint3d ptArmRootLeft;   // cantilever root, top of the web's outer face
    CKmPoint3d ptArmRootRight;
    CKmPoint3d ptArmChopLeft;   // first chamfer point of the cantilever underside
    CKmPoint3d ptArmChopRight;
    CKmPoint3d ptWebTopLeft;    // lower end of the top chamfer on the web's inner face
    CKmPoint3d ptWebTopRight;
    CKmPoint3d ptWebBotLeft;    // upper end of the bottom chamfer on the web's inner face
    CKmPoint3d ptWebBotRight;
    CKmPoint3d ptBotChopLeft;   // lower end of the bottom chamfer on the bottom slab
    CKmPoint3d ptBotChopRight;
    CKmPoint3d ptTopChopLeft;   // upper end of the top chamfer on the top slab's lower edge
    CKmPoint3d ptTopChopRight;
    CKmPoint3d ptTopChopMidLeft;  // break point of a two-step top chamfer
    CKmPoint3d ptTopChopMidRight;
    // Chamfer points on the faces of middle web i, from the bottom up: bottom
    // chamfer on the slab, on the web; top chamfer on the web, its upper end
    // (or break point), the upper end of a two-step chamfer.
    CKmPoint3d ptMidWebLeft[MID_WEB_ROWS][MID_WEB_POINTS];
    CKmPoint3d ptMidWebRight[MID_WEB_ROWS][MID_WEB_POINTS];

protected:
    int AnalyseFramePoint();
    int AnalyseFrameTopPoint();
    int AnalyseFrameLeftPoint();
    int AnalyseFrameRightPoint();
    int AnalyseRoomPoint();
    int AnalyseWebPoint();
    int AnalyseMiddlePoint();
    // Lower end of a side web's top chamfer (left web when left is nonzero).
    int AnalyseWebFirstPoint(CKmPoint3d& point, int left);
    // The deck surface at x, lowered by depth; (0, 0, 0) when not found.
    CKmPoint3d GetPointByTop(double x, double depth) const;
    double GetFrameArea() const;
    double GetHollowArea() const;
};
