#pragma once
// Packs charts of different sizes, each wanted in one or more copies, into
// horizontal rows on as many frames as needed (frame k lies framePitch * k to
// the right of frame 0), group by group, and writes into every chart the
// frame and the top-centre position of each copy. Drawing units.
#include "CKmPoint3d.h"
#include "CKmPolyline.h"

#include "CArray.h"
#include "CString.h"

// One chart and the placements of its copies.
class CKmLayoutChart
{
public:
    double width = 0.0;
    double height = 0.0;
    int count = 1;
    int fullRow = 0;   // nonzero: alone in its row
    int group = -1;    // groups are placed in ascending order, -1 after all others
    int subGroup = -1; // order within a group, -1 last
    CString text;
    int tag = 0;
    CArray<CKmPoint3d, CKmPoint3d&> positions; // top centre of every copy
    CArray<int, int> frames;                   // frame of every copy; -1 while not placed
    int index = 0;                             // place in the caller's array before sorting

    void SetIndex(int i) { index = i; }
    int Index() const { return index; }
    // Both arrays get count entries (emptied when count < 1).
    void SetPtSizeByCount();
    int GetLayoutCount() const { return count; }
    void SetLayouted(int copy, int frame);
    // point is the top centre, or the centre when fromCentre is nonzero.
    void SetLayouted(int copy, int frame, const CKmPoint3d& point, int fromCentre);
    void SetLayoutedAll(int frame);
    int Layouted(int copy) const;
    int LayoutedAll() const;
    CKmPoint3d Position(int copy) const;
    CKmPoint3d CenterPt(int copy) const;
    // text, followed by copy + 1 when there are several copies.
    CString TextString(int copy) const;
    // Closed outline, first vertex at the upper left.
    CKmPolyline GetOutPl(int copy) const;
    int GetFrameIndexArray(CArray<int, int>& out) const;
    // 1 when this chart is placed before other (by group, then sub-group).
    int SortHight(const CKmLayoutChart& other) const;
};

// Frame geometry.
class CKmLayoutSide
{
public:
    double topMargin = 10.0;
    double bottomMargin = 10.0;
    double leftMargin = 10.0;
    double rightMargin = 10.0;
    double rowGap = 10.0;
    double columnGap = 10.0;
    double frameWidth = 385.0;
    double frameHeight = 265.0;
    double framePitch = 450.0;
    // Extra free band at the bottom of frames filled for a group up to reserveGroupLimit.
    double bottomReserve = 10.0;
    double auxWidth = 80.0;
    double auxHeight = 50.0;
    int reserveGroupLimit = 3; // -1: every group
};

using CKmLayoutChartArray = CArray<CKmLayoutChart, CKmLayoutChart&>;

class CKmLayoutAuto
{
public:
    int chartCount = 0;
    int activeCount = 0;
    CKmPoint3d origin; // lower-left corner of frame 0
    CKmLayoutSide side;
    int auxFlag = 0;

    CKmLayoutAuto() = default;
    virtual ~CKmLayoutAuto();

    // Places every chart; side may be null (the current geometry stays).
    // Returns the number of frames used, 0 when there are no charts.
    int GetLayout(CKmLayoutChartArray& charts, const CKmPoint3d& origin, const CKmLayoutSide* side);

protected:
    // Working lists hold chart position * 100 + copy, and row * 100 + column.
    int Preprocessing(CKmLayoutChartArray& charts);
    int InitMember(const CKmPoint3d& origin, const CKmLayoutSide* side);
    int AnalysisLayout(CKmLayoutChartArray& charts);
    int AnalysisOneLayout(CKmLayoutChartArray& charts, int frame);
    int AnalysisOneLayout_T1(int group, CKmLayoutChartArray& charts, int frame, int reserve);
    int AnalysisOnePoint_T1(CKmLayoutChartArray& charts, int frame, const CArray<int, int>& placed,
                            const CArray<int, int>& rows, int reserve);
    void LayoutChart(CKmLayoutChartArray& charts, CArray<int, int>& list, int listIndex, CArray<int, int>& placed,
                     CArray<int, int>& rows, double* unused, int* row, int* column, int* frame);
    int GetCurChartIndexs(CKmLayoutChartArray& charts, CArray<int, int>& list);
    int GetFullRowChartIndex(CKmLayoutChartArray& charts, const CArray<int, int>& list, double freeHeight);
    int GetMaxWidthChartIndex(CKmLayoutChartArray& charts, const CArray<int, int>& list, double freeHeight,
                              double freeWidth, double rowHeight);
    int GetCurLayoutSort(CKmLayoutChartArray& charts);
    int GetCurLayoutIndex(CKmLayoutChartArray& charts, int group);
    void Draw(const CKmPoint3d& point, double a, double b, int c);
};
