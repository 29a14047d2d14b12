#pragma once
// Dimension variables, dimension-style records and the formatting of measured
// values. A dimension reads each variable from its own overrides first, then
// from its style.
#include "SymbolRecords.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace cadhost {

// The numeric dimension variables. Switches hold 0 or 1; DIMDSEP holds the
// character code of the decimal separator.
enum class DimVar : std::uint8_t
{
    DIMSCALE, DIMASZ, DIMEXO, DIMDLI, DIMEXE, DIMTXT, DIMCEN, DIMGAP, DIMLFAC,
    DIMDEC, DIMADEC, DIMALTD, DIMTMOVE, DIMTAD, DIMTIH, DIMTOH, DIMTIX, DIMTOFL,
    DIMSOXD, DIMTOLJ, DIMZIN, DIMAZIN, DIMDSEP, DIMATFIT, DIMARCSYM, DIMSD1,
    DIMSD2, DIMSE1, DIMSE2, DIMCLRD, DIMCLRE, DIMCLRT, DIMJUST, DIMLUNIT, DIMAUNIT,
    Count
};

struct DimVarInfo
{
    const char* name;
    int dxfCode;
    bool integer;
    double defaultValue;
};
const DimVarInfo& dimVarInfo(DimVar v);

// Every dimension variable of one style.
struct DimVars
{
    DimVars();
    std::array<double, static_cast<size_t>(DimVar::Count)> values{};
    ObjectId textStyle;  // DIMTXSTY
    CString arrowBlock;  // DIMBLK, by name; empty = closed filled
    CString leaderArrowBlock;  // DIMLDRBLK

    double get(DimVar v) const { return values[static_cast<size_t>(v)]; }
    int getInt(DimVar v) const;
    void set(DimVar v, double value) { values[static_cast<size_t>(v)] = value; }
};

class DimStyleRecord : public SymbolRecord
{
public:
    DimStyleRecord() : SymbolRecord(ObjectType::DimStyle) {}
    using TypeTag = DimStyleRecord;
    static bool hasType(ObjectType t) { return t == ObjectType::DimStyle; }
    DimStyleRecord(const DimStyleRecord& other) = default;

    DimVars& vars() { return m_vars; }
    const DimVars& vars() const { return m_vars; }

private:
    DimVars m_vars;
};

// Per-dimension overrides; unset variables come from the style.
class DimOverrides
{
public:
    std::optional<double> get(DimVar v) const;
    void set(DimVar v, double value);
    const std::vector<std::pair<DimVar, double>>& numbers() const { return m_numbers; }
    std::optional<ObjectId> textStyle;
    std::optional<CString> arrowBlock;
    std::optional<CString> leaderArrowBlock;
    bool isEmpty() const;

private:
    std::vector<std::pair<DimVar, double>> m_numbers;
};

// Built-in arrow heads; a name that is none of them names a user block.
enum class ArrowKind
{
    ClosedFilled,
    Oblique,
    DotSmall,
    Dot,
    ArchTick,
    UserBlock,
};
// Recognises the English and Chinese display names and the "_NAME" block names.
ArrowKind arrowKindFromName(const CString& name);
// The block name under which a built-in arrow is defined in a drawing ("_OBLIQUE" ...).
const wchar_t* arrowBlockName(ArrowKind kind);

// Linear measurement text: value times DIMLFAC with DIMDEC decimals, the
// separator DIMDSEP; DIMZIN bit 8 drops trailing zeros, bit 4 a leading zero.
CString formatLinear(double value, double lfac, int decimals, int zin, wchar_t separator = L'.');
// Angle (radians) shown in degrees with DIMADEC decimals; DIMAZIN bit 2 drops trailing zeros.
CString formatAngle(double radians, int decimals, int azin, wchar_t separator = L'.');

} // namespace cadhost
