// The main view's item commands of the hand-made sheets: each sheet gets the
// document's project, runs modally and hands its values back only on OK,
// which marks the project modified and refills the check report.
#include "CGirderDeskView.h"
#include "CKxDrawConfigSheet.h"
#include "CKxLongStagSheet.h"
#include "CKxProjectInfoSheet.h"
#include "GirderDeskIds.h"

namespace
{
template <class Sheet>
bool RunSheet(CKxProject& project)
{
    Sheet sheet(nullptr);
    sheet.SetSheetData(project);
    if (sheet.DoModal() != wxID_OK)
        return false;
    sheet.GetSheetData(project);
    return true;
}
} // namespace

void CGirderDeskView::BindSheetsCommands()
{
    auto command = [this](bool (*run)(CKxProject&))
    {
        return [this, run](wxCommandEvent&)
        {
            if (m_pProject && run(*m_pProject))
                NotifyProjectChanged(true);
        };
    };
    Bind(wxEVT_MENU, command(&RunSheet<CKxProjectInfoSheet>), kIdProjectInfo);
    Bind(wxEVT_MENU, command(&RunSheet<CKxDrawConfigSheet>), kIdDrawConfig);
    Bind(wxEVT_MENU, command(&RunSheet<CKxLongStagSheet>), kIdLongStag);
}
