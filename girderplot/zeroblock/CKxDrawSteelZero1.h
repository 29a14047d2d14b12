#pragma once
// Reinforcement sheets of the hollow zero block (layout types stored 0, 2
// and 3) on five pages one page pitch apart: D—D with the notes; A-A; B-B;
// the half plan 半C-C with the check-hole detail and the bar details; the
// schedule and the quantity table.
#include "CKxZeroBlockSheet.h"
#include "KxPlotBuild.h"

#include "CArray.h"
#include "CKmPoint3d.h"

#include <memory>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawSteelZero1 : public CKxZeroBlockSheet
{
public:
    CKxDrawSteelZero1();
    ~CKxDrawSteelZero1() override;

    static std::unique_ptr<CKxDrawSteelZero1> CreateObject();

    // The five pages with the first frame at the origin. False when D—D
    // fails (page 0's frame stays) and, with one command-line line and
    // nothing drawn, for a scale that is not positive or a zero block the
    // sheets cannot show (no first segment, a length not positive).
    bool DrawWorking(const CKmPoint3d& origin);

    // B-B, the longitudinal section through the middle cell, title at pt and
    // its frame 30 below. Always 0.
    int DrawInnerSectFacade(const CKmPoint3d& pt) override;
    // The half plan 半C-C with its title W/5 left of pt. Always 0.
    int DrawPlan(const CKmPoint3d& pt);
    // The detail "检查孔钢筋构造" with its main title at the point. Always 0.
    int DrawCheckHole(const CKmPoint3d& origin);

    // Lengths, counts and stirrup values of the marks from the views.
    bool SetSteelLenCount();
    // The bar details in two columns from P1 (column 2 at P2.x + a + W/4 +
    // 20), the ring beside the plan and the stirrups beside A-A and B-B.
    bool DrawAllSteel(const CKmPoint3d& p1, double unused, CKmPoint3d p2);

    // B-B: outline Q0 .. Q16, the top-slab bottom-layer and bottom-slab
    // top-layer bar lines, end-on bars of the outer layers.
    CKmPointArray m_InnerFramePts;
    CKmPointArray m_InnerTopLongPts;
    CKmPointArray m_InnerBotLongPts;
    CKmPointArray m_InnerTopBarPts;
    CKmPointArray m_InnerBotBarPts;
    // Plan outline: [0] zero-block middle at the centre line, [1] segment end
    // at the centre line, [2] segment end at the edge, [3] zero-block middle
    // at the edge.
    CKmPointArray m_PlanFramePts;
    // Plan rows, webs counted from the edge (web 0 the side web). A face row
    // runs P0 at the zero block's middle, P1 P2 the zero-block-side chamfer,
    // P3 P4 the segment-side chamfer, P5 at the segment end. m_ptPlanFrame
    // row k: web k's face towards the centre line; m_ptPlanStirrup row k:
    // web k + 1's face towards the edge. m_ptPlanLongB / m_ptPlanLongA row
    // k: the longitudinal bar along that face.
    static constexpr int kPlanRows = 50;
    CKmPoint3d m_ptPlanFrame[kPlanRows][6];
    CKmPoint3d m_ptPlanStirrup[kPlanRows][6];
    CKmPoint3d m_ptPlanLongB[kPlanRows][4];
    CKmPoint3d m_ptPlanLongA[kPlanRows][4];

private:
    friend class CKxZeroBlockSheet; // DrawHalfPlan
    // The plan's values in plan units.
    struct PlanValues;
    PlanValues PlanData(const CKmPoint3d& origin) const;
    int DrawPlanOuterFrame(const PlanValues& v);
#if KXPLOT_PREVIEW_BUILD
    // The preview's half section in place of the plan's steps: the zero
    // view's plan strip at the origin (block-1 haunch at the side-web width
    // of web section 1) with "i0", "i1", "k0", "k1"; its corners to
    // m_PlanFramePts. Always 1.
    int DrawPlanOuterFrame(const CKmPoint3d& origin);
#endif
    int DrawPlanLongitudinal(const PlanValues& v);
    int DrawPlanStirrup(const PlanValues& v);
    int DrawPlanAuxiliary(const PlanValues& v);
    int DimPlan(const PlanValues& v);
    int DrawFacadeInnerFrame(const CKmPoint3d& origin);
    int DrawInnerSectLongitudinal();
    int DrawInnerSectPointBars();
    // Erection bars between the layers of each slab.
    int DrawInnerSectAuxiliary();
    // The label of B-B's erection bars (slot 30) in both slabs.
    void DimInnerSectAuxiliary();
    // B-B's chains, single dimensions and bar labels. Always 1.
    int DimInnerSectFacade();
    // The code of an inner-layer transverse bar row along the bar line
    // `bar` on a collector `offset` beside it, from its first point to the
    // last transverse bar or before the first line of the cells' outline it
    // meets, the code left of x0, a tick to each dot over the collector.
    void DrawInnerLayerCollector(const CKmPointArray& bar, double offset, double x0, int slot);
    // The plan's inner-face bar (slot 8) bent from `at` rightwards; its
    // leader's anchor.
    CKmPoint3d DrawWebBend(const CKmPoint3d& at);
};

GIRDERPLOT_END_NAMESPACE
