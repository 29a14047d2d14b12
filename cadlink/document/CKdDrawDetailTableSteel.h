#pragma once
// One row of the rebar schedules: a bar mark's number and letter, grade,
// diameter, single length (metres, not negative) and count.
#include "KdDocumentBuild.h"

KDDOCUMENT_BEGIN_NAMESPACE

class CKdSteelMark;

class CKdDrawDetailTableSteel
{
public:
    virtual ~CKdDrawDetailTableSteel() = default;

    // Fills the row from a mark; a negative (varying) mark length gives its
    // magnitude and the average flag.
    CKdDrawDetailTableSteel& operator=(const CKdSteelMark& mark);

    int m_iCode = 0;
    char m_cCode = ' '; // suffix letter, blank for none
    int m_iGrade = 0;   // CKdEnum::SteelGrade
    int m_iDiameter = 0; // mm
    double m_dLength = 0.0;
    // 1: the length is the mean of a varying length.
    int m_iAverage = 0;
    int m_iCount = 0;
};

KDDOCUMENT_END_NAMESPACE
