// The main view's commands of the standard section and appurtenances sheets:
// OK hands the sheet's values to the project and redraws the picture shown.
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
            OnProjectDataChanged();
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
            OnProjectDataChanged();
        },
        kIdPertain);
}
