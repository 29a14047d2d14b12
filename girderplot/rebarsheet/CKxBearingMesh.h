#pragma once
// Bearing rebar meshes of the rebar sheets (the end cross beam, the zero-block
// diaphragm): the bearing centres on a box's bottom edge; the elevation of
// pad, mesh layers and bent strokes at each bearing; and the plan detail
// "支座钢筋网" of the square mesh. A record holds the mesh in drawing units
// and the few rules in which the sheets differ (bar count, placement, labels).
// x across the bridge, y up.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CArray.h"
#include "CKmPoint3d.h"
#include "CString.h"

#include <vector>

class CKxSupportSteelNet;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxBearingMesh : public CKxDocument
{
public:
    // Elevation: the first layer line stands this far above the bottom edge,
    // its end-on bars this far above their layer line (drawing units).
    static constexpr double kFirstLayer = 0.88;
    static constexpr double kBarLift = 0.4;

    // Bars per direction of the plan.
    enum CountRule
    {
        // floor(W / s + 0.5): W / s rounded.
        CountRound = 0,
        // trunc((W - s) / s) + 1: one bar, then one per whole spacing.
        CountFromFirst = 1,
        // trunc(W / s): one bar per whole spacing (none under one spacing).
        CountWhole = 2,
    };

    struct Record
    {
        // Square mesh: width (also its length), bar spacing, layers and
        // their spacing, drawing units; bar diameter in millimetres.
        double m_dWidth = 0.0;
        double m_dSpace = 0.0;
        int m_iLayerCount = 0;
        double m_dLayerSpace = 0.0;
        int m_iDiameter = 12;
        // The strokes stand half the diameter, taken in whole millimetres
        // (13 gives 6), further out.
        bool m_bWholeHalfDiameter = false;

        // Plan: bar count rule, the first bar along x this far below the
        // title point, and, with labels, the chains this far out.
        CountRule m_eCount = CountRound;
        double m_dTopDrop = 20.0;
        bool m_bLabels = true;
        double m_dChainOffset = 2.0;
        CString m_strCode;
        double m_dScale = 50.0;
    };

    // The mesh draws with a copy of the owner's document settings.
    CKxBearingMesh(const CKxDocument& owner, const Record& record);

    // The end cross beam's mesh: settings already in drawing units at
    // `scale`, bars counted by rounding, chains 100 / scale out, labelled
    // with `code`.
    static Record CrossBeamRecord(const CKxSupportSteelNet& net, double scale, const CString& code);
    // The bare mesh: settings in metres scaled here, counted from the first
    // bar, 15 below the title, without chains or labels.
    static Record BareRecord(const CKxSupportSteelNet& net, double scale);

    // Bearing centres on the bottom edge bottomLeft-bottomRight: the outer
    // ones `edge` in from the corners, the others evenly between them; a
    // count below 2 gives the single point at bottomLeft + edge.
    static CKmPointArray Centres(const CKmPoint3d& bottomLeft, const CKmPoint3d& bottomRight, double edge,
                                 int count);

    // Bars per direction of the plan (0 for a spacing that is not positive).
    int PlanBarCount() const;

    // A bar of the beam that runs across the elevation over the mesh, seen
    // as a horizontal line: its height and its diameter, drawing units.
    struct BeamBar
    {
        double m_dY = 0.0;
        double m_dDiameter = 0.0;
    };

    // Heights of the layer lines over a centre at height `bottom`: the first
    // kFirstLayer up, the others one layer spacing apart. Each layer whose
    // bars (the line and the end-on bars kBarLift over it) would come closer
    // to a beam bar than the larger of the two diameters moves to the
    // nearest height where they keep that clear spacing, never below the
    // pad's top and never nearer the layer under it than the layer spacing.
    std::vector<double> LayerHeights(double bottom, const std::vector<BeamBar>& beamBars) const;

    // At every centre (on the bottom edge): the pad with its hatch, the
    // layers seen edge-on with their end-on bars, placed clear of the beam's
    // bars, and the two bent strokes rising to strokeBase + layers x layer
    // spacing; the layer chain at the first centre only, its dimensions into
    // `chain` when given. Bars on the current layer, the chain on layer 2.
    void DrawElevation(const CKmPointArray& centres, double strokeBase,
                       const std::vector<BeamBar>& beamBars = {}, CKdObjectIdArray* chain = nullptr) const;
    // Title "支座钢筋网" (no scale) at the point and the plan of the bars, with
    // chains and labels when the record asks for them.
    void DrawPlan(const CKmPoint3d& titlePoint) const;

    const Record& GetRecord() const { return m_Record; }

private:
    Record m_Record;
};

GIRDERPLOT_END_NAMESPACE
