#pragma once
// Enumerations of the rebar library: bar grades and the slope, chamfer and web
// modes of a box cross-section. Unscoped, so stored ints convert freely; the
// queries that take a grade accept any int value and answer 0 outside 0..3.

class CKrEnum
{
public:
    // Bar grade, in the order every grade list shows it.
    enum SteelGrade
    {
        SteelHPB300 = 0,  // plain bar
        SteelHRB400 = 1,
        SteelHRBF400 = 2,
        SteelRRB400 = 3,
    };

    // Transverse slope of the deck surface.
    enum TransverseSlope
    {
        SlopeFlat = 0,    // both slopes zero
        SlopeSingle = 1,  // one slope across the deck (left = -right)
        SlopeCrown = 2,   // two slopes meeting at the crown
    };

    // Number of chamfer steps (the values start at 2 by design of the data).
    enum ChopMode
    {
        ChopOneStep = 2,
        ChopTwoStep = 3,
    };

    // Direction of the side webs.
    enum WebDirect
    {
        WebVertical = 0,
        WebInclined = 1,
    };
};
