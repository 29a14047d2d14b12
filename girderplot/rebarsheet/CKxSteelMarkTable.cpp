#include "CKxSteelMarkTable.h"

#include "CKxTrapezoidSteelMark.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdCircleSteelMark.h"
#include "CKdDrawDetailTable.h"
#include "CKdDrawTotalTable.h"
#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"
#include "CKdSteelSchedule.h"
#endif

#include "CKmPoint3d.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
std::unique_ptr<CKdSteelMark> NewMark(CKxSteelMarkTable::Kind kind, const CKdSteelMark* from)
{
#if !KXPLOT_PREVIEW_BUILD
    if (kind == CKxSteelMarkTable::KindLine)
    {
        if (from)
            return std::make_unique<CKdLineSteelMark>(*static_cast<const CKdLineSteelMark*>(from));
        return std::make_unique<CKdLineSteelMark>();
    }
    if (kind == CKxSteelMarkTable::KindHoop)
    {
        if (from)
            return std::make_unique<CKdHoopSteelMark>(*static_cast<const CKdHoopSteelMark*>(from));
        return std::make_unique<CKdHoopSteelMark>();
    }
    if (kind == CKxSteelMarkTable::KindTrapezoid)
    {
        if (from)
            return std::make_unique<CKxTrapezoidSteelMark>(*static_cast<const CKxTrapezoidSteelMark*>(from));
        return std::make_unique<CKxTrapezoidSteelMark>();
    }
    if (kind == CKxSteelMarkTable::KindCircle)
    {
        if (from)
            return std::make_unique<CKdCircleSteelMark>(*static_cast<const CKdCircleSteelMark*>(from));
        return std::make_unique<CKdCircleSteelMark>();
    }
#endif
    return from ? std::make_unique<CKdSteelMark>(*from) : std::make_unique<CKdSteelMark>();
}

#if !KXPLOT_PREVIEW_BUILD
// The rows and options a detail schedule is drawn with.
void SetUpDetailTable(CKdDrawDetailTable& table, const CKxSteelMarkTable& marks, const CKdDocument& owner,
                      const CKxSteelMarkTable::SlotFilter& skip)
{
    table.InitByDocument(&owner);
    table.m_objSteelArray = marks.DetailRows(skip, CKxSteelMarkTable::ScheduleLengthStep(owner));
    table.m_iConcrete = 0;
    CKdParamTableSteel& options = *table.m_pParamTableSteel;
    options.m_nSortDiameter = 0;
    options.m_nMergeColumns = 0;
    options.m_nUnitWeightColumn = 0;
    options.m_nWeightColumn = 0;
    options.m_nTotalWeightColumn = 0;
}
#endif

} // namespace

CKxSteelMarkTable::CKxSteelMarkTable(const CKxSteelMarkTable& src)
{
    *this = src;
}

CKxSteelMarkTable& CKxSteelMarkTable::operator=(const CKxSteelMarkTable& src)
{
    if (this == &src)
        return *this;
    for (int i = 0; i < kSlotCount; ++i)
    {
        m_eKind[i] = src.m_eKind[i];
        m_pMark[i] = src.m_pMark[i] ? NewMark(src.m_eKind[i], src.m_pMark[i].get()) : nullptr;
    }
    return *this;
}

CKxSteelMarkTable::~CKxSteelMarkTable() = default;

CKdSteelMark* CKxSteelMarkTable::Create(int slot, Kind kind, int grade, int diameter)
{
    if (slot < 0 || slot >= kSlotCount)
        return nullptr;
#if KXPLOT_PREVIEW_BUILD
    kind = KindPlain;
#endif
    m_pMark[slot] = NewMark(kind, nullptr);
    m_eKind[slot] = kind;
    m_pMark[slot]->SetSteelDiam(grade, diameter);
    return m_pMark[slot].get();
}

CKdSteelMark* CKxSteelMarkTable::Mark(int slot) const
{
    return slot < 0 || slot >= kSlotCount ? nullptr : m_pMark[slot].get();
}

CKxSteelMarkTable::Kind CKxSteelMarkTable::KindOf(int slot) const
{
    return Mark(slot) ? m_eKind[slot] : KindPlain;
}

CString CKxSteelMarkTable::Code(int slot) const
{
    const CKdSteelMark* mark = Mark(slot);
    return mark ? mark->GetSteelCode() : CString();
}

bool CKxSteelMarkTable::Exists(int slot) const
{
    const CKdSteelMark* mark = Mark(slot);
    return mark && mark->IsExist() != 0;
}

int CKxSteelMarkTable::ExistingCount() const
{
    int count = 0;
    for (int i = 0; i < kSlotCount; ++i)
        count += Exists(i) ? 1 : 0;
    return count;
}

void CKxSteelMarkTable::Clear()
{
    for (auto& mark : m_pMark)
        mark.reset();
}

namespace
{

double Printed(double length, double step)
{
    length = std::fabs(length);
    return step > 0.0 ? std::round(length / step) * step : length;
}

} // namespace

double CKxSteelMarkTable::ScheduleLengthStep(const CKdDocument& owner)
{
#if !KXPLOT_PREVIEW_BUILD
    const int decimals = owner.m_objParamDocument.m_TableSteel.m_nLengthPrec;
    return 1.0 / (CKdSteelSchedule::UnitFactor(owner.m_eUnit) * std::pow(10.0, decimals));
#else
    (void)owner;
    return 0.0;
#endif
}

CArray<CKdDrawDetailTableSteel, CKdDrawDetailTableSteel> CKxSteelMarkTable::DetailRows(const SlotFilter& skip,
                                                                                       double step) const
{
    CArray<CKdDrawDetailTableSteel, CKdDrawDetailTableSteel> rows;
    for (int i = 0; i < kSlotCount; ++i)
    {
        if (!Exists(i) || (skip && skip(i)))
            continue;
        const CKdSteelMark& mark = *m_pMark[i];
        CKdDrawDetailTableSteel row;
        row = mark;
        row.m_dLength = Printed(mark.m_dLength, step);
        if (mark.m_strLength.Find(L"平均") == 0)
            row.m_iAverage = 1;
        rows.Add(row);
    }
    return rows;
}

CArray<CKdDrawTotalTableSteel, const CKdDrawTotalTableSteel&> CKxSteelMarkTable::TotalRows(const SlotFilter& skip,
                                                                                           double step) const
{
    CArray<CKdDrawTotalTableSteel, const CKdDrawTotalTableSteel&> rows;
    for (int i = 0; i < kSlotCount; ++i)
    {
        if (!Exists(i) || (skip && skip(i)))
            continue;
        const CKdSteelMark& mark = *m_pMark[i];
        const double total = Printed(mark.m_dLength, step) * mark.m_iCount1;
        bool merged = false;
        for (int r = 0; r < rows.GetSize(); ++r)
        {
            if (rows[r].m_iGrade == mark.m_iGrade && rows[r].m_iDiameter == mark.m_iDiameter)
            {
                rows[r].m_dLength += total;
                merged = true;
                break;
            }
        }
        if (!merged)
        {
            CKdDrawTotalTableSteel row;
            row.m_iDiameter = mark.m_iDiameter;
            row.m_iGrade = mark.m_iGrade;
            row.m_dLength = total;
            rows.Add(row);
        }
    }
    // Pairwise exchange: row j moves ahead of row i when its grade is higher,
    // or equal with a larger diameter.
    for (int i = 0; i < rows.GetSize(); ++i)
    {
        for (int j = i + 1; j < rows.GetSize(); ++j)
        {
            const bool ahead = rows[j].m_iGrade > rows[i].m_iGrade ||
                               (rows[j].m_iGrade == rows[i].m_iGrade && rows[j].m_iDiameter > rows[i].m_iDiameter);
            if (ahead)
            {
                const CKdDrawTotalTableSteel t = rows[i];
                rows[i] = rows[j];
                rows[j] = t;
            }
        }
    }
    return rows;
}

CKmVector3d CKxSteelMarkTable::DetailTableSize(const CKdDocument& owner, const SlotFilter& skip) const
{
#if !KXPLOT_PREVIEW_BUILD
    CKdDrawDetailTable table;
    SetUpDetailTable(table, *this, owner, skip);
    return CKmVector3d(table.GetTableWidth(), table.GetTableHeight(true), 0.0);
#else
    (void)owner;
    (void)skip;
    return CKmVector3d();
#endif
}

bool CKxSteelMarkTable::DrawDetailTable(const CKdDocument& owner, const CKmPoint3d& at, const CString& title,
                                        const SlotFilter& skip) const
{
#if !KXPLOT_PREVIEW_BUILD
    CKdDrawDetailTable table;
    SetUpDetailTable(table, *this, owner, skip);
    table.SetTableTitle(title, CString());
    table.DrawTable(at);
#else
    (void)owner;
    (void)at;
    (void)title;
    (void)skip;
#endif
    return true;
}

bool CKxSteelMarkTable::DrawDetailTablePart(const CKdDocument& owner, const CKmPoint3d& at, const CString& title,
                                            int first, int count, const SlotFilter& skip, double* height) const
{
#if !KXPLOT_PREVIEW_BUILD
    CKdDrawDetailTable table;
    SetUpDetailTable(table, *this, owner, skip);
    CKdDrawDetailTable::SteelArray& rows = table.m_objSteelArray;
    CKdSteelSchedule(*table.m_pParamTableSteel, false, table.m_eUnit).SortRows(rows);
    CKdDrawDetailTable::SteelArray part;
    for (int k = std::max(first, 0); k < rows.GetSize() && k < first + count; ++k)
        part.Add(rows[k]);
    rows = part;
    table.SetTableTitle(title, CString());
    table.DrawTable(at);
    if (height != nullptr)
        *height = table.GetTableHeight(true);
#else
    (void)owner;
    (void)at;
    (void)title;
    (void)first;
    (void)count;
    (void)skip;
    if (height != nullptr)
        *height = 0.0;
#endif
    return true;
}

int CKxSteelMarkTable::DetailRowsWithin(const CKdDocument& owner, double height, const SlotFilter& skip) const
{
#if !KXPLOT_PREVIEW_BUILD
    CKdDrawDetailTable table;
    SetUpDetailTable(table, *this, owner, skip);
    const int rows = table.m_objSteelArray.GetSize();
    const double row = table.m_pParamTableBase->m_dRowHeight;
    table.m_objSteelArray.RemoveAll();
    const double room = height - table.GetTableHeight(true);
    if (!(row > 0.0) || room < 0.0)
        return room < 0.0 ? 0 : rows;
    return std::min(rows, static_cast<int>(std::floor(room / row + 5e-9)));
#else
    (void)height;
    return DetailRows(skip).GetSize();
#endif
}

bool CKxSteelMarkTable::DrawTotalTable(const CKdDocument& owner, const CKmPoint3d& at, int count,
                                       const MaterialRows& materials, const SlotFilter& skip, const CString& title,
                                       CKmVector3d* size) const
{
#if !KXPLOT_PREVIEW_BUILD
    CKdDrawTotalTable table;
    table.InitByDocument(&owner);
    table.m_objSteelArray = TotalRows(skip, ScheduleLengthStep(owner));
    for (const CKdDrawTotalTableConcrete& material : materials)
        table.m_objConcreteArray.Add(material);
    table.m_iCount = count;
    table.m_strTitle = title;
    table.m_strTotalHead = L"全桥合计";
    table.DrawTable(at);
    if (size != nullptr)
        *size = CKmVector3d(table.GetTableWidth(), table.GetTableHeight(), 0.0);
#else
    (void)owner;
    (void)at;
    (void)count;
    (void)materials;
    (void)skip;
    (void)title;
    (void)size;
#endif
    return true;
}

bool CKxSteelMarkTable::DrawTotalTable(const CKdDocument& owner, const CKmPoint3d& at, int count, int concreteGrade,
                                       double concreteVolume, const SlotFilter& skip) const
{
    CKdDrawTotalTableConcrete concrete;
    concrete.m_iGrade = concreteGrade;
    concrete.m_dVolume = concreteVolume;
    return DrawTotalTable(owner, at, count, MaterialRows{concrete}, skip);
}

bool CKxSteelMarkTable::DrawTotalTable(const CKdDocument& owner, const CKmPoint3d& at, int count,
                                       const SlotFilter& skip) const
{
    return DrawTotalTable(owner, at, count, MaterialRows{}, skip);
}

CKmVector3d CKxSteelMarkTable::TotalTableSize(const CKdDocument& owner, const SlotFilter& skip) const
{
    return TotalTableSize(owner, MaterialRows{}, skip);
}

CKmVector3d CKxSteelMarkTable::TotalTableSize(const CKdDocument& owner, const MaterialRows& materials,
                                              const SlotFilter& skip) const
{
#if !KXPLOT_PREVIEW_BUILD
    CKdDrawTotalTable table;
    table.InitByDocument(&owner);
    table.m_objSteelArray = TotalRows(skip, ScheduleLengthStep(owner));
    for (const CKdDrawTotalTableConcrete& material : materials)
        table.m_objConcreteArray.Add(material);
    return CKmVector3d(table.GetTableWidth(), table.m_pParamTableBase->m_dTitleGap + table.GetTableHeight(), 0.0);
#else
    (void)owner;
    (void)materials;
    (void)skip;
    return CKmVector3d();
#endif
}

GIRDERPLOT_END_NAMESPACE
