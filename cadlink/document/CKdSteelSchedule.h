#pragma once
// The layout shared by the rebar detail schedule and the substructure
// material table: which columns are present, the row order, the head texts,
// the row and column lines with cells of equal grade and diameter merged,
// and the bar-row texts. It computes geometry and texts only; the table
// draws them through the two callbacks. Drawing units; lengths in metres.
#include "KdDocumentBuild.h"

#include "CKdDrawDetailTableSteel.h"

#include "CArray.h"
#include "CKmPoint3d.h"
#include "CString.h"
#include "KdParamBuild.h"

#include <functional>
#include <vector>

KDPARAM_BEGIN_NAMESPACE
class CKdParamTableSteel;
KDPARAM_END_NAMESPACE

KDDOCUMENT_BEGIN_NAMESPACE

class CKdSteelSchedule
{
public:
    using Rows = CArray<CKdDrawDetailTableSteel, const CKdDrawDetailTableSteel&>;
    using LineFn = std::function<void(const CKmPoint3d&, const CKmPoint3d&)>;
    // text, centre, header flag, multi-line flag
    using TextFn = std::function<void(const CString&, const CKmPoint3d&, int, int)>;

    enum Kind
    {
        Pier,
        Number,
        Diameter,
        Length,
        Count,
        TotalLength,
        UnitWeight,
        Weight,
        TotalWeight,
    };
    struct Column
    {
        Kind kind = Number;
        double left = 0.0;
        double width = 0.0;
        double Centre() const { return left + width / 2.0; }
        double Right() const { return left + width; }
    };

    // pier: a first column of the pier's label. unit: the document's unit
    // of dimension texts, which the single length is written in.
    CKdSteelSchedule(const CKdParamTableSteel& config, bool pier, int unit);

    // Present columns, left to right, from x = 0.
    const std::vector<Column>& Columns() const { return m_columns; }
    double Width() const;
    // The column of that kind, or null when it is not present.
    const Column* Find(Kind kind) const;
    // Sorting by grade and diameter on and merging on.
    bool Merging() const;

    // In place: by grade and diameter descending, then number and letter
    // ascending (by number and letter alone without the sorting option).
    void SortRows(Rows& rows) const;

    // Lines and texts of a frame whose top-left corner is (left, top); the
    // head row has height head (0: none), each body row height row; extra
    // rows under the bar rows are the concrete rows.
    void DrawRowLines(const Rows& rows, int extraRows, double left, double top, double head, double row,
                      const LineFn& line) const;
    void DrawColumnLines(int barRows, int extraRows, double left, double top, double head, double row,
                         const LineFn& line) const;
    void DrawHeadTexts(const CString& pierHead, double left, double top, double head, const TextFn& text) const;
    // gradeTexts: the symbol text of grades 0 to 3.
    void DrawBarTexts(const Rows& rows, const CString gradeTexts[4], double left, double top, double row,
                      const TextFn& text) const;

    // "(mm)", "(cm)", "(dm)", "(m)" for units 0 to 3, "(mm)" otherwise.
    static CString UnitText(int unit);
    // Metres to the unit: 1000, 100, 10, 1 (1 for any other unit).
    static double UnitFactor(int unit);

private:
    const CKdParamTableSteel& m_config;
    int m_iUnit = 1;
    std::vector<Column> m_columns;
};

KDDOCUMENT_END_NAMESPACE
