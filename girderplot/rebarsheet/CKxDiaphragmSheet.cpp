#include "CKxDiaphragmSheet.h"

#include "KxPlotConstants.h"

#include "CKxProjectContour.h"

GIRDERPLOT_BEGIN_NAMESPACE

CKxDiaphragmSheet::CKxDiaphragmSheet(int channels) : m_iChannels(channels)
{
    m_dViewScale[KxPlot::kFacadeView] = 50.0;
    m_dViewScale[KxPlot::kPlanView] = 50.0;
    m_dViewScale[KxPlot::kSectionView] = 50.0;
}

CKxDiaphragmSheet::~CKxDiaphragmSheet() = default;

const CKxTrigidContour& CKxDiaphragmSheet::Rigid() const
{
    return Contour().m_TrigidContour[RigidIndex()];
}

CKxTrigidContour& CKxDiaphragmSheet::Rigid()
{
    return Contour().m_TrigidContour[RigidIndex()];
}

int CKxDiaphragmSheet::CellCount() const
{
    return Contour().m_BoxGriderSection.m_iBoxCount;
}

bool CKxDiaphragmSheet::HasChannels() const
{
    return Contour().m_GirderChannels[m_iChannels].m_iExist != 0;
}

GIRDERPLOT_END_NAMESPACE
