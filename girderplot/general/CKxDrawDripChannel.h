#pragma once
// Detail "滴水槽大样": the free end of the deck flange at a large scale, with
// the rounded lower corner of the tip, the semicircular drip groove in the
// underside, a break line at the cut, the tip thickness, the groove's
// distance from the tip, both radii and a leader naming the groove.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CKxBoxGriderSection.h"
#include "CKxDripChannel.h"
#include "CKxProjectContour.h"
#include "CKxTransSlope.h"

#include <memory>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawDripChannel : public CKxDocument
{
public:
    CKxDrawDripChannel();
    ~CKxDrawDripChannel() override;

    static std::unique_ptr<CKxDrawDripChannel> CreateObject();

    // The working copies times 1000 / dScale.
    void InitScale(double dScale);
    // The detail with its title at ptInsert at 1:dScale. Always 1; a corner
    // radius of 0 leaves out the corner arc and its radius. The preview
    // library's own labels the groove's distance "B" and the radii "R5" and
    // "R1" with their symbols for the drainage page.
    int DrawDripChannel(const CKmPoint3d& ptInsert, double dScale);

    // Working copies, taken from m_objContour by every call.
    CKxBoxGriderSection m_objSection;
    CKxDripChannel m_objDripChannel;
    CKxTransSlope m_objTransSlope;
    // The owner's contour, metres.
    CKxProjectContour m_objContour;

private:
    // The title at ptInsert, the view's dimension style and the working
    // copies at the scale.
    void OpenDetail(const CKmPoint3d& ptInsert, double dScale);
};

GIRDERPLOT_END_NAMESPACE
