#pragma once
// The tendon section view of the preview: the box cross-section at the pier
// top, the beam end or mid-span, in metres with the crown at the origin, and
// a duct circle at every place a tendon of the section's two families can
// lie. Each duct keeps a record (family, bundle row, position) by which the
// page shows only the places its grid marks.
//
// Positions: 0 at the side webs from their outer faces (in the flanges for
// top-slab tendons), 1 at the side webs from their inner faces, 2 beside the
// middle webs, 3 in the cells. Family 0 is the section's top-slab family.
#include "CKxDocument.h"
#include "CKxSteelNumber.h"
#include "KxPlotBuild.h"

#include "CKrBoxSection.h"

#include "CArray.h"
#include "CKmPoint3d.h"

class CKgCircle;
class CKxProject;
class CKxTopStrandSheet;
class CKxWebStrandSheet;
class CKxSideTStrandSheet;
class CKxMidTStrandSheet;
class CKxSideBStrandSheet;
class CKxMidBStrandSheet;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawPretensionSectView : public CKxDocument
{
public:
    // The default section, no family linked, no ducts.
    CKxDrawPretensionSectView();
    ~CKxDrawPretensionSectView() override;

    // The section data of the project's standard cross-section with the
    // pier-top (zero block), beam-end (side-span cast segment) or mid-span
    // depths, slabs, webs and chamfers. A null project changes nothing.
    void InitPierTop(const CKxProject* project);
    void InitBeamEnd(const CKxProject* project);
    void InitSpanMid(const CKxProject* project);

    // Draws the outline, then the ducts of every linked family whose link
    // holds a sheet. The duct list holds this drawing's ducts only. A
    // section that cannot be analysed (cells outside 1 to 10) draws nothing.
    void Draw();

    // The section drawn; metres.
    CKrBoxSection m_objSection;
    // Links to the caller's variables holding the sheets; null: not drawn.
    CKxTopStrandSheet** m_ppTopSheet = nullptr;
    CKxWebStrandSheet** m_ppWebSheet = nullptr;
    CKxSideTStrandSheet** m_ppSideTSheet = nullptr;
    CKxMidTStrandSheet** m_ppMidTSheet = nullptr;
    CKxSideBStrandSheet** m_ppSideBSheet = nullptr;
    CKxMidBStrandSheet** m_ppMidBSheet = nullptr;
    // One record per duct circle drawn, in drawing order: m_iItem1 the
    // family, m_iItem2 the bundle's row in its sheet, m_iItem3 the position.
    CArray<CKxBundleItem, CKxBundleItem> m_aDuct;
    double m_dDuctRadius = 0.05;

protected:
    // The outer outline (open) and the cells (closed) on the outline layer;
    // 0 when the section cannot be analysed.
    int DrawContour();
    void DrawPretensionPointBar(const CKmPoint3d& centre, CKgCircle*& circle);
    void DrawPretensionPointBar(const CKmPoint3d& centre, int top, int row, int position);

    // The centres of a pair of ducts on the level a below the deck (Top) or
    // above the box bottom (Bot), on guide lines moved sideways by b; 1 when
    // both were found (left is written as soon as it is found).
    // Side webs: outer faces when outer, else inner faces; left + b, right - b.
    virtual int GetTopSideWebPoint(double a, double b, CKmPoint3d& left, CKmPoint3d& right, int outer) const;
    virtual int GetBotSideWebPoint(double a, double b, CKmPoint3d& left, CKmPoint3d& right, int outer) const;
    // Middle web j (1 to cells - 1): its centre line - b and + b.
    virtual int GetTopMiddleWebPoint(double a, double b, CKmPoint3d& left, CKmPoint3d& right, int web) const;
    virtual int GetBotMiddleWebPoint(double a, double b, CKmPoint3d& left, CKmPoint3d& right, int web) const;
    // Cell k (0 to cells - 1): its centre line - b and + b.
    virtual int GetTopRoomCenterPoint(double a, double b, CKmPoint3d& left, CKmPoint3d& right, int cell) const;

    void DrawTopStrand();
    void DrawWebStrand();
    void DrawSiseTStrand();
    void DrawSideBStrand();
    void DrawMidTStrand();
    void DrawMidBStrand();

private:
    // Draws the pair of a finder's success, left then right; returns found.
    int Pair(int found, const CKmPoint3d& left, const CKmPoint3d& right, int top, int row, int position);
};

GIRDERPLOT_END_NAMESPACE
