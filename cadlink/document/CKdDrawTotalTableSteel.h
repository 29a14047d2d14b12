#pragma once
// One steel row of the material quantity table: a grade and diameter with
// the total bar length of one member, metres.
#include "KdDocumentBuild.h"

KDDOCUMENT_BEGIN_NAMESPACE

class CKdDrawTotalTableSteel
{
public:
    virtual ~CKdDrawTotalTableSteel() = default;

    int m_iDiameter = 12; // mm
    int m_iGrade = 1;     // CKdEnum::SteelGrade, as GetSteelGradeString takes it
    double m_dLength = 0.0;
};

KDDOCUMENT_END_NAMESPACE
