#include "CKrSteelTable.h"

#include "CKrSteelTableRows.h"

#include <CKmRealOperator.h>

namespace
{
// Column of the hook increments for a grade: HRBF400 and RRB400 share one.
int GradeColumn(CKrEnum::SteelGrade grade)
{
    switch (grade)
    {
    case CKrEnum::SteelHPB300: return 0;
    case CKrEnum::SteelHRB400: return 1;
    case CKrEnum::SteelHRBF400:
    case CKrEnum::SteelRRB400: return 2;
    }
    return -1;
}
} // namespace

CKrSteelTable::CKrSteelTable()
{
    InitiSteelValue();
}

void CKrSteelTable::InitiSteelValue()
{
    for (CKrSteelTableData row : kKrSteelTableRows)
        m_arrData.Add(row);
}

const CKrSteelTableData* CKrSteelTable::Find(int d) const
{
    for (const CKrSteelTableData& row : m_arrData)
        if (row.iDiameter == d)
            return &row;
    return nullptr;
}

double CKrSteelTable::GetOutDiam(int d, CKrEnum::SteelGrade grade) const
{
    if (grade == CKrEnum::SteelHPB300)
        return d;
    const CKrSteelTableData* row = Find(d);
    return row ? row->dOutDiam : 0.0;
}

double CKrSteelTable::GetInnerDiam(int d, CKrEnum::SteelGrade grade) const
{
    if (grade == CKrEnum::SteelHPB300)
        return d;
    const CKrSteelTableData* row = Find(d);
    return row ? row->dInnerDiam : 0.0;
}

double CKrSteelTable::GetIncrea(int d, int angle, CKrEnum::SteelGrade grade) const
{
    const int column = GradeColumn(grade);
    const CKrSteelTableData* row = Find(d);
    if (!row || column < 0)
        return 0.0;
    switch (angle)
    {
    case 90: return row->dIncrea90[column];
    case 135: return row->dIncrea135[column];
    case 180: return column == 0 ? row->dIncrea180 : 0.0;
    default: return 0.0;
    }
}

double CKrSteelTable::GetDecrea(int d, int angle, CKrEnum::SteelGrade grade, int selector) const
{
    const int column = GradeColumn(grade);
    const CKrSteelTableData* row = Find(d);
    if (!row || column < 0)
        return 0.0;
    switch (angle)
    {
    case 45: return row->dDecrea45;
    case 90:
        if (column == 0)
            return row->dDecrea90Plain;
        return selector != 0 ? row->dDecrea90Set : row->dDecrea90Clear;
    default: return 0.0;
    }
}

double CKrSteelTable::GetArea(int d) const
{
    const CKrSteelTableData* row = Find(d);
    return row ? row->dArea : 0.0;
}

double CKrSteelTable::GetDensity(int d) const
{
    const CKrSteelTableData* row = Find(d);
    return row ? row->dDensity : 0.0;
}

double CKrSteelTable::GetGridDensity(int d, double a, double b) const
{
    if (CKmRealOperator::IsZero(a * b, -1, -1))
        return 0.0;
    const CKrSteelTableData* row = Find(d);
    return row ? (a + b) * row->dDensity / (a * b) : 0.0;
}
