#include "SegmentBarSection.h"
#include "KxBoxSection.h"

#include "CKxDrawSteelSection.h"
#include "CKxSteelMarkTable.h"

#include "CKrBoxSection.h"
#include "CKxProjectContour.h"
#include "CKxTrigidContour.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

namespace segmentbar
{
void FillSegmentSection(const CKxProjectContour& contour, int rigid, CKrBoxSectionData& data)
{
    const CKxTrigidContour& frame = contour.m_TrigidContour[rigid];
    KxBoxSection::Fill(contour, data);
    data.dDepth = frame.m_BeamDepth.m_dMidHeigh;
    data.dBotThick = frame.m_BasePlateThick.m_dMidThick;
    data.dSideWebWid = frame.m_WebWidth.LastSideThick(1);
    data.dMidWebWid = frame.m_WebWidth.LastMidThick();
}

int RunSectionEngine(CKxDrawSteelSection& engine, const CKxDocument& owner, const CKxSteelMarkTable& marks,
                     const CKxProjectContour& contour, const CKxProjectSteel& steel, const CKrBoxSectionData& data,
                     int rigid, int cantiSectNum, int segmentKind, const CKmPoint3d& q)
{
    for (int i = 0; i < CKxDrawSteelSection::kMarkSlots; ++i)
        engine.m_pSteelMark[i] = marks.Mark(i);
    engine.m_iSegmentKind = segmentKind;
    engine.m_objContour = contour;
    engine.m_iTFrame = rigid;
    engine.m_iSegment = cantiSectNum;
    // The depth at the end of cantilever section cantiSectNum + 1, which the
    // contour clamps to its last segment.
    CKxTrigidContour law = contour.m_TrigidContour[rigid];
    law.InitModulus();
    engine.m_dEndDepth = law.GetBeamDepth(law.GetCantileverSectX(cantiSectNum + 1));
    engine.m_objSteel = steel;
    engine.m_SectionData = data;
    engine.InitByDocument(&owner);
    for (int v = 0; v < 3; ++v)
        engine.m_dViewScale[v] = owner.m_dViewScale[v];
    return engine.DrawWorking(q);
}

CArray<CKmPoint3d, CKmPoint3d&> BoxCenterLine(const CKrBoxSection* s, int cells)
{
    CArray<CKmPoint3d, CKmPoint3d&> points;
    if (s == nullptr)
        return points;
    const int k = std::min(cells, s->iRoomNum);
    const double y = s->ptBotChopLeft.y;
    for (int i = 0; i < k; ++i) {
        double left = 0.0;
        double right = 0.0;
        if (k == 1) {
            left = s->ptBotChopLeft.x;
            right = s->ptBotChopRight.x;
        } else if (i == 0) {
            left = s->ptBotChopLeft.x;
            right = s->ptMidWebLeft[0][0].x;
        } else if (i == k - 1) {
            left = s->ptMidWebRight[k - 2][0].x;
            right = s->ptBotChopRight.x;
        } else {
            left = s->ptMidWebRight[i - 1][0].x;
            right = s->ptMidWebLeft[i][0].x;
        }
        points.Add(CKmPoint3d(left + (right - left) / 2.0, y, 0.0));
    }
    return points;
}
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE
