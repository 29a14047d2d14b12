#pragma once
// Interaction settings of a database's views: snap modes and switch,
// orthogonal mode and the decimals of measured values.
class CKgRegulate
{
public:
    int m_osnapMode = 15;        // sum of CKgEnum::OsnapMode values collected
    int m_osnapOn = 1;           // the view snaps the cursor and shows the marker
    int m_orthoOn = 0;           // drags keep to the horizontal or vertical
    int m_coordinateDecimals = 4;  // as CKmStringOperator::GetRealString
    int m_distanceDecimals = 1;
};
