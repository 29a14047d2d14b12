#pragma once
// Reinforcement of the diaphragms (zero-block and mid-span): a grid of
// vertical and horizontal bars with their spacings and end distances, in
// metres. Version 2 added the spacing of the vertical bars along the bridge.
#include "CKxDataOperator.h"
#include "CKxSteelDiameter.h"

class CKxDiaphragmSteel : public CKxDataOperator
{
public:
    CKxDiaphragmSteel() { m_iVersion = 2; }

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxDiaphragmSteel& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the six lengths; the bars stay.
    void ParamScale(double factor) override;

    CKxSteelDiameter m_VertBar{CKrEnum::SteelHRB400, 28};  // 竖向钢筋
    double m_dVertTransSpace = 0.13;                       // 竖向钢筋横向间距: across the bridge
    CKxSteelDiameter m_HorizBar{CKrEnum::SteelHRB400, 28}; // 横向钢筋
    double m_dHorizVertSpace = 0.13;                       // 横向钢筋竖向间距
    double m_dWebEdgeDistance = 0.05;                      // horizontal bar end to the outer web face
    double m_dTopDistance = 0.15;                          // vertical bar end to the girder top
    double m_dBottomDistance = 0.15;                       // vertical bar end to the girder bottom
    double m_dVertLongSpace = 0.2;                         // vertical bars along the bridge (version 2)

protected:
    // The text form holds the version-1 fields only; a version-2 object is
    // represented there by its version line alone.
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    // Leaves the vertical longitudinal spacing as it was.
    int LoadingOnVer01(CArchive& ar) override;
    void StoringOnVer02(CArchive& ar) const override;
    int LoadingOnVer02(CArchive& ar) override;
};
