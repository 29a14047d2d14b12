#pragma once
// Draws one note block: the note title and below it the marked note lines of
// a generator, numbered, in one or two columns (drawing units).
//
// Markup of a line: "[*]" at its start makes a numbered item, "{M}" before
// that (or alone) makes it multi-line text, an unmarked line is a
// continuation indented by kContinueIndent, an empty line is dropped.
#include "KdDocumentBuild.h"

#include "KdDrawBackEnd.h"

#include "CArray.h"
#include "CString.h"
#include "KdParamBuild.h"

class CKmExtents3d;
class CKmPoint3d;
KDPARAM_BEGIN_NAMESPACE
class CKdParamNote;
KDPARAM_END_NAMESPACE

KDDOCUMENT_BEGIN_NAMESPACE

class CKdNoteDraw : public CKdDraw
{
public:
    // Indent of continuation lines, drawing units; fixed, not scaled.
    static constexpr double kContinueIndent = 3.5;
    // Gap between the first column's right-most end and the second column.
    static constexpr double kColumnGap = 5.0;

    // Draws the title at point (left end, mid-height) and the lines; the
    // first firstColumnLines lines form the first column, the rest (if any)
    // one second column. Appends to ids the title's id and then each line's,
    // a null id standing for an entity that could not be created. width and
    // extents are not used. Returns 1, or 0 without a note configuration.
    int Draw(const CKmPoint3d& point, const CStringArray& lines, double width, int firstColumnLines,
             CKdObjectIdArray& ids, CKmExtents3d* extents) const;
    // Removes the empty lines and puts each item's number and punctuation
    // after its "[*]" marker; only marked items advance the numbering.
    void NumberNotes(CStringArray& lines) const;

    const CKdParamNote* m_pParamNote = nullptr;
    CKdObjectId m_idTextStyle;
};

KDDOCUMENT_END_NAMESPACE
