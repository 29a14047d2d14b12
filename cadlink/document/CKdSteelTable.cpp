#include "CKdSteelTable.h"

#include "CKrSteelTableRows.h"

#include "CKmRealOperator.h"

KDDOCUMENT_BEGIN_NAMESPACE

namespace
{
// Hook column of a grade; grades 2 and 3 share one, -1 outside 0 to 3.
int GradeColumn(CKdEnum::SteelGrade g)
{
    switch (g)
    {
    case CKdEnum::SteelR235: return 0;
    case CKdEnum::SteelHRB335: return 1;
    case CKdEnum::SteelHRB400:
    case CKdEnum::SteelKL400: return 2;
    }
    return -1;
}
} // namespace

CKdSteelTable::CKdSteelTable()
{
    InitiSteelValue();
}

void CKdSteelTable::InitiSteelValue()
{
    // The rows are fixed and every generator holds a table: made once, copied.
    static const CArray<CKdSteelTableData, CKdSteelTableData&> rows = [] {
        CArray<CKdSteelTableData, CKdSteelTableData&> made;
        for (const CKrSteelTableData& r : kKrSteelTableRows)
        {
            CKdSteelTableData row;
            row.m_iDiameter = r.iDiameter;
            row.m_dOutDiam = r.dOutDiam;
            row.m_dInnerDiam = r.dInnerDiam;
            for (int i = 0; i < 3; ++i)
            {
                row.m_dIncrea90[i] = r.dIncrea90[i];
                row.m_dIncrea135[i] = r.dIncrea135[i];
            }
            row.m_dIncrea180 = r.dIncrea180;
            row.m_dDecrea45 = r.dDecrea45;
            row.m_dDecrea90 = r.dDecrea90Plain;
            // The rebar library's selector picks the other bend-90 column: its
            // "clear" value is this table's flag-set one and the reverse.
            row.m_dDecrea90Flag = r.dDecrea90Clear;
            row.m_dDecrea90Bar = r.dDecrea90Set;
            row.m_dArea = r.dArea;
            row.m_dDensity = r.dDensity;
            made.Add(row);
        }
        return made;
    }();
    m_objData = rows;
}

const CKdSteelTableData* CKdSteelTable::Find(int d) const
{
    for (const CKdSteelTableData& row : m_objData)
        if (row.m_iDiameter == d)
            return &row;
    return nullptr;
}

double CKdSteelTable::GetOutDiam(int d, CKdEnum::SteelGrade g) const
{
    if (g == CKdEnum::SteelR235)
        return d;
    const CKdSteelTableData* row = Find(d);
    return row ? row->m_dOutDiam : 0.0;
}

double CKdSteelTable::GetInnerDiam(int d, CKdEnum::SteelGrade g) const
{
    if (g == CKdEnum::SteelR235)
        return d;
    const CKdSteelTableData* row = Find(d);
    return row ? row->m_dInnerDiam : 0.0;
}

double CKdSteelTable::GetIncrea(int d, int angle, CKdEnum::SteelGrade g) const
{
    const int column = GradeColumn(g);
    const CKdSteelTableData* row = Find(d);
    if (!row || column < 0)
        return 0.0;
    switch (angle)
    {
    case 90: return row->m_dIncrea90[column];
    case 135: return row->m_dIncrea135[column];
    case 180: return column == 0 ? row->m_dIncrea180 : 0.0;
    default: return 0.0;
    }
}

double CKdSteelTable::GetDecrea(int d, int angle, CKdEnum::SteelGrade g, int flag) const
{
    const CKdSteelTableData* row = Find(d);
    if (!row)
        return 0.0;
    switch (angle)
    {
    case 45: return row->m_dDecrea45;
    case 90:
        if (g == CKdEnum::SteelR235)
            return row->m_dDecrea90;
        return flag != 0 ? row->m_dDecrea90Flag : row->m_dDecrea90Bar;
    default: return 0.0;
    }
}

double CKdSteelTable::GetArea(int d) const
{
    const CKdSteelTableData* row = Find(d);
    return row ? row->m_dArea : 0.0;
}

double CKdSteelTable::GetDensity(int d) const
{
    const CKdSteelTableData* row = Find(d);
    return row ? row->m_dDensity : 0.0;
}

double CKdSteelTable::GetGridDensity(int d, double a, double b) const
{
    if (CKmRealOperator::IsZero(a * b, -1, -1))
        return 0.0;
    return GetDensity(d) * (a + b) / (a * b);
}

KDDOCUMENT_END_NAMESPACE
