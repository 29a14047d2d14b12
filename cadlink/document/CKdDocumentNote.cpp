// CKdDocument: note blocks.
#include "CKdDocument.h"

#include "CKdNoteDraw.h"
#include "CKdNoteLayout.h"

#include "CKmExtents3d.h"

KDDOCUMENT_BEGIN_NAMESPACE

int CKdDocument::DrawNote(const CKmPoint3d& point, const CStringArray& lines, double width, int firstColumnLines,
                          CKdObjectIdArray* ids, CKmExtents3d* extents)
{
    SetCurLayer(CKdEnum::LayerNote);
    CKdNoteDraw drawer;
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    // The preview's drawer draws into the document's database.
    drawer.AttachDatabase(Database());
#endif
    drawer.m_idTextStyle = m_objTextstyleId[CKdEnum::TextstyleNote];
    drawer.m_pParamNote = &m_objParamDocument.m_Note;
    CKdObjectIdArray local;
    const int result = drawer.Draw(point, lines, width, firstColumnLines, local, extents);
    if (ids)
        ids->Append(local);
    // The same rule as every other drawing of the document: only 1 groups.
    if (result && GetMakeGroup())
        AutoCreateNewGroup(local);
    return result;
}

#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS
int CKdDocument::DrawNoteExtend(const CStringArray* notes, CKmExtents3d& rect, double width, CKdEnum::DrawMode mode,
                                CKdEnum::AlignMode align, CKdObjectIdArray* ids)
{
    CKdNoteLayout layout(notes, &m_objParamDocument);
    return layout.Draw(rect, width, mode, align, ids);
}
#endif

KDDOCUMENT_END_NAMESPACE
