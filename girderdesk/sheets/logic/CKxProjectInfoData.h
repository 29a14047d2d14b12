#pragma once
// The values of the project information sheet (项目信息) while it runs:
// names and design parameters of its first page, the transverse slope and
// its mode (平坡, 单向坡, 双向坡) of its second page.
#include "CString.h"

class CKxProject;

class CKxProjectInfoData
{
public:
    // Items "0" to "9" of the count lists: the index is the number.
    static constexpr int MaxListCount = 9;

    int SetSheetData(const CKxProject& project);
    // Writes every field back and the deck's half width; a count whose list
    // shows no entry (-1: stored outside 0 to 9) keeps its stored value.
    int GetSheetData(CKxProject& project) const;

    // The list entry of a stored count: the count itself, -1 outside 0 to 9.
    static int ListIndex(int count);

    // Pier bearings are entered for a continuous box girder only.
    bool PierBearingsEnabled() const { return m_iStructureType == 0; }

    // Slope mode as the page derives it from the two slopes.
    static int DeriveSlopeMode(double left, double right);
    // A click on a mode: flat sets both slopes to 0, one-way sets the right
    // slope to the negated left slope, two-way changes nothing.
    void SetSlopeMode(int mode);
    bool LeftSlopeEnabled() const { return m_iSlopeMode != 0; }
    bool RightSlopeEnabled() const { return m_iSlopeMode == 2; }
    // One-way mode, left text typed: the right edit's text, the trimmed left
    // text with its sign toggled ("0.015" gives "-0.015" and back).
    static CString MirrorSlopeText(const CString& left);

    // Page 1.
    CString m_strProjectName;
    CString m_strBridgeName;
    CString m_strRemark;
    int m_iStructureType = 0;
    double m_dDeckWidth = 0;
    double m_dSideSpan = 0;
    double m_dMidSpan = 0;
    int m_iMidSpanIndex = 0;
    int m_iSupportIndex = 0;
    int m_iPierSupportIndex = 0;
    double m_dSupportEdge = 0;
    double m_dPierSupportEdge = 0;
    double m_dEndDistance = 0;

    // Page 2.
    double m_dLeftSlope = 0;
    double m_dRightSlope = 0;
    int m_iSlopeMode = 0;

private:
    // Calls f(field, value) for every field the sheet copies one for one,
    // with the project value it edits (KxSheetFields.h).
    template <class Self, class Project, class F>
    static void VisitFields(Self& data, Project& project, F f);
};
