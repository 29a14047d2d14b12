#include "KxCantileverSections.h"

#include "CKxTrigidContour.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

namespace KxCantileverSections
{
std::vector<Section> AtJoints(const CKxTrigidContour& frame, int count)
{
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    count = std::min(count, static_cast<int>(CKxLongitudinalStag::MaxSegmentCount));
    std::vector<Section> sections;
    if (count < 0)
        return sections;
    sections.reserve(count + 1);
    double x = stag.GetCantiLength(1);
    for (int k = 0; k <= count; ++k) {
        Section s;
        if (k == 0) {
            s.depth = frame.m_BeamDepth.m_dPierHeigh;
            s.bottomThick = frame.m_BasePlateThick.m_dPierThick;
        } else {
            x -= stag.m_adSegmentLength[k - 1];
            s.depth = frame.GetBeamDepth(x);
            s.bottomThick = frame.GetPlateThick(x);
        }
        s.station = x;
        const int web = std::min(k, CKxWebWidth::MaxSectCount - 1);
        s.sideWeb = frame.m_WebWidth.SideThick(web, 1);
        s.midWeb = frame.m_WebWidth.m_adMidThick[web];
        sections.push_back(s);
    }
    return sections;
}
} // namespace KxCantileverSections

GIRDERPLOT_END_NAMESPACE
