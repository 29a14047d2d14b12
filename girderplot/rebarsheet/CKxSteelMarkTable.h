#pragma once
// The 100 owned bar-mark slots of a rebar sheet and what every rebar sheet
// makes of them: schedule rows in slot order and quantity rows merged by
// grade and diameter, ordered by grade, then diameter, both descending.
// Null slots and marks whose exists flag is clear are skipped everywhere.
// Copies are deep; each mark keeps its kind. The two tables are drawn from
// those rows alone, so every rebar sheet lists its bars the same way.
#include "KxPlotBuild.h"

#include "CKdDrawDetailTableSteel.h"
#include "CKdDrawTotalTableConcrete.h"
#include "CKdDrawTotalTableSteel.h"
#include "CKdSteelMark.h"

#include "CArray.h"
#include "CKmVector3d.h"

#include "CString.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CKmPoint3d;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxSteelMarkTable
{
public:
    static constexpr int kSlotCount = 100;
    // Kinds of mark a slot holds. The preview build has plain marks only.
    enum Kind
    {
        KindPlain = 0,
        KindLine = 1,
        KindHoop = 2,
        // Closed quadrilateral loop (CKxTrapezoidSteelMark).
        KindTrapezoid = 3,
        // Ring (CKdCircleSteelMark).
        KindCircle = 4,
    };
    // Slots the tables leave out besides the missing ones (true: skip).
    using SlotFilter = std::function<bool(int slot)>;
    // Material rows of the quantity table, drawn below the bars in order.
    using MaterialRows = std::vector<CKdDrawTotalTableConcrete>;

    CKxSteelMarkTable() = default;
    CKxSteelMarkTable(const CKxSteelMarkTable& src);
    CKxSteelMarkTable& operator=(const CKxSteelMarkTable& src);
    CKxSteelMarkTable(CKxSteelMarkTable&&) = default;
    CKxSteelMarkTable& operator=(CKxSteelMarkTable&&) = default;
    ~CKxSteelMarkTable();

    // A new mark of the kind in the slot (replacing what it held) with the
    // grade and diameter; null for a slot outside 0 to 99.
    CKdSteelMark* Create(int slot, Kind kind, int grade, int diameter);
    // The slot's mark; null when empty or outside 0 to 99.
    CKdSteelMark* Mark(int slot) const;
    Kind KindOf(int slot) const;
    // The slot's code; empty when the slot holds no mark.
    CString Code(int slot) const;
    // True when the slot holds a mark whose exists flag is set.
    bool Exists(int slot) const;
    // Number of existing marks.
    int ExistingCount() const;
    // Deletes every mark.
    void Clear();

    // One schedule row per existing mark not filtered out, in slot order:
    // number, letter, grade, diameter, |length|, mean flag (a negative
    // length or a length text led by "平均"), count. A positive step (metres)
    // rounds each length to a whole number of steps, the schedule's last
    // printed decimal, so that a row's total is its printed length times
    // its count.
    CArray<CKdDrawDetailTableSteel, CKdDrawDetailTableSteel> DetailRows(const SlotFilter& skip = {},
                                                                        double step = 0.0) const;
    // |length| (rounded as DetailRows rounds it) x count summed per grade and
    // diameter in slot order, then ordered by grade and within a grade by
    // diameter, larger first.
    CArray<CKdDrawTotalTableSteel, const CKdDrawTotalTableSteel&> TotalRows(const SlotFilter& skip = {},
                                                                            double step = 0.0) const;
    // The step of the owner's schedules: one unit of the last decimal of
    // their single-bar lengths, in metres.
    static double ScheduleLengthStep(const CKdDocument& owner);

    // The schedule of DetailRows with the title and an empty subtitle, no
    // concrete rows, unsorted and unmerged, without weight columns, drawn at
    // the point with the owner's settings. Always true (nothing in the
    // preview build).
    bool DrawDetailTable(const CKdDocument& owner, const CKmPoint3d& at, const CString& title,
                         const SlotFilter& skip = {}) const;
    // A part of that schedule with its own head row: `count` rows from row
    // `first` in the order the schedule prints them (by number). Its height
    // with the title into `height` when given. Always true.
    bool DrawDetailTablePart(const CKdDocument& owner, const CKmPoint3d& at, const CString& title, int first, int count,
                             const SlotFilter& skip = {}, double* height = nullptr) const;
    // How many rows a part of the schedule holds whose height with its
    // title and head row is at most `height`; 0 when not even one fits,
    // every row in the preview build.
    int DetailRowsWithin(const CKdDocument& owner, double height, const SlotFilter& skip = {}) const;
    // The width (x) and the height with the title (y) of that schedule, so
    // that a page can keep room for it before it is drawn; zero in the
    // preview build.
    CKmVector3d DetailTableSize(const CKdDocument& owner, const SlotFilter& skip = {}) const;
    // The quantity table of TotalRows and the material rows (a mesh, the
    // concrete, ...) in their order, titled `title` with the whole-bridge
    // column "全桥合计" for `count` such segments; its drawn width and height
    // into `size` when given. Always true (nothing in the preview build).
    bool DrawTotalTable(const CKdDocument& owner, const CKmPoint3d& at, int count, const MaterialRows& materials,
                        const SlotFilter& skip = {}, const CString& title = L"本梁段材料数量表",
                        CKmVector3d* size = nullptr) const;
    // The same table with one concrete row (grade, cubic metres, the
    // table's own label). Always true.
    bool DrawTotalTable(const CKdDocument& owner, const CKmPoint3d& at, int count, int concreteGrade,
                        double concreteVolume, const SlotFilter& skip = {}) const;
    // The same table without material rows. Always true.
    bool DrawTotalTable(const CKdDocument& owner, const CKmPoint3d& at, int count, const SlotFilter& skip = {}) const;
    // The width (x) of that table without material rows and how far below
    // its title point it ends (y), before it is drawn; zero in the preview
    // build.
    CKmVector3d TotalTableSize(const CKdDocument& owner, const SlotFilter& skip = {}) const;
    // The same with the material rows under the bars.
    CKmVector3d TotalTableSize(const CKdDocument& owner, const MaterialRows& materials,
                               const SlotFilter& skip = {}) const;

private:
    std::array<std::unique_ptr<CKdSteelMark>, kSlotCount> m_pMark;
    std::array<Kind, kSlotCount> m_eKind{};
};

GIRDERPLOT_END_NAMESPACE
