#pragma once
// Reinforcement sheets of the solid diaphragm of zero-block type two (stored
// 1): one wall from the pier axis to half the cross-beam width, chamfered on
// the block-1 side only. The four pages of the hollow block's diaphragm
// (CKxDrawZeroDiaphragm1) with this wall's facades A-A and B-B (F0 .. F10,
// the vertical bars side by side along the bridge), its plans' bars, its
// bar counts and its bar-detail columns; E—E with dashed cells.
#include "CKxDrawZeroDiaphragm1.h"

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawZeroDiaphragm2 : public CKxDrawZeroDiaphragm1
{
public:
    CKxDrawZeroDiaphragm2();
    ~CKxDrawZeroDiaphragm2() override;

    static std::unique_ptr<CKxDrawZeroDiaphragm2> CreateObject();

    void SetSteelLenCount() override;

    // ---------- facades (F0 .. F10) ----------
    // 0 with nothing drawn when the bar spacing along the bridge is above
    // half the cross-beam width.
    int DrawOuterSectVertSteel() override;
    int DrawOuterSectTransSteel() override;
    int DrawOuterSectChopLine() override;
    int DrawOuterSectChopPoint() override;
    int DrawInnerSectVertSteel() override;
    int DrawInnerSectTransSteel() override;

    // Bar details at the page-4 origin P (column 1 below the plans).
    bool DrawAllSteel(const CKmPoint3d& P, double, const CKmPoint3d& O) override;

    // Abscissas of the vertical bars along the bridge: from half a spacing
    // off the pier axis, the last at the cover off the face; none when the
    // spacing is above half the cross-beam width.
    std::vector<double> FacadeColumns() const;

private:
    // The wall rows' codes of the outer facade: the chamfer rows' codes keep
    // off them.
    KxLabelRoom m_WallCodes;
};

GIRDERPLOT_END_NAMESPACE
