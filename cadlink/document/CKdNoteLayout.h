#pragma once
// Lays out whole notes for the document's extended note block: numbers each
// note "1、", "2、"…, wraps it to a width by measuring text in the host (a
// line may break after any character, continuation lines hang under the text
// after the number), optionally spreads the lines over columns no higher than
// a rectangle, puts the note title on top and moves the block into the
// rectangle at an alignment. Drawing units; the block is laid out with its
// first line's top-left corner at the origin before it is placed.
//
// CAD back-end only: the preview has no text measure of the host.
#include "KdDocumentBuild.h"

#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS

#include "KdDrawBackEnd.h"

#include "CArray.h"
#include "CKmExtents3d.h"
#include "CKmPoint3d.h"
#include "CString.h"
#include "KdParamBuild.h"

#include <vector>

KDPARAM_BEGIN_NAMESPACE
class CKdParamDocument;
KDPARAM_END_NAMESPACE

KDDOCUMENT_BEGIN_NAMESPACE

// One laid-out line; the title line has number 0 and no measured size.
struct CKdNoteLine
{
    int m_iNumber = 0;
    CString m_strText;
    CKmPoint3d m_ptPosition; // top-left corner of the text at layout time
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
    CKdObjectId m_idEntity; // null until created, or when creation failed
};

class CKdNoteLayout
{
public:
    // Size of a text as the host draws it in the note sizes.
    struct TextSize
    {
        double width = 0.0;
        double height = 0.0;
    };

    // Neither pointer is owned; both must outlive the layout.
    CKdNoteLayout(const CStringArray* notes, const CKdParamDocument* paramDoc)
        : m_pNotes(notes), m_pParamDoc(paramDoc)
    {
    }

    // Lays out, draws and places the notes (mode 1 one column, 2 columns no
    // higher than rect); rect is the target on entry and the placed block's
    // extents on return. ids receives the lines' ids in order, then the
    // title's. Returns 1, or 0 without drawing when there are no notes or
    // configuration, or mode is neither 1 nor 2.
    int Draw(CKmExtents3d& rect, double width, CKdEnum::DrawMode mode, CKdEnum::AlignMode align,
             CKdObjectIdArray* ids);

    void DrawOneColumn(CKmExtents3d& rect, CKdObjectIdArray* ids);
    void DrawColumns(CKmExtents3d& rect, CKdObjectIdArray* ids);
    // Lays out note `number` with its top-left corner at position and moves
    // position to the lower edge of its last line.
    void WrapNote(const CString& note, int number, CKmPoint3d& position);
    // Length of the longest prefix of text narrower than maxWidth, searched
    // one character a step from guess (upwards when grow); 0 when not even
    // one character fits, the text's length when all of it fits. width
    // receives the width of the prefix found.
    int FitLength(const CString& text, double maxWidth, int guess, double& width, bool grow) const;
    // Width and height of the text's box; both 0 when it cannot be measured.
    TextSize MeasureText(const CString& text) const;
    void CreateLineTexts(CKdObjectIdArray* ids);
    void AlignNoteLeft();
    void ArrangeColumns();
    void CreateTitle(CKdObjectIdArray* ids);
    void PlaceBlock(CKmExtents3d& rect);

    const std::vector<CKdNoteLine>& Lines() const { return m_arrLines; }

private:
    // The pipeline of both modes; columns: spread the lines over columns.
    void LayOut(CKmExtents3d& rect, CKdObjectIdArray* ids, bool columns);
    void MoveLine(CKdNoteLine& line, const CKmVector3d& offset);

    const CStringArray* m_pNotes = nullptr;
    const CKdParamDocument* m_pParamDoc = nullptr;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
    CKdEnum::AlignMode m_eAlign = CKdEnum::AlignTopLeft;
    std::vector<CKdNoteLine> m_arrLines; // creation order, title last
    CKmExtents3d m_extBlock;
};

KDDOCUMENT_END_NAMESPACE

#endif
