// The transverse bar cage of the section and its two labels.
#include "CKxDrawSteelSection.h"

#include "SectionBarGeometry.h"

GIRDERPLOT_BEGIN_NAMESPACE

using namespace sectionbar;

namespace
{
// A label stands this far right of its bar's left end, measured along x.
constexpr double kLabelInset = 5.0;
// ... and may step up to this share of its bar on towards the bar's end
// where it meets another label.
constexpr double kLabelReach = 0.5;
} // namespace

void CKxDrawSteelSection::SetMarkLength(int slot, double drawn) const
{
    if (CKdSteelMark* mark = m_pSteelMark[slot])
        mark->SetSteelLength(drawn / (1000.0 / Scale()), false);
}

void CKxDrawSteelSection::PlaceLabel(const CKdObjectId& text, const CKmPoint3d& anchor, const CKmPoint3d& towards,
                                     const KxLabelRoom::Reach& reach) const
{
    m_LabelRoom.Place(*this, text, CKmCurrency::GetLineAngle(anchor, towards), m_pParamDocument->m_Steel.m_dTextHeight,
                      reach);
}

void CKxDrawSteelSection::DrawLabel(const CKmPoint3d& anchor, const CKmPoint3d& towards, int slot, int side,
                                    double reach) const
{
    const CString text = CString(L"N") + m_pSteelMark[slot]->GetSteelCode();
    // The preview shows no bar labels.
    if constexpr (!KxPlotBuild::kPreview) {
        SetCurLayer(CKdEnum::LayerDim);
        CKdObjectId id;
        DrawAlignSteelCode(anchor, towards, text, side, &id);
        // Taken into the label room once the dimensions stand (PlaceCageLabels).
        m_CageLabels.push_back({id, anchor, towards, reach});
    }
    SetCurLayer(CKdEnum::LayerBundle);
}

void CKxDrawSteelSection::PlaceCageLabels() const
{
    for (const CageLabel& label : m_CageLabels)
        PlaceLabel(label.id, label.anchor, label.towards, {label.reach, 0.0});
    // One still on a text of the room (a middle web's tie under the centre
    // line's caption) stands off its bar with a leader.
    for (const CageLabel& label : m_CageLabels)
        LeadOut(label.id, label.anchor, label.towards);
    m_CageLabels.clear();
}

int CKxDrawSteelSection::DrawTransverse()
{
    using K = CKxSectionCtrlPoint;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const double kOff = kBarOffset;
    const CageLines cage(m_CtrlPoint);
    const BarLine& tl = cage.topLeft;
    const BarLine& tr = cage.topRight;
    const BarLine& b = cage.bottom;
    const BarLine& ol = cage.outerLeft;
    const BarLine& orr = cage.outerRight;
    const BarLine& il = cage.innerLeft;
    const BarLine& ir = cage.innerRight;
    const BarLine& slab = cage.slab;

    SetCurLayer(CKdEnum::LayerBundle);
    // Top-slab top bar and the legs down the flange tips.
    CKdDraw::CreateEntLine(tl.a, tl.b);
    CKdDraw::CreateEntLine(tr.a, tr.b);
    CKdDraw::CreateEntLine(tl.a, Moved(key[K::ArmLeft], -kOff, -kOff));
    CKdDraw::CreateEntLine(tr.b, Moved(key[K::ArmRight], kOff, -kOff));
    // Bottom-slab top bar, from outer web bar to outer web bar.
    const CKmPoint3d slabLeft = X(slab, ol);
    const CKmPoint3d slabRight = X(slab, orr);
    CKdDraw::CreateEntLine(slabLeft, slabRight);
    const CKmPoint3d slabLabel = AtX(slab.a, slab.b, slabLeft.x + kLabelInset);
    DrawLabel(slabLabel, slabRight, 11, 1, kLabelReach * CKmCurrency::GetDistance(slabLabel, slabRight));
    // Bottom-slab bottom bar and the side webs' bars.
    const CKmPoint3d bl = X(b, ol);
    const CKmPoint3d br = X(b, orr);
    CKdDraw::CreateEntLine(bl, br);
    const CKmPoint3d tlo = X(tl, ol);
    const CKmPoint3d tro = X(tr, orr);
    CKdDraw::CreateEntLine(tlo, bl);
    CKdDraw::CreateEntLine(X(tl, il), X(b, il));
    CKdDraw::CreateEntLine(tro, br);
    CKdDraw::CreateEntLine(X(tr, ir), X(b, ir));

    // Top-slab bottom bar: two legs meeting 0.4 under the bar line at the crown.
    const double thick = m_pBoxSection->dTopThick;
    const CKmPoint3d crown =
        Moved(m_pBoxSection->ptCrown, 0, -(thick - (m_dTopUnderCover + m_dSteelOutDiam[9] + m_dSteelOutDiam[2] / 2 - kOff)));
    const CKmPoint3d al = Moved(key[K::TopSlabLeft], 0, -kOff);
    const CKmPoint3d ar = Moved(key[K::TopSlabRight], 0, -kOff);
    const CKxTransverseSteel& transverse = m_objSteelDraw.m_TransverseSteel;
    CKmPoint3d el = al;
    CKmPoint3d er = ar;
    if (transverse.m_iLapMode == 0) {
        // Lapped with the web bars: the legs run on to the outer web bars.
        Cross(al, crown, tlo, bl, el);
        Cross(ar, crown, tro, br, er);
        SetMarkLength(10, CKmCurrency::GetDistance(el, crown) + CKmCurrency::GetDistance(er, crown));
    } else {
        el = CKmCurrency::GetLinePointByDistance(al, crown, -transverse.m_dSlabBarExtend);
        er = CKmCurrency::GetLinePointByDistance(ar, crown, -transverse.m_dSlabBarExtend);
    }
    CKdDraw::CreateEntLine(el, crown);
    CKdDraw::CreateEntLine(crown, er);
    const CKmPoint3d topLabel = AtX(el, crown, el.x + kLabelInset);
    DrawLabel(topLabel, crown, 10, 1, kLabelReach * CKmCurrency::GetDistance(topLabel, crown));

    // Face bars of the middle webs, from the top bar to the bottom bar.
    for (int i = 0; i < m_SectionData.iRoomNum - 1; ++i) {
        const CKmPoint3d* left = m_CtrlPoint.m_ptMidWebLeft[i];
        const CKmPoint3d* right = m_CtrlPoint.m_ptMidWebRight[i];
        const BarLine fl = CageLines::FaceLeft(m_CtrlPoint, i, -kOff);
        const BarLine fr = CageLines::FaceRight(m_CtrlPoint, i, kOff);
        const BarLine& legLeft = Compare(left[1].x, key[K::TopCrown].x) == 1 ? cage.topRightRaised : cage.topLeftRaised;
        CKdDraw::CreateEntLine(X(legLeft, fl), X(b, fl));
        const BarLine& legRight =
            Compare(right[1].x, key[K::TopCrown].x) == 1 ? cage.topRightRaised : cage.topLeftRaised;
        CKdDraw::CreateEntLine(X(legRight, fr), X(b, fr));
    }
    return DrawChamferBars();
}

GIRDERPLOT_END_NAMESPACE
