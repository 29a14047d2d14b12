// The main view's item commands of the descriptor-driven sheets: each runs
// its sheet over a copy of one project part and hands the copy back only on
// OK, which marks the document modified and refills the check report (also
// when nothing was changed); Cancel leaves the project as it was.
#include "CGirderDeskView.h"

#include "CKxProject.h"
#include "CKxZeroSheet.h"
#include "GirderDeskIds.h"

namespace
{
// The sheet over its own copy of part: copied in, back only on OK.
template <class Sheet, class Part>
bool RunCopySheet(CKxProject* project, Part& part, Part Sheet::*copy)
{
    Sheet sheet;
    sheet.*copy = part;
    sheet.m_pProject = project;
    if (sheet.DoModal() != wxID_OK)
        return false;
    part = sheet.*copy;
    return true;
}
} // namespace

void CGirderDeskView::BindParamSheetCommands()
{
    auto bind = [this](int id, auto run)
    {
        Bind(
            wxEVT_MENU,
            [this, run](wxCommandEvent&)
            {
                if (m_pProject && run(*m_pProject))
                    NotifyProjectChanged(true);
            },
            id);
    };
    bind(kIdZeroBlockSheet,
         [](CKxProject& p) { return RunCopySheet(&p, p.m_Contour.m_ZeroBlock, &CKxZeroSheet::m_objZeroBlock); });
}
