#include "CKxBundleDlgs.h"

#include "CKgDatabase.h"
#include "CKxDrawMidBSample.h"
#include "CKxDrawMidTSample.h"
#include "CKxDrawSideBSample.h"
#include "CKxDrawSideTSample.h"
#include "CKxDrawTopSample.h"
#include "CKxDrawWebSample.h"
#include "CKxStrandSpecifications.h"

#include <map>

namespace
{
// A family's two detail drawings and its shape drawers by type index.
template <class Sample>
class KxSamples : public CKxBundleSamples
{
public:
    using Drawer = void (Sample::*)(const CKmPoint3d&);
    KxSamples(std::map<int, Drawer> vert, std::map<int, Drawer> plan)
        : m_vertDrawers(std::move(vert)), m_planDrawers(std::move(plan))
    {
    }

    void Init(const CKxStrandSpecifications* specifications, CKgDatabase* vert, CKgDatabase* plan) override
    {
        Prepare(m_vert, specifications, vert);
        Prepare(m_plan, specifications, plan);
    }

    bool Draw(bool vertical, int type) override
    {
        const std::map<int, Drawer>& drawers = vertical ? m_vertDrawers : m_planDrawers;
        Sample& sample = vertical ? m_vert : m_plan;
        const auto found = drawers.find(type);
        if (found == drawers.end() || !m_ready)
            return false;
        (sample.*(found->second))(CKmPoint3d(0, 0, 0));
        return true;
    }

private:
    void Prepare(Sample& sample, const CKxStrandSpecifications* specifications, CKgDatabase* database)
    {
        if (specifications)
            sample.m_Bundle.m_StrandSpecifications = *specifications;
        sample.ParamScale(20.0);
        sample.AttachDatabase(database);
        database->SetCurByLayer();
        sample.InitDocumentCondition();
        m_ready = true;
    }

    Sample m_vert;
    Sample m_plan;
    std::map<int, Drawer> m_vertDrawers;
    std::map<int, Drawer> m_planDrawers;
    bool m_ready = false;
};

template <class Sample>
std::unique_ptr<CKxBundleSamples> Samples(std::map<int, typename KxSamples<Sample>::Drawer> vert,
                                          std::map<int, typename KxSamples<Sample>::Drawer> plan)
{
    return std::make_unique<KxSamples<Sample>>(std::move(vert), std::move(plan));
}
} // namespace

CKxTopBundleDlg::CKxTopBundleDlg()
    : CKxBundleSheetDlg(KxBundleKind::Top,
                        Samples<CKxDrawTopSample>({{0, &CKxDrawTopSample::DrawVLine},
                                                   {1, &CKxDrawTopSample::DrawVAntiZ},
                                                   {2, &CKxDrawTopSample::DrawVDown1Bend}},
                                                  {{0, &CKxDrawTopSample::DrawPLine},
                                                   {1, &CKxDrawTopSample::DrawPAntiZ}}))
{
}

CKxWebBundleDlg::CKxWebBundleDlg()
    : CKxBundleSheetDlg(KxBundleKind::Web,
                        Samples<CKxDrawWebSample>({{2, &CKxDrawWebSample::DrawVDown1Bend},
                                                   {4, &CKxDrawWebSample::DrawVSideDown1Bend}},
                                                  {{0, &CKxDrawWebSample::DrawPLine}}))
{
}

CKxSideTBundleDlg::CKxSideTBundleDlg()
    : CKxBundleSheetDlg(KxBundleKind::SideT,
                        Samples<CKxDrawSideTSample>({{5, &CKxDrawSideTSample::DrawVDown2Bend}},
                                                    {{0, &CKxDrawSideTSample::DrawPLine},
                                                     {1, &CKxDrawSideTSample::DrawPAntiZ},
                                                     {2, &CKxDrawSideTSample::DrawPTwoBend}}))
{
}

CKxSideBBundleDlg::CKxSideBBundleDlg()
    : CKxBundleSheetDlg(KxBundleKind::SideB,
                        Samples<CKxDrawSideBSample>({{6, &CKxDrawSideBSample::DrawVUpward2Bend}},
                                                    {{1, &CKxDrawSideBSample::DrawPRAntiZ},
                                                     {3, &CKxDrawSideBSample::DrawStepBend},
                                                     {4, &CKxDrawSideBSample::DrawPLAntiZ}}))
{
}

CKxMidTBundleDlg::CKxMidTBundleDlg()
    : CKxBundleSheetDlg(KxBundleKind::MidT,
                        Samples<CKxDrawMidTSample>({{2, &CKxDrawMidTSample::DrawVDown1Bend}},
                                                   {{0, &CKxDrawMidTSample::DrawPLine}}))
{
}

CKxMidBBundleDlg::CKxMidBBundleDlg()
    : CKxBundleSheetDlg(KxBundleKind::MidB,
                        Samples<CKxDrawMidBSample>({{3, &CKxDrawMidBSample::DrawVUpward1Bend}},
                                                   {{0, &CKxDrawMidBSample::DrawPLine},
                                                    {1, &CKxDrawMidBSample::DrawPAntiZ}}))
{
}
