#include "CKdSteelSchedule.h"

#include "CKdSteelMark.h"
#include "CKdSteelTable.h"

#include "CKdParamTableSteel.h"

#include "CKmStringOperator.h"

#include <cmath>
#include <utility>

KDDOCUMENT_BEGIN_NAMESPACE

CKdDrawDetailTableSteel& CKdDrawDetailTableSteel::operator=(const CKdSteelMark& mark)
{
    m_iCode = mark.m_iCode;
    m_cCode = mark.m_cCode;
    m_iGrade = mark.m_iGrade;
    m_iDiameter = mark.m_iDiameter;
    m_iCount = mark.m_iCount1;
    m_dLength = std::fabs(mark.m_dLength);
    m_iAverage = mark.m_dLength < 0.0 ? 1 : 0;
    return *this;
}

namespace {

bool sameBar(const CKdDrawDetailTableSteel& a, const CKdDrawDetailTableSteel& b)
{
    return a.m_iGrade == b.m_iGrade && a.m_iDiameter == b.m_iDiameter;
}

// One pass of the exchange sort: rows i and k (k after i) change places
// whenever swap(row i, row k) holds.
template <class Swap>
void exchangePass(CKdSteelSchedule::Rows& rows, Swap swap)
{
    for (int i = 0; i < rows.GetSize(); ++i)
        for (int k = i + 1; k < rows.GetSize(); ++k)
            if (swap(rows[i], rows[k]))
                std::swap(rows[i], rows[k]);
}

} // namespace

CKdSteelSchedule::CKdSteelSchedule(const CKdParamTableSteel& config, bool pier, int unit)
    : m_config(config), m_iUnit(unit)
{
    const bool weight = config.m_nWeightColumn != 0;
    const std::pair<Kind, double> all[] = {
        {Pier, pier ? config.m_dNameWidth : -1.0},
        {Number, config.m_dNumberWidth},
        {Diameter, config.m_dDiameterWidth},
        {Length, config.m_dLengthWidth},
        {Count, config.m_dCountWidth},
        {TotalLength, config.m_dTotalLengthWidth},
        {UnitWeight, weight && config.m_nUnitWeightColumn ? config.m_dUnitWeightWidth : -1.0},
        {Weight, weight ? config.m_dWeightWidth : -1.0},
        {TotalWeight,
         config.m_nSortDiameter && weight && config.m_nTotalWeightColumn ? config.m_dTotalWeightWidth : -1.0},
    };
    double x = 0.0;
    for (const auto& [kind, width] : all) {
        if (width < 0.0)
            continue;
        m_columns.push_back({kind, x, width});
        x += width;
    }
}

double CKdSteelSchedule::Width() const
{
    return m_columns.empty() ? 0.0 : m_columns.back().Right();
}

const CKdSteelSchedule::Column* CKdSteelSchedule::Find(Kind kind) const
{
    for (const Column& c : m_columns)
        if (c.kind == kind)
            return &c;
    return nullptr;
}

bool CKdSteelSchedule::Merging() const
{
    return m_config.m_nSortDiameter && m_config.m_nMergeColumns;
}

CString CKdSteelSchedule::UnitText(int unit)
{
    switch (unit) {
    case 1: return L"(cm)";
    case 2: return L"(dm)";
    case 3: return L"(m)";
    default: return L"(mm)";
    }
}

double CKdSteelSchedule::UnitFactor(int unit)
{
    switch (unit) {
    case 0: return 1000.0;
    case 1: return 100.0;
    case 2: return 10.0;
    default: return 1.0;
    }
}

void CKdSteelSchedule::SortRows(Rows& rows) const
{
    using Row = CKdDrawDetailTableSteel;
    // Letters compare as signed characters.
    auto letter = [](char c) { return static_cast<signed char>(c); };
    if (m_config.m_nSortDiameter) {
        exchangePass(rows, [](const Row& i, const Row& k) { return k.m_iGrade > i.m_iGrade; });
        exchangePass(rows, [](const Row& i, const Row& k) {
            return k.m_iGrade == i.m_iGrade && k.m_iDiameter > i.m_iDiameter;
        });
        exchangePass(rows, [](const Row& i, const Row& k) { return sameBar(i, k) && k.m_iCode < i.m_iCode; });
        exchangePass(rows, [&](const Row& i, const Row& k) {
            return sameBar(i, k) && k.m_iCode == i.m_iCode && letter(k.m_cCode) < letter(i.m_cCode);
        });
    } else {
        exchangePass(rows, [](const Row& i, const Row& k) { return k.m_iCode < i.m_iCode; });
        exchangePass(rows, [&](const Row& i, const Row& k) {
            return k.m_iCode == i.m_iCode && letter(k.m_cCode) < letter(i.m_cCode);
        });
    }
}

void CKdSteelSchedule::DrawRowLines(const Rows& rows, int extraRows, double left, double top, double head,
                                    double row, const LineFn& line) const
{
    const double right = left + Width();
    // Body lines start right of the pier column, whose cell spans all rows.
    const Column* pier = Find(Pier);
    const double bodyLeft = pier ? left + pier->Right() : left;
    if (head > 0.0)
        line(CKmPoint3d(left, top - head, 0.0), CKmPoint3d(right, top - head, 0.0));

    // Under merged cells of equal grade and diameter only the number, the
    // single length to total length, and the total weight are closed.
    const Column* number = Find(Number);
    const Column* length = Find(Length);
    const Column* total = Find(TotalLength);
    const Column* weight = Find(Weight);
    const bool weightJoins = weight && !Find(UnitWeight);
    double y = top - head;
    for (int i = 0; i + 1 < rows.GetSize(); ++i) {
        y -= row;
        if (Merging() && sameBar(rows[i], rows[i + 1])) {
            line(CKmPoint3d(left + number->left, y, 0.0), CKmPoint3d(left + number->Right(), y, 0.0));
            const double end = weightJoins ? weight->Right() : total->Right();
            line(CKmPoint3d(left + length->left, y, 0.0), CKmPoint3d(left + end, y, 0.0));
            if (weight && !weightJoins)
                line(CKmPoint3d(left + weight->left, y, 0.0), CKmPoint3d(left + weight->Right(), y, 0.0));
        } else {
            line(CKmPoint3d(bodyLeft, y, 0.0), CKmPoint3d(right, y, 0.0));
        }
    }
    if (!rows.IsEmpty())
        y -= row;
    for (int k = 0; k < extraRows; ++k) {
        line(CKmPoint3d(bodyLeft, y, 0.0), CKmPoint3d(right, y, 0.0));
        y -= row;
    }
}

void CKdSteelSchedule::DrawColumnLines(int barRows, int extraRows, double left, double top, double head,
                                       double row, const LineFn& line) const
{
    const double barBottom = top - head - barRows * row;
    const double bottom = barBottom - extraRows * row;
    for (size_t c = 0; c + 1 < m_columns.size(); ++c) {
        // The concrete rows have a cell from the left to the count column
        // and one from there to the right edge.
        const bool full = m_columns[c].kind == Pier || m_columns[c].kind == Count;
        const double x = left + m_columns[c].Right();
        line(CKmPoint3d(x, top, 0.0), CKmPoint3d(x, full ? bottom : barBottom, 0.0));
    }
}

void CKdSteelSchedule::DrawHeadTexts(const CString& pierHead, double left, double top, double head,
                                     const TextFn& text) const
{
    const double single = top - head / 2.0;
    const double upper = top - head * 2.5 / 8.0;
    const double lower = top - head * 5.5 / 8.0;
    for (const Column& c : m_columns) {
        const double x = left + c.Centre();
        auto two = [&](const CString& a, const CString& b) {
            text(a, CKmPoint3d(x, upper, 0.0), 1, 0);
            text(b, CKmPoint3d(x, lower, 0.0), 1, 0);
        };
        switch (c.kind) {
        case Pier: text(pierHead, CKmPoint3d(x, single, 0.0), 1, 0); break;
        case Number: text(L"编号", CKmPoint3d(x, single, 0.0), 1, 0); break;
        case Diameter: two(L"直径", L"(mm)"); break;
        case Length: two(L"单根长", UnitText(m_iUnit)); break;
        case Count: text(L"根数", CKmPoint3d(x, single, 0.0), 1, 0); break;
        case TotalLength: two(L"共长", L"(m)"); break;
        case UnitWeight: two(L"比重", L"(Kg/m)"); break;
        case Weight: two(L"共重", L"(Kg)"); break;
        case TotalWeight: two(L"总重", L"(Kg)"); break;
        }
    }
}

void CKdSteelSchedule::DrawBarTexts(const Rows& rows, const CString gradeTexts[4], double left, double top,
                                    double row, const TextFn& text) const
{
    const CKdSteelTable bars;
    const bool merging = Merging();
    auto at = [&](Kind kind, double y) { return CKmPoint3d(left + Find(kind)->Centre(), y, 0.0); };
    int runStart = 0;
    double runWeight = 0.0;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const CKdDrawDetailTableSteel& r = rows[i];
        const double y = top - (i + 0.5) * row;
        const double unit = bars.GetDensity(r.m_iDiameter);
        const double weight = r.m_iCount * r.m_dLength * unit;
        if (i == 0 || !merging || !sameBar(rows[i - 1], r)) {
            runStart = i;
            runWeight = 0.0;
        }
        runWeight += weight;

        CString s;
        s.Format(L"%d%c", r.m_iCode, r.m_cCode);
        text(s, at(Number, y), 0, 0);
        CString length = CKmStringOperator::GetRealString(UnitFactor(m_iUnit) * r.m_dLength, m_config.m_nLengthPrec);
        if (r.m_iAverage)
            length = CString(L"平均") + length;
        text(length, at(Length, y), 0, 0);
        s.Format(L"%d", r.m_iCount);
        text(s, at(Count, y), 0, 0);
        text(CKmStringOperator::GetRealString(r.m_iCount * r.m_dLength, m_config.m_nTotalLengthPrec),
             at(TotalLength, y), 0, 0);
        if (Find(Weight))
            text(CKmStringOperator::GetRealString(weight, m_config.m_nWeightPrec), at(Weight, y), 0, 0);

        // Diameter, unit weight and the total per diameter once per run, on
        // its last row, at the run's vertical middle.
        const bool runEnds = i + 1 == rows.GetSize() || !merging || !sameBar(r, rows[i + 1]);
        if (!runEnds)
            continue;
        const double middle = top - (runStart + i + 1) * row / 2.0;
        const CString grade = r.m_iGrade >= 0 && r.m_iGrade < 4 ? gradeTexts[r.m_iGrade] : CString();
        s.Format(L"%s%d", grade.GetString(), r.m_iDiameter);
        text(s, at(Diameter, middle), 0, 0);
        if (Find(UnitWeight))
            text(CKmStringOperator::GetRealString(unit, -3), at(UnitWeight, middle), 0, 0);
        if (Find(TotalWeight))
            text(CKmStringOperator::GetRealString(runWeight, m_config.m_nTotalWeightPrec), at(TotalWeight, middle), 0,
                 0);
    }
}

KDDOCUMENT_END_NAMESPACE
