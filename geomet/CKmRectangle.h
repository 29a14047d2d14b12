#pragma once
// Two corner points; implements no curve operation of its own, so it stays
// abstract and serves only as a holder.
#include "CKmCurve.h"
#include "CKmPoint3d.h"

class CKmRectangle : public CKmCurve
{
public:
    CKmPoint3d point1;
    CKmPoint3d point2;

    CKmRectangle() = default;
    CKmRectangle(const CKmRectangle& other) = default;
    CKmRectangle& operator=(const CKmRectangle& other) = default;
    ~CKmRectangle() override;
};
