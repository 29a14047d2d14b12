#include "CKxContourSheet.h"
#include "KxBoxSection.h"
#include "KxPlotConstants.h"
#include "KxScaleText.h"

#include "CKxContourOurData.h"
#include "CKxDrawBeamCurve.h"
#include "CKxDrawBeamEndSection.h"
#include "CKxDrawBoxSection.h"
#include "CKxDrawCantaThick.h"
#include "CKxDrawContourTable.h"
#include "CKxDrawDripChannel.h"
#include "CKxDrawMidSpanCant.h"
#include "CKxDrawSideSpanCast.h"
#include "CKxDrawZeroBlock.h"
#include "CKxDrawPierTop.h"
#include "KxDrawLines.h"
#include "KxDrawnMark.h"
#include "KxFreePlace.h"

#include "CKxDrawScale.h"

#include "KdDrawBackEnd.h"
#if !KXPLOT_PREVIEW_BUILD
#include "CKdStripCut.h"
#endif

#include "CKmLine3d.h"
#include "CKmCurrency.h"
#include "CKmStringOperator.h"
#include <algorithm>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

using KxDrawLines::At;

namespace
{

// How far a dimensioned section's chains reach below its bottom and beyond
// its deck's edges.
constexpr double kSectionDimReach = 9.0;
constexpr double kSectionSideReach = 10.0;
// Least gap beside a view; width of the cast-part page's column of details
// when its sections have a page of their own.
constexpr double kViewGap = 5.0;
// Between a lower title moved beside its plan and what it keeps clear of.
constexpr double kLowTitleGap = 4.0;
constexpr double kDetailColumnWidth = 160.0;
// How far the flange detail F-F reaches below its title beyond the girder's
// depth at mid-span: the strip starts 20 below, its break line 2.5 further.
constexpr double kFlangeDetailDepth = 22.5;
// How far a break line reaches past the view it cuts; the margin a cut part
// keeps from the drawing area's sides (its break line's zigzag inside).
constexpr double kBreakReach = 3.0;
constexpr double kPartMargin = 6.0;
// Room the notes of a page of sections keep free at its bottom.
constexpr double kLooseNoteRoom = 28.0;
// Least gap between a span page's table and its notes, and between a view
// and the notes under it.
constexpr double kTableNoteGap = 1.0;
constexpr double kViewNoteGap = 1.0;
// Least height of a cut mark's stroke over a section's soffit.
constexpr double kCutLetterClear = 1.0;

void AlignDim(const CKdDraw& draw, const CKmPoint3d& a, const CKmPoint3d& b, double gap, double distance,
              CKdObjectIdArray* ids = nullptr)
{
    CKdObjectId id;
    draw.CreateEntAlignDimension(a, b, CKdEnum::DimMode(1), gap, distance, L"", &id);
    if (ids && !id.IsNull())
        ids->Add(id);
}

// The box-section record of the contour with its deck slopes.
CKrBoxSectionData SectionData(const CKxProjectContour& contour)
{
    CKrBoxSectionData data;
    KxBoxSection::Fill(contour, data);
    return data;
}

// The end cross beam thickens the flanges by `t` from below: the flange's
// underside lowered, down to where it meets the web's outer face, which the
// thickening leaves where it is. The data's flange root moves there; on an
// inclined web it lies further out than the plain root, on a vertical one
// only lower. One root for both sides: the left one.
void ThickenFlanges(CKrBoxSectionData& data, double t)
{
    const bool twoStep = data.GetArmChopMode() == CKrEnum::ChopTwoStep;
    CKrBoxSection plain;
    static_cast<CKrBoxSectionData&>(plain) = data;
    data.dArmEndHei += t;
    data.dArmChopHei1 += t;
    if (twoStep)
        data.dArmChopHei2 += t;
    if (t <= 0.0 || !plain.AnalyseSectionPoint(CKmPoint3d(0.0, 0.0, 0.0)))
        return;
    const CKmVector3d down(0.0, t, 0.0);
    const CKmPoint3d from = twoStep ? plain.ptArmChopLeft : plain.ptArmEndLeft;
    CKmPoint3d root;
    if (CKmCurrency::GetLineIntersectLine(from - down, plain.ptArmRootLeft - down, plain.ptArmRootLeft,
                                          plain.ptBotLeft, root, 1, 1) == 0)
        return;
    int ok = 0;
    const CKmPoint3d deck = CKmCurrency::GetLinePointByCoordinate(plain.ptTopLeft, plain.ptCrown, root.x, 1, &ok);
    if (ok == 0)
        return;
    const double width = root.x - plain.ptArmEndLeft.x - (twoStep ? data.dArmChopWid1 : 0.0);
    (twoStep ? data.dArmChopWid2 : data.dArmChopWid1) = width;
    (twoStep ? data.dArmChopHei2 : data.dArmChopHei1) = deck.y - root.y;
}

CString Real(double x, int decimals)
{
    return CKmStringOperator::GetRealString(x, decimals);
}
} // namespace

struct CKxContourSheet::SpanSplit
{
#if !KXPLOT_PREVIEW_BUILD
    // Marks where the views begin.
    CKdStripCut mark;
#endif
    // The titles, left on the first page and drawn again on the others.
    CKdObjectIdArray titleIds;
    std::vector<std::pair<CKmPoint3d, CString>> titles;
    CString scale;
    // The box of the last title drawn.
    CKmExtents3d lastTitle;
    // The overall dimensions (elevation, plan), drawn again per part: their
    // measured points, gap and distance.
    CKdObjectIdArray overallIds;
    struct Overall
    {
        CKmPoint3d a, b;
        double gap = 0.0, distance = 0.0;
        // A one-span chain with its first text moved out, else a plain
        // dimension.
        bool chain = false;
    };
    std::vector<Overall> overall;
    // The joints a cut may take: the elevation's bottom and the plan's far
    // edge there; the deck's and the plan's near edge's ordinates.
    std::vector<CKmPoint3d> facadeBottoms, planEdges;
    double deckY = 0.0, planY = 0.0;

    void Title(CKxContourSheet& sheet, const CKmPoint3d& at, const CString& text)
    {
        sheet.DrawTitle(at, text, scale, &titleIds, &lastTitle);
        titles.emplace_back(at, text);
    }
    void Dim(CKxContourSheet& sheet, const Overall& dim, CKdObjectIdArray* ids)
    {
        sheet.SetCurLayer(CKdEnum::LayerDim);
        if (!dim.chain) {
            AlignDim(sheet, dim.a, dim.b, dim.gap, dim.distance, ids);
            return;
        }
        CKdContinueDimInfo info;
        info.m_bMoveFirstText = 1;
        CKmPointArray points;
        points.Add(const_cast<CKmPoint3d&>(dim.a));
        points.Add(const_cast<CKmPoint3d&>(dim.b));
        sheet.CreateEntContinueDimension(points, CKdEnum::DimMode(1), dim.gap, dim.distance, &info, ids);
    }
    void Dim(CKxContourSheet& sheet, const CKmPoint3d& a, const CKmPoint3d& b, double gap, double distance,
             bool chain)
    {
        overall.push_back({a, b, gap, distance, chain});
        Dim(sheet, overall.back(), &overallIds);
    }
    // Whether a chain's group of equal spans may end at each joint (the
    // segments beside it differ), so that a cut there leaves every chain
    // text whole.
    std::vector<bool> groupEnds;

    // The joints of a cantilever's elevation and plan, segment ends 1..n.
    void Joints(const CKxDrawMidSpanCant& cant, int n)
    {
        const double* lengths = cant.m_objContour.m_TrigidContour[0].m_LongitudinalStag.m_adSegmentLength;
        for (int k = 1; k <= n; ++k) {
            facadeBottoms.push_back(cant.m_ptSectBottom[k]);
            planEdges.push_back(cant.m_ptPlaneBottomEdge[k]);
            groupEnds.push_back(k == n || std::abs(lengths[k - 1] - lengths[k]) > 1e-6);
        }
        deckY = cant.m_ptClosureAxis[0].y;
        planY = cant.m_ptPlaneClosure[0].y;
    }
};

CKxContourSheet::CKxContourSheet()
{
    m_dViewScale[kFacadeView] = 200.0;
    m_dViewScale[kPlanView] = 200.0;
    m_dViewScale[kSectionView] = 100.0;
}

CKxContourSheet::~CKxContourSheet() = default;

std::unique_ptr<CKxContourSheet> CKxContourSheet::CreateObject()
{
    return std::make_unique<CKxContourSheet>();
}

int CKxContourSheet::CastStartNumber(int left, int n, int m)
{
    return left ? 1 : 2 * m * (n + 1) + 2 * n + m + 8;
}

int CKxContourSheet::SideCantStartNumber(int left, int n, int m)
{
    return left ? 5 : 2 * m * (n + 1) + n + m + 6;
}

int CKxContourSheet::MidCantStartNumber(int span, int firstHalf, int n)
{
    return firstHalf ? 2 * (span - 1) * (n + 1) + n + 5 + span : 2 * (span - 1) * (n + 1) + 2 * n + span + 7;
}

CString CKxContourSheet::ScaleText(double scale)
{
    return KxScaleText(scale);
}

CKmPoint3d CKxContourSheet::TitlePoint(const CKmPoint3d& origin) const
{
    return At(origin.x + m_dSheetMarginX + m_dSheetWidth / 2.0, origin.y + m_dSheetMarginY + m_dSheetHeight - 10.0);
}

int CKxContourSheet::GetProjectData(int read)
{
    if (read && !ReadProject())
        return 0;
    m_objProject.AutoAdjust();
    m_objContour.GetDataFromProject(&m_objProject);
    m_objContour.m_TrigidContour[0].InitModulus();
    return 1;
}

int CKxContourSheet::DoCommand(const CKmPoint3d& origin, int whole)
{
    if (!GetProjectData(1))
        return 0;
    InitDocumentCondition();
    CKdDraw::SetDocumentLtScale(kLtScale);
    CKxContourOurData data;
    m_objContour.ContourInit();
    CKmPoint3d p = origin;
    m_dViewScale[kFacadeView] = m_pDrawScale->m_dGeneralFacade;
    m_dViewScale[kSectionView] = m_pDrawScale->m_dGeneralSection;
    m_looseSections.clear();
    int pages = DrawSideSpan(p, 1, 0, &data);
    if (!pages)
        return 0;
    p.x += pages * PagePitch();
    const int m = m_objContour.m_SpanLayout.m_iMidSpanCount;
    for (int k = 1; k <= m; ++k) {
        if (!(pages = DrawMidSpan(p, k, 1, 0, &data)))
            break;
        p.x += pages * PagePitch();
        if (!whole)
            break;
        if (!(pages = DrawMidSpan(p, k, 0, 0, &data)))
            break;
        p.x += pages * PagePitch();
    }
    if (whole) {
        if (!(pages = DrawSideSpan(p, 0, 0, &data)))
            return 0;
        p.x += pages * PagePitch();
    }
    m_dViewScale[kFacadeView] = m_pDrawScale->m_dGeneralZeroBlock;
    p.x += DrawZeroOne(p) * PagePitch();
    m_dViewScale[kFacadeView] = m_pDrawScale->m_dGeneralCast;
    p.x += DrawCastPart(p, 1, 0) * PagePitch();
    DrawLooseSections(p);
    return 0;
}

int CKxContourSheet::DoPretensionContour(const CKmPoint3d& origin, int whole, CKxContourOurData* data)
{
    if (!GetProjectData(1))
        return 0;
    InitDocumentCondition();
    CKdDraw::SetDocumentLtScale(kLtScale);
    m_objContour.ContourInit();
    CKmPoint3d p = origin;
    if (!DrawSideSpan(p, 1, 1, data))
        return 0;
    p.x += PagePitch();
    const int m = m_objContour.m_SpanLayout.m_iMidSpanCount;
    for (int k = 1; k <= m; ++k) {
        if (!DrawMidSpan(p, k, 1, 1, data))
            break;
        p.x += PagePitch();
        if (!whole)
            break;
        if (!DrawMidSpan(p, k, 0, 1, data))
            break;
        p.x += PagePitch();
    }
    if (whole)
        DrawSideSpan(p, 0, 1, data);
    return 0;
}

int CKxContourSheet::DrawSideSpan(const CKmPoint3d& origin, int left, int tendon, CKxContourOurData* data)
{
#if KXPLOT_PREVIEW_BUILD
    GetProjectData(0);
#endif
    const CKxTrigidContour& frame = m_objContour.m_TrigidContour[0];
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    const int n = stag.UsedSegmentCount(), m = m_objContour.m_SpanLayout.m_iMidSpanCount;
    const double s1 = m_dViewScale[kFacadeView], k = 1000.0 / s1;
    LoadFrame(origin);
    SpanSplit split;
    split.scale = ScaleText(s1);
    CKmPoint3d T = TitlePoint(origin);
    split.Title(*this, T, L"沿箱梁中心线展开立面（边跨）");
    const double L = (m_objContour.m_SpanLayout.m_dSideSpan - 2.0 * stag.m_dSideCastLength - stag.m_dSideClosureLength) * k;
    CKmPoint3d E = At(left ? T.x - L / 2.0 : T.x + L / 2.0, T.y - (tendon ? 32.0 : 27.0));

    CKxDrawSideSpanCast cast;
    cast.m_objContour = m_objContour;
    cast.m_dScale = s1;
    cast.m_bLeftSpan = left;
    cast.m_bOutline = tendon;
    cast.InitByDocument(this);
    cast.m_iStartNum = CastStartNumber(left, n, m);
    cast.DrawSpanFacade(E);

    CKxDrawMidSpanCant cant;
    cant.m_objContour = m_objContour;
    cant.m_bPierLeft = left ? 0 : 1;
    cant.m_dScale = s1;
    cant.m_pOurData = data;
    cant.m_bOutline = tendon;
    cant.InitByDocument(this);
    cant.m_iStartNum = SideCantStartNumber(left, n, m);
    cant.DrawSpanFacade(E);

    split.Dim(*this, cast.m_ptFacadeBack[0], cant.m_ptPierAxis[0], tendon ? 12.0 : 3.0, tendon ? 10.0 : 14.0, false);

    CKmPoint3d Q = E;
    Q.y -= frame.m_BeamDepth.m_dPierHeigh * k + (tendon ? 30.0 : 10.0);
    split.Title(*this, At(T.x, Q.y), L"半顶板平面（边跨）");
    Q.y -= 27.0;
    cast.DrawSpanPlane(Q);
    cant.DrawSpanPlane(Q);
    split.Dim(*this, cast.m_ptPlaneBack[0], cant.m_ptPlanePier[0], 3.0, 14.0, false);
    T.y = cant.m_ptPlaneClosure[1].y - 10.0;
    split.Title(*this, T, L"半底板平面（边跨）");
    split.Joints(cant, n);
    const int pages = tendon ? 1 : SplitSpanViews(origin, split);
#if !KXPLOT_PREVIEW_BUILD
    if (!tendon) {
        CKxDrawContourTable table;
        table.InitByDocument(this);
        cant.GetContourTabeData(table.m_arrSection, table.m_arrBeam);
        const double volume = cast.GetConcreateVolume();
        if (table.m_arrSection.GetSize() > 0 && table.m_arrBeam.GetSize() > 0) {
            CKxDrawContourTableSection section = left ? table.m_arrSection[0]
                                                      : table.m_arrSection[table.m_arrSection.GetUpperBound()];
            CKxDrawContourTableBeam beam = left ? table.m_arrBeam[0] : table.m_arrBeam[table.m_arrBeam.GetUpperBound()];
            beam.m_strNum.Format(L"%d'", n + 2);
            beam.m_dLength = stag.m_dSideCastLength - stag.m_dExpansionJoint;
            beam.m_dVolume = volume;
            if (left) {
                section.m_strNum = L"3";
                table.m_arrSection.InsertAt(0, section);
                table.m_arrBeam.InsertAt(0, beam);
            } else {
                section.m_strNum.Format(L"%d", cast.m_iStartNum + 1);
                table.m_arrSection.Add(section);
                table.m_arrBeam.Add(beam);
            }
        }
        int all = pages;
        const CKmPoint3d page = TablePage(origin, all, T, table);
        DrawTableSectionNotes(page, T, table, page.x == origin.x ? &split.lastTitle : nullptr);
        return all;
    }
    return pages;
#else
    return pages;
#endif
}

int CKxContourSheet::LayOutTable(const CKmPoint3d& origin, const CKmPoint3d& title, CKxDrawContourTable& table)
{
    const CKxBoxGriderSection& section = m_objContour.m_BoxGriderSection;
    CKrBoxSectionData data;
    section.FillBoxSectionData(data);
    table.m_bBottomWidth = data.GetWebDirectMode() == 1 ? 1 : 0;
    table.m_bDoubleWeb = section.m_iBoxCount > 1 ? 1 : 0;
    const double width = table.GetTableWidth();
    return table.AnalyseTablePoint(At(origin.x + m_dSheetMarginX + width / 2.0 + 10.0, title.y - 10.0));
}

CKmPoint3d CKxContourSheet::SpanNotesPoint(const CKmPoint3d& origin) const
{
    return At(origin.x + m_dSheetMarginX + 10.0, origin.y + m_dSheetMarginY + 25.0);
}

std::pair<double, double> CKxContourSheet::TitleReach(const CString& title, const CString& scale) const
{
    const CKdParamTitle& cfg = m_objParamDocument.m_Title;
    const CKdObjectId& style = m_objTextstyleId[CKdEnum::TextstyleTitle];
    const double half = GetVirtualTextWidth(title, style, cfg.m_dTitleHeight, cfg.m_dTitleWidthFactor) / 2.0 +
                        (cfg.m_nTitleLine != 0 ? cfg.m_dLineOver : 0.0);
    return {-half, half + cfg.m_dScaleOffset +
                       GetVirtualTextWidth(scale, style, cfg.m_dScaleHeight, cfg.m_dScaleWidthFactor)};
}

void CKxContourSheet::DrawTableSectionNotes(const CKmPoint3d& origin, const CKmPoint3d& title,
                                            CKxDrawContourTable& table, const CKmExtents3d* above)
{
    const CKxBoxGriderSection& section = m_objContour.m_BoxGriderSection;
    LayOutTable(origin, title, table);
    const double width = table.GetTableWidth();
    const CKmPoint3d R = At(origin.x + m_dSheetMarginX + width / 2.0 + 10.0, title.y - 10.0);
    table.DrawTable(R);
    const double k3 = 1000.0 / m_dViewScale[kSectionView];
    SetCurDimstyle(m_dViewScale[kSectionView]);
    CKmPoint3d C = At(R.x + width / 2.0 + 20.0 + section.m_dTopWidth * k3 / 2.0, R.y + 5.0);
    // Beside a narrow table the section's title may stand under the plan's.
    const double titleHalf = m_objParamDocument.m_Title.m_dTitleHeight / 2.0;
    if (above != nullptr && !above->ExtentsNull()) {
        const auto [left, right] = TitleReach(L"主梁横断面", ScaleText(m_dViewScale[kSectionView]));
        if (C.x + left < above->MaxPoint().x + kViewGap && C.x + right > above->MinPoint().x - kViewGap)
            C.y = std::min(C.y, above->MinPoint().y - kViewGap - titleHalf);
    }
    if (C.x + section.m_dTopWidth * k3 / 2.0 + kSectionSideReach <= origin.x + m_dSheetMarginX + m_dSheetWidth &&
        C.y - LooseSectionHeight(LooseSection::General) >= origin.y + m_dSheetMarginY)
        DrawSection(C, L"主梁横断面", 0);
    else
        AddLooseSection(LooseSection::General);
    DrawContourNote(SpanNotesPoint(origin), 0);
}

int CKxContourSheet::DrawMidSpan(const CKmPoint3d& origin, int span, int firstHalf, int tendon,
                                 CKxContourOurData* data)
{
    const CKxTrigidContour& frame = m_objContour.m_TrigidContour[0];
    const int n = frame.m_LongitudinalStag.UsedSegmentCount();
    const double s1 = m_dViewScale[kFacadeView], k = 1000.0 / s1;
    LoadFrame(origin);
    SpanSplit split;
    split.scale = ScaleText(s1);
    CKmPoint3d T = TitlePoint(origin);
    split.Title(*this, T, L"沿箱梁中心线展开立面（中跨）");
    const double L = m_objContour.m_SpanLayout.m_dMidSpan / 2.0 * k;
    CKmPoint3d E = At(firstHalf ? T.x + L / 2.0 : T.x - L / 2.0, T.y - (tendon ? 32.0 : 27.0));

    CKxDrawMidSpanCant cant;
    cant.m_pOurData = data;
    cant.m_objContour = m_objContour;
    cant.m_bPierLeft = firstHalf;
    cant.m_bMidSpan = 1;
    cant.m_dScale = s1;
    cant.m_bOutline = tendon;
    cant.InitByDocument(this);
    cant.m_iStartNum = MidCantStartNumber(span, firstHalf, n);
    cant.DrawSpanFacade(E);

    split.Dim(*this, cant.m_ptClosureAxis[0], cant.m_ptPierAxis[0], tendon ? 12.0 : 3.0, tendon ? 10.0 : 14.0, true);

    CKmPoint3d Q = E;
    Q.y -= frame.m_BeamDepth.m_dPierHeigh * k + (tendon ? 30.0 : 10.0);
    split.Title(*this, At(T.x, Q.y), L"半顶板平面（中跨）");
    Q.y -= 27.0;
    cant.DrawSpanPlane(Q);
    split.Dim(*this, cant.m_ptPlaneClosure[0], cant.m_ptPlanePier[0], 3.0, 14.0, true);
    T.y = cant.m_ptPlaneClosure[1].y - 10.0;
    split.Title(*this, T, L"半底板平面（中跨）");
    split.Joints(cant, n);
    const int pages = tendon ? 1 : SplitSpanViews(origin, split);
    if (tendon)
        return pages;
    CKxDrawContourTable table;
    table.InitByDocument(this);
    cant.GetContourTabeData(table.m_arrSection, table.m_arrBeam);
    int all = pages;
    const CKmPoint3d page = TablePage(origin, all, T, table);
    DrawTableSectionNotes(page, T, table, page.x == origin.x ? &split.lastTitle : nullptr);
    return all;
}

CKmPoint3d CKxContourSheet::TablePage(const CKmPoint3d& origin, int& pages, CKmPoint3d& title,
                                      CKxDrawContourTable& table)
{
    if (pages <= 1) {
        // Under views that fit on one page, the table keeps clear of the notes.
        const double notesTop = SpanNotesPoint(origin).y + m_objParamDocument.m_Note.m_dHeight / 2.0;
        if (!LayOutTable(origin, title, table) || table.m_ptLeftBottom.y >= notesTop + kTableNoteGap)
            return origin;
    }
    CKmPoint3d page = origin;
    page.x += pages * PagePitch();
    LoadFrame(page);
    title = TitlePoint(page);
    title.y += 10.0;
    ++pages;
    return page;
}

int CKxContourSheet::SplitSpanViews(const CKmPoint3d& origin, SpanSplit& split)
{
#if KXPLOT_PREVIEW_BUILD
    (void)origin;
    (void)split;
    return 1;
#else
    // The views' reach along the bridge, titles aside.
    CKdObjectIdArray drawn;
    split.mark.Drawn(drawn);
    double x0 = 1e300, x1 = -1e300;
    for (int i = 0; i < drawn.GetSize(); ++i) {
        bool title = false;
        for (int j = 0; j < split.titleIds.GetSize() && !title; ++j)
            title = split.titleIds[j] == drawn[i];
        CKmExtents3d box;
        if (title || !CKdDraw::GetEntityGeomExtents(drawn[i], box))
            continue;
        x0 = std::min(x0, box.MinPoint().x);
        x1 = std::max(x1, box.MaxPoint().x);
    }
    // Room for a part: the drawing area less a break line's reach and a
    // joint number's half on either side.
    const double room = m_dSheetWidth - 2.0 * kPartMargin;
    const double left = origin.x + m_dSheetMarginX;
    if (x1 <= x0 || (x0 >= left && x1 <= left + m_dSheetWidth))
        return 1;
    // The fewest parts (from the left, each to the last joint that leaves it
    // narrow enough), cut where the chains' groups of equal spans end when
    // those joints allow it, else at any joint; then the joints nearest an
    // even split when those parts stay narrow enough too.
    std::vector<double> joints, cuts;
    for (bool groupsOnly : {true, false}) {
        joints.clear();
        for (size_t i = 0; i < split.facadeBottoms.size(); ++i)
            if (!groupsOnly || split.groupEnds[i])
                joints.push_back(split.facadeBottoms[i].x);
        std::sort(joints.begin(), joints.end());
        cuts.clear();
        double start = x0;
        while (x1 - start > room) {
            double cut = start;
            for (double x : joints)
                if (x > start + kBreakReach && x - start <= room)
                    cut = x;
            if (cut == start)
                break;
            cuts.push_back(cut);
            start = cut;
        }
        if (x1 - start <= room)
            break;
    }
    if (cuts.empty())
        return 1;
    const size_t parts = cuts.size() + 1;
    std::vector<double> even;
    for (size_t i = 1; i < parts; ++i) {
        const double target = x0 + (x1 - x0) * static_cast<double>(i) / static_cast<double>(parts);
        double best = joints.front();
        for (double x : joints)
            if (std::abs(x - target) < std::abs(best - target))
                best = x;
        even.push_back(best);
    }
    bool evenFits = true;
    for (size_t i = 0; i < parts && evenFits; ++i) {
        const double a = i == 0 ? x0 : even[i - 1], b = i + 1 == parts ? x1 : even[i];
        evenFits = b - a <= room && b - a > kBreakReach;
    }
    if (evenFits)
        cuts = even;

    std::vector<CKmVector3d> offsets;
    for (size_t i = 0; i < parts; ++i) {
        const double a = i == 0 ? x0 : cuts[i - 1], b = i + 1 == parts ? x1 : cuts[i];
        const double centre = origin.x + static_cast<double>(i) * PagePitch() + m_dSheetMarginX + m_dSheetWidth / 2.0;
        offsets.emplace_back(centre - (a + b) / 2.0, 0.0, 0.0);
    }
    CKdObjectIdArray dropped = split.overallIds;
    split.mark.Cut(cuts, offsets, split.titleIds, dropped);
    // Every part's own overall dimensions, between its ends; none where the
    // part's chain is one group of equal spans that says the same.
    for (size_t i = 0; i < parts; ++i) {
        const double a = i == 0 ? -1e300 : cuts[i - 1], b = i + 1 == parts ? 1e300 : cuts[i];
        bool oneGroup = i > 0 && i + 1 < parts;
        for (size_t j = 0; j < split.facadeBottoms.size() && oneGroup; ++j) {
            const double x = split.facadeBottoms[j].x;
            oneGroup = !(x > a + kBreakReach && x < b - kBreakReach && split.groupEnds[j]);
        }
        for (SpanSplit::Overall dim : split.overall) {
            if (oneGroup)
                break;
            const bool ascending = dim.a.x < dim.b.x;
            CKmPoint3d& lo = ascending ? dim.a : dim.b;
            CKmPoint3d& hi = ascending ? dim.b : dim.a;
            lo.x = std::max(lo.x, a) + offsets[i].x;
            hi.x = std::min(hi.x, b) + offsets[i].x;
            // Its text between its own ends.
            dim.chain = false;
            split.Dim(*this, dim, nullptr);
        }
    }
    // Break lines at both sides of every cut, across the elevation and the
    // plan.
    SetCurLayer(CKdEnum::LayerStruct);
    for (size_t j = 0; j < cuts.size(); ++j) {
        size_t at = 0;
        for (size_t i = 0; i < split.facadeBottoms.size(); ++i)
            if (std::abs(split.facadeBottoms[i].x - cuts[j]) < std::abs(split.facadeBottoms[at].x - cuts[j]))
                at = i;
        for (size_t side : {j, j + 1}) {
            const double x = cuts[j] + offsets[side].x;
            CKmPoint3d p1 = At(x, split.deckY + kBreakReach), p2 = At(x, split.facadeBottoms[at].y - kBreakReach);
            DrawBreakLine(p1, p2, 1, static_cast<CKdObjectId*>(nullptr));
            CKmPoint3d q1 = At(x, split.planY + kBreakReach), q2 = At(x, split.planEdges[at].y - kBreakReach);
            DrawBreakLine(q1, q2, 1, static_cast<CKdObjectId*>(nullptr));
        }
    }
    // Every later page: its frame and the titles, continued.
    for (size_t i = 1; i < parts; ++i) {
        const CKmPoint3d page = At(origin.x + static_cast<double>(i) * PagePitch(), origin.y);
        LoadFrame(page);
        for (const auto& [at, text] : split.titles)
            DrawTitle(At(at.x + static_cast<double>(i) * PagePitch(), at.y), text + L"（续）", split.scale);
    }
    return static_cast<int>(parts);
#endif
}

int CKxContourSheet::DrawZeroOne(const CKmPoint3d& origin)
{
    const CKxTrigidContour& frame = m_objContour.m_TrigidContour[0];
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    const double s1 = m_dViewScale[kFacadeView], s3 = m_dViewScale[kSectionView];
    const double k = 1000.0 / s1, k3 = 1000.0 / s3;
    const double Hr = frame.m_BeamDepth.m_dPierHeigh;
    LoadFrame(origin);
    const double EW = (2.0 * stag.m_adSegmentLength[0] + stag.m_dZeroBlockLength) * k + 35.0;
    // D—D and E—E beside the views when their scale leaves room for them,
    // else on a page of sections after the set.
    const double spacing = (m_dSheetHeight - 2.0 * Hr - 60.0) / 2.0;
    const double SW0 = m_objContour.m_BoxGriderSection.m_dTopWidth * k3 + 12.0;
    const bool sectionsFit = m_dSheetWidth - EW - SW0 >= 3.0 * kViewGap && Hr * k3 + 12.0 <= spacing;
    const double SW = sectionsFit ? SW0 : 0.0;
    const double G = sectionsFit ? (m_dSheetWidth - EW - SW) / 3.0 : (m_dSheetWidth - EW) / 2.0;
    const CKmPoint3d E = At(origin.x + m_dSheetMarginX + G + EW / 2.0, origin.y + m_dSheetMarginY + m_dSheetHeight - 10.0);

    CKxDrawPierTop views;
    views.m_objContour = m_objContour;
    views.InitByDocument(this);
    views.m_dViewScale[kFacadeView] = s1;
    views.m_dViewScale[kPlanView] = s1;
    views.DrawAllPierTopFacade(E);
    // The plan's lower title sits 15 below the pier's lower edge: lift the
    // plan until that title clears the bottom of the drawing area, within
    // the room left under the elevation's section marks.
    const CKdParamTitle& title = m_objParamDocument.m_Title;
    const double titleDepth = std::max(title.m_dTitleHeight / 2.0 + title.m_dLineToText + title.m_dLineSpace,
                                       title.m_dTitleHeight / 2.0 + title.m_dLineToText + title.m_dLineSpace / 2.0 +
                                           title.m_dScaleHeight / 2.0);
    const double planY = E.y - (30.0 + Hr * k + 25.0);
    const double lowTitleY =
        planY - 22.0 - (m_objContour.m_BoxGriderSection.m_dTopWidth * k + views.m_dSectBottomWidth[0]) / 2.0 - 15.0;
    const double lack = origin.y + m_dSheetMarginY + titleDepth + 3.0 - lowTitleY;
    // Half plans taller than that room (a wide deck) take the next page,
    // their title where the elevation's is, with the page's notes.
    constexpr double kPlanLift = 7.0;
    const bool planPage = lack > kPlanLift;
    if (planPage) {
        const CKmPoint3d next = At(origin.x + PagePitch(), origin.y);
        LoadFrame(next);
        const KxDrawnMark page;
        views.DrawAllPierTopPlane(At(E.x + PagePitch(), E.y));
        DrawContourNote(At(next.x + m_dSheetWidth - 80.0, next.y + m_dSheetMarginY + 20.0), 1);
        CKdObjectIdArray drawn;
        page.Drawn(drawn);
        KeepLowTitleOnPage(views.m_LowTitle, drawn, next);
    } else {
        views.DrawAllPierTopPlane(At(E.x, planY + std::max(lack, 0.0)));
    }
    const int pages = planPage ? 2 : 1;

    if (!sectionsFit) {
        AddLooseSection(LooseSection::PierTop);
        AddLooseSection(LooseSection::ZeroBlockEnd);
        DrawContourNote(At(origin.x + m_dSheetWidth - 80.0, origin.y + m_dSheetMarginY + 20.0), 1);
        return pages;
    }
    CKxDrawPierTop sections;
    sections.m_objContour = m_objContour;
    sections.InitByDocument(this);
    sections.m_dViewScale[kSectionView] = s3;
    CKmPoint3d D = At(E.x + G + EW / 2.0 + SW / 2.0, E.y);
    DrawTitle(D, L"D—D", s3);
    D.y -= 25.0;
    sections.DrawPierTopSect(D);
    D.y -= spacing;
    DrawTitle(D, L"E—E", s3);
    D.y -= 25.0;
    sections.DrawOneSect(D);

    DrawContourNote(At(D.x, origin.y + m_dSheetMarginY + 20.0), 1);
    return pages;
}

void CKxContourSheet::KeepLowTitleOnPage(const CKdObjectIdArray& title, const CKdObjectIdArray& drawn,
                                         const CKmPoint3d& page)
{
    const CKmExtents3d box = KxBoxOf(*this, title);
    // Its glyphs reach below the box.
    const double foot =
        page.y + m_dSheetMarginY + KxPlot::kGlyphDescent * m_objParamDocument.m_Title.m_dTitleHeight;
    if (box.ExtentsNull() || box.MinPoint().y >= foot)
        return;
    // The nearest place on the foot, across from where it hangs, that is
    // clear of the plan and the notes.
    const double top = foot + box.MaxPoint().y - box.MinPoint().y;
    std::vector<CKmPoint3d> places;
    for (double d = kLowTitleGap; d <= m_dSheetWidth; d += kLowTitleGap)
    {
        places.push_back(At(box.MinPoint().x + d, top));
        places.push_back(At(box.MinPoint().x - d, top));
    }
    const CKmExtents3d area(At(page.x + m_dSheetMarginX, foot),
                            At(page.x + m_dSheetMarginX + m_dSheetWidth, page.y + m_dSheetMarginY + m_dSheetHeight));
    KxMoveToPlaces(*this, title, drawn, area, places, kLowTitleGap);
}

int CKxContourSheet::DrawCastPart(const CKmPoint3d& origin, int left, int tendon)
{
    const CKxTrigidContour& frame = m_objContour.m_TrigidContour[0];
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    const CKxSideSpanCast& castData = m_objContour.m_SideSpanCast;
    const int n = stag.UsedSegmentCount(), m = m_objContour.m_SpanLayout.m_iMidSpanCount;
    const double s1 = m_dViewScale[kFacadeView], s3 = m_dViewScale[kSectionView];
    const double k = 1000.0 / s1, k3 = 1000.0 / s3;
    const double Hm = frame.m_BeamDepth.m_dMidHeigh;
    LoadFrame(origin);
    const double L = (stag.m_dSideCastLength + stag.m_dSideClosureLength) * k;
    const double EW = L + 23.0;
    // D—D and E—E in the right-hand column when their scale leaves room for
    // them, else on a page of sections after the set; the column keeps the
    // curve sketch and the details.
    const double SW0 = m_objContour.m_BoxGriderSection.m_dTopWidth * k3 + 12.0;
    const double titleY = origin.y + m_dSheetMarginY + m_dSheetHeight - 10.0;
    const CKmPoint3d notes = At(origin.x + m_dSheetWidth - 80.0, origin.y + m_dSheetMarginY + 20.0);
    const double yPlan = titleY - 30.0 - Hm * k - 40.0;
    const double gap = 3.5;
    const double titleAbove = m_objParamDocument.m_Title.m_dTitleHeight / 2.0;
    // The column from the top: D—D, the curve sketch, E—E (no higher than
    // the plan's title), then F-F, which reaches the girder's depth below
    // its title and keeps clear of the page's notes; else the sections
    // stand on a page of sections and the column holds the rest.
    auto columnFits = [&](double columnWidth) {
        const double G = (m_dSheetWidth - EW - columnWidth) / 3.0;
        const double sketchTop = titleY - 20.0 - Hm * k3 - kSectionDimReach - gap;
        const double sketchBottom = sketchTop - CurveSketchHeight(m_dSheetWidth - G - EW - gap);
        const double yE = std::min(yPlan, sketchBottom - gap - titleAbove);
        const double yK = yE - (20.0 + Hm * k3 + 23.0);
        return yK - kFlangeDetailDepth - Hm * k3 >= notes.y + m_objParamDocument.m_Note.m_dHeight / 2.0 + kViewNoteGap;
    };
    const bool sectionsFit = m_dSheetWidth - EW - SW0 >= 3.0 * kViewGap &&
                             2.0 * (Hm * k3 + 32.0) + 105.0 <= m_dSheetHeight &&
                             columnFits(SW0);
    const double SW = sectionsFit ? SW0 : kDetailColumnWidth;
    const double G = (m_dSheetWidth - EW - SW) / 3.0;
    CKmPoint3d T = At(origin.x + m_dSheetMarginX + G + EW / 2.0, titleY);
    DrawTitle(T, L"A—A", ScaleText(s1));
    const double XS = origin.x + m_dSheetMarginX + 2.0 * G + EW + SW / 2.0;
    CKmPoint3d E = At(left ? T.x + L / 2.0 : T.x - L / 2.0, T.y - 30.0);

    CKxDrawSideSpanCast cast;
    cast.m_objContour = m_objContour;
    cast.m_dScale = s1;
    cast.m_bLeftSpan = left;
    cast.m_bHalfClosure = 0;
    cast.m_bNodeNum = 0;
    cast.m_bOutline = tendon;
    cast.InitByDocument(this);
    cast.m_iStartNum = CastStartNumber(left, n, m);
    cast.DrawSpanFacade(E);

    CKmPoint3d Q = E;
    Q.y -= Hm * k + 40.0;
    int pages = 1;
#if !KXPLOT_PREVIEW_BUILD
    const CKdStripCut planMark;
#endif
    DrawTitle(At(T.x, Q.y), L"半B—B", ScaleText(s1));
    Q.y -= 23.0;
    cast.DrawSpanPlane(Q);
    // Clear of the leaders hanging 11.5 below the plan's lower edge.
    T.y = cast.m_ptPlaneBack[1].y - 18.0;
    [[maybe_unused]] const KxDrawnMark lowTitle;
    DrawTitle(T, L"半C—C", ScaleText(s1));
#if !KXPLOT_PREVIEW_BUILD
    CKdObjectIdArray title;
    lowTitle.Drawn(title);
    // Half plans of a wide deck that leave the drawing area take the next
    // page, their title where the elevation's is, with the page's notes.
    CKdObjectIdArray plan;
    planMark.Drawn(plan);
    double low = T.y;
    for (int i = 0; i < plan.GetSize(); ++i) {
        CKmExtents3d box;
        if (CKdDraw::GetEntityGeomExtents(plan[i], box))
            low = std::min(low, box.MinPoint().y);
    }
    if (low < origin.y + m_dSheetMarginY) {
        const CKmPoint3d next = At(origin.x + PagePitch(), origin.y);
        LoadFrame(next);
        CKdDraw::EditEntMove(plan, CKmVector3d(PagePitch(), titleY - yPlan, 0.0));
        // The cut marks and leaders left of the plan, which stood under an
        // elevation close to the page's left edge, come inside it.
        const CKmExtents3d moved = KxBoxOf(*this, plan);
        const double in = next.x + m_dSheetMarginX + kLowTitleGap - moved.MinPoint().x;
        if (!moved.ExtentsNull() && in > 0.0)
            CKdDraw::EditEntMove(plan, CKmVector3d(in, 0.0, 0.0));
        DrawContourNote(At(next.x + m_dSheetWidth - 80.0, next.y + m_dSheetMarginY + 20.0), 2);
        pages = 2;
        CKdObjectIdArray drawn;
        planMark.Drawn(drawn);
        KeepLowTitleOnPage(title, drawn, next);
    }
#endif

    // The girder bottom curve sketch under D—D, clear of the elevation on
    // its left; E—E and the details under it move down when it needs room.
    double sketchTop = titleY + titleAbove + 0.5;
    if (sectionsFit) {
        DrawSection(At(XS, titleY), L"D—D", 1);
        sketchTop = titleY - 20.0 - Hm * k3 - kSectionDimReach - gap;
    }
    const double sketchBottom = DrawCurveSketch(origin.x + m_dSheetMarginX + G + EW + gap,
                                                origin.x + m_dSheetMarginX + m_dSheetWidth, sketchTop, XS);
    double yK = sketchBottom - gap - titleAbove;
    if (sectionsFit) {
        const double yE = std::min(yPlan, sketchBottom - gap - titleAbove);
        if (!DrawBeamEndSection(At(XS, yE), L"E—E"))
            return pages;
        yK = yE - (20.0 + Hm * k3 + 23.0);
    } else {
        AddLooseSection(LooseSection::Closure);
        AddLooseSection(LooseSection::GirderEnd);
    }

    const double w = castData.m_dArmThickenLength + castData.m_dArmThickenTransLength + 50.0;
    const CKmPoint3d K = At(XS, yK);
    CKxDrawCantaThick flange;
    flange.InitByDocument(this);
    flange.m_objContour = m_objContour;
    flange.DrawCantaThick(K, 100.0);
    CKxDrawDripChannel drip;
    drip.InitByDocument(this);
    drip.m_objContour = m_objContour;
    drip.DrawDripChannel(At(K.x + (w + 30.0) / 2.0 + 10.0 + 25.0, K.y), 10.0);

#if KXPLOT_PREVIEW_BUILD
    CStringArray lines;
    lines.Add(L"[*]图中尺寸除注明外，余均以厘米为单位。");
    lines.Add(L"[*]本图适用于边跨现浇段、合拢段。");
    DrawNote(notes, lines, 10.0, 4);
#else
    DrawContourNote(notes, 2);
#endif
    return pages;
}

int CKxContourSheet::DrawContourNote(const CKmPoint3d& at, int kind)
{
    CStringArray lines;
    if (kind == 0) {
        CKxProjectContour contour = m_objContour;
        contour.ContourInit();
        contour.m_TrigidContour[0].InitModulus();
        const CKxBeamDepth& depth = contour.m_TrigidContour[0].m_BeamDepth;
        const CKxBasePlateThick& plate = contour.m_TrigidContour[0].m_BasePlateThick;
        CString line;
        lines.Add(L"[*]图中尺寸除注明外，余均以厘米为单位。");
        lines.Add(L"[*]图中立面图、平面图中纵桥向尺寸为箱梁中心线处数值。");
        line.Format(L"[*]箱梁底板设^%s厘米通气兼泄水孔，位于箱梁各梁段中间，距箱梁中心线各%s厘米处；在各",
                    Real(contour.m_WeepHole.m_dDiameter * 100.0, -3), Real(contour.m_WeepHole.m_dDistance * 100.0, -3));
        lines.Add(line);
        line.Format(L"梁段腹板中间（边跨现浇段除外），距箱室顶板顶面%s厘米处设置^%s厘米通气孔；通气孔、",
                    Real(contour.m_AirVent.m_dDistance * 100.0, -3), Real(contour.m_AirVent.m_dDiameter * 100.0, -3));
        lines.Add(line);
        lines.Add(L"泄水孔可利用相同孔径的PVC管形成，施工时，应严格防止通气孔、泄水孔堵塞。");
        lines.Add(L"[*]箱梁设计参数表中各梁段体积及重量未考虑齿板重量。");
        line.Format(L"{M}[*]主梁变高段底板底面抛物线方程为：Y=%s+%s*X{\\H0.7x;\\S%s^;} （以米为单位）。",
                    Real(depth.m_dConst, -7), Real(depth.m_dCoef, -7), Real(depth.m_dPower, -7));
        lines.Add(line);
        line.Format(L"{M}[*]主梁变高段底板顶面抛物线方程为：Y=%s+%s*X{\\H0.7x;\\S%s^;} （以米为单位）。",
                    Real(depth.m_dConst - plate.m_dConst, -7), Real(depth.m_dCoef - plate.m_dCoef, -7),
                    Real(plate.m_dPower, -7));
        lines.Add(line);
    } else if (kind == 1) {
        lines.Add(L"[*]图中尺寸除注明外，余均以厘米为单位。");
        lines.Add(L"[*]本图适用于墩顶0、1、1'号梁段。");
    } else if (kind == 2) {
        lines.Add(L"[*]图中尺寸除注明外，余均以厘米为单位。");
        lines.Add(L"[*]本图适用于边跨现浇段、合拢段。");
    }
    return DrawNote(at, lines, 10.0, 4);
}

void CKxContourSheet::DrawSection(CKmPoint3d at, const CString& title, int closure)
{
#if KXPLOT_PREVIEW_BUILD
    GetProjectData(0);
#endif
    const double s3 = m_dViewScale[kSectionView];
    const CKxTrigidContour& frame = m_objContour.m_TrigidContour[0];
    CKrBoxSectionData data = SectionData(m_objContour);
    if (closure) {
        data.dDepth = frame.m_BeamDepth.m_dMidHeigh;
        data.dSideWebWid = frame.m_WebWidth.LastSideThick(1);
        data.dMidWebWid = frame.m_WebWidth.LastMidThick();
        data.dBotThick = frame.m_BasePlateThick.m_dMidThick;
    } else {
        data.dDepth = 0.8 * frame.m_BeamDepth.m_dPierHeigh;
        data.dSideWebWid = 0.8 * frame.m_WebWidth.SideThick(0, 1);
        data.dMidWebWid = 0.8 * frame.m_WebWidth.m_adMidThick[0];
        data.dBotThick = 0.8 * frame.m_BasePlateThick.m_dPierThick;
    }
    // A section that cannot be drawn gets no title either.
    if (!CKxDrawBoxSection::CellsHoldTheirHaunches(data)) {
        CKxDrawBoxSection::RefuseLowCells();
        return;
    }
    DrawTitle(at, title, ScaleText(s3));
    at.y -= 20.0;
    CKxDrawBoxSection section;
    section.InitByDocument(this);
    section.m_SectionData = data;
    section.m_dViewScale[kSectionView] = s3;
    section.m_bDimVar = closure ? 0 : 1;
    section.m_bReducedMark = closure ? 1 : 0;
    section.m_bObliqueWebWidth = frame.m_WebWidth.ObliqueVerWid();
    section.DrawSection(at, true);
}

int CKxContourSheet::DrawBeamEndSection(CKmPoint3d at, const CString& title)
{
    const double s3 = m_dViewScale[kSectionView];
    DrawTitle(at, title, ScaleText(s3));
    at.y -= 20.0;
    const CKxTrigidContour& frame = m_objContour.m_TrigidContour[0];
    const CKxSideSpanCast& cast = m_objContour.m_SideSpanCast;
    CKrBoxSectionData data = SectionData(m_objContour);
    data.dDepth = frame.m_BeamDepth.m_dMidHeigh;
    data.dTopThick = cast.m_dTopThick;
    data.dBotThick = cast.m_dBotThick;
    data.dSideWebWid = cast.SideThick(-1);
    data.dMidWebWid = cast.m_dMidWebWidth;
    if (frame.m_WebWidth.m_iWebWidthMode == 1)
        data.iWebWidMode = 1;
    data.dTopChopWid = data.dTopChopHei = data.dTopChopWid2 = data.dTopChopHei2 = 0.0;
    data.dBotChopWid = data.dBotChopHei = 0.0;
    ThickenFlanges(data, cast.m_dArmThickenHeigh);

    CKxDrawBeamEndSection end;
    end.InitByDocument(this);
    end.m_SectionData = data;
    end.m_objRabbet = m_objContour.m_ExpaJointRabet;
    end.m_objChannels = m_objContour.m_GirderChannels[0];
    end.m_dViewScale[kSectionView] = s3;
    end.m_bReducedMark = 1;
    end.m_bObliqueWebWidth = frame.m_WebWidth.ObliqueVerWid();
    if (!end.DrawSection(at) || !end.m_pBoxSection)
        return 0;
    const CKrBoxSection& s = *end.m_pBoxSection;
    // The cut's lower letter, centred on its stroke a leader's length under
    // `a`, stays over the bottom chain's texts just under the soffit of a
    // shallow girder.
    const double strokeLow = s.ptBotLeft.y + kCutLetterClear + m_objParamDocument.m_Section.m_dLeaderLength;
    const CKmPoint3d a = At(s.ptArmEndLeft.x, std::max(s.ptArmEndLeft.y - 10.0, strokeLow));
    const CKmPoint3d b = At(s.ptTopLeft.x, s.ptTopLeft.y + 15.0);
    DrawSectionSymbol(a, b, L"F", 1, a);
    return 1;
}

void CKxContourSheet::AddLooseSection(LooseSection section)
{
    if (std::find(m_looseSections.begin(), m_looseSections.end(), section) == m_looseSections.end())
        m_looseSections.push_back(section);
}

double CKxContourSheet::LooseSectionHeight(LooseSection section) const
{
    const CKxTrigidContour& frame = m_objContour.m_TrigidContour[0];
    const double k3 = 1000.0 / m_dViewScale[kSectionView];
    const double Hr = frame.m_BeamDepth.m_dPierHeigh, Hm = frame.m_BeamDepth.m_dMidHeigh;
    const double titleAbove = m_objParamDocument.m_Title.m_dTitleHeight / 2.0;
    switch (section) {
    case LooseSection::General:
        return titleAbove + 20.0 + 0.8 * Hr * k3 + kSectionDimReach;
    case LooseSection::PierTop:
    case LooseSection::ZeroBlockEnd:
        return titleAbove + 25.0 + Hr * k3 + kSectionDimReach + 3.0;
    case LooseSection::Closure:
    case LooseSection::GirderEnd:
        break;
    }
    return titleAbove + 20.0 + Hm * k3 + kSectionDimReach;
}

CKmPoint3d CKxContourSheet::DrawLooseSections(CKmPoint3d origin)
{
    if (m_looseSections.empty())
        return origin;
    const double s3 = m_dViewScale[kSectionView];
    // The sections of one page stay together, apart from the other pages'.
    auto family = [](LooseSection s) {
        return s == LooseSection::General ? 0 : s == LooseSection::PierTop || s == LooseSection::ZeroBlockEnd ? 1 : 2;
    };
    // The zero block's and the cast part's D—D and E—E, on pages away from
    // their cuts, say whose they are; each page's notes say the same.
    const CString pierTop = L"（墩顶梁段）", cast = L"（边跨现浇段）";
    auto notes = [this](const CKmPoint3d& page, int kind) {
        const CKmPoint3d at = At(page.x + m_dSheetWidth - 80.0, page.y + m_dSheetMarginY + 20.0);
        if (kind != 0) {
            DrawContourNote(at, kind);
            return;
        }
        CStringArray lines;
        lines.Add(L"[*]图中尺寸除注明外，余均以厘米为单位。");
        DrawNote(at, lines, 10.0, 4);
    };
    CKxDrawPierTop zero;
    zero.m_objContour = m_objContour;
    zero.InitByDocument(this);
    zero.m_dViewScale[kSectionView] = s3;
    CKmPoint3d T;
    int page = -1;
    for (size_t i = 0; i < m_looseSections.size(); ++i) {
        const LooseSection section = m_looseSections[i];
        const double h = LooseSectionHeight(section);
        if (page >= 0 && (family(section) != family(m_looseSections[i - 1]) ||
                          T.y - h < origin.y + m_dSheetMarginY + kLooseNoteRoom)) {
            origin.x += PagePitch();
            page = -1;
        }
        if (page < 0) {
            LoadFrame(origin);
            T = TitlePoint(origin);
            page = family(section);
            notes(origin, page);
        }
        switch (section) {
        case LooseSection::General:
            SetCurDimstyle(s3);
            DrawSection(T, L"主梁横断面", 0);
            break;
        case LooseSection::PierTop:
            DrawTitle(T, L"D—D" + pierTop, s3);
            zero.DrawPierTopSect(At(T.x, T.y - 25.0));
            break;
        case LooseSection::ZeroBlockEnd:
            DrawTitle(T, L"E—E" + pierTop, s3);
            zero.DrawOneSect(At(T.x, T.y - 25.0));
            break;
        case LooseSection::Closure:
            DrawSection(T, L"D—D" + cast, 1);
            break;
        case LooseSection::GirderEnd:
            DrawBeamEndSection(T, L"E—E" + cast);
            break;
        }
        T.y -= h + 2.0 * kViewGap;
    }
    origin.x += PagePitch();
    return origin;
}

namespace
{
// The curve sketch at the first of its scales whose reach fits `width`.
CKxDrawBeamCurve FitSketch(const CKxContourSheet& sheet, const CKxProjectContour& contour, double width,
                           CKxDrawBeamCurve::Reach& reach)
{
    CKxDrawBeamCurve curve;
    curve.m_objContour = contour;
    curve.InitByDocument(&sheet);
    for (double scale : {500.0, 1000.0, 2000.0}) {
        curve.m_dViewScale[kFacadeView] = scale;
        reach = curve.SketchReach();
        if (reach.left + reach.right <= width)
            break;
    }
    return curve;
}
} // namespace

double CKxContourSheet::CurveSketchHeight(double width) const
{
    CKxDrawBeamCurve::Reach reach;
    FitSketch(*this, m_objContour, width, reach);
    return reach.above + reach.below;
}

double CKxContourSheet::DrawCurveSketch(double left, double right, double top, double x)
{
    CKxDrawBeamCurve::Reach reach;
    CKxDrawBeamCurve curve = FitSketch(*this, m_objContour, right - left, reach);
    x = std::max(std::min(x, right - reach.right), left + reach.left);
    const double y = top - reach.above;
    curve.DrawCurveSketch(At(x, y));
    return y - reach.below;
}

int CKxContourSheet::Offset(const CArray<CKmPoint3d, CKmPoint3d&>& line, CArray<CKmPoint3d, CKmPoint3d&>& result,
                            double distance)
{
    CArray<CKmPoint3d, CKmPoint3d&> work;
    for (int i = 0; i + 1 < line.GetSize(); ++i) {
        CKmLine3d segment(line[i], line[i + 1]);
        segment.Offset(distance);
        CKmPoint3d a = segment.GetStart(), b = segment.GetEnd();
        work.Add(a);
        work.Add(b);
    }
    if (work.GetSize() == 0)
        return 1;
    result.Add(work[0]);
    for (int j = 0; j < work.GetSize() - 3; j += 2) {
        CKmPoint3d corner;
        if (CKmCurrency::GetLineIntersectLine(work[j], work[j + 1], work[j + 2], work[j + 3], corner, 1, 1))
            result.Add(corner);
    }
    result.Add(work[work.GetUpperBound()]);
    return 1;
}

GIRDERPLOT_END_NAMESPACE
