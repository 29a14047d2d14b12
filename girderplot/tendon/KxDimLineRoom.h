#pragma once
// The lines a page's dimensions are drawn with (CKdEntity::GetDimStrokes:
// extension lines, dimension lines with their stretches past outside arrows,
// the edges of their arrows) as a room, shared by the questions asked while
// they stand as they did. Each question reads the lines again; the room is
// made anew only where they differ from those it was made of (a dimension
// added, moved, or changed by its text), so that one made before stays
// valid and its index is built once. Plug-in only; drawing units.
#include "KxPlotBuild.h"

#if !KXPLOT_PREVIEW_BUILD

#include "KxLabelRoom.h"

#include "CKdEntity.h"
#include "CKmExtents3d.h"
#include "KdDrawBackEnd.h"

#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

class KxDimLineRoom
{
public:
    // The room of the lines of `dims` (the page's dimensions with their
    // modes) as they stand now; valid until the next call of Of.
    const KxLabelRoom& Of(const std::vector<std::pair<CKdObjectId, int>>& dims);
    // A room of those lines of `dims` as they stand now whose extents come
    // within `pad` of `area`: for a shape within `area` and a gap up to
    // `pad` it answers as Of's room does, without the page's other lines.
    KxLabelRoom Near(const std::vector<std::pair<CKdObjectId, int>>& dims, const CKmExtents3d& area, double pad);
    // How often the room was made anew.
    int Made() const { return m_made; }

private:
    // Reads the lines of `dims` into m_lines; where they differ from those
    // read before, the room is to be made anew.
    void Read(const std::vector<std::pair<CKdObjectId, int>>& dims);

    std::vector<CKdEntity::Segment> m_lines; // as read at the last question
    std::vector<CKdEntity::Segment> m_read;
    bool m_stale = true; // m_room not made of m_lines
    KxLabelRoom m_room;
    int m_made = 0;
};

GIRDERPLOT_END_NAMESPACE

#endif
