#pragma once
// Ancillary details of the girder: the check-hole elevation (the side-span
// cast segment's outline and haunches) and the web-width plan (the first
// three cantilever segments next to a pier with the half zero block). The
// other entries draw nothing in the plug-in, the weep-hole entry only its
// title; the preview library draws them as the GUI's sketches, with the
// pages' symbols as sketch items. The project parts come in metres and are
// copied; a length of L metres is drawn as L * 1000 / n units.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CKmPoint3d.h"

class CKxAirVent;
class CKxBasePlateThick;
class CKxBeamDepth;
class CKxBoxGriderSection;
class CKxGirderChannels;
class CKxProjectContour;
class CKxTransSlope;
class CKxWebWidth;
class CKxWeepHole;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawMidSpanCant;
class CKxDrawSideSpanCast;

class CKxDrawPertain : public CKxDocument
{
public:
    // View scale 1 is 100.
    CKxDrawPertain();
    ~CKxDrawPertain() override;

    // Draw nothing (preview: the manhole octagon "人洞" with "W", "H", "i",
    // "j", nothing without a manhole; the air vent with "h" and "D"). 1.
    int DrawGirderChannels(const CKmPoint3d& pt, double n, const CKxGirderChannels* channels);
    int DrawAirVent(const CKmPoint3d& pt, double n, const CKxBeamDepth* depth, const CKxBoxGriderSection* section,
                    const CKxBasePlateThick* plate, const CKxAirVent* vent);
    // Draws nothing (preview: the side-span cast segment's elevation "立面图"
    // with the detail "F-F" below it). 1.
    int DrawSideSpanCast(const CKmPoint3d& pt, double n, const CKxProjectContour* contour, int bLeft);
    // The title "底板泄水孔" with its scale 8 units above pt (preview: also
    // the mid-span section with each cell's centre line and hole, "L" and
    // "d" at the middle cell). 1.
    int DrawWeepHole(const CKmPoint3d& pt, double n, const CKxBoxGriderSection* section, const CKxTransSlope* slope,
                     const CKxWebWidth* web, const CKxBeamDepth* depth, const CKxBasePlateThick* plate,
                     const CKxWeepHole* hole);
    // Title "检查孔立面图" at pt and the cast segment's outline 15 below it,
    // the girder end at the left with bLeft. 1; 0 for a null contour or a
    // scale that is not positive.
    int DrawCheckHole(const CKmPoint3d& pt, double n, const CKxProjectContour* contour, int bLeft);
    // Plan of the first three segments ending at pt with the half zero block
    // beyond them, the pier at the left with bLeft. Always 0 (preview: with
    // the web widths "f0" to "f3", and with two or more cells "f0'" to
    // "f3'", as sketch items; always 1).
    int DrawWebWidth(const CKmPoint3d& pt, double n, const CKxProjectContour* contour, int bLeft);

protected:
    // Details of the check-hole view: none (preview: the abutment and
    // bearing lines, the end cross beam's manhole lines and the check hole,
    // with its symbols "E" and "F" when withDimensions is set). 1.
    int DrawFacadePertain(CKxDrawSideSpanCast& cast, int withDimensions);
    // The side-span cast segment's elevation through `cast` 15 below pt:
    // both outlines and the haunches, the girder end at the left with bLeft.
    // 0 when the contour cannot be drawn at the scale.
    int DrawCastOutline(CKxDrawSideSpanCast& cast, const CKmPoint3d& pt, double n, const CKxProjectContour& contour,
                        int bLeft);
    // The web-width plan through `cant`, on a copy of the contour cut to
    // three segments; leaves the dimension layer current. 0 when the
    // contour cannot be drawn at the scale.
    int DrawWebPlan(CKxDrawMidSpanCant& cant, const CKmPoint3d& pt, double n, const CKxProjectContour& contour,
                    int bLeft);
};

GIRDERPLOT_END_NAMESPACE
