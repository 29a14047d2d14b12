#include "CKxZeroSheet.h"

#include "CGirderDeskDraw.h"
#include "CKgSketchWnd.h"
#include "CKxGridTabGrid.h"
#include "KxParamLists.h"

CKxZeroPage::CKxZeroPage() : CKxGridTabPage(6)
{
    Bind(EVT_KX_GRID_VALUE_CHANGED, &CKxZeroPage::OnValueChanged, this, kIdGrid);
}

void CKxZeroPage::BuildParams()
{
    m_root.RemoveAllChildren();
    BuildZeroBlockItems(&m_root, m_pZeroBlock, m_pProject);
}

void CKxZeroPage::OnValueChanged(wxCommandEvent&)
{
    CKgSketchWnd* sketch = SketchWnd();
    if (!sketch || !m_pZeroBlock || !m_pProject)
        return;
    m_drawn = *m_pProject;
    m_drawn.m_Contour.m_ZeroBlock = *m_pZeroBlock;
    m_draw->m_pProject = &m_drawn;
    m_draw->DrawPageItem(CKmPoint3d(0, 0, 0), Item());
    Grid()->AttachValuesToSketch();
    sketch->ZoomAll();
}

CKxZeroSheet::CKxZeroSheet() : m_pPage(new CKxZeroPage)
{
    m_pPage->m_pZeroBlock = &m_objZeroBlock;
    AddPage(m_pPage, L"零号块");
}

CKxZeroSheet::~CKxZeroSheet()
{
    DestroyPages();
}
