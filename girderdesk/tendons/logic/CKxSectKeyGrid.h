#pragma once
// The key-section sheet "钢束断面布置" without the toolkit: its three pages
// (pier top, beam end, mid span), each with the two tendon families that
// cross that section, and the cells of one grid: a row per tendon (code,
// key) and four place cells, "y" where the tendon's key stands in that
// place's key list. Collecting appends the key of every ticked cell ("y" in
// any case) that is not read-only; the middle-web place counts only when the
// box has more than one cell.
#include "CArray.h"
#include "CString.h"
#include "KxBundleFamily.h"

#include <array>
#include <vector>

class CKxPretensionBundle;
class CKxStrandKeySheet;

// Places of a duct in the cross-section, in column order.
enum KxKeyPlace
{
    kPlaceSideWebOuter = 0,
    kPlaceSideWebInner = 1,
    kPlaceMiddleWeb = 2,
    kPlaceBoxCentre = 3,
    kPlaceCount = 4
};

struct KxKeyGridLayout
{
    CString caption;
    KxBundleKind kind;
    std::array<bool, kPlaceCount> readOnly;
};

struct KxKeyPageLayout
{
    CString tab;
    std::array<KxKeyGridLayout, 2> grids; // left, right
};

// "墩顶断面", "梁端断面", "跨中断面".
const std::array<KxKeyPageLayout, 3>& GetKeyPages();
// "边腹板外", "边腹板内", "中腹板处", "箱室中心".
CString KeyPlaceTitle(int place);
// The key list of a place.
const CArray<int, int>& KeyList(const CKxStrandKeySheet& keys, int place);
CArray<int, int>& KeyList(CKxStrandKeySheet& keys, int place);

class CKxSectKeyGrid
{
public:
    // middleWeb: the box has more than one cell.
    CKxSectKeyGrid(const KxKeyGridLayout& layout, bool middleWeb);

    // One row per tendon of the grid's family in sheet order; a cell holds
    // "y" when the tendon's key is in its place's list (read-only cells and
    // a hidden middle web stay empty).
    void Load(const CKxPretensionBundle& bundle, const CKxStrandKeySheet& keys);

    const KxKeyGridLayout& Layout() const { return m_layout; }
    bool HasMiddleWeb() const { return m_bMiddleWeb; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CString GetCode(int row) const;
    int GetKey(int row) const;
    CString GetText(int row, int place) const;
    // A read-only cell or one outside the grid keeps its text (false).
    bool SetText(int row, int place, const CString& text);
    bool IsReadOnly(int place) const;
    // "y" in any case, in a cell that counts.
    bool IsTicked(int row, int place) const;
    // Appends the keys of the ticked cells, row by row, place by place.
    void CollectKeys(CKxStrandKeySheet& keys) const;

private:
    struct Row
    {
        CString code;
        int key = 0;
        std::array<CString, kPlaceCount> cells;
    };
    bool Counts(int place) const;

    KxKeyGridLayout m_layout;
    bool m_bMiddleWeb;
    std::vector<Row> m_rows;
};
