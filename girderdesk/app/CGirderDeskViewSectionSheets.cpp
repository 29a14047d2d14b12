// The main view's commands of the standard section and appurtenances sheets.
#include "CGirderDeskView.h"
#include "CKxPertainSheet.h"
#include "CKxStandardSectionSheet.h"
#include "GirderDeskIds.h"

void CGirderDeskView::BindSectionSheetsCommands()
{
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&)
        {
            if (!m_pProject)
                return;
            CKxStandardSectionSheet sheet(nullptr);
            sheet.SetSheetData(m_pProject);
            if (sheet.DoModal() != wxID_OK)
                return;
            sheet.GetSheetData(m_pProject);
            NotifyProjectChanged(true);
        },
        kIdStandardSection);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&)
        {
            if (!m_pProject)
                return;
            CKxPertainSheet sheet(nullptr);
            sheet.SetSheetData(m_pProject);
            if (sheet.DoModal() != wxID_OK)
                return;
            sheet.GetSheetData(m_pProject);
            NotifyProjectChanged(true);
        },
        kIdPertain);
}
