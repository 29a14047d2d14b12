#pragma once
// Tendon code table of a cross-section: the codes of one group of ducts in
// boxed cells beside the section, one column per tendon x and rows by depth
// below a reference line (or the other way round), so that the table reads
// like a map of the ducts and no two cells overlap. Positions are counted in
// tenths of a cell from the table origin.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CArray.h"
#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"
#include "CKmPoint3d.h"
#include "CString.h"

#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using CKxPointArray = CArray<CKmPoint3d, CKmPoint3d&>;

// One cell of the table.
struct CKxDrawPretensionCodeItem
{
    CString m_strCode;
    CKmPoint3d m_ptPlace;
    double m_dColumnKey = 0.0;
    double m_dRowKey = 0.0;
    int m_iRow = 0;    // tenths of a cell height below the origin
    int m_iColumn = 0; // tenths of a cell width right of the origin
};

using CKxCodeItems = std::vector<CKxDrawPretensionCodeItem>;

class CKxDrawPretensionCode : public CKxDocument
{
public:
    CKxDrawPretensionCode() = default;

    // One column per distinct x, rows by depth below the reference line
    // (three points). 1 drawn; 0 for no points (nothing drawn). Codes are
    // indexed like the points; a missing code is written empty.
    int DrawCodeByColumn(const CKxPointArray& points, const CStringArray& codes, const CKxPointArray& line,
                         const CKmPoint3d& base, int mode);
    // One row per distinct depth, columns by x.
    int DrawCodeByRow(const CKxPointArray& points, const CStringArray& codes, const CKxPointArray& line,
                      const CKmPoint3d& base, int mode);

    // The items of the points: column key x and row key depth (byRow
    // exchanges them). A point whose x misses the line measures its depth
    // from the line's nearer end.
    static CKxCodeItems BuildItems(const CKxPointArray& points, const CStringArray& codes, const CKxPointArray& line,
                                   bool byRow);
    // Columns, then rows of the items (reordered by row key); 1.
    int ArrangeCode(CKxCodeItems& items) const;
    static void GetMaxRowColumn(const CKxCodeItems& items, int& row, int& column);
    // Mode 1 the cells end on the base x, 2 they stand on the base y, 3
    // both; others hang right of and below the base.
    CKmPoint3d GetTableOrigin(const CKmPoint3d& base, int mode, int maxRow, int maxColumn) const;
    // Centre of an item's cell, mirrored when the mirror is on.
    CKmPoint3d CellCentre(const CKmPoint3d& origin, const CKxDrawPretensionCodeItem& item) const;
    void DrawCodeTable(const CKmPoint3d& origin, const CKxCodeItems& items);
    // The cells' extent (left, bottom, right, top) of the table the same
    // arguments draw, before mirroring; false for no points.
    bool TableBox(const CKxPointArray& points, const CStringArray& codes, const CKxPointArray& line,
                  const CKmPoint3d& base, int mode, bool byRow, double box[4]) const;
    // The cells (as drawn, mirrored when the mirror is on) of that table.
    std::vector<CKmExtents3d> CellBoxes(const CKxPointArray& points, const CStringArray& codes,
                                        const CKxPointArray& line, const CKmPoint3d& base, int mode,
                                        bool byRow) const;
    // The codes' texts of those cells, as measured, in the same order.
    std::vector<CKmExtents3d> CodeBoxes(const CKxPointArray& points, const CStringArray& codes,
                                        const CKxPointArray& line, const CKmPoint3d& base, int mode,
                                        bool byRow) const;

    double m_dMirrorX = 0.0;
    bool m_bMirror = false;
    double m_dTolerance = -1.0; // column-key match; negative: the default
    double m_dCellWidth = 8.0;
    double m_dCellHeight = 6.0;
    // Cell edges already drawn on the page (null: none kept): an edge that
    // two touching tables share is drawn once.
    std::vector<std::pair<CKmPoint3d, CKmPoint3d>>* m_pDrawnEdges = nullptr;

private:
    // The cells of the table (`measured`: its codes' measured texts instead).
    std::vector<CKmExtents3d> ItemBoxes(const CKxPointArray& points, const CStringArray& codes,
                                        const CKxPointArray& line, const CKmPoint3d& base, int mode, bool byRow,
                                        bool measured) const;
    // The arrangement of the points, kept until other points are arranged.
    const CKxCodeItems& Arranged(const CKxPointArray& points, const CStringArray& codes, const CKxPointArray& line,
                                 bool byRow) const;
    // The measured widths of the kept arrangement's codes, in its order.
    const std::vector<double>& Widths(const CKxCodeItems& items) const;
    int Draw(const CKxPointArray& points, const CStringArray& codes, const CKxPointArray& line,
             const CKmPoint3d& base, int mode, bool byRow);
    void AnalyseColumn(CKxCodeItems& items) const;
    static void SortByRowKey(CKxCodeItems& items);
    static void AnalyseRow(CKxCodeItems& items);

    // The last arrangement and what it was made of, to the bit: a table is
    // boxed, moved, drawn, mirrored and noted from the same points.
    struct LastArranged
    {
        std::vector<double> points, line; // x, y, z of each
        std::vector<CString> codes;
        bool byRow = false;
        double tolerance = 0.0;
        CKxCodeItems items;
        bool made = false;
        // The codes' widths (empty: not measured) and the text style, height
        // and width factor they were measured in; a code object draws into
        // one drawing, whose styles stay.
        std::vector<double> widths;
        CKdObjectId widthStyle;
        double widthHeight = 0.0, widthFactor = 0.0;
    };
    mutable LastArranged m_lastArranged;

    // The mirror about x = m_dMirrorX, made once for each x it is asked at.
    const CKmMatrix3d& Mirror() const;
    struct MadeMirror
    {
        double x = 0.0;
        CKmMatrix3d matrix;
        bool made = false;
    };
    mutable MadeMirror m_madeMirror;
};

GIRDERPLOT_END_NAMESPACE
