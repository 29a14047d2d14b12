#include "CKxDrawMidSpanDiaphragm.h"

#include "DiaphragmGeometry.h"
#include "KxDrawnMark.h"
#include "KxFreePlace.h"
#include "KxPageSpot.h"
#include "KxPlotConstants.h"
#include "KxRebarViewFit.h"
#include "KxRefusal.h"
#include "RebarSheetAnchor.h"
#include "SegmentBarDraw.h"
#include "SegmentBarText.h"

#include "CKxTrigidContour.h"

#include "CKmCurrency.h"
#include "CKmExtents3d.h"


#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using namespace diaphragm;

CKxDrawMidSpanDiaphragm::CKxDrawMidSpanDiaphragm() : CKxDiaphragmSheet(2) {}

CKxDrawMidSpanDiaphragm::~CKxDrawMidSpanDiaphragm() = default;

std::unique_ptr<CKxDrawMidSpanDiaphragm> CKxDrawMidSpanDiaphragm::CreateObject()
{
    return std::make_unique<CKxDrawMidSpanDiaphragm>();
}

double CKxDrawMidSpanDiaphragm::SectionToFacade() const
{
    return m_dViewScale[kSectionView] / m_dViewScale[kFacadeView];
}

double CKxDrawMidSpanDiaphragm::MidDepth() const
{
    return Rigid().m_BeamDepth.m_dMidHeigh;
}

double CKxDrawMidSpanDiaphragm::MidBottomThick() const
{
    return Rigid().m_BasePlateThick.m_dMidThick;
}

CString CKxDrawMidSpanDiaphragm::Code(int slot) const
{
    return m_SteelMark.Code(slot);
}

void CKxDrawMidSpanDiaphragm::DrawArrow(const CKmPoint3d& pt, double rotation, int mirror) const
{
    segmentbar::Arrow(*this, pt, m_pParamDocument->m_Steel.m_dArrowSize, rotation, mirror);
}

namespace
{
// Gap a sliding row label keeps to the circles of the view, paper units.
constexpr double kCircleGap = 0.5;
// Between a view's right end and a column of codes set aside.
constexpr double kColumnGap = 1.0;

// The box of a label's circle (the last but one entity of its code).
bool CircleRect(const CKdDraw& draw, const CKdObjectIdArray& ids, KxTextRect& rect)
{
    CKmExtents3d box;
    if (ids.GetSize() < 2 || !draw.GetEntityGeomExtents(ids[ids.GetSize() - 2], box) || box.ExtentsNull())
        return false;
    rect.centre = CKmCurrency::GetMiddlePoint(box.MinPoint(), box.MaxPoint());
    rect.halfLength = (box.MaxPoint().x - box.MinPoint().x) / 2.0;
    rect.halfHeight = (box.MaxPoint().y - box.MinPoint().y) / 2.0;
    return true;
}

double Along(const CKmPoint3d& p, const CKmVector3d& along)
{
    return p.x * along.x + p.y * along.y;
}
} // namespace

void CKxDrawMidSpanDiaphragm::LabelRow(const CKmPointArray& row, double a, double b, int slot, bool slides) const
{
    CKdObjectIdArray ids;
    if (row.GetSize() < 2 || !DrawMirrorSteelCode(row, a, b, Code(slot), &ids))
        return;
    if (slides)
    {
        m_SlidingLabels.push_back(RowLabel{ids, (row[row.GetSize() - 1] - row[0]).GetNormal(), Code(slot), row, a, slot});
        return;
    }
    KxTextRect circle;
    if (CircleRect(*this, ids, circle))
        m_FacadeRoom.AddFixed(circle);
}

void CKxDrawMidSpanDiaphragm::SlideRowLabelsClear(const KxDrawnMark& mark) const
{
    // Every label's place is found in a copy of the room first: where one
    // finds none, the labels go aside instead, none slid.
    KxLabelRoom room = m_FacadeRoom;
    std::vector<std::pair<size_t, CKmVector3d>> slides;
    for (size_t k = 0; k < m_SlidingLabels.size(); ++k)
    {
        const RowLabel& label = m_SlidingLabels[k];
        const int n = label.ids.GetSize();
        KxTextRect circle;
        if (!CircleRect(*this, label.ids, circle))
            continue;
        // The leader's foot slides on the common line, drawn for rows of
        // three bars and more: the entity before the leader.
        double lo = 0.0;
        double hi = 0.0;
        CKmExtents3d common;
        if (n >= 4 && GetEntityGeomExtents(label.ids[n - 4], common) && !common.ExtentsNull())
        {
            const double at = Along(circle.centre, label.along);
            const double a = Along(common.MinPoint(), label.along) - at;
            const double b = Along(common.MaxPoint(), label.along) - at;
            lo = std::min(a, b);
            hi = std::max(a, b);
        }
        // Its place, then steps along the common line, nearest first, and its two ends.
        KxMoves moves;
        moves.alongStep = circle.halfLength / 4.0;
        moves.alongSteps = moves.alongStep > 0.0 ? static_cast<int>(std::max(hi, -lo) / moves.alongStep) + 1 : 0;
        moves.alongLo = lo;
        moves.alongHi = hi;
        moves.alongEnds = true;
        moves.across = moves.otherSide = false;
        KxTextRect along = circle;
        along.along = label.along;
        std::vector<KxTextRect> candidates = KxDrafterCandidates(along, moves, 0.0);
        for (KxTextRect& c : candidates)
            c.along = circle.along;
        const int seat = room.FirstFree(candidates, kCircleGap);
        if (seat < 0)
        {
            SetRowLabelsAside(mark);
            return;
        }
        room.AddFixed(candidates[seat]);
        if (seat != 0)
            slides.emplace_back(k, candidates[seat].centre - candidates[0].centre);
    }
    for (const auto& [k, offset] : slides)
    {
        const CKdObjectIdArray& ids = m_SlidingLabels[k].ids;
        CKdObjectIdArray moved;
        for (int i = ids.GetSize() - 3; i < ids.GetSize(); ++i)
            moved.Add(ids[i]);
        EditEntMove(moved, offset);
    }
    m_FacadeRoom = room;
    m_SlidingLabels.clear();
}

void CKxDrawMidSpanDiaphragm::SetRowLabelsAside([[maybe_unused]] const KxDrawnMark& mark) const
{
#if !KXPLOT_PREVIEW_BUILD
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const CKmPointArray& P = m_ChannelPlanPoints;
    const double middle = (P[0].x + P[1].x) / 2.0;
    CKdObjectIdArray drop;
    for (const RowLabel& label : m_SlidingLabels)
        for (int i = 0; i < label.ids.GetSize(); ++i)
            drop.Add(label.ids[i]);
    // The column stands right of all else the view holds so far.
    CKdObjectIdArray drawn;
    mark.Drawn(drawn);
    double right = P[1].x;
    for (int i = 0; i < drawn.GetSize(); ++i)
    {
        CKmExtents3d box;
        bool dropped = false;
        for (int j = 0; j < drop.GetSize() && !dropped; ++j)
            dropped = drop[j] == drawn[i];
        if (!dropped && GetEntityGeomExtents(drawn[i], box) && !box.ExtentsNull())
            right = std::max(right, box.MaxPoint().x);
    }
    mark.Cut({}, {CKmVector3d(0.0, 0.0, 0.0)}, CKdObjectIdArray(), drop);
    const double x = right + kColumnGap + r;

    struct Aside
    {
        const RowLabel* label;
        double a;
        CKmPoint3d foot; // the common line's middle, where the leader starts
    };
    std::vector<Aside> aside;
    for (const RowLabel& label : m_SlidingLabels)
    {
        const int n = label.row.GetSize();
        if (CKmCurrency::GetMiddlePoint(label.row[0], label.row[n - 1]).x < middle)
            continue;
        // The leader starts across from the middle bar (the middle two),
        // which an uneven row holds off the middle of its ends.
        const CKmPoint3d mid = n % 2 == 1 ? label.row[n / 2]
                                          : CKmCurrency::GetMiddlePoint(label.row[n / 2 - 1], label.row[n / 2]);
        // The common line on the face's outer side (+x), left of the row as
        // its offset reads it, so that the leader leaves the bars behind it.
        const double a = label.along.y > 0.0 ? -std::fabs(label.a) : std::fabs(label.a);
        aside.push_back(Aside{&label, a, mid + CKmVector3d(-label.along.y, label.along.x, 0.0) * a});
    }
    std::stable_sort(aside.begin(), aside.end(),
                     [](const Aside& p, const Aside& q) { return p.foot.y > q.foot.y; });
    // Each circle nearest its row's height where it and its leader meet no
    // code or label, nor a circle of the column set before it.
    for (const Aside& s : aside)
    {
        const std::vector<double> steps = KxStepsAlong(r / 2.0, -40.0 * r, 40.0 * r);
        CKmPoint3d centre = At(x, s.foot.y);
        bool found = false;
        for (double dy : steps)
        {
            const CKmPoint3d c = At(x, s.foot.y + dy);
            const KxTextRect leader = KxSegmentRect(s.foot, CKmCurrency::GetLinePointByDistance(c, s.foot, r));
            if (m_PlanCodes.IsFree(KxCircle{c, r}, kCircleGap) && m_FacadeRoom.IsFree(KxCircle{c, r}, kCircleGap) &&
                m_PlanCodes.IsClear(leader, kCircleGap))
            {
                centre = c;
                found = true;
                break;
            }
        }
        if (!found)
            KxLabelRoom::ReportUnplaced(s.label->code);
        m_PlanCodes.AddCircle(KxCircle{centre, r});
        DrawMirrorSteelCodeAt(s.label->row, s.a, centre, Code(s.label->slot));
    }
#endif
    m_SlidingLabels.clear();
}

double CKxDrawMidSpanDiaphragm::AnchorLength(int diameter) const
{
    return rebarsheet::AnchorLength(m_Steel.m_ChopSteel.m_iAnchorMultiple, diameter, m_dViewScale[kFacadeView]);
}

namespace
{
// Between the blocks of a page.
constexpr double kBlockGap = 5.0;
} // namespace

bool CKxDrawMidSpanDiaphragm::CheckDrawable() const
{
    return CKxDiaphragmSheet::CheckDrawable(L"跨中横隔板钢筋", m_Steel,
                                            {{Rigid().m_LongitudinalStag.m_dMidClosureLength, L"中跨合拢段长"}});
}

bool CKxDrawMidSpanDiaphragm::DrawWorking(const CKmPoint3d& origin)
{
    if (m_Contour.m_MidSpanDiaphragm.m_iExist == 0)
        return false;
    if (!CheckDrawable())
        return false;
    InitSteelMark();
    if (!FitFacadeScale())
        return false;
    const double f = 1000.0 / m_dViewScale[kSectionView];
    m_Contour.ParamScale(f);
    m_Steel.ParamScale(f);
    if constexpr (KxPlotBuild::kPreview)
    {
        DrawSection(origin);
        return true;
    }
    SetSteelNum();

    const double x0 = origin.x;
    const double y0 = origin.y;
    const double W = m_dFrameWidth;
    const double H = m_dFrameHeight;
    const double S = m_dFrameMarginX;
    const double T = m_dFrameMarginY;
    LoadFrame(origin);
    [[maybe_unused]] const KxDrawnMark sheet; // its marks are read outside the preview
    DrawSection(At(x0 + S + W / 2.0, y0 + T + H - 10.0));

    CKmPoint3d p = At(x0 + 10.0 * S + W, y0);
    LoadFrame(p);
    const double f0 = 1000.0 / m_dViewScale[kFacadeView];
    m_Contour.ParamScale(f0 / f);
    m_Steel.ParamScale(f0 / f);
    const double L = Rigid().m_LongitudinalStag.m_dMidClosureLength;
    const double D = MidDepth();
    const double B = m_BoxSection.ptBotRight.x - m_BoxSection.ptBotLeft.x;

    p = At(p.x + S + L / 2.0 + 50.0, y0 + T + H - 10.0);
    const KxDrawnMark viewsMark;
    DrawOuterSectFacade(p);
    if (HasChannels())
    {
        p.x += L + 50.0;
        DrawInnerSectFacade(p);
        p.x -= L + 50.0;
        p.y -= D + 60.0;
    }
    else
    {
        p.x += L + 50.0;
    }
    DrawBottomPlan(p);
    if (HasChannels())
    {
        p.x += L + 50.0;
        DrawChannelPlan(p);
    }
    CKdObjectIdArray views;
    viewsMark.Drawn(views);
    p.x = p.x - (L + 50.0) / 2.0 + W / 2.0 - S;
    p.y -= B / 2.0;
    const double top = y0 + T + H - 10.0;
    const double totalTitle = top - (m_SteelMark.ExistingCount() + 5) * 6.0;
    CKdObjectIdArray detail;
    if (HasChannels())
    {
        // The detail's title keeps below the quantity table, which does not
        // shrink with the views' scales.
        const double tableBottom = totalTitle - m_SteelMark.TotalTableSize(*this).y;
        p.y = std::min(p.y, tableBottom - m_pParamDocument->m_TableBase.m_dTitleGap -
                                m_pParamDocument->m_Title.m_dTitleHeight);
        const KxDrawnMark detailMark;
        DrawGirderChannels(p);
        detailMark.Drawn(detail);
    }

    SetSteelLenCount();
    SetAllSteelPara();
    DrawAllSteel(origin, 1.0);

    p = At(p.x + L, top);
    const KxDrawnMark tablesMark;
    DrawMidSpanDetailTable(p, 1.0);
    p.y = totalTitle;
    DrawMidSpanTotalTable(p, 1.0);
    CKdObjectIdArray tables;
    tablesMark.Drawn(tables);
    [[maybe_unused]] const KxDrawnMark firstNotesMark;
    CKdObjectIdArray firstNotes;
    DrawNoteDim(At(x0 + W - 12.0 * S, y0 + 3.0 * T), 1, &firstNotes);
    CKdObjectIdArray notes;
    DrawNoteDim(At(x0 + 10.0 * S + W + 2.0 * L, p.y - 4.5 * T), 0, &notes);
#if !KXPLOT_PREVIEW_BUILD
    CKdObjectIdArray drawn;
    sheet.Drawn(drawn);
    const bool firstNotesKept = KeepFirstNotes(origin, firstNotes, drawn);
    if (!firstNotesKept)
        firstNotesMark.Cut({}, {CKmVector3d(0.0, 0.0, 0.0)}, CKdObjectIdArray(), firstNotes);
    if (!KeepOnPages(At(x0 + 10.0 * S + W, y0), views, tables, detail, notes, firstNotesKept))
        firstNotesMark.Cut({}, {CKmVector3d(0.0, 0.0, 0.0)}, CKdObjectIdArray(), notes);
#else
    KeepOnPages(At(x0 + 10.0 * S + W, y0), views, tables, detail, notes, false);
#endif
    return true;
}

#if !KXPLOT_PREVIEW_BUILD
bool CKxDrawMidSpanDiaphragm::KeepFirstNotes(const CKmPoint3d& frame, const CKdObjectIdArray& notes,
                                             const CKdObjectIdArray& drawn) const
{
    const CKmExtents3d box = KxBoxOf(*this, notes);
    if (box.ExtentsNull())
        return true;
    const CKmPoint3d low(frame.x + m_dFrameMarginX, frame.y + m_dFrameMarginY, 0.0);
    const CKmExtents3d area(low, low + CKmVector3d(m_dFrameWidth, m_dFrameHeight, 0.0));
    KxPageSpot page(area, kBlockGap);
    for (int i = 0; i < drawn.GetSize(); ++i)
    {
        bool own = false;
        for (int k = 0; k < notes.GetSize() && !own; ++k)
            own = notes[k] == drawn[i];
        CKmExtents3d other;
        if (!own && GetEntityGeomExtents(drawn[i], other) && other.Overlaps(area))
            page.Take(other);
    }
    return page.Fits(box) || KxMoveToFreePlace(*this, notes, drawn, {area}, kBlockGap, kBlockGap);
}
#endif

bool CKxDrawMidSpanDiaphragm::KeepOnPages(const CKmPoint3d& frame, const CKdObjectIdArray& views,
                                          const CKdObjectIdArray& tables, const CKdObjectIdArray& detail,
                                          const CKdObjectIdArray& notes, bool notesOnPageOne)
{
    auto boxOf = [this](const CKdObjectIdArray& ids) {
        CKmExtents3d box;
        if (ids.GetSize() == 0 || !GetEntityGeomExtents(ids, box))
            box.InitExtentsNull();
        return box;
    };
    const double S = m_dFrameMarginX;
    const CKmPoint3d low(frame.x + S, frame.y + m_dFrameMarginY, 0.0);
    const CKmExtents3d area(low, low + CKmVector3d(m_dFrameWidth, m_dFrameHeight, 0.0));
    KxPageSpot page(area, kBlockGap);
    const CKmExtents3d viewsBox = boxOf(views);
    const CKmExtents3d tablesBox = boxOf(tables);
    page.Take(viewsBox);
    page.Take(tablesBox);
    // The next page fills from its top-left corner down.
    const CKmVector3d toNext(m_dFrameWidth + 10.0 * S, 0.0, 0.0);
    const CKmExtents3d nextArea = area + toNext;
    CKmPoint3d nextCorner(nextArea.MinPoint().x + 2.0 * kBlockGap, nextArea.MaxPoint().y - 2.0 * kBlockGap, 0.0);
    bool nextUsed = false;
    double rightFoot = tablesBox.ExtentsNull() ? area.MaxPoint().y : tablesBox.MinPoint().y;

    // A block stays where it was drawn when that is clear; else it takes the
    // first free place under the column of views or under the tables (from
    // their left side or against the area's right edge), else the next page;
    // false for a block `leaveOff` that has no place on this page.
    auto keep = [&](const CKdObjectIdArray& ids, bool leaveOff) {
        const CKmExtents3d box = boxOf(ids);
        if (box.ExtentsNull())
            return true;
        const CKmPoint3d corner(box.MinPoint().x, box.MaxPoint().y, 0.0);
        std::vector<CKmPoint3d> places{corner};
        if (!viewsBox.ExtentsNull())
            places.emplace_back(viewsBox.MinPoint().x, viewsBox.MinPoint().y - kBlockGap, 0.0);
        if (!tablesBox.ExtentsNull())
        {
            places.emplace_back(tablesBox.MinPoint().x, rightFoot - kBlockGap, 0.0);
            places.emplace_back(area.MaxPoint().x - box.Width(), rightFoot - kBlockGap, 0.0);
        }
        CKmVector3d offset;
        if (const std::optional<CKmVector3d> free = page.Find(box, places))
        {
            offset = *free;
            page.Take(box + offset);
        }
        else if (leaveOff)
        {
            return false;
        }
        else
        {
            offset = nextCorner - corner;
            nextCorner.y -= box.MaxPoint().y - box.MinPoint().y + 2.0 * kBlockGap;
            nextUsed = true;
        }
        if (!offset.IsZeroLength())
            EditEntMove(ids, offset);
        const CKmExtents3d moved = box + offset;
        if (!tablesBox.ExtentsNull() && moved.MaxPoint().x > tablesBox.MinPoint().x && moved.MinPoint().x < area.MaxPoint().x)
            rightFoot = std::min(rightFoot, moved.MinPoint().y);
        return true;
    };
    keep(detail, false);
    const bool notesKept = keep(notes, notesOnPageOne);
    if (nextUsed)
        LoadFrame(frame + toNext);
    return notesKept;
}

namespace
{
// Between a view's title and a code circle under it, paper units.
constexpr double kTitleGap = 1.0;
// The titles and chains of page 2's column of views, beside the half
// plans' drop of 750 / scale below their titles.
constexpr double kColumnOverhead = 18.0;
} // namespace

bool CKxDrawMidSpanDiaphragm::FitFacadeScale()
{
    if constexpr (KxPlotBuild::kPreview)
        return true;
    // Page 2 as DrawWorking lays it out: two columns of views a closure and
    // 50 apart, the bar schedule centred a closure right of the pair's
    // middle shifted half a page; it ends inside the drawing area.
    const double W = m_dFrameWidth;
    const double S = m_dFrameMarginX;
    const double metres = Rigid().m_LongitudinalStag.m_dMidClosureLength;
    const double halfTable = m_SteelMark.DetailTableSize(*this).x / 2.0;
    // Down the page: A-A, 60 below it the half plans of the bottom slab
    // (half its width high), their titles and chains.
    const CKxBoxGriderSection& box = m_Contour.m_BoxGriderSection;
    const double depth = MidDepth();
    const double bottom =
        std::max(box.GetInnerWidth() - (box.m_dWebSlope > 0.0 ? 2.0 * depth / box.m_dWebSlope : 0.0), 0.0);
    const double given = m_dViewScale[kFacadeView];
    const double scale = KxRebarViewFit::StandardFitting(given, [&](double s) {
        const double L = metres * 1000.0 / s;
        const double second = S + L / 2.0 + 50.0 + L + 50.0;
        const double table = second - (L + 50.0) / 2.0 + W / 2.0 - S + L;
        const double column = (depth + bottom / 2.0) * 1000.0 / s + 60.0 + 750.0 / s + kColumnOverhead;
        return table + halfTable <= S + W && column <= m_dFrameHeight - 10.0;
    });
    if (scale <= 0.0)
    {
        segmentbar::Refuse(L"跨中横隔板钢筋：立面、平面在任何标准比例下都超出图幅，未绘制！\n");
        return false;
    }
    if (scale != given)
    {
        CString text;
        text.Format(L"跨中横隔板钢筋：立面、平面%s放不下，按%s绘制。\n",
                    static_cast<const wchar_t*>(segmentbar::ScaleText(given)),
                    static_cast<const wchar_t*>(segmentbar::ScaleText(scale)));
        KxRefusal::TellOnce(text);
    }
    m_dViewScale[kFacadeView] = scale;
    m_dViewScale[kPlanView] = scale;
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawSection(const CKmPoint3d& titlePoint)
{
    CString title;
    title.Format(L"E—E（%d#截面）", GetTranSectNum());
    const double scale = m_dViewScale[kSectionView];
    if constexpr (!KxPlotBuild::kPreview)
        DrawTitle(titlePoint, title, segmentbar::ScaleText(scale));
    UseViewDimstyle(scale);
    const CKmPoint3d origin = At(titlePoint.x, titlePoint.y - 40.0);
    DrawSectionOuter(origin);
    DrawSectionTransSteel();
    DrawSectionStirrupSteel();
    if constexpr (!KxPlotBuild::kPreview)
        DimSect();
    return true;
}

int CKxDrawMidSpanDiaphragm::DrawOuterSectFacade(const CKmPoint3d& titlePoint)
{
    const double scale = m_dViewScale[kFacadeView];
    OpenView(titlePoint, L"A-A", scale);
    DrawFacadeOuterFrame(At(titlePoint.x, titlePoint.y - 30.0));
    m_FacadeRoom.Clear();
    ForgetFacadeCodes();
    const KxDrawnMark bars;
    DrawOuterSectStirrupSteel();
    DrawSectFacadeRest(false);
    SetFacadeCodesAside(bars);
    DrawSymbol();
    return 1;
}

int CKxDrawMidSpanDiaphragm::DrawInnerSectFacade(const CKmPoint3d& titlePoint)
{
    const double scale = m_dViewScale[kFacadeView];
    OpenView(titlePoint, L"B-B", scale);
    m_FacadeFramePoints.RemoveAll();
    DrawFacadeOuterFrame(At(titlePoint.x, titlePoint.y - 30.0));
    m_FacadeRoom.Clear();
    ForgetFacadeCodes();
    const KxDrawnMark bars;
    DrawInnerSectStirrupSteel();
    DrawSectFacadeRest(true);
    SetFacadeCodesAside(bars);
    SetLowerLegCodeClear(bars);
    return 1;
}

int CKxDrawMidSpanDiaphragm::DrawBottomPlan(const CKmPoint3d& titlePoint)
{
    const double scale = m_dViewScale[kPlanView];
    const KxDrawnMark titleMark;
    OpenView(titlePoint, HasChannels() ? L"半C-C" : L"半B-B", scale);
    DrawBPlanOuterFrame(At(titlePoint.x, titlePoint.y - PlanDrop(titlePoint, titleMark)));
    m_FacadeRoom.Clear();
    m_SlidingLabels.clear();
    m_PlanCodes.Clear();
    const KxDrawnMark bars;
    DrawBPlanStirrupSteel();
    DrawBPlanTransSteel();
    DrawPlanChopLine();
    DrawPlanChopPoint();
    SlideRowLabelsClear(bars);
    DrawBPlanAuxiliary();
    DimBPlan();
    return 1;
}

int CKxDrawMidSpanDiaphragm::DrawChannelPlan(const CKmPoint3d& titlePoint)
{
    const double scale = m_dViewScale[kPlanView];
    const KxDrawnMark titleMark;
    OpenView(titlePoint, L"半D-D", scale);
    m_ChannelPlanPoints.RemoveAll();
    DrawBPlanOuterFrame(At(titlePoint.x, titlePoint.y - PlanDrop(titlePoint, titleMark)));
    m_FacadeRoom.Clear();
    m_SlidingLabels.clear();
    m_PlanCodes.Clear();
    const KxDrawnMark bars;
    DrawChannelPlanStirrupSteel();
    DrawChannelPlanTransSteel();
    DrawPlanChopLine();
    DrawPlanChopPoint();
    SlideRowLabelsClear(bars);
    DrawChannelPlanAuxiliary();
    DimChannelPlan();
    return 1;
}

double CKxDrawMidSpanDiaphragm::PlanDrop([[maybe_unused]] const CKmPoint3d& titlePoint,
                                         [[maybe_unused]] const KxDrawnMark& titleMark) const
{
    const double scale = m_dViewScale[kPlanView];
    double drop = 750.0 / scale;
#if !KXPLOT_PREVIEW_BUILD
    // The erection bars' code stands 300 / scale above the plan: at small
    // scales the plan steps down so that its circle keeps a gap under the
    // title's underline.
    CKdObjectIdArray title;
    titleMark.Drawn(title);
    CKmExtents3d box;
    if (title.GetSize() > 0 && GetEntityGeomExtents(title, box) && !box.ExtentsNull())
    {
        const double r = m_pParamDocument->m_Steel.m_dCircleSize;
        drop = std::max(drop, titlePoint.y - box.MinPoint().y + kTitleGap + r + 300.0 / scale);
    }
#endif
    return drop;
}

int CKxDrawMidSpanDiaphragm::GetTranSectNum() const
{
    return 2 * Rigid().m_LongitudinalStag.m_iSegmentCount + 8;
}

bool CKxDrawMidSpanDiaphragm::InitSteelMark()
{
    const CKxSteelDiameter& stirrup = m_Steel.m_Stirrup.m_Bar;
    const CKxSteelDiameter& horiz = m_Steel.m_DiaphragmSteel.m_HorizBar;
    const CKxSteelDiameter& topChop = m_Steel.m_ChopSteel.m_TopChopBar;
    const CKxSteelDiameter& botChop = m_Steel.m_ChopSteel.m_BottomChopBar;
    const CKxSteelDiameter& aux = m_Steel.m_AuxiliarySteel.m_Bar;
    const CKxSteelDiameter& channel = m_Steel.m_SteelCross.m_Channels.m_Bar;
    using K = CKxSteelMarkTable::Kind;
    struct Row
    {
        K kind;
        const CKxSteelDiameter* bar;
    };
    auto row = [&](int slot) -> Row
    {
        if (slot <= SlotUpperLeg)
            return {CKxSteelMarkTable::KindHoop, &stirrup};
        if (slot == SlotBar || slot == SlotSideBar || slot == SlotMidBar)
            return {CKxSteelMarkTable::KindLine, &horiz};
        if (slot == SlotTopChop || slot == SlotTopChopPoint)
            return {CKxSteelMarkTable::KindLine, &topChop};
        if (slot <= SlotPlanChopPoint)
            return {CKxSteelMarkTable::KindLine, &botChop};
        if (slot == SlotAux)
            return {CKxSteelMarkTable::KindLine, &aux};
        return {CKxSteelMarkTable::KindLine, &channel};
    };
    for (int slot = 0; slot < CKxSteelMarkTable::kSlotCount; ++slot)
    {
        const Row r = row(slot);
        CKdSteelMark* mark = m_SteelMark.Create(slot, r.kind, r.bar->iGrade, r.bar->iDiameter);
        const bool exists = slot == SlotLeg || slot == SlotBar || (slot >= SlotTopChop && slot <= SlotAux);
        mark->SetExist(exists ? 1 : 0);
    }
    return true;
}

bool CKxDrawMidSpanDiaphragm::SetSteelNum()
{
    const bool channels = HasChannels();
    m_SteelMark.Mark(SlotLeg)->SetSteelCode(1, ' ');
    if (channels)
    {
        m_SteelMark.Mark(SlotLowerLeg)->SetSteelCode(1, 'a');
        m_SteelMark.Mark(SlotLowerLeg)->SetExist(1);
        m_SteelMark.Mark(SlotUpperLeg)->SetSteelCode(1, 'b');
        m_SteelMark.Mark(SlotUpperLeg)->SetExist(1);
    }
    m_SteelMark.Mark(SlotBar)->SetSteelCode(2, ' ');
    if (channels)
    {
        m_SteelMark.Mark(SlotSideBar)->SetSteelCode(2, 'a');
        m_SteelMark.Mark(SlotSideBar)->SetExist(1);
        if (CellCount() > 1)
        {
            m_SteelMark.Mark(SlotMidBar)->SetSteelCode(2, 'b');
            m_SteelMark.Mark(SlotMidBar)->SetExist(1);
        }
    }
    for (int slot = SlotTopChop; slot <= SlotAux; ++slot)
        m_SteelMark.Mark(slot)->SetSteelCode(slot - SlotTopChop + 3, ' ');
    if (channels)
    {
        for (int slot = SlotChannelVert; slot <= SlotChannelPoint; ++slot)
        {
            m_SteelMark.Mark(slot)->SetSteelCode(slot - SlotChannelVert + 10, ' ');
            m_SteelMark.Mark(slot)->SetExist(1);
        }
    }
    return true;
}

GIRDERPLOT_END_NAMESPACE
