#include "KxBoxSection.h"

#include "CKxProjectContour.h"

#include "CKrBoxSectionData.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace KxBoxSection
{
void Fill(const CKxProjectContour& contour, CKrBoxSectionData& data)
{
    contour.m_BoxGriderSection.FillBoxSectionData(data);
    data.dCrownPos = contour.m_TransSlope.m_dCrownDist;
    data.dSlopeLeft = contour.m_TransSlope.m_dLeftSlope;
    data.dSlopeRight = contour.m_TransSlope.m_dRightSlope;
}
} // namespace KxBoxSection

GIRDERPLOT_END_NAMESPACE
