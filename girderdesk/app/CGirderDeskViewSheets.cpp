// The main view's item commands: each runs its sheet through the one sheet
// edit (KxSheetEdit.h) over a copy of its project part; OK hands the part
// back, marks the project modified and refills the check report; Cancel
// leaves the project as it was. A sheet whose part a picture draws also
// redraws the picture shown and the properties pane's values; the drawing
// settings, the tendon basic parameters and the key sections are drawn by
// no picture.
#include "CGirderDeskView.h"

#include "CKxBundleDlgs.h"
#include "CKxDrawConfigSheet.h"
#include "CKxLongStagSheet.h"
#include "CKxMidSpanDiapSheet.h"
#include "CKxPertainSheet.h"
#include "CKxPretensionBasicSheet.h"
#include "CKxPretensionSectSheet.h"
#include "CKxProject.h"
#include "CKxProjectInfoSheet.h"
#include "CKxSideCastSheet.h"
#include "CKxStandardSectionSheet.h"
#include "CKxSteelPublicSheet.h"
#include "CKxSteelSheets.h"
#include "CKxZeroSheet.h"
#include "GirderDeskIds.h"
#include "KxSheetEdit.h"

#include <wx/app.h>

#include <type_traits>

namespace
{
// The sheets whose load and store take the project (by reference, or by a
// pointer they may reseat).
template <class Sheet>
bool EditProjectSheet(CKxProject& project)
{
    Sheet sheet(nullptr);
    CKxProject* pointer = &project;
    const auto load = [&](Sheet& s)
    {
        if constexpr (std::is_invocable_v<decltype(&Sheet::SetSheetData), Sheet&, CKxProject*&>)
            s.SetSheetData(pointer);
        else
            s.SetSheetData(project);
    };
    const auto store = [&](Sheet& s)
    {
        if constexpr (std::is_invocable_v<decltype(&Sheet::GetSheetData), Sheet&, CKxProject*&>)
            s.GetSheetData(pointer);
        else
            s.GetSheetData(project);
    };
    return EditWithSheet(sheet, load, store);
}

// A descriptor-driven sheet over its own copy of part, the project beside it.
template <class Sheet, class Owner, class Part>
bool EditPartSheet(CKxProject& project, Part Owner::*copy, Part& part)
{
    Sheet sheet;
    sheet.m_pProject = &project;
    return EditCopy(sheet, copy, part);
}

// A tendon family's dialog over its own copy of the family's sheet.
template <class Dialog, class Family>
bool EditBundleSheet(CKxProject& project, Family& family)
{
    Dialog dialog;
    dialog.m_pProject = &project;
    dialog.m_pSpecifications = &project.m_Pretension.m_StrandSpecifications;
    return EditCopy(dialog, &Dialog::m_Sheet, family);
}

// The cast-segment rebar sheet edits the project it is given: a copy, whose
// rebar part comes back on OK.
bool EditSteelCastSheet(CKxProject& project)
{
    CKxProject copy = project;
    CKxSteelCastSheet sheet;
    return EditWithSheet(
        sheet, [&](CKxSteelCastSheet& s) { s.m_pProject = &copy; },
        [&](CKxSteelCastSheet&) { project.m_Steel = copy.m_Steel; });
}

bool EditPretensionBasic(CKxProject& project)
{
    CKxPretensionBasicSheet sheet(wxTheApp->GetTopWindow());
    return EditCopy(sheet, &CKxPretensionBasicSheet::m_Specifications, project.m_Pretension.m_StrandSpecifications);
}

bool EditPretensionSect(CKxProject& project)
{
    CKxPretensionSectSheet sheet;
    sheet.SetProject(&project);
    return EditCopy(sheet, &CKxPretensionSectSheet::m_KeySheet, project.m_Pretension.m_StrandKeySheet);
}

// What an OK refreshes besides the check report.
enum class Redraw
{
    Picture, // the picture shown and the properties pane's values
    None,
};

struct SheetCommand
{
    int id;
    bool (*edit)(CKxProject&);
    Redraw redraw;
};

const SheetCommand kSheetCommands[] = {
    {kIdProjectInfo, &EditProjectSheet<CKxProjectInfoSheet>, Redraw::Picture},
    {kIdDrawConfig, &EditProjectSheet<CKxDrawConfigSheet>, Redraw::None},
    {kIdLongStag, &EditProjectSheet<CKxLongStagSheet>, Redraw::Picture},
    {kIdStandardSection, &EditProjectSheet<CKxStandardSectionSheet>, Redraw::Picture},
    {kIdPertain, &EditProjectSheet<CKxPertainSheet>, Redraw::Picture},
    {kIdZeroBlockSheet,
     [](CKxProject& p)
     { return EditPartSheet<CKxZeroSheet>(p, &CKxZeroSheet::m_objZeroBlock, p.m_Contour.m_ZeroBlock); },
     Redraw::Picture},
    {kIdSideCastSheet,
     [](CKxProject& p)
     {
         return EditPartSheet<CKxSideCastSheet>(p, &CKxSideCastSheet::m_objSideSpanCast,
                                                p.m_Contour.m_SideSpanCast);
     },
     Redraw::Picture},
    {kIdMidSpanDiapSheet,
     [](CKxProject& p)
     {
         return EditPartSheet<CKxMidSpanDiapSheet>(p, &CKxMidSpanDiapSheet::m_objMidSpanDiaphragm,
                                                   p.m_Contour.m_MidSpanDiaphragm);
     },
     Redraw::Picture},
    {kIdSteelPublicSheet,
     [](CKxProject& p)
     {
         return EditPartSheet<CKxSteelPublicSheet>(p, &CKxSteelPublicSheet::m_objSteelGeneral,
                                                   p.m_Steel.m_SteelGeneral);
     },
     Redraw::Picture},
    {kIdSteelCastSheet, &EditSteelCastSheet, Redraw::Picture},
    {kIdSteelEndSheet,
     [](CKxProject& p)
     { return EditPartSheet<CKxSteelEndSheet>(p, &CKxSteelEndSheet::m_objSteelCross, p.m_Steel.m_SteelCross); },
     Redraw::Picture},
    {kIdSteelMidSheet,
     [](CKxProject& p)
     {
         return EditPartSheet<CKxSteelMidSheet>(p, &CKxSteelMidSheet::m_objDiaphragmSteel,
                                                p.m_Steel.m_DiaphragmSteel);
     },
     Redraw::Picture},
    {kIdSteelSetSheet,
     [](CKxProject& p)
     {
         return EditPartSheet<CKxSteelSetSheet>(p, &CKxSteelSetSheet::m_objSupportSteelNet,
                                                p.m_Steel.m_SupportSteelNet);
     },
     Redraw::Picture},
    {kIdTendonBasic, &EditPretensionBasic, Redraw::None},
    {kIdTopBundle,
     [](CKxProject& p) { return EditBundleSheet<CKxTopBundleDlg>(p, p.m_Pretension.m_TopStrandSheet); },
     Redraw::Picture},
    {kIdWebBundle,
     [](CKxProject& p) { return EditBundleSheet<CKxWebBundleDlg>(p, p.m_Pretension.m_WebStrandSheet); },
     Redraw::Picture},
    {kIdSideTBundle,
     [](CKxProject& p) { return EditBundleSheet<CKxSideTBundleDlg>(p, p.m_Pretension.m_SideTStrandSheet); },
     Redraw::Picture},
    {kIdSideBBundle,
     [](CKxProject& p) { return EditBundleSheet<CKxSideBBundleDlg>(p, p.m_Pretension.m_SideBStrandSheet); },
     Redraw::Picture},
    {kIdMidTBundle,
     [](CKxProject& p) { return EditBundleSheet<CKxMidTBundleDlg>(p, p.m_Pretension.m_MidTStrandSheet); },
     Redraw::Picture},
    {kIdMidBBundle,
     [](CKxProject& p) { return EditBundleSheet<CKxMidBBundleDlg>(p, p.m_Pretension.m_MidBStrandSheet); },
     Redraw::Picture},
    {kIdPretensionSect, &EditPretensionSect, Redraw::None},
};
} // namespace

void CGirderDeskView::BindSheetCommands()
{
    for (const SheetCommand& command : kSheetCommands)
        Bind(
            wxEVT_MENU,
            [this, command](wxCommandEvent&)
            {
                if (!m_pProject || !command.edit(*m_pProject))
                    return;
                if (command.redraw == Redraw::Picture)
                    OnProjectDataChanged();
                else
                    NotifyProjectChanged(true);
            },
            command.id);
    // The zero-block rebar command has no sheet.
    Bind(
        wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, kIdZeroSteelSheet);
}
