#pragma once
// One tendon code label request of the layout drawings: the code text and the
// point of the tendon it marks, in the caller's drawing units. Built by both
// back-ends; the placer that draws the labels is the plug-in's.
#include "KxPlotBuild.h"

#include "CKmPoint3d.h"

#include <CString.h>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxPretensionCodeDimCell
{
public:
    CKxPretensionCodeDimCell() = default;
    CKxPretensionCodeDimCell(const CKxPretensionCodeDimCell& src) = default;
    CKxPretensionCodeDimCell& operator=(const CKxPretensionCodeDimCell& src) = default;
    virtual ~CKxPretensionCodeDimCell() = default;

    CKxPretensionCodeDimCell(const CKmPoint3d& anchor, const CString& code, int side = 1)
        : m_ptAnchor(anchor), m_strCode(code), m_iSide(side)
    {
    }

    // Both points at the origin, no text, side 1.
    void ParamInit() { *this = CKxPretensionCodeDimCell(); }
    void ParamClear() { ParamInit(); }
    void ParamCopy(const CKxPretensionCodeDimCell& src) { *this = src; }

    // The point of the tendon the label marks.
    CKmPoint3d m_ptAnchor;
    // Aligned labels run from the anchor towards this point; blocks ignore it.
    CKmPoint3d m_ptDirect;
    // The code; merged labels hold several joined by "|" or one blank.
    CString m_strCode;
    // Label blocks: nonzero extends to the left of the leader, 0 to the right.
    int m_iSide = 1;
};

GIRDERPLOT_END_NAMESPACE
