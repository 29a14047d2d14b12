#pragma once
// Size and margins of a sheet frame (an A3 sheet in drawing millimetres).
class CKdGraphicFrame
{
public:
    double m_dWidth = 420.0;
    double m_dHeight = 297.0;
    double m_dMargin1 = 30.0;
    double m_dMargin2 = 25.0;
    double m_dMargin3 = 10.0;
    double m_dMargin4 = 10.0;
};
