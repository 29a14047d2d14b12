#pragma once
// The box-girder design parameter table "箱梁设计参数表" of the span pages:
// one column per section between its segments, the segment rows (number,
// length, volume, weight) above the section rows (number, depth, slopes,
// bottom-slab and web thickness, bottom widths). Lengths in metres, written
// in the document's unit; drawing units for the layout.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CKmPoint3d.h"

#include <CArray.h>
#include <CString.h>

GIRDERPLOT_BEGIN_NAMESPACE

// One segment of the table.
struct CKxDrawContourTableBeam
{
    CString m_strNum = L"1";
    double m_dLength = 5.0;
    double m_dVolume = 0.0; // m³
    double m_dWeight = 0.0; // t; 0 or less: 2.6 t per m³ of the volume
};

// One section of the table; slopes in percent.
struct CKxDrawContourTableSection
{
    CString m_strNum = L"1";
    double m_dDepth = 5.5;
    double m_dBottomThick = 0.8;
    double m_dSideWeb = 0.7;
    double m_dMidWeb = 0.7;
    double m_dBottomWidth = 11.0;
    double m_dB1 = 0.59;
    double m_dB2 = 0.62;
    double m_dSlope1 = 0.0;
    double m_dSlope2 = 0.0;
};

class CKxDrawContourTable : public CKxDocument
{
public:
    // Concrete weight per cubic metre, t.
    static constexpr double kConcreteDensity = 2.6;

    CKxDrawContourTable();
    ~CKxDrawContourTable() override;

    // Head column plus one data column per section row.
    double GetTableWidth() const;
    // Title at the point and the table below it; nothing for a table without
    // segments or whose sections are not one more than its segments.
    // Always 0.
    int DrawTable(const CKmPoint3d& point);

    // 1 with the frame laid out below the title point, 0 (nothing to draw)
    // for the row counts above.
    int AnalyseTablePoint(const CKmPoint3d& point);
    void DrawTableAllLine();
    void DrawTableHead();
    void DrawTableBeam();
    void DrawTableSection();

    CArray<CKxDrawContourTableBeam, const CKxDrawContourTableBeam&> m_arrBeam;
    CArray<CKxDrawContourTableSection, const CKxDrawContourTableSection&> m_arrSection;
    CKdObjectIdArray m_objEntIdArray;

    int m_iSegmentCount = 0;
    double m_dHeadWidth = 20.0;
    double m_dDataWidth = 10.0;
    double m_dRowHeight = 6.0;
    double m_dTextHeight = 2.5;
    int m_iRowCount = 0;
    double m_dTableWidth = 0.0;
    double m_dTableHeight = 0.0;
    CKmPoint3d m_ptLeftTop;
    CKmPoint3d m_ptRightTop;
    CKmPoint3d m_ptLeftBottom;
    CKmPoint3d m_ptRightBottom;
    // Rows "底板宽b", "b1", "b2".
    int m_bBottomWidth = 1;
    // "边腹板f0" and "中腹板f1" instead of "腹板厚f".
    int m_bDoubleWeb = 0;
    // 0 none, 1 one slope row, 2 left and right slope rows.
    int m_iSlopeRows = 0;

private:
    // Centre of row `row` (0 at the top) at abscissa x.
    CKmPoint3d RowCentre(double x, int row) const;
    void Text(const CString& text, const CKmPoint3d& at, int multiLine = 0);
    CString Length(double metres) const;
};

GIRDERPLOT_END_NAMESPACE
