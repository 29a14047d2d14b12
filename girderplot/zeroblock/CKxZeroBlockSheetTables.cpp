// The schedule, the quantity table with the outer-face mesh, and the notes.
#include "CKxZeroBlockSheet.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxDrawLines.h"
#include "KxFreePlace.h"
#include "KxPlotConstants.h"
#include "SegmentBarText.h"

#include "CKxZeroBlockVolume.h"

#include "CKrBoxSection.h"
#include "CKxTrigidContour.h"

#include "CKmExtents3d.h"
#include "CKmStringOperator.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKrSteelTable.h"
#endif

#include <algorithm>
#include <cmath>
#include <limits>

GIRDERPLOT_BEGIN_NAMESPACE

using KxDrawLines::At;

namespace
{
// Tables keep this far above a page's title strip.
constexpr double kTablesAboveStrip = 5.0;
// A table moved to a free place keeps this far from what a page holds.
constexpr double kTableGap = 5.0;
// Page origins closer than this are one page.
constexpr double kPageTolerance = 1e-6;

// y of the line a-b at x (a.y when the line is vertical).
double LineY(const CKmPoint3d& a, const CKmPoint3d& b, double x)
{
    if (std::fabs(b.x - a.x) < 5e-9)
        return a.y;
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}
} // namespace

int CKxZeroBlockSheet::DrawZeroDetailTable(const CKmPoint3d& point, double)
{
    m_SteelMark.DrawDetailTable(*this, point, L"本梁段钢筋明细表", [this](int s) { return LeftOutOfTables(s); });
    return 1;
}

CString CKxZeroBlockSheet::MeshText() const
{
    const CKxSteelFabric& mesh = m_Steel.m_SteelFabric;
    const double spacing = ProjectMetres(mesh.m_dSpace) * 100.0;
    CString text;
    text.Format(L"D%d@%0.0fcm钢筋网", mesh.m_iDiameter, spacing);
    return text;
}

double CKxZeroBlockSheet::ConcreteVolume() const
{
#if !KXPLOT_PREVIEW_BUILD
    // The plug-in's group names restart here, as when this took a generator
    // (whose making restarts the shared counter) to find the volume.
    m_iGroupIndex = KxPlotBuild::kFirstGroupIndex;
#endif
    const CKxZeroBlockVolume volume(m_ContourOrigin);
    return volume.GetCubage() + volume.GetOneCubage();
}

int CKxZeroBlockSheet::WholeBridgeCount() const
{
    return m_Contour.m_SpanLayout.m_iMidSpanCount + 1;
}

CKxSteelMarkTable::MaterialRows CKxZeroBlockSheet::ZeroMaterialRows() const
{
    CKdDrawTotalTableConcrete mesh;
    mesh.m_strName = MeshText();
    const CKxSteelFabric& fabric = m_Steel.m_SteelFabric;
    mesh.m_dVolume = CaculateSteelProportion(fabric.m_iDiameter, ProjectMetres(fabric.m_dSpace));
    CKdDrawTotalTableConcrete concrete;
    concrete.m_iGrade = m_Steel.m_Concrete.GetConcreteGrade();
    concrete.m_dVolume = ConcreteVolume();
    return {mesh, concrete};
}

int CKxZeroBlockSheet::DrawZeroTotalTable(const CKmPoint3d& point, double, CKmVector3d* size)
{
    m_SteelMark.DrawTotalTable(
        *this, point, WholeBridgeCount(), ZeroMaterialRows(), [this](int s) { return LeftOutOfTables(s); },
        L"本梁段材料数量表", size);
    return 1;
}

int CKxZeroBlockSheet::DrawZeroTables(const CKmPoint3d& page, const CKmPoint3d& at, double quantityDrop,
                                      const KxDrawnMark& sheet, const CKmPoint3d& firstPage)
{
    const auto skip = [this](int s) { return LeftOutOfTables(s); };
    const CKmVector3d pitch(m_dFrameWidth + 10.0 * m_dFrameMarginX, 0.0, 0.0);
    const double foot = page.y + m_dFrameMarginY + kTablesAboveStrip;
    const int rows = m_SteelMark.DetailRows(skip).GetSize();
    int added = 0;
    auto nextPage = [&]()
    {
        ++added;
        LoadFrame(page + pitch * added);
        return at + pitch * added;
    };
    // The schedule, part by part; a page that holds no row takes them all.
    CKmPoint3d part = at;
    double bottom = at.y;
    int first = 0;
    do
    {
        int count = m_SteelMark.DetailRowsWithin(*this, part.y - foot, skip);
        if (count < 1 || count > rows - first)
            count = rows - first;
        double height = 0.0;
        m_SteelMark.DrawDetailTablePart(*this, part, first == 0 ? L"本梁段钢筋明细表" : L"本梁段钢筋明细表（续）",
                                        first, count, skip, &height);
        bottom = part.y - height;
        first += count;
        if (first < rows)
            part = nextPage();
    } while (first < rows);

    const double height = m_SteelMark.TotalTableSize(*this, ZeroMaterialRows(), skip).y;
    CKmPoint3d quantities = at - CKmVector3d(0.0, quantityDrop, 0.0);
    bool alone = false;
    if (added > 0 || quantities.y > bottom || quantities.y - height < foot)
    {
        // Two body rows under the schedule's last part.
        quantities = At(at.x, bottom - 2.0 * m_pParamDocument->m_TableBase.m_dRowHeight);
        if (added > 0)
            quantities.x = part.x;
        alone = quantities.y - height < foot;
    }
    if (!alone)
    {
        DrawZeroTotalTable(quantities, 1.0);
        return added;
    }
    // A page that would hold the table alone is added only where no page of
    // the sheet has room for it.
    const KxDrawnMark tableMark;
    DrawZeroTotalTable(quantities, 1.0);
    CKdObjectIdArray table, drawn;
    tableMark.Drawn(table);
    sheet.Drawn(drawn);
    std::vector<CKmExtents3d> areas;
    for (int k = added; page.x + pitch.x * k > firstPage.x - kPageTolerance; --k)
    {
        const CKmPoint3d low = page + pitch * k + CKmVector3d(m_dFrameMarginX, m_dFrameMarginY, 0.0);
        areas.emplace_back(low, low + CKmVector3d(m_dFrameWidth, m_dFrameHeight, 0.0));
    }
    if (KxMoveToFreePlace(*this, table, drawn, areas, kTableGap, kTableGap))
        return added;
    const CKmPoint3d own = nextPage();
    EditEntMove(table, own - quantities);
    return added;
}

double CKxZeroBlockSheet::CaculateSteelProportion(int diameter, double spacing) const
{
    if (m_SteelSection.m_pBoxSection == nullptr || !(spacing > 0.0))
        return 0.0;
    const CKrBoxSection& s = *m_SteelSection.m_pBoxSection;
    // The engine's section is at the facade scale by now.
    auto m = [this](double units) { return Metres(units, KxPlot::kFacadeView); };
    const double B = m(s.ptBotRight.x - s.ptBotLeft.x);
    const double HL = m(s.ptArmRootLeft.y - s.ptBotLeft.y);
    const double HR = m(s.ptArmRootRight.y - s.ptBotRight.y);
    const double DL = m(LineY(s.ptTopLeft, s.ptTopRight, s.ptArmRootLeft.x) - s.ptArmRootLeft.y);
    const double DR = m(LineY(s.ptTopLeft, s.ptTopRight, s.ptArmRootRight.x) - s.ptArmRootRight.y);
    const CKxTrigidContour& t = m_ContourOrigin.m_TrigidContour[m_TrigidIndex];
    CKxTrigidContour law = t;
    law.InitModulus();
    const double H0 = t.m_BeamDepth.m_dPierHeigh;
    const double H1 = law.GetBeamDepth(law.GetCantileverSectX(1));
    const double L0 = t.m_LongitudinalStag.m_dZeroBlockLength;
    const double L1 = t.m_LongitudinalStag.m_adSegmentLength[0];
    const double A = L0 / 2.0 * (HL + B + HR) + L1 * (H0 + H1 - DL - DR + B);
#if !KXPLOT_PREVIEW_BUILD
    CKrSteelTable table;
    return 2.0 * A * (2.0 / spacing) * table.GetDensity(diameter);
#else
    (void)diameter;
    (void)A;
    return 0.0;
#endif
}

CStringArray CKxZeroBlockSheet::NoteLines() const
{
    const CKxAuxiliarySteel& aux = m_Steel.m_AuxiliarySteel;
    const CKdSteelMark* erection = m_SteelMark.Mark(CKxBoxSectionMarkSet::SlotAuxiliary);
    CStringArray lines;
    lines.Add(L"[*]图中尺寸除钢筋直径以毫米计外，其余均以厘米为单位。");
    lines.Add(L"[*]图中断面号及检查孔的具体位置详见《主桥箱梁一般构造》。");
    CString line;
    line.Format(L"[*]N%s钢筋沿横桥向和竖桥向按%scm间距布置，",
                (const wchar_t*)(erection ? erection->GetSteelCode() : CString()),
                (const wchar_t*)CKmStringOperator::GetRealString(ProjectMetres(aux.m_dTransSpace) * 200.0, 0));
    lines.Add(line);
    const CString along = CKmStringOperator::GetRealString(ProjectMetres(aux.m_dLongSpace) * 100.0, 0);
    // "呈梅花形" only for the staggered layout.
    line.Format(aux.m_iQuincunx ? L"纵桥向按%scm间距呈梅花形布置。" : L"纵桥向按%scm间距布置。", (const wchar_t*)along);
    lines.Add(line);
    segmentbar::AddSpacingNotes(lines);
    line.Format(L"[*]本梁段腹板和底板外侧加设一层%s。", (const wchar_t*)MeshText());
    lines.Add(line);
    return lines;
}

void CKxZeroBlockSheet::DrawNoteDim(const CKmPoint3d& point, int mode, double rightLimit)
{
    CKdObjectIdArray ids;
    DrawNote(point, NoteLines(), 1000.0, mode == 0 ? 4 : 1000, &ids);
#if !KXPLOT_PREVIEW_BUILD
    // A block that would come nearer than a note's height to the page's
    // right edge moves left to keep that clear.
    const double end = rightLimit - m_pParamDocument->m_Note.m_dHeight;
    CKmExtents3d box;
    if (ids.GetSize() > 0 && GetEntityGeomExtents(ids, box) && box.MaxPoint().x > end)
        EditEntMove(ids, CKmVector3d(end - box.MaxPoint().x, 0.0, 0.0));
#else
    (void)rightLimit;
#endif
}

double CKxZeroBlockSheet::NoteDepth(int mode) const
{
    int lines = 0;
    const CStringArray notes = NoteLines();
    for (int i = 0; i < notes.GetSize(); ++i)
        lines += notes[i].IsEmpty() ? 0 : 1;
    const int first = mode == 0 ? std::min(lines, 4) : lines;
    const int longest = std::max(first, lines - first);
    const CKdParamNote& note = m_pParamDocument->m_Note;
    // Down to the last line's glyphs, which reach below its box.
    return note.m_dTitleGapY + (longest - 1) * note.m_dLineSpace + note.m_dHeight * (0.5 + KxPlot::kGlyphDescent);
}

GIRDERPLOT_END_NAMESPACE
