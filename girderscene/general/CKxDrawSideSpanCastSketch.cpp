// The preview library's dimensions of the side-span cast segment elevation,
// labelled with the symbols of the side-span page: the bearing distance "B",
// the end depth "H1", the end cross beam "L1", the top-slab transition "L2",
// the expansion joint "A" and the closure "L4" as sketch items; the cast
// segment's length measured between "A" and "L4"; the two segment labels.
#include "CKxDrawSideSpanCast.h"
#include "KxDrawLines.h"
#include "KxSketchSymbol.h"

GIRDERPLOT_BEGIN_NAMESPACE

int CKxDrawSideSpanCast::DimFacade()
{
    using KxDrawLines::At;
    using KxSketchSymbol::Linear;
    const CKxLongitudinalStag& stag = m_objWork.m_TrigidContour[m_iTFrame].m_LongitudinalStag;
    const CKmPoint3d* P = m_ptFacadeOuter;
    const CKmPoint3d* Q = m_ptFacadeInner;
    const double s = m_dDir, T = P[0].y, E = EndX(), Z = P[4].y;
    const double A = stag.m_dExpansionJoint, L4 = stag.m_dSideClosureLength;
    const double B = m_objWork.m_SupportSet.m_dEndDistance;
    const double Xa = E - s * A, Xc = JointX(), Xd = Xc + s * L4;
    SetCurLayer(CKdEnum::LayerDim);
    Linear(*this, At(E + s * B, Z), At(E, Z), 1, -1.0, -4.0, L"B");
    Linear(*this, At(Xa, Z), At(Xa, T), 2, -s, -4.0 * s, L"H1");
    Linear(*this, At(E, T), Q[2], 1, 3.0, 4.0, L"L1");
    Linear(*this, At(Q[2].x, T), Q[1], 1, 3.0, 4.0, L"L2");
    Linear(*this, At(Xa, T), At(E, T), 1, 3.0, 9.0, L"A");
    Linear(*this, At(Xc, T), At(Xd, T), 1, 3.0, 9.0, L"L4");
    CKmPointArray chain;
    for (CKmPoint3d p : {At(E, T), At(Xc, T)})
        chain.Add(p);
    CKdDraw::CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 3.0, 9.0);
    const double y = (Q[5].y + P[5].y) / 2.0;
    DrawLeader(At(Xc + s * L4 / 2.0, y), s, -8.0, L"边跨合拢段", CString(), CKdEnum::DirectHorizontal);
    // Towards the girder end: turned towards the closure its text would run
    // into the closure's label.
    DrawLeader(At((Xc + Q[4].x) / 2.0, y), -s, -8.0, L"边跨现浇段", CString(), CKdEnum::DirectHorizontal);
    return 0;
}

GIRDERPLOT_END_NAMESPACE
