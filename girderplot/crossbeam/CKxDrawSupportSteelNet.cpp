#include "CKxDrawSupportSteelNet.h"

#include "CKxBearingMesh.h"
#include "KxRefusal.h"

#include "CKmPoint3d.h"

GIRDERPLOT_BEGIN_NAMESPACE

CKxDrawSupportSteelNet::CKxDrawSupportSteelNet()
{
    m_dViewScale[0] = 50.0;
    m_dViewScale[1] = 50.0;
    m_dViewScale[2] = 50.0;
}

CKxDrawSupportSteelNet::~CKxDrawSupportSteelNet() = default;

std::unique_ptr<CKxDrawSupportSteelNet> CKxDrawSupportSteelNet::CreateObject()
{
    return std::make_unique<CKxDrawSupportSteelNet>();
}

#if !KXPLOT_PREVIEW_BUILD
// The preview library's mesh adds the page's symbols.
int CKxDrawSupportSteelNet::DrawSupportSteelFabric(const CKmPoint3d& titlePoint)
{
    const CString sheet = L"支座钢筋网";
    const double scale = m_dViewScale[2];
    if (!KxRefusal::ScalesPositive({scale}, sheet) ||
        !KxRefusal::Positive(m_projSteel.m_SupportSteelNet.m_dSpace, sheet, L"钢筋间距"))
        return 0;
    const CKxBearingMesh mesh(*this, CKxBearingMesh::BareRecord(m_projSteel.m_SupportSteelNet, scale));
    mesh.DrawPlan(titlePoint);
    return 1;
}
#endif

GIRDERPLOT_END_NAMESPACE
