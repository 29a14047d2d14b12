#pragma once
// Draws the two ends of a section cut across a line: at each end an extension
// line, a leg with an arrow and the section's name, sized by the
// configuration's section-symbol group.
#include "KxPlotBuild.h"

#include "CKdDocument.h"

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawSectionSymbols : public CKdDocument
{
public:
    // Sets the document up (dimension precision 1, millimetres), then draws
    // the cut p1-p2 prolonged at both ends by the leader length; the legs
    // stand square to the cut (turned clockwise from p1->p2) when
    // perpendicular is non-zero, else parallel to p1->p3. Every entity goes
    // into ids. Returns 1.
    int DrawSymbols(const CKmPoint3d& p1, const CKmPoint3d& p2, const CString& text, int perpendicular,
                    const CKmPoint3d& p3, CKdObjectIdArray* ids);
};

GIRDERPLOT_END_NAMESPACE
