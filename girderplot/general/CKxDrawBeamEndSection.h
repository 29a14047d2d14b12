#pragma once
// The cross-section of the girder at its end, as seen on the end face: the
// outer outline, the floor of the expansion-joint notch across the deck, the
// cells dashed, and measured dimensions with the centre line, its caption
// and the slope symbols. The record is in metres; it is drawn at
// 1000 / view scale 3 drawing units per metre.
#include "CKxDrawSectionBase.h"
#include "KxPlotBuild.h"

#include "CKxExpaJointRabet.h"
#include "CKxGirderChannels.h"

#include "CKrBoxSection.h"
#include "CKrBoxSectionData.h"

#include <memory>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawBeamEndSection : public CKxDrawSectionBase
{
public:
    // Section scale (view scale 3) 1.0.
    CKxDrawBeamEndSection();
    // m_pBoxSection of a copy points at the copy's own section.
    CKxDrawBeamEndSection(const CKxDrawBeamEndSection& src);
    CKxDrawBeamEndSection& operator=(const CKxDrawBeamEndSection& src);
    ~CKxDrawBeamEndSection() override;

    static std::unique_ptr<CKxDrawBeamEndSection> CreateObject();

    // Draws and dimensions the section with the crown's abscissa, at the
    // level of the highest deck point, on the insert point. 1 drawn; 0 when
    // the section cannot be analysed (nothing drawn). The record is taken and
    // scaled by the first call; the notch is scaled afresh for every call.
    int DrawSection(const CKmPoint3d& ptInsert);

    // The expansion-joint notch (its depth at the start end is drawn), metres.
    CKxExpaJointRabet m_objRabbet;
    // The girder channels, metres; not drawn by this view.
    CKxGirderChannels m_objChannels;
    CKrBoxSectionData m_SectionData;
    CKrBoxSection* m_pBoxSection = nullptr;
    // Web-slope triangles at a quarter size.
    int m_bReducedMark = 0;
    // Inclined webs: the outer web thickness measured square to the web.
    int m_bObliqueWebWidth = 0;
    CKrBoxSection m_BoxSection;

protected:
    // The outline, the notch floor and the dashed cells.
    void DrawSection();
    void DimSection();
    // The left deck edge split by the notch floor.
    void DimLeftFlangeEdge(const CKrBoxSection& s) override;

private:
    // Notch depth at the start end in drawing units, during DrawSection.
    double m_dNotchDepth = 0.0;
};

GIRDERPLOT_END_NAMESPACE
