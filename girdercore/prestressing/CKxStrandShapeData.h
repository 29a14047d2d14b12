#pragma once
// Base of a tendon's elevation and plan shapes: a style and nine values, of
// which values 3 and 7 are angles in degrees and the others lengths in
// metres. Stored: the style, then the nine values.
#include "CKxDataOperator.h"

#include <initializer_list>

class CKxStrandShapeData : public CKxDataOperator
{
public:
    static constexpr int ValueCount = 9;

    // Multiplies the lengths; the angles stay.
    void ParamScale(double factor) override;

    int SetStrandStyle(int style);
    int GetStrandStyle() const { return m_iStyle; }

    int m_iStyle = 0;
    double m_adValue[ValueCount] = {};

protected:
    explicit CKxStrandShapeData(const double (&values)[ValueCount]);

    // Nine zeros; version 1.
    void ClearValues();
    // values[i] goes to m_adValue[indices[i]], and the other way round.
    void SetValues(std::initializer_list<int> indices, std::initializer_list<double> values);
    void GetValues(std::initializer_list<int> indices, std::initializer_list<double*> values) const;

    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
};
