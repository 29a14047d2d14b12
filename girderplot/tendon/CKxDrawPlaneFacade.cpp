#include "CKxDrawPlaneFacade.h"
#include "CKxDrawPretensionSect.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKxPretensionCodeAutoDim.h"
#include "KxPlotConstants.h"
#include "KxRefusal.h"
#include "KxTendonLayoutCheck.h"

#include "CKdStripCut.h"

#include "CKmCurrency.h"
#include "CKmStringOperator.h"

#include <cmath>
#include <iterator>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
constexpr double kTol = KM_REAL_TOLERANCE;
using KxPlot::kPi;
// Anchor plate, project metres.
constexpr double kPlateLength = 0.2;
constexpr double kPlateWidth = 0.04;
} // namespace

CKxDrawPlaneFacade::~CKxDrawPlaneFacade() = default;

void CKxDrawPlaneFacade::PrepareDrawData()
{
    const double f = 1000.0 / Scale();
    m_bundle.ParamScale(f);
    m_bundle.SetContourData(&m_contour);
    m_bundle.SetSpecifications(&m_bundle.m_StrandSpecifications);
    m_contour *= f;
}

int CKxDrawPlaneFacade::DrawContour(const CKmPoint3d& pt, int flag)
{
    CreateDimstyleByScale(Scale(), 1, CKdEnum::UnitCM);
    SetCurDimstyle(Scale());
    if (m_pContourDrawer == nullptr)
        return 1;
    const CKdStripCut mark;
    m_pContourDrawer(pt, flag, Scale(), &m_contourData);
    CKdObjectIdArray drawn;
    mark.Drawn(drawn);
    KeepLabelsOff(drawn);
    return 1;
}

void CKxDrawPlaneFacade::KeepLabelsOff(const CKdObjectIdArray& ids)
{
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        CKmExtents3d box;
        const bool text = CKdDraw::GetDimTextBox(ids[i], box) != 0 ||
                          (CKdDraw::IsTextEnt(ids[i]) && CKdDraw::GetEntityGeomExtents(ids[i], box) != 0);
        if (text && !box.ExtentsNull())
            m_labelRoom.AddFixed(KxUprightRect(box));
    }
    // The chains' lines too: a label standing on one is struck through.
    m_chainLines.AddDimLines(*this, ids);
}

bool CKxDrawPlaneFacade::ViewReady(int view) const
{
    const CKxContourOurData& d = m_contourData;
    return d.m_arrFacadeTop[view].GetSize() > 0 && d.m_arrFacadeBottom[view].GetSize() > 0 &&
           d.m_arrFacadeSlabTop[view].GetSize() > 0 && d.m_arrPlaneWebOuter[view].GetSize() > 0 &&
           d.m_arrPlaneWebInner[view].GetSize() > 0 && d.m_arrPlaneBottomEdge[view].GetSize() > 0 &&
           d.m_arrPlaneBottomWeb[view].GetSize() > 0;
}

void CKxDrawPlaneFacade::RefuseEmptyView(int view)
{
    KxRefusal::Refuse(view == 0 ? CString(L"钢束布置图：边跨轮廓未生成（项目未读入），未绘制钢束！")
                                : CString(L"钢束布置图：中跨轮廓未生成（项目未读入），未绘制钢束！"));
}

void CKxDrawPlaneFacade::DrawAnchor(const CKmPoint3d& pt, double angle) const
{
    // A plate is symmetric: angles a half turn apart give the same plate.
    const double turn = std::fmod(std::fmod(angle, kPi) + kPi, kPi);
    if (m_drawn.SeenPoint(CKmPoint3d(pt.x, pt.y, turn)))
        return;
    SetCurLayer(CKdEnum::LayerAnchor);
    DrawAnchorSymbol(pt, angle, Scale());
}

void CKxDrawPlaneFacade::DrawAnchorSymbol(const CKmPoint3d& pt, double angle, double scale) const
{
    const double f = 1000.0 / scale;
    const double length = kPlateLength * f;
    const double width = kPlateWidth * f;
    const double r = std::hypot(length / 2.0, width / 2.0);
    const double t = std::atan(width / length);
    CKmPointArray corners;
    for (double a : {angle + t, angle + kPi - t, angle + t + kPi, angle - t})
        corners.Add(CKmPoint3d(pt.x + r * std::cos(a), pt.y + r * std::sin(a), 0.0));
    CKdDraw::CreateEntHatch(corners, 1.0, L"SOLID");
}

int CKxDrawPlaneFacade::GetBoxCenterPoints(int view, CArray<CKmPoint3d>* points) const
{
    const PointList& outer = m_contourData.m_arrPlaneWebOuter[view];
    if (outer.GetSize() == 0)
        return 1;
    const double x = outer[outer.GetSize() - 1].x;
    if (m_contour.BoxCount() < 2)
    {
        points[view].Add(CKmPoint3d(x, m_contourData.m_ptPlaneAxisPair[0][0].y, 0.0));
        return 1;
    }
    const PointList& mid = m_contourData.m_arrPlaneMidWeb[view];
    for (int i = 0; i < mid.GetSize(); ++i)
    {
        const double w =
            i == 0 ? m_contour.m_BoxGriderSection.GetSideBoxWidth() : m_contour.m_BoxGriderSection.GetMiddleBoxWidth();
        points[view].Add(CKmPoint3d(x, mid[i].y + w / 2.0, 0.0));
    }
    return 1;
}

CStringArray CKxDrawPlaneFacade::GetNoteLines(int flag) const
{
    const CKxStrandSpecifications& strands = m_bundle.m_StrandSpecifications;
    const CString diameter = CKxStrandSpecifications::DiameterText(strands.GetDiameter());
    const CString tendon = CKxDrawPretensionSect::AnchorType(strands);
    // The strand's standard strength, MPa; the jacking stress is given as
    // its share of it.
    constexpr double kStrength = 1860.0;
    const CString share = CKmStringOperator::GetRealString(strands.GetTensileStress() / kStrength, -2);
    const CString stress = CKmStringOperator::GetRealString(strands.GetTensileStress(), -3);
    const CString modulus = CKmStringOperator::GetRealString(strands.GetReboundModulus() / 1.0e5, -3);
    CStringArray lines;
    lines.Add(L"[*]图中尺寸均以厘米计。");
    lines.Add(L"{M}[*]钢绞线为符合GB/T 5224-2003的高强低松驰预应力钢绞线，标准强度f{\\H0.7x;\\S^pk;}=1860Mpa，"
              L"公称直径^ {\\H0.7x;\\Ss^;}" +
              diameter + L"毫米。");
    lines.Add(L"[*]顶板钢束、腹板钢束和边中跨顶板、底板合拢束均采用" + tendon +
              L"钢绞线，锚具采用配套锚固体系，管道采用塑料波纹管，");
    lines.Add(L"每一个锚具的锚下必须设置厂家提供的配套螺旋钢筋。");
    lines.Add(L"{M}[*]预应力钢束计算所采用的参数为：Ep=" + modulus +
              L"x10{\\H0.7x;\\S5^;}MPa，K=0.0015，u=0.17；施工时，应对这些系数进行实测，");
    lines.Add(L"并根据实测参数相应修正引伸量的值。");
    lines.Add(L"{M}[*]预应力张拉采用张拉吨位与伸长量双控，以张拉力控制为主，锚下张拉控制应力为" + share +
              L"f{\\H0.7x;\\S^pk;}=" + stress + L"MPa。");
    lines.Add(L"[*]张拉预应力要在混凝土强度达到设计强度的90%,"
              L"且龄期不小于7天后方可进行，预应力束张拉后在24小时内进行真空辅助压"
              L"浆，压浆要密实。");
    lines.Add(L"[*]施工时必须注意预应力束及其管道纵横向的精确定位。");
    lines.Add(flag != 0 ? L"[*]本图为主梁边跨钢束布置图。" : L"[*]本图为主梁半中跨钢束布置图。");
    return lines;
}

void CKxDrawPlaneFacade::DrawNotes(int flag, const CKmPoint3d& pt)
{
    const CKdStripCut mark;
    DrawNote(pt, GetNoteLines(flag), 1000.0, 1000, nullptr, nullptr);
    m_noteIds.RemoveAll();
    mark.Drawn(m_noteIds);
}

bool CKxDrawPlaneFacade::Keyed(int key) const
{
    return m_bundle.m_StrandKeySheet.HasKey(key, m_contour.BoxCount() >= 2, nullptr, nullptr);
}

int CKxDrawPlaneFacade::PlaceCells(const CellArray& cells, int mode, double gap, int join)
{
    CKxPretensionCodeAutoDim placer;
    placer.InitByDocument(this);
    placer.SetCells(cells);
    placer.SetMode(mode);
    placer.SetGap(gap);
    placer.SetJoinWithSpace(join);
    placer.SetRoom(&m_labelRoom);
    placer.SetLineRoom(&m_chainLines);
    return placer.DoAutoDim();
}

CKmPoint3d CKxDrawPlaneFacade::Run::Second() const
{
    for (const KxFillet& f : bends)
        for (const CKmPoint3d& p : {f.first, f.vertex})
            if (!p.Equal(start, kTol))
                return p;
    return end;
}

CKmPoint3d CKxDrawPlaneFacade::Run::BeforeEnd() const
{
    for (auto f = bends.rbegin(); f != bends.rend(); ++f)
        for (const CKmPoint3d& p : {f->second, f->vertex})
            if (!p.Equal(end, kTol))
                return p;
    return start;
}

double CKxDrawPlaneFacade::Run::EndAngle() const
{
    return CKmCurrency::GetLineAngle(Second(), start);
}

double CKxDrawPlaneFacade::Run::FarEndAngle() const
{
    return CKmCurrency::GetLineAngle(BeforeEnd(), end);
}

CKmPoint3d CKxDrawPlaneFacade::StartLabel(const Run& run, double x)
{
    return LinePointAtX(run.start, run.Second(), x);
}

CKmPoint3d CKxDrawPlaneFacade::EndLabel(const Run& run, double x)
{
    return LinePointAtX(run.end, run.BeforeEnd(), x);
}

CKxDrawPlaneFacade::PointList CKxDrawPlaneFacade::Tail(const PointList& points, int from, bool reversed)
{
    PointList out;
    for (int i = from < 0 ? 0 : from; i < points.GetSize(); ++i)
        out.Add(points[i]);
    if (reversed)
    {
        const int n = out.GetSize();
        for (int i = 0; i < n / 2; ++i)
        {
            const CKmPoint3d t = out[i];
            out[i] = out[n - 1 - i];
            out[n - 1 - i] = t;
        }
    }
    return out;
}

CKmPoint3d CKxDrawPlaneFacade::AlongLeg(const CKmPoint3d& anchor, const CKmPoint3d& leg)
{
    return anchor.Equal(leg, kTol) ? anchor : anchor.ExtendTo(leg, 1.0);
}

CKxDrawPlaneFacade::Run CKxDrawPlaneFacade::AntiZ(const CKmPoint3d& start, double lead, const CKmVector3d& legStep,
                                                  double r, const CKmPoint3d& end)
{
    Run run;
    run.start = start;
    run.end = end;
    run.valid = true;
    // A lead that reaches the end leaves no room for the leg, which would
    // run back past the anchor: the run goes straight.
    if (lead * (end.x - start.x) < 0.0 || std::fabs(lead) >= std::fabs(end.x - start.x) - kTol)
    {
        KxRefusal::TellOnce(L"钢束平面、立面：反Z形钢束的起弯点超出半束长，该束按直线绘制。\n");
        return run;
    }
    const CKmPoint3d v1 = start + CKmVector3d(lead, 0.0, 0.0);
    const CKmPoint3d leg = v1 + legStep;
    CKmPoint3d v2 = v1;
    if (CKmCurrency::GetLineIntersectLine(v1, leg, CKmPoint3d(start.x, end.y, 0.0), end, v2, 1, 1) == 0)
    {
        run.bends = {MakeCorner(v1)};
        return run;
    }
    v2.z = 0.0;
    run.bends = {MakeFillet(v1, start, leg, r), MakeFillet(v2, v1, end, r)};
    return run;
}

CKxDrawPlaneFacade::Run CKxDrawPlaneFacade::OneBend(const CKmPoint3d& start, const CKmPoint3d& v, double r,
                                                    const CKmPoint3d& end)
{
    Run run;
    run.start = start;
    run.end = end;
    run.valid = true;
    // A bend outside the run's ends would turn it back past them: the run
    // goes straight.
    if ((v.x - start.x) * (end.x - v.x) < 0.0)
    {
        KxRefusal::TellOnce(L"钢束平面、立面：钢束的弯点落在束外，该束按直线绘制。\n");
        return run;
    }
    run.bends = {MakeFillet(v, start, end, r)};
    return run;
}

void CKxDrawPlaneFacade::DrawLine(const CKmPoint3d& a, const CKmPoint3d& b) const
{
    m_planRuns.Add(a, b);
    if (!a.Equal(b, kTol) && !m_drawn.SeenLine(a, b))
        CKdDraw::CreateEntLine(a, b);
}

void CKxDrawPlaneFacade::DrawFillet(const KxFillet& f) const
{
    if (!f.formed || m_drawn.SeenArc(f.centre, f.first, f.second))
        return;
    const CKmVector3d a = f.first - f.centre;
    const CKmVector3d b = f.second - f.centre;
    const bool ccw = a.x * b.y - a.y * b.x > 0.0;
    CKdDraw::CreateEntArc(f.centre, ccw ? f.first : f.second, ccw ? f.second : f.first, 0.0);
}

void CKxDrawPlaneFacade::DrawRun(const Run& run) const
{
    SetCurLayer(CKdEnum::LayerBundle);
    CKmPoint3d at = run.start;
    for (const KxFillet& f : run.bends)
    {
        DrawLine(at, f.first);
        DrawFillet(f);
        at = f.second;
    }
    DrawLine(at, run.end);
}

void CKxDrawPlaneFacade::DrawRunAnchor(const Run& run) const
{
    DrawAnchor(run.start, run.EndAngle() - KxPlot::kHalfPi);
}

void CKxDrawPlaneFacade::DrawRunFarAnchor(const Run& run) const
{
    DrawAnchor(run.end, run.FarEndAngle() - KxPlot::kHalfPi);
}

void CKxDrawPlaneFacade::MarkStackedPlanRuns() const
{
    PlanRunsOf(0);
    const double step = kDuctOuterDiameter * 1000.0 / Scale();
    SetCurLayer(CKdEnum::LayerBundle);
    for (const KxPlanRuns::Stretch& s : m_planRuns.Stacked(m_ductClashes, step, step))
    {
        CKmVector3d across(s.a.y - s.b.y, s.b.x - s.a.x, 0.0);
        across *= step * s.depth / across.GetLength();
        // A tendon drawn twice at one place has its pieces twice: their
        // marks are drawn once.
        DrawLine(s.a + across, s.b + across);
        DrawLine(s.a - across, s.b - across);
    }
    m_planRuns.Clear();
}

CString CKxDrawPlaneFacade::CountCode(CKxStrandBundle& bundle)
{
    return CKmStringOperator::GetRealString(bundle.GetNum(), 0) + bundle.GetBundleCode();
}

GIRDERPLOT_END_NAMESPACE
#endif
