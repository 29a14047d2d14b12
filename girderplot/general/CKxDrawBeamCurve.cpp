#include "CKxDrawBeamCurve.h"
#include "KxCantileverSections.h"
#include "KxDrawLines.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"
#include "KxViewScale.h"

#include "CKdContinueDimInfo.h"
#include "CKmCurrency.h"
#include "CKmExtents3d.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{

using KxDrawLines::At;
using KxDrawLines::Line;

// The least room between two texts of the sketch, drawing units.
constexpr double kTextGap = 1.0;

CKdObjectIdArray Chain(const CKdDraw& draw, const std::initializer_list<CKmPoint3d>& list, CKdEnum::DimMode mode,
                       double first, double second, CKdContinueDimInfo* info = nullptr)
{
    CKmPointArray points;
    for (CKmPoint3d p : list)
        points.Add(p);
    CKdObjectIdArray ids;
    draw.CreateEntContinueDimension(points, mode, first, second, info, &ids);
    return ids;
}

// Seats each text of a chain kTextGap clear of the placed boxes (and inside
// no `band`) and across none of the chain's extension lines (a text wider
// than its short span): across its line, then beside where it stood, then
// a tier further out; adds the boxes the texts then fill.
void KeepTextsApart(const CKdObjectIdArray& ids, CKdEnum::DimMode mode, std::vector<CKmExtents3d>& placed,
                    const CKmExtents3d* band = nullptr)
{
#if KXPLOT_PREVIEW_BUILD
    // The preview's dimensions keep their texts where the chain put them.
    (void)ids, (void)mode, (void)placed, (void)band;
#else
    KxLabelRoom room;
    if (band != nullptr)
        room.AddFixed(KxUprightRect(*band));
    for (CKmExtents3d box : placed) {
        box.Offset(kTextGap);
        room.AddFixed(KxUprightRect(box));
    }
    // The extension lines run on past the dimension line by half the text
    // height (the styles' overshoot).
    for (int i = 0; i < ids.GetSize(); ++i) {
        CKmPoint3d x1, x2, on;
        if (CKdDraw::GetAlignDimEntPoint(ids[i], &x1, &x2, &on, nullptr) == 0)
            continue;
        const double over = 0.5 * CKdDraw::GetDimTextHeight(ids[i]);
        for (const CKmPoint3d& x : {x1, x2}) {
            if (mode == CKdEnum::DimVertical) {
                const double end = on.x + (on.x >= x.x ? over : -over);
                room.AddLine(x, At(end, x.y));
            } else {
                const double end = on.y + (on.y >= x.y ? over : -over);
                room.AddLine(x, At(x.x, end));
            }
        }
    }
    for (int i = 0; i < ids.GetSize(); ++i) {
        room.SeatDimText(CKdDraw(), L"Beam curve", ids[i], mode, {KxStagger{0, 2}, KxStagger{1, 0}}, kTextGap);
        CKmExtents3d box;
        if (CKdDraw::GetDimTextBox(ids[i], box))
            placed.push_back(box);
    }
#endif
}
} // namespace

CKxDrawBeamCurve::CKxDrawBeamCurve()
{
    m_dViewScale[kFacadeView] = 1000.0;
}

CKxDrawBeamCurve::~CKxDrawBeamCurve() = default;

std::unique_ptr<CKxDrawBeamCurve> CKxDrawBeamCurve::CreateObject()
{
    return std::make_unique<CKxDrawBeamCurve>();
}

int CKxDrawBeamCurve::DrawCurveSketch(const CKmPoint3d& pt)
{
    const double scale = m_dViewScale[kFacadeView];
    if (!KxViewScale::Usable(scale, L"梁底曲线示意"))
        return 1;
    DrawTitle(pt, L"梁底曲线示意", CString());
    CKmPoint3d origin = pt;
    origin.y -= 15.0;
    // A scaled copy: the owner's contour stays in metres.
    CKxProjectContour contour(m_objContour);
    contour.ParamScale(1000.0 / scale);
    UseViewDimstyle(scale);
    InitData(contour);
    DrawSketch(origin, contour);
    return 1;
}

CKxDrawBeamCurve::Reach CKxDrawBeamCurve::SketchReach() const
{
    const double k = 1000.0 / m_dViewScale[kFacadeView];
    const CKxTrigidContour& frame = m_objContour.m_TrigidContour[m_iTFrame];
    const double quarter = m_objContour.m_SpanLayout.m_dMidSpan * k / 4.0;
    const double h = m_pParamDocument->m_Text.m_dNormalHeight;
    // The axes' foot and the last character of the centre line's caption,
    // below the deck line (see DrawSketch).
    const double foot = std::max(frame.m_BeamDepth.m_dPierHeigh * k + 2.0, 16.0);
    const double caption = 16.0 - 7.9 - (2.0 - foot) / 2.0 + h / 2.0;
    Reach r;
    r.left = quarter + 10.0 + h;           // the x axis and its letter
    r.right = quarter + 6.0 + 1.5 * h;     // the vertical chain and its texts
    r.above = m_pParamDocument->m_Title.m_dTitleHeight / 2.0 + 0.5;
    r.below = 15.0 + std::max(foot, caption) + 0.5;
    return r;
}

void CKxDrawBeamCurve::InitData(const CKxProjectContour& contour)
{
    CKxTrigidContour frame = contour.m_TrigidContour[m_iTFrame];
    frame.InitModulus();
    // The used count never exceeds the segment table, so entry n fits.
    const int n = frame.m_LongitudinalStag.UsedSegmentCount();
    const std::vector<KxCantileverSections::Section> sections = KxCantileverSections::AtJoints(frame, n);
    for (int i = 0; i <= n; ++i) {
        m_dSectDepth[i] = sections[i].depth;
        m_dSectBotThick[i] = sections[i].bottomThick;
    }
}

int CKxDrawBeamCurve::DrawSketch(const CKmPoint3d& pt, const CKxProjectContour& contour)
{
    const CKxTrigidContour& frame = contour.m_TrigidContour[m_iTFrame];
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    const int n = stag.UsedSegmentCount();
    const double L = contour.m_SpanLayout.m_dMidSpan;
    const double Z = stag.m_dZeroBlockLength;
    const double C = stag.m_dMidClosureLength;
    const double x0 = pt.x - L / 4.0, xm = pt.x + L / 4.0, y = pt.y;
    const double D0 = m_dSectDepth[0];

    // The part of the cantilever next to the zero block where the slab keeps its pier thickness.
    double e = 0.0;
    if (frame.m_BasePlateThick.m_iOwnVaryLength == 0)
        e = frame.m_ZeroBlock.m_adOneBotChop[0];
    else if (frame.m_BasePlateThick.m_iOwnVaryLength == 1)
        e = L / 2.0 - C / 2.0 - Z / 2.0 - frame.m_BasePlateThick.m_dVaryLength;
    const double xc = x0 + Z / 2.0 + e;

    SetCurLayer(CKdEnum::LayerStruct);
    Line(*this, At(x0, y), At(xm, y));
    CKmPointArray bottom;
    auto add = [](CKmPointArray& list, CKmPoint3d p) { list.Add(p); };
    add(bottom, At(x0, y - D0));
    double xs = x0 + Z / 2.0;
    add(bottom, At(xs, y - D0));
    for (int i = 1; i <= n; ++i) {
        xs += stag.m_adSegmentLength[i - 1];
        add(bottom, At(xs, y - m_dSectDepth[i]));
    }
    add(bottom, At(xm, y - m_dSectDepth[n]));
    CKdDraw::CreateEntPolyline(bottom, nullptr, false, static_cast<CKdObjectId*>(nullptr));
    const CKmPoint3d Q0 = bottom[0], Q1 = bottom[bottom.GetUpperBound()];

    // The look-up prolongs the end chords, so a cut beyond either end of the
    // sketch is refused here.
    CKmPoint3d cut;
    if (xc < x0 - kCountTolerance || xc > xm + kCountTolerance ||
        CKmCurrency::GetMultLinePointByCoordinate2(bottom, xc, 1, &cut, 1) < 1)
        return 0;
    const double yc = cut.y;

    // Top of the bottom slab from the cut to the mid-span.
    CKmPointArray slab;
    for (int k = 1; k < bottom.GetSize(); ++k)
        add(slab, bottom[k]);
    for (int k = 0; k <= n; ++k)
        slab[k].y += m_dSectBotThick[k];
    slab[slab.GetUpperBound()].y = slab[slab.GetUpperBound() - 1].y;
    CKmCurrency::TrimPolyline(slab, xc, 1, 0);
    CKdDraw::CreateEntPolyline(slab, nullptr, false, static_cast<CKdObjectId*>(nullptr));
    const CKmPoint3d R1 = slab[slab.GetUpperBound()];

    SetCurLayer(CKdEnum::LayerCenter);
    const double yb = std::min(Q0.y - 2.0, y - 16.0);
    Line(*this, At(xm, y + 2.0), At(xm, yb));

    // Texts placed so far; the chains' texts keep clear of them and of each other.
    std::vector<CKmExtents3d> placed;
    const CKdParamText& text = m_pParamDocument->m_Text;
    auto freeText = [&](const wchar_t* s, const CKmPoint3d& at) {
        CKdObjectId id;
        CKdDraw::CreateEntText(s, at, text.m_dNormalHeight, text.m_dWidthFactor, 0.0, CKdObjectId(),
                               CKdEnum::AlignMiddleCenter, &id);
        CKmExtents3d box;
        if (CKdDraw::GetEntityGeomExtents(id, box) != 0)
            placed.push_back(box);
    };
    SetCurLayer(CKdEnum::LayerDim);
    const wchar_t* const caption[] = {L"跨", L"径", L"中", L"心", L"线"};
    const double captionTop = ((y + 2.0) + yb) / 2.0 + 7.9;
    for (int i = 0; i < 5; ++i)
        freeText(caption[i], At(xm + 1.5, captionTop - 4.0 * i));
    // The vertical chain's texts stand outside its line, clear of the caption.
    KeepTextsApart(Chain(*this, {At(xm, y), R1, Q1}, CKdEnum::DimVertical, 3, 6), CKdEnum::DimVertical, placed);

    SetCurLayer(CKdEnum::LayerStruct);
    Line(*this, At(x0, y), At(x0, y - D0));
    SetCurLayer(CKdEnum::LayerDim);
    CKdDraw::CreateEntAlignDimension(At(x0, y), At(x0, y - D0), CKdEnum::DimVertical, 0, -4, CString(),
                                     static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerStruct);
    Line(*this, At(x0 + Z / 2.0, y), At(x0 + Z / 2.0, y - D0));
    Line(*this, At(xc, y), At(xc, yc));

    SetCurLayer(CKdEnum::LayerDim);
    const double xo = frame.m_BeamDepth.m_iVaryStart == 0 ? xm - C / 2.0 : xm;

    // The depth law's axes, each with a two-stroke head 3 long at 15 degrees.
    const double spread = 3.0 * std::tan(CKmCurrency::Radians(15.0));
    Line(*this, At(xo, y), At(xo, yb));
    Line(*this, At(xo - spread, yb + 3.0), At(xo, yb));
    Line(*this, At(xo + spread, yb + 3.0), At(xo, yb));
    freeText(L"y", At(xo - 3.0, yb + 1.5));
    Line(*this, At(x0, y), At(x0 - 10.0, y));
    Line(*this, At(x0 - 7.0, y - spread), At(x0 - 10.0, y));
    Line(*this, At(x0 - 7.0, y + spread), At(x0 - 10.0, y));
    freeText(L"x", At(x0 - 10.0, y + 2.0));

    // The chain's texts start over their spans; the band between the deck
    // and the chain's line takes none.
    SetCurLayer(CKdEnum::LayerDim);
    const CKmExtents3d band(At(x0, y), At(xm, y + 3.0));
    CKdContinueDimInfo centred;
    centred.m_bMoveFirstText = 0;
    centred.m_bMoveLastText = 0;
    KeepTextsApart(Chain(*this, {At(x0, y), At(x0 + Z / 2.0, y), At(xc, y), At(xo, y), At(xm, y)},
                         CKdEnum::DimHorizontal, 0, 3, &centred),
                   CKdEnum::DimHorizontal, placed, &band);
    return 1;
}

GIRDERPLOT_END_NAMESPACE
