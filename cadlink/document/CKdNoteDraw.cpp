#include "CKdNoteDraw.h"

#include "CKdParamNote.h"

#include "CKmExtents3d.h"
#include "CKmPoint3d.h"

#include <algorithm>

KDDOCUMENT_BEGIN_NAMESPACE

namespace {

const wchar_t* const kItemMark = L"[*]";
const wchar_t* const kMTextMark = L"{M}";
constexpr int kMarkLength = 3;

bool startsWith(const CString& text, const wchar_t* mark, int at = 0)
{
    return text.Mid(at, kMarkLength) == CString(mark);
}

} // namespace

void CKdNoteDraw::NumberNotes(CStringArray& lines) const
{
    const CString punctuation = m_pParamNote ? m_pParamNote->GetNotePunctuation() : CString();
    int number = 1;
    for (int i = 0; i < lines.GetSize();) {
        CString& line = lines[i];
        if (line.IsEmpty()) {
            lines.RemoveAt(i);
            continue;
        }
        CString label;
        label.Format(L"%d%s", number, punctuation);
        if (startsWith(line, kItemMark)) {
            line.Insert(kMarkLength, label);
            ++number;
        } else if (startsWith(line, kMTextMark) && startsWith(line, kItemMark, kMarkLength)) {
            line.Insert(2 * kMarkLength, label);
            ++number;
        }
        ++i;
    }
}

int CKdNoteDraw::Draw(const CKmPoint3d& point, const CStringArray& lines, double /*width*/, int firstColumnLines,
                      CKdObjectIdArray& ids, CKmExtents3d* /*extents*/) const
{
    if (!m_pParamNote)
        return 0;
    const CKdParamNote& note = *m_pParamNote;
    const double height = note.m_dHeight;
    const double factor = note.m_dWidthFactor;

    CKdObjectId title;
    CreateEntText(note.GetNoteTitle(), point, height, factor, 0.0, m_idTextStyle, CKdEnum::AlignMiddleLeft, &title);
    ids.Add(title);

    CStringArray numbered = lines;
    NumberNotes(numbered);

    const double firstY = point.y - note.m_dTitleGapY;
    CKmPoint3d at(point.x + note.m_dTitleGapX, firstY, point.z);
    double right = point.x;
    for (int j = 0; j < numbered.GetSize(); ++j) {
        CString line = numbered[j];
        const bool mtext = startsWith(line, kMTextMark);
        if (mtext)
            line.Delete(0, kMarkLength);
        CKmPoint3d position = at;
        if (startsWith(line, kItemMark))
            line.Delete(0, kMarkLength);
        else
            position.x += kContinueIndent;

        CKdObjectId id;
        if (!mtext) {
            CreateEntText(line, position, height, factor, 0.0, m_idTextStyle, CKdEnum::AlignMiddleLeft, &id);
            ids.Add(id);
        } else {
#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS
            // \A1; centres the inline text on the line's middle.
            CreateEntMText(CString(L"\\A1;") + line, position, height, factor, 0.0, m_idTextStyle,
                           CKdEnum::AlignMiddleLeft, &id);
            ids.Add(id);
#endif
            // The preview draws no multi-line text; the line still keeps its place.
        }
        at.y -= note.m_dLineSpace;

        CKmExtents3d box;
        if (id.IsExit() && GetEntityGeomExtents(id, box))
            right = std::max(right, box.MaxPoint().x);
        if (j + 1 == firstColumnLines)
            at = CKmPoint3d(right + kColumnGap, firstY, point.z);
    }
    return 1;
}

KDDOCUMENT_END_NAMESPACE
