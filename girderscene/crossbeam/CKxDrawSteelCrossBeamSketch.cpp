// The preview library's symbols of the end cross-beam page, on the facade
// that DrawWorking drew (copies in drawing units): the bearing mesh at the
// first bearing ("s1" bar spacing, "s2" layer spacing, "s3" width), the
// covers ("s4" top under the rabbet floor, "s5" bottom, "s6" side web, "s7"
// cantilever end, "s8" manhole), the strengthening bars ("s9" cantilever
// length, "s10" bottom indent), the stirrup spacing "s11" and the side bars'
// spacing "s12". A symbol whose bars or outline are missing is left out.
#include "CKxBearingMesh.h"
#include "CKxDrawSteelCrossBeam.h"
#include "CrossBeamGeometry.h"
#include "KxSketchSymbol.h"

#include "KxPlotConstants.h"

#include "CKmCurrency.h"

GIRDERPLOT_BEGIN_NAMESPACE

void CKxDrawSteelCrossBeam::DimCrossBeamSpace()
{
    using crossbeam::At;
    using crossbeam::AtX;
    using crossbeam::AtY;
    using KxSketchSymbol::InwardNormal;
    using KxSketchSymbol::Linear;
    using KxSketchSymbol::Radius;
    // The facade records its bearings; none when DrawWorking drew nothing.
    if (m_arrSupportCenter.GetSize() == 0)
        return;
    const CKrBoxSection& s = m_boxSection;
    const CKxSteelCross& cross = m_projSteel.m_SteelCross;
    const CKxSupportSteelNet& net = cross.m_SupportSteelNet;
    const CKxCrossProtection& cover = cross.m_Protection;
    const CKxCrossSkeleton& sk = cross.m_Skeleton;
    const double a = net.m_dSpace;
    const double d = net.m_dLayerSpace;
    const double w = net.m_dWidth;
    const double r = m_projContour.m_ExpaJointRabet.m_dStartDepth;
    const CKmPoint3d C = m_arrSupportCenter[0];
    auto top = [&s](double x) { return AtX(s.ptTopLeft, s.ptCrown, x); };
    // The right stirrup corner and the upper end of its leg.
    const CKmPoint3d& V = m_ptRabbetBot[1];
    const CKmPoint3d& U = m_ptRabbetBot[3];
    SetCurLayer(CKdEnum::LayerDim);

    const CKmPoint3d M = At(C.x - w / 2.0 + a / 2.0, C.y + CKxBearingMesh::kFirstLayer + CKxBearingMesh::kBarLift);
    Linear(*this, M, At(M.x + a, M.y), 1, 0.0, 4.0, L"s1");
    // "s2" up the first dots, 4 to their left; with two or more layers the
    // elevation's own layer chain stands there, on whose text the symbol and
    // its extension lines would lie, so it goes up the last dots, 4 to their
    // right, instead.
    if (net.m_iLayerCount >= 2 && a > 0.0) {
        double last = M.x;
        while (last + a <= C.x + w / 2.0 - a / 2.0 + KxPlot::kCountTolerance)
            last += a;
        Linear(*this, At(last, M.y), At(last, M.y + d), 2, 0.0, 4.0, L"s2");
    } else {
        Linear(*this, M, At(M.x, M.y + d), 2, 0.0, -4.0, L"s2");
    }
    const double yLayer = C.y + CKxBearingMesh::kFirstLayer;
    Linear(*this, At(C.x - w / 2.0, yLayer), At(C.x + w / 2.0, yLayer), 1, 0.0, -4.0, L"s3");

    CKmPoint3d S = top(s.ptTopLeft.x + 20.0);
    S.y -= r;
    Radius(*this, S + InwardNormal(s.ptTopLeft, s.ptCrown) * 10.0, S, -5.0, L"s4");
    S = CKmCurrency::GetMiddlePoint(s.ptBotLeft, s.ptBotRight);
    Radius(*this, At(S.x, S.y - 10.0), S, -5.0, L"s5");
    S = AtY(s.ptBotLeft, s.ptArmRootLeft, s.ptBotLeft.y + 10.0);
    Radius(*this, S + InwardNormal(s.ptBotLeft, s.ptArmRootLeft) * 10.0, S, -5.0, L"s6");
    Linear(*this, s.ptTopLeft, At(s.ptTopLeft.x + cover.m_dArmEndCover, s.ptTopLeft.y), 1, 0.0, 4.0, L"s7");
    if (HasChannels() && ChannelCount() > 0)
    {
        S = CKmCurrency::GetMiddlePoint(m_ptChannelLeft[1], m_ptChannelLeft[2]);
        Radius(*this, At(S.x - 10.0, S.y), S, 5.0, L"s8");
    }

    const CKmPoint3d T = top(C.x);
    Linear(*this, T, At(T.x - sk.m_dTopArmLength, T.y), 1, 0.0, 4.0, L"s9");
    if (sk.m_iRabbetBottomLayers != 0)
        Linear(*this, At(V.x - sk.m_dBottomIndent, V.y), s.ptBotRight, 1, 0.0, -4.0, L"s10");
    // The step between the tenth and eleventh positions from the right end;
    // fewer than eleven positions leave it out.
    CArray<double, double> X;
    GerXBotStirrup(X);
    const int n = X.GetSize();
    if (n >= 11)
        Linear(*this, At(X[n - 10], s.ptBotLeft.y), At(X[n - 11], s.ptBotLeft.y), 1, 0.0, -4.0, L"s11");
    const double h12 = cross.m_Side.m_dSpace;
    const CKmPoint3d P = AtY(V, U, V.y + 2.0 * h12);
    Linear(*this, P, At(P.x, P.y + h12), 2, 0.0, 5.0, L"s12");
}

GIRDERPLOT_END_NAMESPACE
