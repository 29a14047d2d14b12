#pragma once
// Parameters of one box-girder cross-section: deck, cantilevers, slabs, webs,
// cells and cell chamfers. Lengths in the project's units (metres), slopes as
// ratios. Defaults are those of a one-cell section 12.25 wide.
#include "CKrEnum.h"

class CKrBoxSectionData
{
public:
    // Capacity of the cell arrays: dRoomWid and the middle-web point grids of
    // the section allow at most this many cells. Counts read from a project
    // file beyond it are refused by the section analysis.
    static constexpr int MAX_ROOM_NUM = 10;

    CKrBoxSectionData() = default;
    CKrBoxSectionData(const CKrBoxSectionData&) = default;
    CKrBoxSectionData& operator=(const CKrBoxSectionData&) = default;
    virtual ~CKrBoxSectionData() = default;

    int InitData();  // the defaults below; returns 1
    int ZeroData();  // every field 0 except iWebWidMode; returns 1
    int Scale(double factor);  // every length times factor; returns 1

    CKrEnum::TransverseSlope GetTransverseSlopeMode() const;
    CKrEnum::ChopMode GetArmChopMode() const;
    CKrEnum::ChopMode GetRoomChopMode() const;
    CKrEnum::WebDirect GetWebDirectMode() const;
    // Horizontal width of a side web.
    double GetWebWidth() const;
    // Width of the last cell; 0 for no cell or a cell count beyond MAX_ROOM_NUM.
    double GetLastRoomWidth() const;

    // Samples; the arguments of the single-cell sample are not used.
    int InitSampleSingleData(CKrEnum::TransverseSlope slope, CKrEnum::ChopMode armChop,
                             CKrEnum::ChopMode roomChop);
    int InitSampleMultiData();

    double dTopWid = 12.25;     // deck width between the cantilever tips
    double dCrownPos = 0;       // crown from the left edge (slope mode 2 only)
    double dSlopeLeft = 0.02;   // rise per unit width from the left edge to the crown
    double dSlopeRight = -0.02; // fall per unit width from the crown to the right edge
    double dDepth = 2.2;        // from the crown down to the bottom line
    double dArmEndHei = 0.18;   // cantilever tip height h0
    double dTopThick = 0.28;    // top slab, measured vertically
    double dBotThick = 0.3;
    double dArmChopWid1 = 2.0;  // a1: first chamfer point from the tip
    double dArmChopHei1 = 0.4;  // c1: its depth below the deck surface
    double dArmChopWid2 = 1.0;  // a2: further to the cantilever root
    double dArmChopHei2 = 0.65; // c2: root depth below the deck surface
    int iWebWidMode = 0;        // 0 horizontal side web width, else thickness square to the web
    double dSideWebWid = 0.4;
    double dMidWebWid = 0;      // middle webs are vertical
    double dWebSlope = 8.0;     // n vertical to 1 horizontal; 0 vertical webs
    int iRoomNum = 1;           // number of cells
    // Cell widths; entry 0 from the left web's outer face at the root to the
    // first middle web's centre line, then centre line to centre line.
    double dRoomWid[10] = {};
    double dTopChopWid = 1.2;   // k2
    double dTopChopHei = 0.4;   // j2
    double dTopChopWid2 = 0;    // k3: upper step of a two-step top chamfer
    double dTopChopHei2 = 0;    // j3: break point depth below the deck surface
    double dBotChopWid = 0.6;   // k1
    double dBotChopHei = 0.3;   // j1
    int iMidChopMode = 0;       // 0 as side webs, 1 middle cells special, 2 all middle webs special
    double dSpecChopWid = 0.5;  // k0
    double dSpecChopHei = 0.5;  // j0
    int iChopHeiMode = 0;       // 0 from the top slab's lower edge, 1 from the deck surface
};
