#pragma once
// The main window: the ribbon with the categories "系统" and "视图", a
// caption bar below it, a status bar, and four docking panes around the
// main view: the project tree "参数" and the picture pane "示意" at the left,
// the output pane "输出" at the bottom and the properties pane "属性" at the
// right. Refills the output pane when the project changes, switches the
// looks and keeps three options of the drawing commands.
#include "CKxDrawCommands.h"

#include <wx/aui/framemanager.h>
#include <wx/docview.h>
#include <wx/timer.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CCadHostManager;
class CItemView;
class CKxHostLink;
class CKxProject;
class COutputWnd;
class wxRibbonBar;
class wxRibbonButtonBar;
class wxRibbonPage;
struct RibbonPanelDef;
class wxStaticText;

class CPictView;
class CPropertiesWnd;

class CMainFrame : public wxDocParentFrame, public CKxDrawWindows
{
public:
    CMainFrame(wxDocManager* manager, const wxString& title);
    ~CMainFrame() override;

    // The project changed: check report, then summary.
    void OnProjectChanged(CKxProject* project);
    void OnApplicationLook(int id);
    int ApplicationLook() const { return m_nAppLook; }
    void UpdateTitle();

    wxWindow* ViewHost() const { return m_viewHost; }
    wxRibbonBar* Ribbon() const { return m_ribbon; }
    CItemView* TreePane() const { return m_tree; }
    COutputWnd* OutputPane() const { return m_output; }
    CPictView* PicturePane() const { return m_picture; }
    CPropertiesWnd* PropertiesPane() const { return m_properties; }
    wxWindow* CaptionBar() const { return m_captionBar; }
    wxAuiManager& Panes() { return m_aui; }
    // The pane a toggle command shows or hides.
    wxWindow* PaneOf(int command) const;
    bool IsPaneShown(int command);

    // Options of the drawing commands.
    int m_bFixedScale = 1;
    int m_bDimensionSections = 1;
    int m_bHideWhileDrawing = 1;

    // Sends a command as the ribbon does; the data check then shows the
    // check report.
    void RunCommand(int id);
    // The output pane shown with its tab "检查" in front.
    void ShowCheckReport();

    // The host entries and connections the platform and drawing commands use.
    void SetHosts(CCadHostManager* manager, CKxHostLink* link);
    // The platform menu: the 1-based item chosen from the captions, 0 for
    // none (a pop-up menu at the cursor unless replaced).
    std::function<int(const std::vector<CString>&)> m_chooseHost;
    CKxDrawCommands* DrawCommands() { return m_draw.get(); }
    // Command 32864: the tendon tables of the open project replaced by the
    // six worksheets of a workbook the user chooses; the sketch shown is
    // redrawn, the project marked modified and the report refilled, or a
    // message says what was refused and nothing changes.
    void ImportTendonTables();
    // The import's file choice: true with the path (an open-file dialog
    // unless replaced).
    std::function<bool(CString&)> m_promptImportFile;
    // Command 32870: the ducts' clear spacing of the system settings, typed
    // in metres; a text that is not a number of at least 0 is refused with a
    // message. The check report is refilled with the new spacing.
    void EditDuctClearSpacing();
    // The spacing's dialog: true with the text typed (a text-entry dialog
    // showing the current value unless replaced).
    std::function<bool(CString&)> m_promptDuctClearSpacing;
    wxString CaptionText() const;
    // A drawing button's command: 1 when the text was sent.
    int RunDrawCommand(const CString& text, const CString& label);

    // CKxDrawWindows
    bool HasDocument() override;
    bool HasPath() override;
    bool DoFileSave() override;
    void SetCaption(const CString& text) override;
    void Minimise() override;
    void Unminimise() override;
    CString ProjectFolder() override;
    void ShowHostMessage(const CString& label, const CString& text) override;

private:
    void InitializeRibbon();
    void AddDrawingCategory();
    void AddViewCategory();
    wxRibbonPage* AddCategory(const wchar_t* title, const std::vector<RibbonPanelDef>& panels);
    void CreateCaptionBar();
    void CreateDockingWindows();
    void BuildMenu();
    void OnRibbonButton(int id);
    void TogglePane(int command);
    void SyncRibbonToggles();
    void BindHostCommands();
    int ChooseFromMenu(const std::vector<CString>& captions);
    bool PromptImportFile(CString& path);
    bool PromptDuctClearSpacing(CString& text);
    // The place and size of the window, from and to the profile.
    void RestorePlacement();
    // The pane 输出 at first start: ten lines of its lists.
    int OutputPaneFirstHeight() const;
    // The pane 输出 at its kept height, else its first one.
    void SizeOutputPane();
    void SavePlacement();

    wxAuiManager m_aui;
    CCadHostManager* m_hostManager = nullptr;
    CKxHostLink* m_hostLink = nullptr;
    std::unique_ptr<CKxDrawCommands> m_draw;
    wxTimer m_drawTimer;
    wxStaticText* m_captionText = nullptr;
    wxRibbonBar* m_ribbon = nullptr;
    std::vector<wxRibbonButtonBar*> m_buttonBars;
    std::map<int, bool> m_toggleStates; // as the check-box pictures show them
    wxWindow* m_captionBar = nullptr;
    wxWindow* m_viewHost = nullptr;
    CItemView* m_tree = nullptr;
    CPictView* m_picture = nullptr;
    COutputWnd* m_output = nullptr;
    CPropertiesWnd* m_properties = nullptr;
    int m_nAppLook = 215;
    wxRect m_normalRect; // neither maximised nor minimised
};
