#include "CPictView.h"

#include "CItemView.h"

#include <wx/artprov.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

namespace
{
// The tree: level 0 the root, 1 a category, 2 a picture with its number.
struct PictureEntry
{
    int level;
    const wchar_t* text;
    int picture;
};

const PictureEntry kPictures[] = {
    {0, L"示意视图", 0},   {1, L"轮廓构造", 0},  {2, L"边跨平立面", 2}, {2, L"标准横断面", 3},  {2, L"边跨现浇段", 5},
    {2, L"零号块构造", 6}, {1, L"附属构造", 0},  {2, L"梁端人洞", 8},   {2, L"零号块人洞", 9},  {1, L"预筋钢束", 0},
    {2, L"墩顶断面", 11},  {2, L"跨中断面", 12}, {2, L"梁端断面", 13},  {1, L"普通钢筋", 0},    {2, L"保护层", 19},
    {2, L"纵向钢筋", 20},  {2, L"横向钢筋", 21}, {2, L"附属钢筋", 22},  {2, L"端横梁钢筋", 23}, {2, L"横隔板钢筋", 24},
};

class PictureData : public wxTreeItemData
{
public:
    explicit PictureData(int picture) : m_picture(picture) {}
    int Picture() const { return m_picture; }

private:
    int m_picture;
};

wxBitmap SortImage(int id)
{
    switch (id)
    {
    case CPictView::kIdSortAlphabetic:
        return wxArtProvider::GetBitmap(wxART_LIST_VIEW, wxART_TOOLBAR, wxSize(16, 16));
    case CPictView::kIdSortByType:
        return wxArtProvider::GetBitmap(wxART_REPORT_VIEW, wxART_TOOLBAR, wxSize(16, 16));
    case CPictView::kIdSortByAccess:
        return wxArtProvider::GetBitmap(wxART_GO_DOWN, wxART_TOOLBAR, wxSize(16, 16));
    default:
        return wxArtProvider::GetBitmap(wxART_FOLDER, wxART_TOOLBAR, wxSize(16, 16));
    }
}
} // namespace

CPictView::CPictView(wxWindow* parent, wxWindowID id) : wxPanel(parent, id)
{
    m_toolbar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT);
    m_toolbar->AddTool(kIdSortButton, L"排序", SortImage(m_nCurrSort), L"排序", wxITEM_DROPDOWN);
    auto* menu = new wxMenu;
    menu->AppendRadioItem(kIdSortAlphabetic, L"&Sort Alphabeticaly");
    menu->AppendRadioItem(kIdSortByType, L"Sort by &Type");
    menu->AppendRadioItem(kIdSortByAccess, L"Sort by Acc&ess");
    menu->AppendRadioItem(kIdGroupByType, L"Group by t&ype");
    menu->Check(m_nCurrSort, true);
    m_toolbar->SetDropdownMenu(kIdSortButton, menu);
    m_toolbar->AddCheckTool(kIdZoomAll, L"充满",
                            wxArtProvider::GetBitmap(wxART_FULL_SCREEN, wxART_TOOLBAR, wxSize(16, 16)), wxNullBitmap,
                            L"选择示意图时充满显示");
    m_toolbar->ToggleTool(kIdZoomAll, m_bZoomAll != 0);
    m_toolbar->Realize();
    Bind(
        wxEVT_TOOL,
        [this](wxCommandEvent&)
        {
            m_bZoomAll = !m_bZoomAll;
            m_toolbar->ToggleTool(kIdZoomAll, m_bZoomAll != 0);
        },
        kIdZoomAll);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { OnSort(event.GetId()); }, kIdGroupByType, kIdSortByAccess);

    m_tree = new CViewTree(this, kIdTree);
    auto* images = new wxImageList(16, 16, true, 4);
    images->Add(wxArtProvider::GetBitmap(wxART_NORMAL_FILE, wxART_OTHER, wxSize(16, 16)));
    images->Add(wxArtProvider::GetBitmap(wxART_FOLDER, wxART_OTHER, wxSize(16, 16)));
    images->Add(wxArtProvider::GetBitmap(wxART_FOLDER_OPEN, wxART_OTHER, wxSize(16, 16)));
    images->Add(wxArtProvider::GetBitmap(wxART_REPORT_VIEW, wxART_OTHER, wxSize(16, 16)));
    m_tree->AssignImageList(images);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_toolbar, 0, wxEXPAND);
    sizer->Add(m_tree, 1, wxEXPAND | wxALL, 1);
    SetSizer(sizer);
    BuildPictureTree();
    m_tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &CPictView::OnTreeDblClk, this);
}

void CPictView::BuildPictureTree()
{
    wxTreeItemId root, category;
    for (const PictureEntry& e : kPictures)
    {
        const int image = e.level == 0 ? 0 : e.level == 1 ? 1 : 3;
        if (e.level == 0)
        {
            root = m_tree->AddRoot(e.text, image, image, new PictureData(0));
            m_tree->SetItemBold(root);
            continue;
        }
        const wxTreeItemId item =
            m_tree->AppendItem(e.level == 1 ? root : category, e.text, image, image, new PictureData(e.picture));
        if (e.level == 1)
            category = item;
    }
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = m_tree->GetFirstChild(root, cookie); c.IsOk(); c = m_tree->GetNextChild(root, cookie))
        m_tree->Expand(c);
    m_tree->Expand(root);
    m_tree->SelectItem(root);
}

wxTreeItemId CPictView::FindItem(const wxString& text) const
{
    std::vector<wxTreeItemId> pending{m_tree->GetRootItem()};
    while (!pending.empty())
    {
        const wxTreeItemId item = pending.back();
        pending.pop_back();
        if (m_tree->GetItemText(item) == text)
            return item;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = m_tree->GetFirstChild(item, cookie); c.IsOk(); c = m_tree->GetNextChild(item, cookie))
            pending.push_back(c);
    }
    return wxTreeItemId();
}

void CPictView::ChooseItem(const wxTreeItemId& item)
{
    if (!item.IsOk())
        return;
    const auto* data = dynamic_cast<const PictureData*>(m_tree->GetItemData(item));
    if (m_send)
        m_send(data ? data->Picture() : 0, m_bZoomAll);
}

void CPictView::OnTreeDblClk(wxTreeEvent& event)
{
    m_tree->SelectItem(event.GetItem());
    ChooseItem(event.GetItem());
    event.Skip(); // a category still expands or collapses
}

void CPictView::OnSort(int id)
{
    if (id == m_nCurrSort)
        return;
    m_nCurrSort = id;
    m_toolbar->SetToolNormalBitmap(kIdSortButton, SortImage(id));
    m_toolbar->Refresh();
    m_toolbar->Update();
}
