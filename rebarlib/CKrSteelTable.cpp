#include "CKrSteelTable.h"

#include <CKmRealOperator.h>

namespace
{
struct SteelRow
{
    int d;
    double outer, inner;
    double inc90[3], inc135[3], inc180;
    double dec45, dec90Plain, dec90Set, dec90Clear;
    double area, density;
};

// HPB300 allowances exist only from 8 to 20 mm; 0 marks "not given".
constexpr SteelRow kRows[] = {
    {6, 7, 5.75, {0, 66, 67}, {0, 47, 51}, 0, 3, 0, 8, 27, 0.283, 0.222},
    {7, 7.75, 6.75, {0, 77, 78}, {0, 55, 60}, 0, 3, 0, 9, 32, 0.385, 0.302},
    {8, 9.3, 7.5, {84, 87, 90}, {55, 63, 69}, 50, 4, 6, 10, 36, 0.503, 0.395},
    {9, 10, 8.5, {95, 98, 101}, {62, 71, 77}, 56, 4, 7, 12, 41, 0.636, 0.499},
    {10, 11.6, 9.3, {105, 109, 112}, {69, 79, 86}, 63, 5, 8, 13, 45, 0.785, 0.617},
    {12, 13.9, 11, {126, 131, 135}, {82, 95, 103}, 75, 5, 9, 15, 54, 1.131, 0.888},
    {14, 16.2, 13, {147, 153, 157}, {96, 110, 120}, 88, 6, 11, 18, 63, 1.539, 1.21},
    {16, 18.4, 15, {168, 175, 179}, {110, 126, 137}, 100, 7, 12, 21, 72, 2.011, 1.58},
    {18, 20.5, 17, {189, 197, 202}, {124, 142, 154}, 113, 8, 14, 23, 81, 2.545, 2},
    {20, 22.7, 19, {210, 219, 224}, {137, 158, 171}, 125, 9, 15, 26, 90, 3.142, 2.47},
    {22, 25.1, 21, {0, 240, 247}, {0, 174, 189}, 0, 10, 0, 28, 99, 3.801, 2.98},
    {25, 28.4, 24, {0, 273, 280}, {0, 197, 214}, 0, 11, 0, 32, 113, 4.909, 3.85},
    {28, 31.6, 26.5, {0, 306, 314}, {0, 221, 240}, 0, 13, 0, 36, 126, 6.158, 4.83},
    {32, 35.8, 30.5, {0, 350, 359}, {0, 252, 274}, 0, 14, 0, 41, 144, 8.042, 6.31},
    {36, 40.2, 34.5, {0, 393, 404}, {0, 284, 309}, 0, 16, 0, 46, 162, 10.179, 7.99},
    {40, 45.1, 38.5, {0, 437, 448}, {0, 316, 343}, 0, 18, 0, 52, 180, 12.566, 9.87},
    {50, 54.9, 48.5, {0, 547, 561}, {0, 395, 429}, 0, 23, 0, 65, 226, 19.635, 15.42},
};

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
    for (const SteelRow& r : kRows)
    {
        CKrSteelTableData row;
        row.iDiameter = r.d;
        row.dOutDiam = r.outer;
        row.dInnerDiam = r.inner;
        for (int i = 0; i < 3; ++i)
        {
            row.dIncrea90[i] = r.inc90[i];
            row.dIncrea135[i] = r.inc135[i];
        }
        row.dIncrea180 = r.inc180;
        row.dDecrea45 = r.dec45;
        row.dDecrea90Plain = r.dec90Plain;
        row.dDecrea90Set = r.dec90Set;
        row.dDecrea90Clear = r.dec90Clear;
        row.dArea = r.area;
        row.dDensity = r.density;
        m_arrData.Add(row);
    }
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
