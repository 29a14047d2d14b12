#include "CKxStandardSectPage.h"

#include "CKxGridTabGrid.h"
#include "CKxStandardSectionData.h"
#include "KxParamLists.h"

namespace
{
enum Id
{
    kIdGridFrame = 1152,
    kIdSketchFrame = 1153,
    kIdSketchWnd = 1025,
    kIdGrid = 1026
};
constexpr int kSectionItem = 3;
} // namespace

CKxStandardSectPage::CKxStandardSectPage(wxWindow* parent, const wxWindow* units, CKxBoxGriderSection* section)
    : wxPanel(parent, wxID_ANY), m_units(units), m_pSection(section)
{
    BuildSectionItems(&m_root, m_pSection);
    const wxRect grid = DialogRect(m_units, 8, 10, 202, 238);
    m_grid = new CKxGridTabGrid(this, kIdGrid);
    m_grid->SetWindowStyleFlag(m_grid->GetWindowStyleFlag() | wxBORDER_SIMPLE);
    m_grid->SetSize(grid);
    const wxRect sketch = DialogRect(m_units, 222, 10, 343, 238);
    m_sketchFrame = new wxPanel(this, kIdSketchFrame, sketch.GetPosition(), sketch.GetSize(), wxBORDER_SUNKEN);
    m_grid->FollowSketchEdits(m_sketchFrame, kIdSketchWnd);
    Bind(EVT_KX_GRID_VALUE_CHANGED, &CKxStandardSectPage::OnValueChanged, this, kIdGrid);
}

CKxStandardSectPage::~CKxStandardSectPage()
{
    m_grid->SetSketchWnd(nullptr);
    m_draw.AttachSketchWnd(nullptr, false);
}

void CKxStandardSectPage::Start()
{
    if (m_sketch.Create(m_sketchFrame, kIdSketchWnd))
    {
        CKgSketchWnd& wnd = m_sketch.Wnd();
        wnd.SetSketchType(CKgEnum::SketchValue);
        if (m_sketch.LoadFonts())
        {
            m_draw.AttachSketchWnd(&wnd, true);
            m_draw.InitDrawCondition();
            m_draw.m_pProject = &m_project;
            DrawSection();
            m_grid->SetSketchWnd(&wnd);
        }
    }
    m_grid->SetValueScale(CKxStandardSectionData::SectionValueScale);
    m_grid->BuildProperties(&m_root);
}

void CKxStandardSectPage::DrawSection()
{
    double scale = -1.0;
    m_draw.DrawItem(CKmPoint3d(0, 0, 0), kSectionItem, &scale);
    m_sketch.Wnd().ZoomAll();
    m_sketch.Repaint();
}

bool CKxStandardSectPage::Commit()
{
    if (!m_grid->CommitEdit())
        return false;
    return true;
}

void CKxStandardSectPage::OnValueChanged(wxCommandEvent&)
{
    if (!m_draw.m_pProject)
        return;
    m_project.m_Contour.m_BoxGriderSection = *m_pSection;
    m_sketch.Wnd().RemoveAllEntAndItem();
    DrawSection();
    m_grid->AttachValuesToSketch();
    m_sketch.Wnd().ZoomAll();
    m_sketch.Repaint();
}
