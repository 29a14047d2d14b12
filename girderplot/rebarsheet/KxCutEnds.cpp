#include "KxCutEnds.h"

#include "KxLabelRoom.h"

#include "CKmExtents3d.h"
#include "CKmVector3d.h"

#include <algorithm>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

void KxMoveCutEndsOffDims(const CKdDraw& draw, const CKdObjectIdArray& cut, const CKmPoint3d& a, const CKmPoint3d& b,
                          double height, const CKdObjectIdArray& dims)
{
#if !KXPLOT_PREVIEW_BUILD
    constexpr int kStubs = 0, kStrokes = 2, kLetters = 4, kArrows = 6;
    constexpr double kGap = 0.5;
    constexpr double kStep = 0.5;
    constexpr int kSteps = 160;
    if (cut.GetSize() < kArrows || dims.GetSize() == 0)
        return;
    KxLabelRoom room;
    room.AddDimLines(draw, dims);
    room.AddDimTexts(draw, dims);
    for (int end = 0; end < 2; ++end) {
        KxTextRect letter;
        if (!KxLabelRoom::Measure(draw, cut[kLetters + end], 0.0, height, letter) || room.IsFree(letter, 0.0))
            continue;
        // The end moves whole: its stub and stroke clear them too.
        std::vector<KxTextRect> shapes{letter};
        for (const int line : {kStubs, kStrokes}) {
            CKmExtents3d box;
            if (CKdDraw::GetEntityGeomExtents(cut[line + end], box) && !box.ExtentsNull())
                shapes.push_back(KxUprightRect(box));
        }
        const CKmVector3d out = (end == 0 ? a - b : b - a).GetNormal();
        for (int k = 1; k <= kSteps; ++k) {
            const CKmVector3d offset = out * (k * kStep);
            const bool clear = std::all_of(shapes.begin(), shapes.end(), [&](KxTextRect shape) {
                shape.centre = shape.centre + offset;
                return room.IsFree(shape, kGap);
            });
            if (!clear)
                continue;
            CKdObjectIdArray pieces;
            for (const int first : {kStubs, kStrokes, kLetters, kArrows})
                if (first + end < cut.GetSize())
                    pieces.Add(cut[first + end]);
            CKdDraw::EditEntMove(pieces, offset);
            break;
        }
    }
#else
    (void)draw, (void)cut, (void)a, (void)b, (void)height, (void)dims;
#endif
}

GIRDERPLOT_END_NAMESPACE
