#include "ProjectFiles.h"

#include "CArchive.h"
#include "CFile.h"
#include "CKxProject.h"

Bytes ProjectFileBytes(const CKxProject& project)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CKxProjectFile::WriteFile(ar, const_cast<CKxProject*>(&project));
        ar.Close();
    }
    return file.Bytes();
}

CKxProjectFile::ErrorStatus ReadProjectBytes(const Bytes& bytes, CKxProject& project)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    return CKxProjectFile::ReadFile(ar, &project);
}

CKxProject ChangedProject()
{
    CKxProject project;
    project.m_General.m_ProjectInfo.m_strBridgeName = L"试验桥";
    project.m_General.m_SpanLayout.m_dSideSpan = 70.25;
    project.m_Contour.m_LongitudinalStag.m_dSideCastLength = 9.25;
    project.m_Contour.m_ZeroBlock.m_iZeroBlockType = 1;
    project.m_Steel.m_SupportSteelNet.m_dWidth = 2.5;
    project.m_Pretension.m_StrandSpecifications.m_dWorkLen = 0.75;
    project.m_Pretension.m_WebStrandSheet.RemoveAt(0);
    return project;
}
