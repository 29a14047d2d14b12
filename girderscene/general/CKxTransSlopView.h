#pragma once
// The transverse slope page's sketch: the outer outline and the cell of the
// default single-cell box section, metres, with the entered cross slopes on
// its deck and its ridge half-way across.
class CKgDatabase;

class CKxTransSlopView
{
public:
    // Empties database, then draws both outlines in colour 3 and returns 1.
    // Returns 0 with the database left empty when a slope's magnitude is 0.1
    // or more (either is a rise over run: left towards the ridge, right the
    // fall from it); 0 for a null database.
    static int DrawSlop(CKgDatabase* database, double leftSlope, double rightSlope);
};
