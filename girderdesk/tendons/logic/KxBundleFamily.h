#pragma once
// What each of the six tendon tables shows: title, worksheet, the parameter
// columns of the elevation and plan groups and, per shape type, which
// columns feed the tendon's accessor and which the type makes read-only.
#include "CString.h"

#include <memory>
#include <vector>

class CKxStrandBundle;

enum class KxBundleKind
{
    Top,
    Web,
    SideT,
    SideB,
    MidT,
    MidB
};

// One shape type of a group: the group's parameter positions (from 0, in
// argument order) that the accessor reads and writes, and the positions the
// type makes read-only; keepCells leaves the cell states as they are.
struct KxBundleShape
{
    int type = -1;
    std::vector<int> columns;
    std::vector<int> readOnly;
    bool keepCells = false;
    void (*get)(const CKxStrandBundle& bundle, double* values) = nullptr;
    void (*set)(CKxStrandBundle& bundle, const double* values) = nullptr;
};

struct KxBundleFamily
{
    KxBundleKind kind = KxBundleKind::Top;
    CString title;
    CString worksheet;
    int columnWidth = 70;
    std::vector<CString> vertParams;
    std::vector<CString> planParams;
    std::vector<KxBundleShape> vertShapes;
    std::vector<KxBundleShape> planShapes;
    // A new tendon of the kind, or a copy of one of the kind.
    std::unique_ptr<CKxStrandBundle> (*create)() = nullptr;
    std::unique_ptr<CKxStrandBundle> (*copy)(const CKxStrandBundle& bundle) = nullptr;

    // C, V and P: all columns, the elevation and plan groups with their type
    // columns.
    int ColumnCount() const { return 3 + VertWidth() + PlanWidth(); }
    int VertWidth() const { return 1 + static_cast<int>(vertParams.size()); }
    int PlanWidth() const { return 1 + static_cast<int>(planParams.size()); }
    static constexpr int SegmentColumn = 2;
    static constexpr int VertTypeColumn = 3;
    int PlanTypeColumn() const { return ColumnCount() - PlanWidth(); }
    // "序号" "编号" "梁段" "竖弯类型" ... "平弯类型" ...
    std::vector<CString> ColumnTitles() const;
    std::vector<int> ColumnWidths() const;
    // The shape of a type index, or null when the family has none.
    const KxBundleShape* FindShape(bool vertical, int type) const;
    // The labels the drop-down of a group offers, in type order.
    std::vector<CString> TypeLabels(bool vertical) const;
    // The key of a fresh tendon of the kind.
    int FirstKey() const;
};

const KxBundleFamily& GetBundleFamily(KxBundleKind kind);

// "类型一" .. "类型七" for 0..6; -1 / empty text otherwise.
int TypeTextToIndex(const CString& text);
CString TypeIndexToText(int index);
// "1".."7" → "类型一".."类型七"; empty text for anything else.
CString TypeNumberToText(const CString& number);
// Order of two tendon codes: leading number (0 without digits), then the
// rest as case-sensitive text. Negative, 0 or positive.
int CompareBundleCodes(const CString& a, const CString& b);
