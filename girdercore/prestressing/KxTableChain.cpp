#include "KxTableChain.h"

#include "CKmStringOperator.h"
#include "CKxStrandTableRowItem.h"

#include <cmath>
#include <cwchar>
#include <optional>

namespace
{
// Printed values are worked in hundredths: a part counted half of a tenth
// stays exact.
constexpr double kUnit = 100.0;

CKxStrandTableCellItem* LastCell(CKxStrandTableRowItem& row, const wchar_t* column)
{
    for (int i = row.GetSize() - 1; i >= 0; --i)
        if (row[i]->m_strColumn == column)
            return row[i];
    return nullptr;
}

std::optional<long long> Printed(const CKxStrandTableCellItem* cell)
{
    if (cell == nullptr)
        return std::nullopt;
    const wchar_t* text = cell->m_strValue.GetString();
    wchar_t* end = nullptr;
    const double value = std::wcstod(text, &end);
    if (end == text || *end != L'\0' || !std::isfinite(value))
        return std::nullopt;
    return std::llround(value * kUnit);
}
} // namespace

void CloseTableChain(CKxStrandTableRowItem& row, const wchar_t* whole, const std::vector<KxChainPart>& parts,
                     const wchar_t* closing)
{
    CKxStrandTableCellItem* target = LastCell(row, closing);
    const auto total = Printed(LastCell(row, whole));
    if (target == nullptr || !total || !Printed(target))
        return;
    long long rest = std::llabs(*total);
    for (const KxChainPart& part : parts)
    {
        const auto value = Printed(LastCell(row, part.column));
        if (!value)
            return;
        rest -= std::llround(part.times * static_cast<double>(*value));
    }
    target->SetValue(CKmStringOperator::GetRealString(static_cast<double>(rest) / kUnit, -2));
}
