#pragma once
// Zero block (零号块), the pier-top segment: cross beam, diaphragms, slab and
// web thicknesses, the chamfers towards segment 1 and inside its cells.
// Metres. The web-width mode and the web slope are not stored: the contour
// part sets them after reading.
#include "CKxDataOperator.h"

class CKxZeroBlock : public CKxDataOperator
{
public:
    CKxZeroBlock() { m_iVersion = 2; }

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxZeroBlock& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Every length; the type, the chamfer mode, the web mode and slope stay.
    void ParamScale(double factor) override;

    // Side-web width in a form: -1 as stored, 0 normal to the web, 1 horizontal.
    double SideThick(int form) const;
    void SetSideThick(double width);
    int ObliqueVerWid() const;
    double GetTopChamferWidth(int sideCell, int atMiddleWeb) const;
    double GetTopChamferHeigh(int sideCell, int atMiddleWeb) const;

    int m_iZeroBlockType = 0;          // 0 空心截面, 1 实心截面, 2 双室截面, 3 加强截面
    double m_dCrossBeamWidth = 5.0;    // pier-top cross beam along the girder
    double m_dMidDiaphragmLength = 0.5;
    double m_dMidDiaphragmWidth = 6.0;
    double m_dMidDiaphragmHeigh = 1.2;
    double m_dSideDiaphragmWidth = 0.8;
    double m_dTopThick = 0.5;
    double m_dBotThick = 1.1;
    double m_dSideWebWidth = 0.8;      // measured as m_iWebWidthMode says
    double m_dMidWebWidth = 0.8;
    // Chamfer triples: along the girder, vertical, across the girder.
    double m_adOneTopChop[3] = {1.5, 0.5, 0.5};  // towards segment 1
    double m_adOneBotChop[3] = {1.5, 0.53, 0.5};
    double m_adZeroTopChop[3] = {0.5, 0.5, 0.5}; // zero-block side
    double m_adZeroBotChop[3] = {0.5, 0.5, 0.5};
    double m_dRoomTopChopWidth = 1.5;
    double m_dRoomTopChopHeigh = 0.28;
    double m_dRoomTopChop1Width = 0.0;
    double m_dRoomTopChop2Width = 0.0;
    double m_dRoomTopChop1Heigh = 0.0;
    double m_dRoomTopChop2Heigh = 0.0;
    double m_dRoomBotChopWidth = 0.5;
    double m_dRoomBotChopHeigh = 0.3;
    int m_iTopChopMode = 0;            // 同边腹板外侧 | 中箱室独立设置 | 中腹板处独立设置
    double m_dSpecialChopWidth = 0.5;
    double m_dSpecialChopHeigh = 0.5;
    int m_iWebWidthMode = 0;           // not stored
    double m_dWebSlope = 0.0;          // not stored

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
    void StoringOnVer02(CArchive& ar) const override;
    int LoadingOnVer02(CArchive& ar) override;

private:
    // The 29 version-1 doubles in stored order (double* or const double*).
    template <typename Self>
    static auto Version1Doubles(Self& self);
};
