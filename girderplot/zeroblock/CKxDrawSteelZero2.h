#pragma once
// Reinforcement sheets of the solid zero block (layout type stored 1) on
// four pages one page pitch apart: D—D with the notes; A-A with the notes;
// B-B of the solid block with the notes; the half plan 半C-C with the bar
// details, the schedule, the quantity table and the notes under it.
#include "CKxZeroBlockSheet.h"
#include "KxPlotBuild.h"

#include "CArray.h"
#include "CKmPoint3d.h"

#include <functional>
#include <limits>
#include <memory>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawSteelZero2 : public CKxZeroBlockSheet
{
public:
    CKxDrawSteelZero2();
    ~CKxDrawSteelZero2() override;

    static std::unique_ptr<CKxDrawSteelZero2> CreateObject();

    // The four pages with the first frame at the origin. False when D—D
    // fails (page 1's frame stays) and, with one command-line line and
    // nothing drawn, for what CheckDrawable refuses.
    bool DrawWorking(const CKmPoint3d& origin);

    // The marks of every zero block; the check hole's (31 to 33) unused.
    bool InitSteelMark() override;

    // B-B, the longitudinal section through the middle cell, title at pt and
    // its outline 30 below. Always 0.
    int DrawInnerSectFacade(const CKmPoint3d& pt) override;
    // The half plan 半C-C with its title W/5 left of pt. Always 0.
    int DrawPlan(const CKmPoint3d& pt);

    // Lengths, counts and stirrup values of the marks from the views.
    bool SetSteelLenCount();
    // The bar details: column 1 from `origin` down by `step`, column 2 W/4 +
    // 20 right of it from 40 below the plan, the stirrup rows beside A-A and
    // B-B. Always true.
    bool DrawAllSteel(const CKmPoint3d& origin, double unused, double step);
    // The quantity table at the point and the notes under it, moved left
    // to keep clear of `rightLimit` as DrawNoteDim does. Always 1.
    int DrawZeroTotalTableWithNotes(const CKmPoint3d& point,
                                    double rightLimit = std::numeric_limits<double>::infinity());

    // B-B: outline I0 .. I10 (I0 .. I4 as A-A's P0 .. P4; I5 the top slab's
    // underside at the joint; I6 I7 the top haunch; I8 I9 the bottom haunch;
    // I10 the bottom slab's top at the joint).
    CKmPointArray m_ptInnerFrame;
    // The top slab's bottom-layer bar (far end, pier) and the bottom slab's
    // top-layer bar (far end, diaphragm face, pier).
    CKmPointArray m_ptInnerTopLine;
    CKmPointArray m_ptInnerBotLine;
    // End-on bars: the top slab's top layer; the bottom slab's bottom layer
    // (A) and top layer (B, by x).
    CKmPointArray m_ptInnerTopBar;
    CKmPointArray m_ptInnerBotBarA;
    CKmPointArray m_ptInnerBotBarB;
    // Counts of slots 10 and 11 from B-B's end-on inner-layer bars.
    int m_iInnerCount10 = 0;
    int m_iInnerCount11 = 0;

    // Plan outline: [0] pier axis at the centre line, [1] segment end at the
    // centre line, [2] segment end at the side web's outer face, [3] pier
    // axis at that face.
    CKmPointArray m_ptPlanFrame;
    // Plan rows (points 0 .. 2: at the diaphragm face, the chamfer's end, the
    // segment end): B row 0 the side web's inner face, B row i the upper
    // face of middle web i; A row i the lower face of middle web i + 1.
    static constexpr int kPlanRows = 50;
    CKmPoint3d m_ptPlanGridA[kPlanRows][6];
    CKmPoint3d m_ptPlanGridB[kPlanRows][6];
    // Bars along those faces: points at the pier axis, the diaphragm face,
    // the bar's end.
    CKmPoint3d m_ptPlanBarA[kPlanRows][4];
    CKmPoint3d m_ptPlanBarB[kPlanRows][4];
    int m_nPlanBarA = 0;
    int m_nPlanBarB = 0;

private:
    friend class CKxZeroBlockSheet; // DrawHalfPlan
    // B-B's bar levels with the top slab's bottom layer.
    struct Levels : InnerLevels
    {
        double yTb = 0.0;
    };
    Levels InnerLevelsHere() const;
    struct PlanValues;
    PlanValues PlanData(const CKmPoint3d& origin) const;
    int DrawFacadeInnerFrame(const CKmPoint3d& origin);
    int DrawInnerSectLongitudinal();
    int DrawInnerSectTopPointBar();
    int DrawInnerSectBotPointBar();
    int DrawInnerSectAuxiliary();
    int DimInnerSectFacade();
    // B-B's labels of the inner layers (slots 10 and 11) and of the
    // erection bars (slot 30).
    void DimInnerSectLayers();
    void DimInnerSectAuxiliary();
    // y of B-B's soffit at x: flat over the zero block, the chord I3-I2
    // beyond it.
    double InnerSoffitY(double x) const;
    // B-B's manhole exists and stands below the top haunch on the face it
    // passes (a shallow girder's may not).
    bool ManholeFits() const;
    int DrawPlanOuterFrame(const PlanValues& v);
    int DrawPlanLongitudinal(const PlanValues& v);
    int DrawPlanStirrup(const PlanValues& v);
    int DrawPlanAuxiliary(const PlanValues& v);
    int DimPlan(const PlanValues& v);
    // The side (1 above, -1 below) of the codes of plan row A j: below it,
    // facing B row j's across their cell, unless that cell is too narrow for
    // both and the middle web above has room.
    double PlanCodeSide(int j) const;
};

GIRDERPLOT_END_NAMESPACE
