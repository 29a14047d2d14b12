// The view's tendon-table commands: each family dialog edits its own copy of
// the project's tendon sheet, the key-section sheet its own copy of the key
// lists; only OK copies it back and marks the project. A family's OK (its
// rows typed or imported) also redraws the tendons the sketch shows; no
// picture draws the key lists.
#include "CGirderDeskView.h"
#include "CKxBundleDlgs.h"
#include "CKxPretensionSectSheet.h"
#include "CKxProject.h"
#include "GirderDeskIds.h"

namespace
{
template <class Dialog, class Sheet>
bool EditBundleSheet(CKxProject& project, Sheet& sheet)
{
    Dialog dialog;
    dialog.m_Sheet = sheet;
    dialog.m_pProject = &project;
    dialog.m_pSpecifications = &project.m_Pretension.m_StrandSpecifications;
    if (dialog.DoModal() != wxID_OK)
        return false;
    sheet = dialog.m_Sheet;
    return true;
}
} // namespace

void CGirderDeskView::BindTendonTablesCommands()
{
    auto bind = [this](int id, bool (*edit)(CKxProject&))
    {
        Bind(
            wxEVT_MENU,
            [this, edit](wxCommandEvent&)
            {
                if (m_pProject && edit(*m_pProject))
                    OnProjectDataChanged();
            },
            id);
    };
    bind(kIdTopBundle, [](CKxProject& p)
         { return EditBundleSheet<CKxTopBundleDlg>(p, p.m_Pretension.m_TopStrandSheet); });
    bind(kIdWebBundle, [](CKxProject& p)
         { return EditBundleSheet<CKxWebBundleDlg>(p, p.m_Pretension.m_WebStrandSheet); });
    bind(kIdSideTBundle, [](CKxProject& p)
         { return EditBundleSheet<CKxSideTBundleDlg>(p, p.m_Pretension.m_SideTStrandSheet); });
    bind(kIdSideBBundle, [](CKxProject& p)
         { return EditBundleSheet<CKxSideBBundleDlg>(p, p.m_Pretension.m_SideBStrandSheet); });
    bind(kIdMidTBundle, [](CKxProject& p)
         { return EditBundleSheet<CKxMidTBundleDlg>(p, p.m_Pretension.m_MidTStrandSheet); });
    bind(kIdMidBBundle, [](CKxProject& p)
         { return EditBundleSheet<CKxMidBBundleDlg>(p, p.m_Pretension.m_MidBStrandSheet); });
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&)
        {
            if (!m_pProject)
                return;
            CKxPretensionSectSheet sheet;
            sheet.SetProject(m_pProject);
            sheet.m_KeySheet = m_pProject->m_Pretension.m_StrandKeySheet;
            if (sheet.DoModal() != wxID_OK)
                return;
            m_pProject->m_Pretension.m_StrandKeySheet = sheet.m_KeySheet;
            NotifyProjectChanged(true);
        },
        kIdPretensionSect);
}
