// The preview library's bearing mesh of the rebar-mesh page: the plug-in's
// bare mesh, then "s1" (bar spacing) over the first two vertical bars and
// "s2" (mesh width) left of the vertical bars.
#include "CKxBearingMesh.h"
#include "CKxDrawSupportSteelNet.h"
#include "KxDrawLines.h"
#include "KxRefusal.h"
#include "KxSketchSymbol.h"

GIRDERPLOT_BEGIN_NAMESPACE

int CKxDrawSupportSteelNet::DrawSupportSteelFabric(const CKmPoint3d& titlePoint)
{
    using KxDrawLines::At;
    using KxSketchSymbol::Linear;
    const CString sheet = L"支座钢筋网";
    const double scale = m_dViewScale[2];
    if (!KxRefusal::ScalesPositive({scale}, sheet) ||
        !KxRefusal::Positive(m_projSteel.m_SupportSteelNet.m_dSpace, sheet, L"钢筋间距"))
        return 0;
    const CKxBearingMesh::Record record = CKxBearingMesh::BareRecord(m_projSteel.m_SupportSteelNet, scale);
    const CKxBearingMesh mesh(*this, record);
    mesh.DrawPlan(titlePoint);
    const double a = record.m_dSpace;
    const double w = record.m_dWidth;
    const double x0 = titlePoint.x - w / 2.0;
    const double y0 = titlePoint.y - record.m_dTopDrop;
    SetCurLayer(CKdEnum::LayerDim);
    Linear(*this, At(x0 + a / 2.0, y0), At(x0 + a / 2.0 + a, y0), 1, 0.0, 4.0, L"s1");
    Linear(*this, At(x0, y0 + a / 2.0), At(x0, y0 + a / 2.0 - w), 2, 0.0, -4.0, L"s2");
    return 1;
}

GIRDERPLOT_END_NAMESPACE
