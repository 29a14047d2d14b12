#include "CKxPertainData.h"

#include "CKxProject.h"

int CKxPertainData::SetSheetData(const CKxProject& project)
{
    const CKxContour& contour = project.m_Contour;
    m_AirVent = contour.m_AirVent;
    m_WeepHole = contour.m_WeepHole;
    m_CheckHole = contour.m_CheckHole;
    m_DripChannel = contour.m_DripChannel;
    for (int i = 0; i < ManholeCount; ++i)
        m_Manholes[i] = contour.m_GirderChannels[i];
    return 1;
}

int CKxPertainData::GetSheetData(CKxProject& project) const
{
    CKxContour& contour = project.m_Contour;
    contour.m_AirVent = m_AirVent;
    contour.m_WeepHole = m_WeepHole;
    contour.m_CheckHole = m_CheckHole;
    contour.m_DripChannel = m_DripChannel;
    for (int i = 0; i < ManholeCount; ++i)
        contour.m_GirderChannels[i] = m_Manholes[i];
    return 1;
}

bool CKxPertainData::ManholeEditsEnabled(int manhole) const
{
    return manhole >= 0 && manhole < ManholeCount && m_Manholes[manhole].m_iExist != 0;
}
