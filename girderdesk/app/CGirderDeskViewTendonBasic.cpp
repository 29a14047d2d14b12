// The view's tendon basic-parameter command.
#include "CGirderDeskView.h"
#include "CKxPretensionBasicSheet.h"
#include "CKxProject.h"
#include "GirderDeskIds.h"

#include <wx/app.h>

void CGirderDeskView::BindTendonBasicCommands()
{
    // "基本信息": the sheet edits a copy of the specifications; only OK puts
    // it into the project. No picture draws them: nothing is redrawn.
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&)
        {
            if (!m_pProject)
                return;
            CKxPretensionBasicSheet sheet(wxTheApp->GetTopWindow());
            sheet.m_Specifications = m_pProject->m_Pretension.m_StrandSpecifications;
            if (sheet.DoModal() != wxID_OK)
                return;
            m_pProject->m_Pretension.m_StrandSpecifications = sheet.m_Specifications;
            NotifyProjectChanged(true);
        },
        kIdTendonBasic);
}
