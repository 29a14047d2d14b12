#include "CKdNoteLayout.h"

#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS

#include "CKdParamDocument.h"

#include "CKmVector3d.h"

#include <algorithm>
#include <cmath>

KDDOCUMENT_BEGIN_NAMESPACE

namespace {

// A note this close to the width is taken as fitting.
constexpr double kWidthTolerance = 0.001;

CString numberPrefix(int number)
{
    CString prefix;
    prefix.Format(L"%d、", number);
    return prefix;
}

// The point of e named by a 1..9 alignment (rows top, middle, bottom; columns
// left, centre, right).
CKmPoint3d anchor(const CKmExtents3d& e, int align)
{
    const CKmPoint3d lo = e.MinPoint();
    const CKmPoint3d hi = e.MaxPoint();
    const int column = (align - 1) % 3;
    const int row = (align - 1) / 3;
    const double x = column == 0 ? lo.x : column == 1 ? (lo.x + hi.x) / 2.0 : hi.x;
    const double y = row == 0 ? hi.y : row == 1 ? (lo.y + hi.y) / 2.0 : lo.y;
    return CKmPoint3d(x, y, 0.0);
}

} // namespace

int CKdNoteLayout::Draw(CKmExtents3d& rect, double width, CKdEnum::DrawMode mode, CKdEnum::AlignMode align,
                        CKdObjectIdArray* ids)
{
    if (!m_pNotes || !m_pParamDoc || (mode != CKdEnum::NoteFree && mode != CKdEnum::NoteInExtents))
        return 0;
    m_dWidth = width;
    m_eAlign = align;
    m_dHeight = mode == CKdEnum::NoteFree ? 0.0 : rect.Heigh();
    if (mode == CKdEnum::NoteFree)
        DrawOneColumn(rect, ids);
    else
        DrawColumns(rect, ids);
    return 1;
}

void CKdNoteLayout::DrawOneColumn(CKmExtents3d& rect, CKdObjectIdArray* ids)
{
    LayOut(rect, ids, false);
}

void CKdNoteLayout::DrawColumns(CKmExtents3d& rect, CKdObjectIdArray* ids)
{
    LayOut(rect, ids, true);
}

void CKdNoteLayout::LayOut(CKmExtents3d& rect, CKdObjectIdArray* ids, bool columns)
{
    CKmPoint3d position;
    for (int i = 0; i < m_pNotes->GetSize(); ++i) {
        WrapNote((*m_pNotes)[i], i + 1, position);
        position.y -= m_pParamDoc->m_Note.m_dLineSpace;
    }
    CreateLineTexts(ids);
    AlignNoteLeft();
    if (columns)
        ArrangeColumns();
    CreateTitle(ids);
    PlaceBlock(rect);
}

CKdNoteLayout::TextSize CKdNoteLayout::MeasureText(const CString& text) const
{
    TextSize size;
    if (!m_pParamDoc)
        return size;
    const CKdParamNote& note = m_pParamDoc->m_Note;
    const CKdObjectId style = CKdDraw::GetTextStyleId(m_pParamDoc->m_Textstyle[CKdEnum::TextstyleDim].m_strName);
    CKmExtents3d box;
    CKdDraw::GetVirtualTextWidth(text, style, note.m_dHeight, note.m_dWidthFactor, &box);
    if (!box.ExtentsNull()) {
        size.width = box.Width();
        size.height = box.Heigh();
    }
    return size;
}

int CKdNoteLayout::FitLength(const CString& text, double maxWidth, int guess, double& width, bool grow) const
{
    const int length = text.GetLength();
    int n = guess;
    for (;;) {
        const int k = grow ? n + 1 : n - 1;
        if (k < 0)
            return n;
        const double w = MeasureText(text.Left(k)).width;
        if (maxWidth > w) {
            width = w;
            if (k >= length - 1 || MeasureText(text.Left(k + 1)).width > maxWidth)
                return std::min(k, length);
            grow = true;
        } else if (w > maxWidth) {
            grow = false;
        } else {
            return std::min(k, length);
        }
        n = k;
    }
}

void CKdNoteLayout::WrapNote(const CString& note, int number, CKmPoint3d& position)
{
    const CKdParamNote& config = m_pParamDoc->m_Note;
    const double gap = config.m_dLineSpace;
    const CString prefix = numberPrefix(number);
    CString text = prefix + note;
    const TextSize whole = MeasureText(text);
    if (whole.width < m_dWidth || std::fabs(whole.width - m_dWidth) < kWidthTolerance) {
        m_arrLines.push_back({number, text, position, whole.width, whole.height, {}});
        position.y -= whole.height;
        return;
    }

    // First guess: characters in proportion to the width.
    const int length = text.GetLength();
    int guess = length;
    if (whole.width > 0.0 && m_dWidth > 0.0)
        guess = std::min(length, static_cast<int>(std::ceil(length * m_dWidth / whole.width)));
    double fitted = 0.0;
    const int first = std::clamp(FitLength(text, m_dWidth, guess, fitted, true), 0, length);
    const CString firstLine = text.Left(first);
    m_arrLines.push_back({number, firstLine, position, fitted, whole.height, {}});

    // Continuation lines hang under the text after the number and are no
    // wider than that text on the first line.
    const double firstWidth = MeasureText(firstLine).width;
    const TextSize body = MeasureText(firstLine.Mid(prefix.GetLength()));
    CKmPoint3d next(position.x + firstWidth - body.width, position.y - gap, position.z);
    text = text.Mid(first);
    while (!text.IsEmpty()) {
        const int k = std::clamp(FitLength(text, body.width, text.GetLength(), fitted, true), 0, text.GetLength());
        CString line = text;
        if (k > 0) {
            line = text.Left(k);
            text = text.Mid(k);
        } else {
            fitted = MeasureText(line).width;
            text.Empty();
        }
        next.y -= body.height;
        m_arrLines.push_back({number, line, next, fitted, body.height, {}});
        next.y -= gap;
    }
    position.y = next.y + gap - body.height;
}

void CKdNoteLayout::CreateLineTexts(CKdObjectIdArray* ids)
{
    const CKdParamNote& note = m_pParamDoc->m_Note;
    for (CKdNoteLine& line : m_arrLines) {
        if (CKdDraw::CreateEntText(line.m_strText, line.m_ptPosition, note.m_dHeight, note.m_dWidthFactor, 0.0,
                                   CKdObjectId(), CKdEnum::AlignTopLeft, &line.m_idEntity) &&
            ids)
            ids->Add(line.m_idEntity);
    }
}

void CKdNoteLayout::MoveLine(CKdNoteLine& line, const CKmVector3d& offset)
{
    line.m_ptPosition = line.m_ptPosition + offset;
    if (line.m_idEntity.IsExit())
        CKdDraw::EditEntMove(line.m_idEntity, offset);
}

void CKdNoteLayout::AlignNoteLeft()
{
    int previous = 0;
    CKmVector3d shift(0.0, 0.0, 0.0);
    for (CKdNoteLine& line : m_arrLines) {
        if (line.m_iNumber != previous) {
            previous = line.m_iNumber;
            CKmExtents3d box;
            const bool known = line.m_idEntity.IsExit() && CKdDraw::GetEntityGeomExtents(line.m_idEntity, box);
            shift = CKmVector3d(known ? -box.MinPoint().x : 0.0, 0.0, 0.0);
        }
        MoveLine(line, shift);
    }
}

void CKdNoteLayout::ArrangeColumns()
{
    if (m_arrLines.empty())
        return;
    const double gap = m_pParamDoc->m_Note.m_dLineSpace;
    m_dHeight = std::max(m_dHeight, m_arrLines.front().m_dHeight);

    struct Column
    {
        size_t first = 0;
        size_t end = 0;
        double width = 0.0;
    };
    std::vector<Column> columns;
    Column open{0, 1, m_arrLines.front().m_dWidth};
    double height = m_arrLines.front().m_dHeight;
    for (size_t i = 1; i < m_arrLines.size(); ++i) {
        const CKdNoteLine& line = m_arrLines[i];
        height += line.m_dHeight + gap;
        if (m_dHeight > height) {
            open.end = i + 1;
            open.width = std::max(open.width, line.m_dWidth);
        } else {
            columns.push_back(open);
            open = Column{i, i + 1, line.m_dWidth};
            height = line.m_dHeight;
        }
    }
    columns.push_back(open);

    const double columnGap = m_pParamDoc->m_Note.m_dGroupSpace;
    double x = columnGap + columns.front().width;
    for (size_t c = 1; c < columns.size(); ++c) {
        const CKmVector3d offset(x, std::fabs(m_arrLines[columns[c].first].m_ptPosition.y), 0.0);
        for (size_t i = columns[c].first; i < columns[c].end; ++i)
            MoveLine(m_arrLines[i], offset);
        x += columns[c].width + columnGap;
    }
}

void CKdNoteLayout::CreateTitle(CKdObjectIdArray* ids)
{
    const CKdParamNote& note = m_pParamDoc->m_Note;
    m_extBlock.InitExtentsNull();
    for (const CKdNoteLine& line : m_arrLines) {
        CKmExtents3d box;
        if (line.m_idEntity.IsExit() && CKdDraw::GetEntityGeomExtents(line.m_idEntity, box))
            m_extBlock.AddExtents(box);
    }

    CKdNoteLine title;
    title.m_strText = note.GetNoteTitle() + note.GetNotePunctuation();
    title.m_ptPosition = CKmPoint3d(m_extBlock.MinPoint().x, m_extBlock.MaxPoint().y, 0.0);
    if (CKdDraw::CreateEntText(title.m_strText, title.m_ptPosition, note.m_dHeight, note.m_dWidthFactor, 0.0,
                               CKdObjectId(), CKdEnum::AlignTopLeft, &title.m_idEntity) &&
        ids)
        ids->Add(title.m_idEntity);

    // The title's lower-left corner goes onto the block's upper-left corner,
    // then out by the configured offsets.
    CKmExtents3d box;
    if (title.m_idEntity.IsExit() && CKdDraw::GetEntityGeomExtents(title.m_idEntity, box)) {
        MoveLine(title, CKmVector3d(m_extBlock.MinPoint().x - box.MinPoint().x,
                                    m_extBlock.MaxPoint().y - box.MinPoint().y, 0.0));
        MoveLine(title, CKmVector3d(-note.m_dTitleGapX, note.m_dTitleGapY, 0.0));
        box.InitExtentsNull();
        if (CKdDraw::GetEntityGeomExtents(title.m_idEntity, box))
            m_extBlock.AddExtents(box);
    }
    m_arrLines.push_back(title);
}

void CKdNoteLayout::PlaceBlock(CKmExtents3d& rect)
{
    if (m_eAlign < CKdEnum::AlignTopLeft || m_eAlign > CKdEnum::AlignBottomRight)
        return;
    const CKmVector3d offset = anchor(rect, m_eAlign) - anchor(m_extBlock, m_eAlign);
    for (CKdNoteLine& line : m_arrLines)
        MoveLine(line, offset);
    rect = m_extBlock + offset;
}

KDDOCUMENT_END_NAMESPACE

#endif
