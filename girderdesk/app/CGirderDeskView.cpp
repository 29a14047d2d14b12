#include "CGirderDeskView.h"

#include "CGirderDeskDoc.h"
#include "CKxDeskHint.h"
#include "CKgDatabase.h"
#include "CKgSketchWnd.h"
#include "CKgWxWindow.h"
#include "CKxCfgManageDlg.h"
#include "CKxDrawConfigBinding.h"
#include "CKxGridTabGrid.h"
#include "CKxProjectFolder.h"
#include "CKxSystem.h"
#include "CMainFrame.h"
#include "CPictView.h"
#include "CPropertiesWnd.h"
#include "GirderDeskIds.h"
#include "KxSketchFonts.h"
#include "MessageSink.h"

#include <wx/app.h>
#include <wx/glcanvas.h>

wxIMPLEMENT_DYNAMIC_CLASS(CGirderDeskView, wxView);

CGirderDeskView::CGirderDeskView()
{
    BindCommands();
}

CGirderDeskView::~CGirderDeskView() = default;

CMainFrame* CGirderDeskView::Frame() const
{
    return dynamic_cast<CMainFrame*>(GetFrame());
}

CPropertiesWnd* CGirderDeskView::PropertiesPane() const
{
    CMainFrame* frame = Frame();
    return frame ? frame->PropertiesPane() : nullptr;
}

void CGirderDeskView::OnUpdate(wxView*, wxObject* hint)
{
    const auto* news = dynamic_cast<const CKxDeskHint*>(hint);
    if (!news)
        return;
    CMainFrame* frame = Frame();
    switch (news->m_kind)
    {
    case CKxDeskHint::SketchItem:
        OnProjectItemChanged(news->m_item, news->m_zoom);
        break;
    case CKxDeskHint::ProjectChanged:
        if (frame)
            frame->OnProjectChanged(news->m_pProject);
        break;
    case CKxDeskHint::TitleChanged:
        if (frame)
            frame->UpdateTitle();
        break;
    }
}

void CGirderDeskView::OnChangeFilename()
{
    if (CMainFrame* frame = Frame())
        frame->UpdateTitle();
}

bool CGirderDeskView::OnCreate(wxDocument* doc, long flags)
{
    if (!wxView::OnCreate(doc, flags))
        return false;
    auto* deskDoc = dynamic_cast<CGirderDeskDoc*>(doc);
    m_pProject = deskDoc ? &deskDoc->Project() : nullptr;
    m_paramBuilder.m_pProject = m_pProject;
    auto* manager = dynamic_cast<CKxDocManager*>(doc->GetDocumentManager());
    auto* frame = manager ? dynamic_cast<CMainFrame*>(manager->MainFrame()) : nullptr;
    if (!frame)
        return true;
    SetFrame(frame);
    // The panes report to this view.
    frame->PropertiesPane()->m_send = [this](int zoom) { OnPropertyValueChanged(zoom); };
    frame->PicturePane()->m_send = [this](int picture, int zoom) { OnProjectItemChanged(picture, zoom); };
    wxWindow* host = frame->ViewHost();
    m_host = std::make_unique<CKgWxWindow>(host);
    auto sketch = std::make_unique<CKgSketchWnd>();
    const wxSize size = host->GetClientSize();
    RECT rect;
    rect.left = 0;
    rect.top = 0;
    rect.right = size.x;
    rect.bottom = size.y;
    if (!sketch->Create(0, rect, m_host.get(), kIdSketchWnd, nullptr))
    {
        ShowMessageBox(L"OpenGL窗口创建失败!", L"GirderDesk", MB_OK);
        return true;
    }
    sketch->SetSketchType(CKgEnum::SketchValue);
    m_pDatabase = sketch->Database();
    if (!m_pDatabase)
    {
        ShowMessageBox(L"系统出现严重错误，请和软件开发商联系！", L"系统错误", MB_OK | MB_ICONINFORMATION);
        return true;
    }
    LoadSketchFonts(*m_pDatabase);
    m_sketchWnd = std::move(sketch);
    m_draw.AttachSketchWnd(m_sketchWnd.get(), true);
    m_draw.m_pProject = m_pProject;
    m_draw.InitDrawCondition();
    // The sketch window follows the client area.
    // The sketch reports a dimension value edited by its user.
    host->Bind(
        KG_EVT_NOTIFY,
        [this](CKgNotifyEvent& event)
        {
            if (event.Code() == kKgNotifyDimensionEdited)
                OnSketchValueEdited();
            else
                event.Skip();
        },
        kIdSketchWnd);
    host->Bind(wxEVT_SIZE,
               [this, host](wxSizeEvent& event)
               {
                   if (m_sketchWnd)
                       if (auto* canvas = dynamic_cast<wxGLCanvas*>(host->FindWindow(kIdSketchWnd)))
                           canvas->SetSize(host->GetClientSize());
                   event.Skip();
               });
    if (auto* canvas = host->FindWindow(kIdSketchWnd))
        canvas->SetSize(host->GetClientSize());
    return true;
}

bool CGirderDeskView::OnClose(bool deleteWindow)
{
    // The pane's rows and the sketch point into this view's project and window.
    if (CPropertiesWnd* pane = PropertiesPane())
    {
        pane->SetSketchWnd(nullptr);
        pane->m_root.RemoveAllChildren();
        pane->RebuildPropList();
        pane->m_send = nullptr;
    }
    if (CMainFrame* frame = Frame())
        frame->PicturePane()->m_send = nullptr;
    m_draw.AttachSketchWnd(nullptr, false);
    m_sketchWnd.reset();
    m_host.reset();
    return wxView::OnClose(deleteWindow);
}

void CGirderDeskView::OnProjectItemChanged(int item, int zoom)
{
    if (item > 1)
        m_nCurrentItem = item;
    if (!m_sketchWnd)
        return;
    if (item > 1)
    {
        m_sketchWnd->SetRestoreSketchItemColor(static_cast<CKgEnum::Color>(6));
        m_sketchWnd->SetAcitveSketchItemColor(static_cast<CKgEnum::Color>(item > 6 ? 3 : 1));
    }
    double scale = -1.0;
    m_draw.DrawItem(CKmPoint3d(0, 0, 0), m_nCurrentItem, &scale);
    if (CPropertiesWnd* pane = PropertiesPane())
    {
        if (item != 0)
        {
            m_paramBuilder.BuildParamItems(m_nCurrentItem, &pane->m_root);
            pane->SetSketchWnd(m_sketchWnd.get());
            pane->RebuildPropList();
        }
        else
            pane->Grid()->AttachValuesToSketch();
    }
    if (zoom)
        m_sketchWnd->ZoomAll();
    else if (auto* canvas = Frame() ? Frame()->ViewHost()->FindWindow(kIdSketchWnd) : nullptr)
    {
        canvas->Refresh();
        canvas->Update();
    }
}

void CGirderDeskView::OnPropertyValueChanged(int zoom)
{
    OnProjectItemChanged(0, zoom);
    NotifyProjectChanged(true);
}

void CGirderDeskView::OnSketchValueEdited()
{
    if (!m_sketchWnd)
        return;
    double scale = -1.0;
    m_draw.DrawItem(CKmPoint3d(0, 0, 0), m_nCurrentItem, &scale);
    if (CPropertiesWnd* pane = PropertiesPane())
    {
        pane->Grid()->AttachValuesToSketch();
        pane->Grid()->RefreshValues();
    }
    m_sketchWnd->ZoomAll();
    NotifyProjectChanged(true);
}

void CGirderDeskView::OnProjectDataChanged()
{
    // The pane's rows edit the same fields in place: only their texts and
    // enabling are behind.
    if (CPropertiesWnd* pane = PropertiesPane())
    {
        pane->Grid()->RefreshValues();
        pane->Grid()->UpdateEnabling();
    }
    OnPropertyValueChanged(0);
}

void CGirderDeskView::NotifyProjectChanged(bool modified)
{
    if (modified && GetDocument())
        GetDocument()->Modify(true);
    if (CMainFrame* frame = Frame())
        frame->OnProjectChanged(m_pProject);
}

CString CGirderDeskView::DocumentPath() const
{
    auto* doc = dynamic_cast<CGirderDeskDoc*>(GetDocument());
    return doc ? doc->Core().GetPathName() : CString();
}

void CGirderDeskView::BindCommands()
{
    auto sketch = [this](void (CKgSketchWnd::*command)())
    {
        return [this, command](wxCommandEvent&)
        {
            if (m_sketchWnd)
                (m_sketchWnd.get()->*command)();
        };
    };
    Bind(wxEVT_MENU, sketch(&CKgSketchWnd::Wait), kIdViewWait);
    Bind(wxEVT_MENU, sketch(&CKgSketchWnd::Pan), kIdViewPan);
    Bind(wxEVT_MENU, sketch(&CKgSketchWnd::Zoom), kIdViewZoom);
    Bind(wxEVT_MENU, sketch(&CKgSketchWnd::ZoomWindow), kIdViewWindow);
    Bind(wxEVT_MENU, sketch(&CKgSketchWnd::ZoomAll), kIdViewZoomAll);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { NotifyProjectChanged(false); }, kIdDataCheck);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { CKxProjectFolder::OpenFolder(DocumentPath()); }, kIdOpenFolder);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&)
        {
            if (m_pProject)
                CKxProjectFolder::CreateLocalConfig(DocumentPath(), m_pProject->m_General.m_DrawControl.m_strDrawStyle);
        },
        kIdLocalConfigCreate);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { CKxProjectFolder::DeleteLocalConfig(DocumentPath()); },
        kIdLocalConfigDelete);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&)
        {
            CString path = CKxDrawConfigBinding::ConfigPathForProject(
                DocumentPath(), m_pProject ? m_pProject->m_General.m_DrawControl.m_strDrawStyle : CString());
            CKxCfgManageDlg::EditConfig(wxTheApp->GetTopWindow(), path);
        },
        kIdConfigEdit);
    Bind(
        wxEVT_MENU,
        [](wxCommandEvent&)
        {
            CKxCfgManageDlg dialog(wxTheApp->GetTopWindow(), CKxSystem::GetConfigLocation());
            dialog.DoModal();
        },
        kIdConfigManage);
    Bind(wxEVT_UPDATE_UI, &CGirderDeskView::OnUpdatePathCommand, this, kIdLocalConfigCreate);
    Bind(wxEVT_UPDATE_UI, &CGirderDeskView::OnUpdatePathCommand, this, kIdLocalConfigDelete);
    Bind(wxEVT_UPDATE_UI, &CGirderDeskView::OnUpdatePathCommand, this, kIdOpenFolder);
    BindSheetCommands();
}

void CGirderDeskView::OnUpdatePathCommand(wxUpdateUIEvent& event)
{
    const CString path = DocumentPath();
    switch (event.GetId())
    {
    case kIdLocalConfigCreate:
        event.Enable(CKxProjectFolder::CanCreateLocalConfig(path));
        break;
    case kIdLocalConfigDelete:
        event.Enable(CKxProjectFolder::CanDeleteLocalConfig(path));
        break;
    default:
        event.Enable(CKxProjectFolder::CanOpenFolder(path));
        break;
    }
}
