#pragma once
// Reinforcement sheet set of the side-span cast-in-place segment on four
// pages, one page width apart. Built so far: the four frames, page 1's cross
// section E—E (4#) with all its bars and cut symbols A, B, C, and page 1's
// notes in two columns. The driver hands over the contour and rebar views in
// metres; E—E is drawn at 1000 / m_dViewScale[2] units per metre, after which
// the views are scaled to 1000 / m_dViewScale[0] and the section engine's
// points rescaled to match.
#include "CKxDocument.h"
#include "CKxSteelMarkTable.h"
#include "KxPlotBuild.h"

#include "CKxDrawSteelSection.h"

#include "CKxProjectContour.h"
#include "CKxProjectSteel.h"

#include "CArray.h"
#include "CKmPoint3d.h"

#include <memory>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawSteelCast : public CKxDocument
{
public:
    // Draw, plan and section scales at 50.
    CKxDrawSteelCast();
    ~CKxDrawSteelCast() override;

    static std::unique_ptr<CKxDrawSteelCast> CreateObject();

    // The sheet set with page 1's frame at the origin. False when the cross
    // section fails (page 1's frame and title stay), and, with one
    // command-line line and nothing drawn, for a scale that is not positive.
    bool DrawWorking(const CKmPoint3d& origin);
    // Title at p, the section 40 below it, cut symbols A, B, C; the engine is
    // left rescaled to the elevation scale. False when the engine fails.
    bool DrawSection(const CKmPoint3d& p);
    // Section number of E—E: always 4.
    int GetTranSectNum() const { return 4; }
    // One point per cell halfway between its inner faces. Always 1.
    int AnalyseBoxCenterLine(CKmPointArray& points) const;

    bool InitSteelMark();
    bool SetSteelNum();
    // The nine notes; mode 0 breaks them into two columns after the fifth.
    CStringArray NoteLines() const;
    void DrawNoteDim(const CKmPoint3d& point, int mode);

    // ---------- elevations A-A and B-B with their dimensions ----------

    // ---------- flange-thickening and check-hole details ----------

    // ---------- half plan 半C-C with its dimensions ----------

    // ---------- bar lengths, texts, shapes, schedule and quantities ----------

    // Nothing in the plug-in.
    void DimCommonProtect() {}
    void DimLongitudinalSpace() {}
    void DimTransSpace() {}
    void DimPertainSpace() {}

    CKxProjectContour m_Contour;
    CKxProjectSteel m_Steel;
    CKxDrawSteelSection m_SteelSection;
    int m_TrigidIndex = 0;
    // The project's number of cantilever segments, set by DrawSection.
    int m_CantiSectNum = 14;
    CKxSteelMarkTable m_SteelMark;
    // Left and right bottom corners of the box, left and right deck edges of
    // E—E as drawn on page 1.
    CKmPoint3d m_SectionCornerPoints[4];
    // The bottom-slab transverse bars form a closed loop (from the project).
    int m_BottomClosed = 1;
};

GIRDERPLOT_END_NAMESPACE
