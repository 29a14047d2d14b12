// The main view's item commands of the descriptor-driven sheets: each runs
// its sheet over a copy of one project part and hands the copy back only on
// OK, which redraws the picture shown, marks the document modified and
// refills the check report (also when nothing was changed); Cancel leaves the
// project as it was.
#include "CGirderDeskView.h"

#include "CKxMidSpanDiapSheet.h"
#include "CKxProject.h"
#include "CKxSideCastSheet.h"
#include "CKxSteelPublicSheet.h"
#include "CKxSteelSheets.h"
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

// The cast-segment rebar sheet has no page and takes the project itself;
// its rebar part is put back on Cancel, so Cancel changes nothing whatever
// the sheet comes to edit.
bool RunSteelCastSheet(CKxProject& project)
{
    const CKxSteel before = project.m_Steel;
    CKxSteelCastSheet sheet;
    sheet.m_pProject = &project;
    if (sheet.DoModal() == wxID_OK)
        return true;
    project.m_Steel = before;
    return false;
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
                    OnProjectDataChanged();
            },
            id);
    };
    bind(kIdZeroBlockSheet,
         [](CKxProject& p) { return RunCopySheet(&p, p.m_Contour.m_ZeroBlock, &CKxZeroSheet::m_objZeroBlock); });
    bind(kIdSideCastSheet, [](CKxProject& p)
         { return RunCopySheet(&p, p.m_Contour.m_SideSpanCast, &CKxSideCastSheet::m_objSideSpanCast); });
    bind(kIdMidSpanDiapSheet, [](CKxProject& p)
         { return RunCopySheet(&p, p.m_Contour.m_MidSpanDiaphragm, &CKxMidSpanDiapSheet::m_objMidSpanDiaphragm); });
    bind(kIdSteelPublicSheet, [](CKxProject& p)
         { return RunCopySheet(&p, p.m_Steel.m_SteelGeneral, &CKxSteelPublicSheet::m_objSteelGeneral); });
    bind(kIdSteelCastSheet, [](CKxProject& p) { return RunSteelCastSheet(p); });
    bind(kIdSteelEndSheet,
         [](CKxProject& p) { return RunCopySheet(&p, p.m_Steel.m_SteelCross, &CKxSteelEndSheet::m_objSteelCross); });
    bind(kIdSteelMidSheet, [](CKxProject& p)
         { return RunCopySheet(&p, p.m_Steel.m_DiaphragmSteel, &CKxSteelMidSheet::m_objDiaphragmSteel); });
    bind(kIdSteelSetSheet, [](CKxProject& p)
         { return RunCopySheet(&p, p.m_Steel.m_SupportSteelNet, &CKxSteelSetSheet::m_objSupportSteelNet); });
    // The zero-block rebar command has no sheet.
    Bind(
        wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, kIdZeroSteelSheet);
}
