#pragma once
// Prestressing part of a project: the strand specifications, the six tendon
// sheets (top, web, side-span top, mid-span top, side-span bottom, mid-span
// bottom) and the tendon key sheet. Tendons carry contour-view and
// specifications pointers that are neither stored nor copied: bind them
// again with SetContourData and SetSpecifications after every load or copy.
#include "CKxDataOperator.h"
#include "CKxStrandKeySheet.h"
#include "CKxStrandSheet.h"
#include "CKxStrandSpecifications.h"

class CKxProject;
class CKxProjectContour;

class CKxPretensionBundle : public CKxDataOperator
{
public:
    CKxPretensionBundle() = default;
    ~CKxPretensionBundle() override;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxPretensionBundle& src) { *this = src; }
    // The default contents of the six sheets and the key sheet; the
    // specifications and all versions stay.
    void InitData();

    // The specifications', the sheets' and the key sheet's messages.
    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // The specifications and the six sheets; the key sheet has no lengths.
    void ParamScale(double factor) override;

    // Bind every tendon of the six sheets; both return 1.
    int SetContourData(CKxProjectContour* view);
    int SetSpecifications(CKxStrandSpecifications* specifications);
    // A copy of the project's prestressing part; 0 and nothing changed for
    // a null project, else 1.
    int GetDataFromProject(const CKxProject* project);
    // Copies the nine reserve distances of the specifications into the
    // tendons of the four closure sheets.
    void ParamCorrection();

    CKxStrandSpecifications m_StrandSpecifications;
    CKxTopStrandSheet m_TopStrandSheet;
    CKxWebStrandSheet m_WebStrandSheet;
    CKxSideTStrandSheet m_SideTStrandSheet;
    CKxMidTStrandSheet m_MidTStrandSheet;
    CKxSideBStrandSheet m_SideBStrandSheet;
    CKxMidBStrandSheet m_MidBStrandSheet;
    CKxStrandKeySheet m_StrandKeySheet;

protected:
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
};
