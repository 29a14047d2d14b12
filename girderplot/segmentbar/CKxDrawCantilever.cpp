#include "CKxDrawCantilever.h"

#include "KxDrawnMark.h"
#include "KxFreePlace.h"
#include "KxPlotConstants.h"
#include "KxRebarViewFit.h"
#include "KxRefusal.h"
#include "RebarSheetFit.h"
#include "SegmentBarSection.h"
#include "SegmentBarText.h"

#include "CKrBoxSection.h"
#include "CKxTrigidContour.h"

#include "CKmExtents3d.h"
#include "CKmRealOperator.h"

#include <algorithm>
#include <iterator>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// The title of a note block stands this far under the section's bottom-left
// corner, below the bottom widths' dimension line (19 under the corner) with
// room for the title's half height and a gap.
constexpr double kNotesUnderSection = 24.0;
// ... and this far under the foot of the stirrup shapes, below their bottom
// side's text.
constexpr double kNotesUnderShapes = 8.0;
// The notes' lowest line keeps this far above the foot of the drawing area.
constexpr double kNotesAboveFoot = 1.0;
// The compact page's notes under the plans stand this far above the foot of
// the plans' range: 5 under the title "半D-D", their first line still under
// its underline and clear of the title strip below.
constexpr double kNotesRaisedUnderPlans = 5.0;
// Notes moved to the left half of the page stand this far right of its
// drawing area's left edge.
constexpr double kNotesBesideLeft = 10.0;
// ... and this far under B-B's outline, below the code circles of its
// bottom bars.
constexpr double kNotesUnderInner = 14.0;
// ... and never nearer it than this.
constexpr double kNotesClearOfInner = 4.0;
// Between a block moved to a free place and what it keeps clear of.
constexpr double kBlockGap = 4.0;
} // namespace

CKxDrawCantilever::CKxDrawCantilever()
{
    m_BottomClosed = 0;
}

CKxDrawCantilever::~CKxDrawCantilever() = default;

std::unique_ptr<CKxDrawCantilever> CKxDrawCantilever::CreateObject()
{
    return std::make_unique<CKxDrawCantilever>();
}

bool CKxDrawCantilever::CheckDrawable() const
{
    const CString sheet = L"梁段钢筋";
    if (!segmentbar::ScalesPositive({m_dViewScale[kFacadeView], m_dViewScale[kPlanView], m_dViewScale[kSectionView]},
                                    sheet))
        return false;
    CString text;
    if (m_TrigidIndex < 0 || m_TrigidIndex >= static_cast<int>(std::size(m_Contour.m_TrigidContour))) {
        text.Format(L"梁段钢筋：T构序号%d不存在，未绘制！\n", m_TrigidIndex);
        segmentbar::Refuse(text);
        return false;
    }
    const int n = Rigid().m_LongitudinalStag.m_iSegmentCount;
    if (m_SegmentNo < 1 || m_SegmentNo > n || n > CKxLongitudinalStag::MaxSegmentCount) {
        text.Format(L"梁段钢筋：第%d号梁段不存在，未绘制！\n", m_SegmentNo);
        segmentbar::Refuse(text);
        return false;
    }
    // The spacings step the bar stations along the segment and across the
    // slabs; zero would never reach the end.
    if (!segmentbar::Positive(m_Steel.m_TransverseSteel.m_dSpace, sheet, L"横向钢筋间距"))
        return false;
    const CKxAuxiliarySteel& aux = m_Steel.m_AuxiliarySteel;
    if (!(aux.m_dLongSpace > 0.0) || !(aux.m_dTransSpace > 0.0)) {
        segmentbar::Refuse(L"梁段钢筋：架立钢筋间距必须大于0，未绘制！\n");
        return false;
    }
    return true;
}

bool CKxDrawCantilever::FitViewScales(int segmentNo, int tIndex, CString& note)
{
    note.Empty();
    // A scale that is no scale is refused by the drawing itself.
    if (!KxRefusal::IsPositive(m_dViewScale[kFacadeView]) || !KxRefusal::IsPositive(m_dViewScale[kSectionView]))
        return true;
    if (tIndex < 0 || tIndex >= static_cast<int>(std::size(m_Contour.m_TrigidContour)) || segmentNo < 1)
        return true;
    const double given = m_dViewScale[kFacadeView];
    const double givenSection = m_dViewScale[kSectionView];
    const KxRebarViewFit::Scales fitted =
        KxRebarViewFit::FitSegment(m_Contour, segmentNo, {given, givenSection}, m_dFrameWidth, m_dFrameHeight);
    const double facade = fitted.facade;
    const double section = fitted.section;
    if (facade <= 0.0 || section <= 0.0)
        return false;
    if (facade != given)
        note += segmentbar::ScaleChangeText(L"立面、平面", given, facade);
    if (section != givenSection)
        note += (note.IsEmpty() ? CString() : CString(L"，")) +
                segmentbar::ScaleChangeText(L"E—E", givenSection, section);
    m_dViewScale[kFacadeView] = facade;
    m_dViewScale[kPlanView] = facade;
    m_dViewScale[kSectionView] = section;
    return true;
}

int CKxDrawCantilever::DrawWorking(const CKmPoint3d& origin, int segmentNo, int tIndex)
{
    m_SegmentNo = segmentNo;
    m_TrigidIndex = tIndex;
    const KxDrawnMark sheet;
    if (!DrawSectionPage(origin))
        return 0;

    const double W = m_dFrameWidth;
    const double H = m_dFrameHeight;
    const double S = m_dFrameMarginX;
    const double T = m_dFrameMarginY;
    const double yt = origin.y + T + H - 10.0;
    auto pageX = [&](int k) { return origin.x + k * (W + 10.0 * S); };

    const double k = 1000.0 / m_dViewScale[kFacadeView];
    LoadFrame(CKmPoint3d(pageX(1), origin.y, 0.0));
    m_EndDepth = m_SteelSection.m_dEndDepth * k;
    m_EndBottomThick = m_SteelSection.m_dEndBotThick * k;
    m_EndWebWidth = m_SteelSection.m_dEndSideWebWidth * k;
    m_EndMidWebWidth = m_SteelSection.m_dEndMidWebWidth * k;

    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    CaculatePLRange(a, b, c, d);

    m_FacadeOuterOrigin = CKmPoint3d(pageX(1) + S + W / 4.0, yt, 0.0);
    DrawFacadeOuter(m_FacadeOuterOrigin);
    const bool stacked = CKmRealOperator::RealCompare(H - 2.0 * b, 0.0, -1.0, -1.0) > 0;
    m_LayoutWide = stacked && CompactPageHoldsRows(origin.y) ? 0 : 1;
    const bool wide = m_LayoutWide != 0;

    // A section drawn large (1:40) reaches below the notes' place: they then
    // start under its bottom widths.
    // Compact: 2.5 T up, clear of the title strip as on the wide page.
    // A wide page whose shapes leave for page 3 (its rows would reach the
    // title strip) takes the compact page's two columns of notes, which
    // stand clear of the strip under a large section.
    const bool rows = SectionPageHoldsRows(origin.y);
    CKmPoint3d notes =
        origin + (wide && rows ? CKmVector3d(W - 3.0 * S, 3.0 * T, 0.0) : CKmVector3d(W - 4.5 * S, 2.5 * T, 0.0));
    notes.y = std::min(notes.y, m_SectionBottomLeft.y - kNotesUnderSection);
    CKdObjectIdArray noteIds;
    DrawNoteDim(notes, rows ? m_LayoutWide : 0, &noteIds);
    // ... but never into the title strip under the drawing area.
    const double foot = origin.y + T + kNotesAboveFoot;
    CKmExtents3d noteBox;
    if (noteIds.GetSize() > 0 && GetEntityGeomExtents(noteIds, noteBox) && noteBox.MinPoint().y < foot)
        EditEntMove(noteIds, CKmVector3d(0.0, foot - noteBox.MinPoint().y, 0.0));

    const double yB = m_SteelSection.m_pBoxSection->ptBotLeft.y;
    m_FacadeInnerOrigin = wide ? m_FacadeOuterOrigin + CKmVector3d(W / 2.0, 0.0, 0.0)
                               : CKmPoint3d(m_FacadeOuterOrigin.x, yB - 20.0, 0.0);
    DrawFacadeInner(m_FacadeInnerOrigin);
    m_PlanOrigin = wide ? CKmPoint3d(pageX(2) + S + W / 4.0, yt, 0.0)
                        : m_FacadeOuterOrigin + CKmVector3d(W / 2.0, 0.0, 0.0);
    if (!wide) {
        // The bars and chains right of the plan reach a lap past half its
        // width: keep them inside the page's drawing area.
        const double right = m_PlanOrigin.x + c / 2.0 + m_Steel.m_LongitudinalSteel.m_dLapLength;
        m_PlanOrigin.x -= std::max(right - (pageX(1) + S + W), 0.0);
    }
    m_PlanPageRight = (wide ? pageX(2) : pageX(1)) + S + W;
    DrawPlan(m_PlanOrigin);

    CKdObjectIdArray underFacades;
    if (wide) {
        DrawNoteDim(m_FacadeInnerOrigin + CKmVector3d(60.0 - a / 2.0, -b - 10.0, 0.0), m_LayoutWide,
                    &underFacades);
        // The stirrups beside the plans are drawn at the section's scale: at
        // 1:40 their legs reach below the notes' place.
        CKmPoint3d notes = m_PlanOrigin + CKmVector3d(c, -200.0, 0.0);
        notes.y = std::min(notes.y, StirrupShapesFoot() - kNotesUnderShapes);
        DrawNoteDim(notes, m_LayoutWide);
    } else {
        // Under the plan, but never past the page's right edge (a wide deck's
        // plan stands far right).
        CKdObjectIdArray planNotes;
        DrawNoteDim(m_PlanOrigin + CKmVector3d(-c / 4.0, -d + kNotesRaisedUnderPlans, 0.0), m_LayoutWide, &planNotes);
        CKmExtents3d box;
        const double edge = pageX(1) + S + W;
        const bool measured = planNotes.GetSize() > 0 && GetEntityGeomExtents(planNotes, box);
        if (measured && box.MaxPoint().x > edge) {
            EditEntMove(planNotes, CKmVector3d(edge - box.MaxPoint().x, 0.0, 0.0));
            GetEntityGeomExtents(planNotes, box);
        }
        // A plan as high as the page leaves no room under it: the notes go
        // to the left half under B-B, where that holds them.
        if (measured && box.MinPoint().y < foot) {
            double lowest = m_FacadeInnerOrigin.y;
            for (int i = 0; i < m_FacadePoints[1].GetSize(); ++i)
                lowest = std::min(lowest, m_FacadePoints[1][i].y);
            // Under B-B's bottom codes, raised to the foot where the page is short.
            const double height = box.MaxPoint().y - box.MinPoint().y;
            const double top = std::max(lowest - kNotesUnderInner, foot + height);
            const CKmVector3d move(pageX(1) + S + kNotesBesideLeft - box.MinPoint().x, top - box.MaxPoint().y, 0.0);
            if (top <= lowest - kNotesClearOfInner && box.MaxPoint().x + move.x <= pageX(1) + S + W / 2.0)
                EditEntMove(planNotes, move);
        }
    }

    SetSteelLenCount();
    CKdObjectIdArray shapes;
    if constexpr (!KxPlotBuild::kPreview) {
        SetAllSteelPara();
        const KxDrawnMark shapesMark;
        DrawAllSteel(origin, 1.0);
        shapesMark.Drawn(shapes);
    }

    LoadFrame(CKmPoint3d(pageX(2), origin.y, 0.0));
    if (wide)
        LoadFrame(CKmPoint3d(pageX(3), origin.y, 0.0));
    CKmPoint3d q(pageX(wide ? 3 : 2) + S + 0.7 * W, yt, 0.0);
    if constexpr (!KxPlotBuild::kPreview)
        DrawCantileverDetailTable(q, 1.0);
    q.y -= 7.5 * TableRowCount();
    if constexpr (!KxPlotBuild::kPreview)
        DrawCantileverTotalTable(q, 1.0, segmentNo, tIndex);
    CKdObjectIdArray tableNotes;
    DrawNoteDim(q + CKmVector3d(-1.5 * S, -2.5 * T, 0.0), wide ? 0 : 1, &tableNotes);
    // Under a long schedule (a deck of many cells) they would reach the title strip.
    CKdObjectIdArray drawn;
    sheet.Drawn(drawn);
    const CKmPoint3d low(pageX(wide ? 3 : 2) + S, origin.y + T + kNotesAboveFoot, 0.0);
    KxKeepAboveFoot(*this, tableNotes, drawn, CKmExtents3d(low, CKmPoint3d(low.x + W, origin.y + T + H, 0.0)),
                    kBlockGap);
    if (wide)
        KeepUnderFacadesOnPages(sheet, origin, underFacades, shapes);
    return 1;
}

void CKxDrawCantilever::KeepUnderFacadesOnPages(const KxDrawnMark& sheet, const CKmPoint3d& origin,
                                                CKdObjectIdArray notes, const CKdObjectIdArray& shapes)
{
    const double W = m_dFrameWidth;
    const double S = m_dFrameMarginX;
    auto area = [&](int k) {
        const CKmPoint3d low(origin.x + k * (W + 10.0 * S) + S, origin.y + m_dFrameMarginY, 0.0);
        return CKmExtents3d(low, low + CKmVector3d(W, m_dFrameHeight, 0.0));
    };
    // The shapes drawn on page 2, under the elevations.
    CKdObjectIdArray onPage2;
    const double left = origin.x + (W + 10.0 * S);
    for (int i = 0; i < shapes.GetSize(); ++i)
    {
        CKmExtents3d box;
        if (GetEntityGeomExtents(shapes[i], box) && box.MinPoint().x >= left && box.MaxPoint().x <= left + W + 2.0 * S)
            onPage2.Add(shapes[i]);
    }
    CKdObjectIdArray drawn;
    sheet.Drawn(drawn);
    // Each block stays where it lies inside page 2, else takes the first free
    // place of pages 2 to 4, else goes to a page after them, filled from its
    // top-left corner down.
    const CKmExtents3d extra = area(4);
    CKmPoint3d corner(extra.MinPoint().x + kBlockGap, extra.MaxPoint().y - kBlockGap, 0.0);
    bool extraUsed = false;
    for (CKdObjectIdArray* block : {&onPage2, &notes})
    {
        const CKmExtents3d box = KxBoxOf(*this, *block);
        if (box.ExtentsNull() || area(1).ExtentsInExtents(box, true) ||
            KxMoveToFreePlace(*this, *block, drawn, {area(1), area(2), area(3)}, kBlockGap, kBlockGap))
            continue;
        EditEntMove(*block, corner - CKmPoint3d(box.MinPoint().x, box.MaxPoint().y, 0.0));
        corner.y -= box.MaxPoint().y - box.MinPoint().y + 2.0 * kBlockGap;
        extraUsed = true;
    }
    if (extraUsed)
        LoadFrame(CKmPoint3d(origin.x + 4.0 * (W + 10.0 * S), origin.y, 0.0));
}

// ---------- E—E ----------

void CKxDrawCantilever::GetTranSectNum(int& first, int& second) const
{
    const int n = Rigid().m_LongitudinalStag.m_iSegmentCount;
    first = n + 6 - m_SegmentNo;
    second = n + 6 + m_SegmentNo;
}

int CKxDrawCantilever::DrawSection(const CKmPoint3d& titlePoint)
{
    int first = 0;
    int second = 0;
    GetTranSectNum(first, second);
    CString title;
    if (m_Contour.m_SpanLayout.m_iMidSpanCount == 0)
        title.Format(L"E—E（%d号截面）", first);
    else
        title.Format(L"E—E（%d、%d号截面）", first, second);
    OpenView(titlePoint, title, m_dViewScale[kSectionView]);
    const CKmPoint3d q = titlePoint - CKmVector3d(0.0, 30.0, 0.0);

    // The section at the near-pier end; the engine takes the far-end values.
    segmentbar::FillSegmentSection(m_Contour, m_TrigidIndex, m_SectionData);
    CKxTrigidContour& rigid = m_Contour.m_TrigidContour[m_TrigidIndex];
    rigid.InitModulus();
    const double x0 = rigid.GetCantileverSectX(m_SegmentNo - 1);
    m_SectionData.dDepth = rigid.GetBeamDepth(x0);
    m_SectionData.dBotThick = rigid.GetPlateThick(x0);
    m_StartBottomThick = m_SectionData.dBotThick;
    m_SectionData.dSideWebWid = rigid.GetWebWidth(x0, 1, 1);
    m_SectionData.dMidWebWid = rigid.GetWebWidth(x0, 0, 1);
    const double x1 = rigid.GetCantileverSectX(m_SegmentNo);
    CKxDrawSteelSection& engine = m_SteelSection;
    engine.m_dEndDepth = rigid.GetBeamDepth(x1);
    engine.m_dEndBotThick = rigid.GetPlateThick(x1);
    engine.m_dEndSideWebWidth = rigid.GetWebWidth(x1, 1, 1);
    engine.m_dEndMidWebWidth = rigid.GetWebWidth(x1, 0, 1);

    const int cells = m_SectionData.iRoomNum;
    if (cells >= 2 && cells <= CKrBoxSectionData::MAX_ROOM_NUM) {
        const CKxBoxGriderSection& box = m_Contour.m_BoxGriderSection;
        for (int j = 0; j < cells; ++j) {
            const bool side = j == 0 || j == cells - 1;
            m_SectionData.dRoomWid[j] = side ? box.GetSideBoxWidth() : box.GetMiddleBoxWidth();
        }
    }

    InitSteelMark();
    SetSteelNum();

    for (int i = 0; i < CKxDrawSteelSection::kMarkSlots; ++i)
        engine.m_pSteelMark[i] = m_SteelMark.Mark(i);
    engine.m_iSegmentKind = 0;
    engine.m_objContour = m_Contour;
    engine.m_objSteel = m_Steel;
    engine.m_SectionData = m_SectionData;
    engine.m_iTFrame = m_TrigidIndex;
    engine.m_iSegment = m_SegmentNo;
    engine.InitByDocument(this);
    engine.m_dViewScale[kSectionView] = m_dViewScale[kSectionView];
    if (engine.DrawWorking(q) == 0 || engine.m_pBoxSection == nullptr)
        return 0;

    const CKrBoxSection& s = *engine.m_pBoxSection;
    const CKmPoint3d& LB = s.ptBotLeft;
    const CKmPoint3d& RB = s.ptBotRight;
    const CKmPoint3d& K = s.ptCrown;
    auto cut = [this](const CKmPoint3d& from, const CKmPoint3d& to, const wchar_t* name) {
        DrawSectionSymbol(from, to, name, 1, to);
    };
    DrawWebCuts(25.0, 20.0, true);
    cut(CKmPoint3d(s.ptTopLeft.x - 10.0, K.y + 20.0, 0.0), CKmPoint3d(s.ptTopRight.x + 10.0, K.y + 20.0, 0.0), L"C");
    cut(CKmPoint3d(RB.x + 50.0, LB.y, 0.0), CKmPoint3d(LB.x - 50.0, LB.y, 0.0), L"D");
    m_SectionBottomLeft = LB;

    HoldSectionAtFacadeScale(q);
    return 1;
}

int CKxDrawCantilever::AnalyseBoxCenterLine(CKmPointArray& points) const
{
    points = segmentbar::BoxCenterLine(m_SteelSection.m_pBoxSection, m_SteelSection.m_SectionData.iRoomNum);
    return 1;
}

void CKxDrawCantilever::CaculatePLRange(double& facadeWidth, double& facadeHeight, double& planWidth,
                                        double& planHeight) const
{
    const double length = Rigid().m_LongitudinalStag.m_adSegmentLength[m_SegmentNo - 1];
    facadeWidth = length + 2.0 * m_Steel.m_LongitudinalSteel.m_dLapLength + 50.0;
    facadeHeight = m_SectionData.dDepth + 55.0;
    planWidth = facadeWidth;
    const CKrBoxSection* s = m_SteelSection.m_pBoxSection;
    const double bottom = s ? s->ptBotRight.x - s->ptBotLeft.x : 0.0;
    planHeight = m_Contour.m_BoxGriderSection.m_dTopWidth / 2.0 + bottom / 2.0 + 60.0;
}

// ---------- elevations ----------

const CKmPointArray* CKxDrawCantilever::FacadeOutline(const CKmPoint3d& titlePoint, bool outer)
{
    if (!outer) {
        const CKmVector3d shift = titlePoint - m_FacadeOuterOrigin;
        CKmPointArray& outline = m_FacadePoints[1];
        outline.RemoveAll();
        for (int i = 0; i < m_FacadePoints[0].GetSize(); ++i)
            outline.Add(m_FacadePoints[0][i] + shift);
        return &outline;
    }
    const CKrBoxSection* section = m_SteelSection.m_pBoxSection;
    if (section == nullptr)
        return nullptr;
    const double length = Rigid().m_LongitudinalStag.m_adSegmentLength[m_SegmentNo - 1];
    const CKmPoint3d bottomLeft(titlePoint.x - length / 2.0, section->ptBotLeft.y, 0.0);
    const CKmPoint3d topLeft = bottomLeft + CKmVector3d(0.0, m_SectionData.dDepth, 0.0);
    const CKmPoint3d topRight = topLeft + CKmVector3d(length, 0.0, 0.0);
    const CKmPoint3d bottomRight = topRight - CKmVector3d(0.0, m_EndDepth, 0.0);
    CKmPointArray& outline = m_FacadePoints[0];
    outline.RemoveAll();
    for (const CKmPoint3d& p : {topLeft, topRight, bottomRight, bottomLeft})
        outline.Add(p);
    return &outline;
}

bool CKxDrawCantilever::DrawFacadeFrame(const CKmPointArray& outline, bool outer)
{
    if (outline.GetSize() < 4)
        return true;
    auto line = [this](const CKmPoint3d& a, const CKmPoint3d& b) {
        CreateEntLine(a, b, static_cast<CKdObjectId*>(nullptr));
    };
    SetCurLayer(CKdEnum::LayerDashed);
    line(outline[0], outline[3]);
    line(outline[1], outline[2]);
    SetCurLayer(CKdEnum::LayerOutline);
    line(outline[0], outline[1]);
    line(outline[3], outline[2]);
    if (!outer) {
        const CKmVector3d top(0.0, m_SectionData.dTopThick, 0.0);
        line(outline[0] - top, outline[1] - top);
        line(outline[3] + CKmVector3d(0.0, m_SectionData.dBotThick, 0.0),
             outline[2] + CKmVector3d(0.0, m_EndBottomThick, 0.0));
    }
    return true;
}

GIRDERPLOT_END_NAMESPACE
