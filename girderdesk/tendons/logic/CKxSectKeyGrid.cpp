#include "CKxSectKeyGrid.h"

#include "CKxPretensionBundle.h"
#include "CKxStrandKeySheet.h"

#include <cwctype>

namespace
{
template <class Sheet>
void AddTendons(const Sheet& sheet, std::vector<std::pair<CString, int>>& tendons)
{
    for (int i = 0; i < sheet.GetSize(); ++i)
    {
        // The code without the kind's drawing prefix, as the tables show it.
        typename Sheet::BundleType bundle = sheet.m_aBundle[i];
        tendons.emplace_back(bundle.CKxStrandBundle::GetBundleCode(), bundle.GetBundleKey());
    }
}

std::vector<std::pair<CString, int>> Tendons(const CKxPretensionBundle& bundle, KxBundleKind kind)
{
    std::vector<std::pair<CString, int>> tendons;
    switch (kind)
    {
    case KxBundleKind::Top: AddTendons(bundle.m_TopStrandSheet, tendons); break;
    case KxBundleKind::Web: AddTendons(bundle.m_WebStrandSheet, tendons); break;
    case KxBundleKind::SideT: AddTendons(bundle.m_SideTStrandSheet, tendons); break;
    case KxBundleKind::SideB: AddTendons(bundle.m_SideBStrandSheet, tendons); break;
    case KxBundleKind::MidT: AddTendons(bundle.m_MidTStrandSheet, tendons); break;
    case KxBundleKind::MidB: AddTendons(bundle.m_MidBStrandSheet, tendons); break;
    }
    return tendons;
}

bool Contains(const CArray<int, int>& list, int key)
{
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i] == key)
            return true;
    return false;
}
} // namespace

const std::array<KxKeyPageLayout, 3>& GetKeyPages()
{
    // Read-only places: outer, inner, middle web, box centre.
    static const std::array<KxKeyPageLayout, 3> pages = {{
        {L"墩顶断面",
         {{{L"悬浇顶板钢束", KxBundleKind::Top, {false, false, false, true}},
           {L"悬浇腹板钢束", KxBundleKind::Web, {false, true, false, true}}}}},
        {L"梁端断面",
         {{{L"现浇顶板钢束", KxBundleKind::SideT, {true, true, true, false}},
           {L"现浇底板钢束", KxBundleKind::SideB, {false, true, false, true}}}}},
        {L"跨中断面",
         {{{L"合拢顶板钢束", KxBundleKind::MidT, {true, true, true, false}},
           {L"合拢底板钢束", KxBundleKind::MidB, {false, true, false, true}}}}},
    }};
    return pages;
}

CString KeyPlaceTitle(int place)
{
    static const wchar_t* const titles[kPlaceCount] = {L"边腹板外", L"边腹板内", L"中腹板处", L"箱室中心"};
    return place >= 0 && place < kPlaceCount ? CString(titles[place]) : CString();
}

const CArray<int, int>& KeyList(const CKxStrandKeySheet& keys, int place)
{
    switch (place)
    {
    case kPlaceSideWebOuter: return keys.m_aSideWebOut;
    case kPlaceSideWebInner: return keys.m_aSideWebInner;
    case kPlaceMiddleWeb: return keys.m_aMidWeb;
    default: return keys.m_aBoxCenter;
    }
}

CArray<int, int>& KeyList(CKxStrandKeySheet& keys, int place)
{
    return const_cast<CArray<int, int>&>(KeyList(static_cast<const CKxStrandKeySheet&>(keys), place));
}

CKxSectKeyGrid::CKxSectKeyGrid(const KxKeyGridLayout& layout, bool middleWeb) : m_layout(layout), m_bMiddleWeb(middleWeb) {}

void CKxSectKeyGrid::Load(const CKxPretensionBundle& bundle, const CKxStrandKeySheet& keys)
{
    m_rows.clear();
    for (const auto& [code, key] : Tendons(bundle, m_layout.kind))
    {
        Row row;
        row.code = code;
        row.key = key;
        for (int place = 0; place < kPlaceCount; ++place)
            if (Counts(place) && Contains(KeyList(keys, place), key))
                row.cells[place] = L"y";
        m_rows.push_back(row);
    }
}

CString CKxSectKeyGrid::GetCode(int row) const
{
    return row >= 0 && row < GetRowCount() ? m_rows[row].code : CString();
}

int CKxSectKeyGrid::GetKey(int row) const
{
    return row >= 0 && row < GetRowCount() ? m_rows[row].key : 0;
}

CString CKxSectKeyGrid::GetText(int row, int place) const
{
    if (row < 0 || row >= GetRowCount() || place < 0 || place >= kPlaceCount)
        return CString();
    return m_rows[row].cells[place];
}

bool CKxSectKeyGrid::SetText(int row, int place, const CString& text)
{
    if (row < 0 || row >= GetRowCount() || place < 0 || place >= kPlaceCount || IsReadOnly(place))
        return false;
    m_rows[row].cells[place] = text;
    return true;
}

bool CKxSectKeyGrid::IsReadOnly(int place) const
{
    return place >= 0 && place < kPlaceCount && m_layout.readOnly[place];
}

bool CKxSectKeyGrid::Counts(int place) const
{
    return !IsReadOnly(place) && (place != kPlaceMiddleWeb || m_bMiddleWeb);
}

bool CKxSectKeyGrid::IsTicked(int row, int place) const
{
    if (!Counts(place))
        return false;
    const CString text = GetText(row, place);
    return text.GetLength() == 1 && std::towlower(text.str()[0]) == L'y';
}

void CKxSectKeyGrid::CollectKeys(CKxStrandKeySheet& keys) const
{
    for (int row = 0; row < GetRowCount(); ++row)
        for (int place = 0; place < kPlaceCount; ++place)
            if (IsTicked(row, place))
                KeyList(keys, place).Add(m_rows[row].key);
}
