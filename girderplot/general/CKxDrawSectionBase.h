#pragma once
// Shared sequence of the two cross-section views (the box section and the
// girder end section): the outline, the dimensions of a general-construction
// section, the centre line with its caption, the deck's slope arrows and the
// web-slope triangles. The key points are those of an analysed
// CKrBoxSection in drawing units; offsets are drawing units.
#include "CKxDocument.h"
#include "KxPlotBuild.h"
#include "KxSectionPlaces.h"

#include "CKmPoint3d.h"

class CKrBoxSection;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawSectionBase : public CKxDocument
{
protected:
    // Texts that replace measured values; empty shows the measured value.
    struct DimTexts
    {
        CString bottomWidth;  // "b", only with inclined webs
        CString leftWeb;      // "b1"
        CString rightWeb;     // "b2"
        CString bottomSlab;   // "d"
        CString depth;        // "h"
        CString outerWeb;     // "f" or "f0"
        CString innerWeb;     // "f" or "f1"
    };

    // The outer outline as an open polyline on layer 4 (its last point
    // repeats its first) and each cell closed on cellLayer.
    void DrawOutline(const CKrBoxSection& s, CKdEnum::Layer cellLayer) const;
    // Every dimension of the section in drawing order, then the centre line
    // with its caption, the slope arrows and, with inclined webs, the
    // triangles at triangleSize (1, or 0.25 for reduced marks).
    void DimSectionSteps(const CKrBoxSection& s, const DimTexts& texts, int obliqueWebWidth, double triangleSize);
    // Point of the deck surface at abscissa x (left or right of the crown).
    static CKmPoint3d TopPointAt(const CKrBoxSection& s, double x);
    // The caption "箱梁中心线" as measured in the configured free-text size.
    KxSectionPlaces::Caption CaptionSize() const;
    // Where the depth dimension, the caption and the slab thicknesses stand.
    KxSectionPlaces PlacesOf(const CKrBoxSection& s) const;

    // The left flange's edge: its tip thickness by default.
    virtual void DimLeftFlangeEdge(const CKrBoxSection& s);
    // Drawn between the interior webs and the girder depth; nothing by default.
    // `webDims`: the web thickness dimensions, drawn before; `slabDims`: the
    // slab and flange-root thickness dimensions, drawn before.
    virtual void DrawHaunchLeaders(const CKrBoxSection& s, const KxSectionPlaces& places,
                                   const CKdObjectIdArray& webDims, const CKdObjectIdArray& slabDims);
    // The centre line from 2 above yTop to 2 below the bottom, on the centre
    // layer, with its vertical caption "箱梁中心线" beside it.
    void DrawCentreLine(const CKrBoxSection& s, double yTop) const;
    // The same, the line broken where it would run through the text of one
    // of `dims` (a middle web's thickness on the centre line).
    void DrawCentreLine(const CKrBoxSection& s, double yTop, const CKdObjectIdArray& dims) const;
};

GIRDERPLOT_END_NAMESPACE
