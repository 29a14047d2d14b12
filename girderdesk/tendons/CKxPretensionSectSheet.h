#pragma once
// The key-section sheet "钢束断面布置": three pages (pier top, beam end, mid
// span), each with the box cross-section at that place and every candidate
// duct drawn, and two grids (one per tendon family crossing the section)
// where "y" under a place puts the tendon's key in that place's list. The
// sheet edits its own copy of the project's key sheet (m_KeySheet: the
// opener assigns it before DoModal and reads it back after OK); the rows and
// the collection are CKxSectKeyGrid's. A window header: it includes wxWidgets.
#include "CKuIconDialog.h"
#include "CKxSectKeyGrid.h"
#include "CKxStrandKeySheet.h"

#include <wx/panel.h>

#include <array>
#include <memory>

class CKgSketchWnd;
class CKgWxWindow;
class CKuGridCtrl;
class CKuGridNotifyEvent;
class CKxMidBStrandSheet;
class CKxMidTStrandSheet;
class CKxProject;
class CKxSideBStrandSheet;
class CKxSideTStrandSheet;
class CKxTopStrandSheet;
class CKxWebStrandSheet;
class wxNotebook;
// The preview library's section view (its namespace as KxPlotBuild.h opens it).
inline namespace GirderPlotScene
{
class CKxDrawPretensionSectView;
}

class CKxPretensionSectPage : public wxPanel
{
public:
    enum
    {
        kIdSketch = 1025,
        kIdLeftGrid = 1026,
        kIdRightGrid = 1027
    };

    ~CKxPretensionSectPage() override;

    // Builds the page's windows and fills them from the project and keys.
    void Create(wxWindow* parent, const CKxProject* project, CKxStrandKeySheet* keys);
    // Fits the section into the sketch window.
    void ZoomSketch();
    // Appends the keys of the grid's ticked cells (0 left, 1 right).
    void CollectKeys(int side, CKxStrandKeySheet& keys) const;

    const CKxSectKeyGrid& KeyGrid(int side) const { return m_grids[side]; }
    CKuGridCtrl* Grid(int side) const { return m_pGrids[side].get(); }
    CKgSketchWnd* Sketch() const { return m_sketch.get(); }
    const GirderPlotScene::CKxDrawPretensionSectView& View() const { return *m_pView; }

protected:
    explicit CKxPretensionSectPage(int page);
    // The section at the page's place with the page's two tendon sheets.
    virtual bool InitPreview() = 0;
    GirderPlotScene::CKxDrawPretensionSectView& PreviewView() { return *m_pView; }
    const CKxProject* m_pProject = nullptr;

private:
    void CreateGrid(int side);
    void FillGrid(int side);
    void Draw();
    void OnGridNotify(CKuGridNotifyEvent& event);
    // The ducts of a grid's cell: coloured, or shown as the cell says.
    void ColourDucts(int side, int row, int place, int colour);
    void ShowDucts(int side, int row, int place);
    void RedrawSketch();

    int m_iPage;
    CKxStrandKeySheet* m_pKeys = nullptr;
    std::unique_ptr<GirderPlotScene::CKxDrawPretensionSectView> m_pView;
    std::unique_ptr<CKgWxWindow> m_host;
    std::unique_ptr<CKgSketchWnd> m_sketch;
    std::array<CKxSectKeyGrid, 2> m_grids;
    std::array<std::unique_ptr<CKuGridCtrl>, 2> m_pGrids;
    // Last selected (row, place) per grid; -1 none.
    std::array<int, 2> m_iLastRow = {-1, -1};
    std::array<int, 2> m_iLastPlace = {-1, -1};
};

// "墩顶断面": cantilever top-plate and web tendons.
class CKxPretPierTopPage : public CKxPretensionSectPage
{
public:
    CKxPretPierTopPage() : CKxPretensionSectPage(0) {}

protected:
    bool InitPreview() override;

private:
    CKxTopStrandSheet* m_pTopSheet = nullptr;
    CKxWebStrandSheet* m_pWebSheet = nullptr;
};

// "梁端断面": side-span top-plate and bottom-plate tendons.
class CKxPretBeamEndPage : public CKxPretensionSectPage
{
public:
    CKxPretBeamEndPage() : CKxPretensionSectPage(1) {}

protected:
    bool InitPreview() override;

private:
    CKxSideTStrandSheet* m_pSideTSheet = nullptr;
    CKxSideBStrandSheet* m_pSideBSheet = nullptr;
};

// "跨中断面": mid-span top-plate and bottom-plate tendons.
class CKxPretMidSpanPage : public CKxPretensionSectPage
{
public:
    CKxPretMidSpanPage() : CKxPretensionSectPage(2) {}

protected:
    bool InitPreview() override;

private:
    CKxMidTStrandSheet* m_pMidTSheet = nullptr;
    CKxMidBStrandSheet* m_pMidBSheet = nullptr;
};

class CKxPretensionSectSheet : public CKuIconDialog
{
public:
    enum
    {
        kIdTabs = 1022
    };

    explicit CKxPretensionSectSheet(wxWindow* parent = nullptr);
    ~CKxPretensionSectSheet() override;

    void SetProject(CKxProject* project) { m_pProject = project; }

    CKxStrandKeySheet m_KeySheet;

    wxNotebook* Tabs() const { return m_pTabs; }
    CKxPretensionSectPage* Page(int page) const { return m_pages[page]; }

protected:
    BOOL OnInitDialog() override;

private:
    void OnOk();

    CKxProject* m_pProject = nullptr;
    wxNotebook* m_pTabs = nullptr;
    std::array<CKxPretensionSectPage*, 3> m_pages = {nullptr, nullptr, nullptr};
};
