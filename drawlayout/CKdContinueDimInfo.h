#pragma once
// Options of one chain dimension, filled by the drawing generators.
#include <vector>

class CKmExtents3d;
class CStringArray;

namespace drawlayout
{
class CKdContinueDimInfo
{
public:
    CKdContinueDimInfo() = default;

    // Unit word: 0 when `on` is false, else 1 + 2 * first + 4 * last.
    void SetUnit(bool on, bool first, bool last);
    // Bit 0: equal spans are merged.
    int UnitDim() const { return m_nUnitFlags & 1; }
    // Bit 1: the first span may take part in a merge.
    int UnitFirstDim() const { return (m_nUnitFlags >> 1) & 1; }
    // Bit 2: the last span may take part in a merge.
    int UnitLastDim() const { return (m_nUnitFlags >> 2) & 1; }
    // The texts are not copied: they must outlive the chain's making.
    void SetRelaceString(const CStringArray* texts) { m_pRelaceString = texts; }

    int m_bMoveFirstText = 1;
    int m_bMoveLastText = 1;
    int m_bHalfLastSpan = 0;
    int m_bAvoidOverlap = 1;
    // A text wider than its span is narrowed (down to half its width); a
    // caller that seats the texts itself keeps them whole.
    int m_bFitTexts = 1;
    // A text that still runs into an earlier text of the chain moves across
    // the dimension line, else one or two text heights further out on either
    // side, to the first free place (the CAD back end).
    int m_bStaggerTexts = 0;
    // With m_bStaggerTexts: a place is clear only where no extension line,
    // dimension line, head or dot of the chain runs through the text either.
    int m_bStaggerClearOfStrokes = 0;
    // With m_bStaggerTexts: a text that an extension line or another stroke
    // of the chain would run through (one too long for its span) stands clear
    // of them, out past the extension lines' ends on the side of the line
    // away from what is measured; only where no such place is free does it
    // stagger as without this.
    int m_bStaggerPastExtensions = 0;
    // With m_bStaggerTexts: boxes of the view (bars, labels) that no text
    // stays in or moves into. Not copied: they must outlive the chain's making.
    const std::vector<CKmExtents3d>* m_pStaggerKeepOut = nullptr;
    // With m_bStaggerTexts: texts already in the drawing near the chain (labels,
    // other dimensions' texts) are kept clear of as the chain's own are.
    int m_bStaggerClearOfDrawing = 0;
    // With m_bStaggerClearOfDrawing: a text standing between the line and
    // the measured points (a vertical chain right of its view), where its
    // neighbours' extension lines run, steps across the line and out from
    // there (a chain with room outside it), not further in among them.
    int m_bStaggerOutFromPoints = 0;
    // With m_bStaggerTexts: where no place across the line is free, a text
    // may slide along it by its length up to this many times either way.
    int m_nStaggerSlides = 0;
    int m_nUnitFlags = 1;
    double m_dOblique = 0.0;                       // radians
    const CStringArray* m_pRelaceString = nullptr; // one replacement text per span
};
} // namespace drawlayout

// The drawing APIs of both back-ends take the options under their plain name.
using drawlayout::CKdContinueDimInfo;
