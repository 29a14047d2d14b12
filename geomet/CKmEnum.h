#pragma once
// Enumerations of the geometry library.

class CKmEnum
{
public:
    // Kind of an interval: 3 * (lower bound: 0 none, 1 open, 2 closed)
    // + (upper bound: 0 open, 1 closed, 2 none).
    enum Interval
    {
        IntervalInfiniteOpen = 0,     // x < b
        IntervalInfiniteClose = 1,    // x <= b
        IntervalInfiniteInfinite = 2, // any x
        IntervalOpenOpen = 3,         // a < x < b
        IntervalOpenClose = 4,        // a < x <= b
        IntervalOpenInfinite = 5,     // a < x
        IntervalCloseOpen = 6,        // a <= x < b
        IntervalCloseClose = 7,       // a <= x <= b
        IntervalCloseInfinite = 8     // a <= x
    };

    // Relation of a first circle to a second one.
    enum CircleRelation
    {
        CircleRelationCoincide = 0,           // the same circle
        CircleRelationFirstContains = 1,      // second inside first, not touching
        CircleRelationSecondContains = 2,     // first inside second, not touching
        CircleRelationFirstInnerTangent = 3,  // second inside first, touching
        CircleRelationSecondInnerTangent = 4, // first inside second, touching
        CircleRelationOuterTangent = 5,       // touching from outside
        CircleRelationIntersect = 6,          // crossing in two points
        CircleRelationApart = 7               // each outside the other
    };
};
