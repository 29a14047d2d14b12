// The main view's item commands of the hand-made sheets: each sheet gets the
// document's project, runs modally and hands its values back only on OK,
// which marks the project modified and refills the check report. The project
// information and the segmentation are drawn by the pictures, so their OK
// also redraws the one shown; the drawing settings (scales, style, frame)
// are the sheets' and not the pictures'.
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
    auto command = [this](bool (*run)(CKxProject&), bool drawn)
    {
        return [this, run, drawn](wxCommandEvent&)
        {
            if (!m_pProject || !run(*m_pProject))
                return;
            if (drawn)
                OnProjectDataChanged();
            else
                NotifyProjectChanged(true);
        };
    };
    Bind(wxEVT_MENU, command(&RunSheet<CKxProjectInfoSheet>, true), kIdProjectInfo);
    Bind(wxEVT_MENU, command(&RunSheet<CKxDrawConfigSheet>, false), kIdDrawConfig);
    Bind(wxEVT_MENU, command(&RunSheet<CKxLongStagSheet>, true), kIdLongStag);
}
