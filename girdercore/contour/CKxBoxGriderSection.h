#pragma once
// Standard box cross-section (箱梁断面): deck, cells, web slope, flange
// chamfers, top-slab thickness and the chamfers inside the cells; the part
// of the section that does not vary along the girder. Metres; the web
// slope n means n (vertical) : 1 (horizontal), 0 vertical webs.
#include "CKrEnum.h"
#include "CKxDataOperator.h"

class CKrBoxSectionData;

class CKxBoxGriderSection : public CKxDataOperator
{
public:
    CKxBoxGriderSection() { m_iVersion = 3; }

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxBoxGriderSection& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Every length; the cell count, the web slope and the modes stay.
    void ParamScale(double factor) override;

    // Copies the section into the record; the station's depth, slab and web
    // thicknesses, the slopes and the inclined-width flag are the caller's.
    // Cell widths beyond the record's capacity are not written.
    void FillBoxSectionData(CKrBoxSectionData& data) const;
    CKrEnum::ChopMode GetArmChopMode() const;
    CKrEnum::ChopMode GetRoomChopMode() const;
    CKrEnum::WebDirect GetWebDirectMode() const;
    static CKrEnum::WebDirect GetWebDirectMode(double slope);
    // Deck width less both flanges.
    double GetInnerWidth() const;
    double GetSideBoxWidth() const;
    double GetMiddleBoxWidth() const;
    // Main or special top chamfer of a side cell (sideCell != 0) or a middle
    // cell, at a middle web (atMiddleWeb != 0) or at the outer side web.
    double GetTopChamferWidth(int sideCell, int atMiddleWeb) const;
    double GetTopChamferHeigh(int sideCell, int atMiddleWeb) const;

    double m_dTopWidth = 11.75;        // 顶板宽
    int m_iBoxCount = 1;               // 箱室个数
    double m_dWebSlope = 0.0;          // 腹板斜率
    double m_dArmEndHeigh = 0.18;      // 悬臂端部高
    double m_dArmChop1Width = 2.0;     // 悬臂一次倒角宽
    double m_dArmChop1Heigh = 0.45;    // 悬臂一次倒角高, down from the deck top
    double m_dArmChop2Width = 1.0;     // 悬臂二次倒角宽; 0 x 0: no second chamfer
    double m_dArmChop2Heigh = 0.75;    // 悬臂二次倒角高
    double m_dTopThick = 0.5;          // 顶板厚度
    double m_dRoomTopChopWidth = 0.7;  // 箱室顶板倒角宽 (main)
    double m_dRoomTopChopHeigh = 0.45; // 箱室顶板倒角高 (main)
    double m_dRoomTopChop1Width = 0.0; // two-step top chamfer, used when the main one is 0 x 0
    double m_dRoomTopChop2Width = 0.0;
    double m_dRoomTopChop1Heigh = 0.0;
    double m_dRoomTopChop2Heigh = 0.0;
    double m_dRoomBotChopWidth = 0.6;  // 箱室底板倒角宽
    double m_dRoomBotChopHeigh = 0.3;  // 箱室底板倒角高
    int m_iTopChopMode = 0;            // 顶板倒角模式: 0 as outer side, 1 middle cells apart, 2 middle webs apart
    double m_dSpecialChopWidth = 0.5;  // 特殊顶板倒角宽
    double m_dSpecialChopHeigh = 0.5;  // 特殊顶板倒角高
    double m_dSideBoxWidth = 0.0;      // 边箱室宽; 0: cells share the inner width
    int m_iTopChopHeighMode = 0;       // 顶板倒角高方式: 0 from the top slab's underside, 1 from the deck top

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
    void StoringOnVer02(CArchive& ar) const override;
    int LoadingOnVer02(CArchive& ar) override;
    void StoringOnVer03(CArchive& ar) const override;
    int LoadingOnVer03(CArchive& ar) override;

private:
    void StorePayload(CArchive& ar, int version) const;
    void LoadPayload(CArchive& ar, int version);
};
