#pragma once
// A general table of texts: a header row of column texts, optionally topped
// by group cells spanning adjacent columns of the same group text, and body
// rows of cell texts; titled, framed and gridded on the table layers
// (drawing units). The caller fills the public column and row arrays.
#include "KdDocumentBuild.h"

#include "CKdDrawTable.h"
#include "CKdRegularTableHeader.h"
#include "CKdRegularTableRow.h"

#include "CArray.h"

KDDOCUMENT_BEGIN_NAMESPACE

class CKdDrawRegularTable : public CKdDrawTable
{
public:
    ~CKdDrawRegularTable() override = default;

    // True when some column has a group text: the header then has two rows.
    bool HeaderDouble() const;
    // Sum of the column widths.
    double GetTableWidth() const;
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    // The frame height.
    double GetTableHeigh() const { return FrameHeight(); }
#else
    // The frame height; withTitle: the distance from the point given to
    // DrawTable down to the frame's bottom edge.
    double GetTableHeigh(bool withTitle) const;
#endif
    // Corners of a frame whose top edge is centred on top: top left, top
    // right, bottom right, bottom left.
    void GetTableFramePoint(CKmPoint3d pts[4], const CKmPoint3d& top) const;
    // Draws titles, frame, grid and texts with the title's top at point (the
    // preview: the title's middle). 1, or 0 after the titles when the table
    // has no columns.
    int DrawTable(const CKmPoint3d& point);

    CArray<CKdRegularTableHeader, const CKdRegularTableHeader&> m_objHeaderArray;
    CArray<CKdRegularTableRow, const CKdRegularTableRow&> m_objRowArray;

protected:
    void DrawTableLine(const CKmPoint3d pts[4]);
    void DrawTableHeaderText(const CKmPoint3d pts[4]);
    void DrawTableMainText(const CKmPoint3d pts[4]);
    // The text's lines ("\n" separated) spread evenly over a cell of that
    // height centred on centre, in the header text size.
    void DrawTableHeaderText(const CKmPoint3d& centre, const CString& text, double height);

private:
    double HeaderHeight() const;
    double FrameHeight() const;
    // True when column j has a group text equal to column j + 1's.
    bool GroupContinues(int j) const;
};

KDDOCUMENT_END_NAMESPACE
