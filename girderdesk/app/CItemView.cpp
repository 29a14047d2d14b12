#include "CItemView.h"

#include "CKxProjectTree.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>

namespace
{
class CommandData : public wxTreeItemData
{
public:
    explicit CommandData(unsigned command) : m_command(command) {}
    unsigned Command() const { return m_command; }

private:
    unsigned m_command;
};

// Tree images 0 (project), 1 (group), 2 (unused), 3 (item): small drawn
// pictures of our own.
wxBitmap TreeImage(int index)
{
    wxBitmap bitmap(16, 16, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxColour colours[] = {wxColour(31, 78, 140), wxColour(214, 160, 40), wxColour(120, 120, 120),
                                wxColour(60, 140, 80)};
    dc.SetPen(wxPen(colours[index].ChangeLightness(70)));
    dc.SetBrush(wxBrush(colours[index]));
    if (index == 1)
        dc.DrawRectangle(1, 4, 14, 10);
    else if (index == 0)
    {
        const wxPoint deck[] = {{0, 4}, {15, 4}, {15, 6}, {11, 7}, {10, 13}, {5, 13}, {4, 7}, {0, 6}};
        dc.DrawPolygon(8, deck);
    }
    else
        dc.DrawRectangle(3, 2, 10, 12);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
} // namespace

CViewTree::CViewTree(wxWindow* parent, wxWindowID id)
    : wxTreeCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE | wxBORDER_NONE)
{
}

CItemView::CItemView(wxWindow* parent, wxWindowID id) : wxPanel(parent, id)
{
    m_tree = new CViewTree(this, 4);
    auto* images = new wxImageList(16, 16, true, 4);
    for (int i = 0; i < 4; ++i)
        images->Add(TreeImage(i));
    m_tree->AssignImageList(images);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tree, 1, wxEXPAND | wxALL, 1);
    SetSizer(sizer);
    BuildTree();
    m_tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &CItemView::OnTreeDblClk, this);
}

void CItemView::BuildTree()
{
    wxTreeItemId parents[3];
    for (const CKxTreeEntry& entry : CKxProjectTree::Entries())
    {
        const int image = CKxProjectTree::Image(entry.level);
        auto* data = entry.command ? new CommandData(entry.command) : nullptr;
        wxTreeItemId item;
        if (entry.level == 0)
        {
            item = m_tree->AddRoot(entry.text, image, image, data);
            m_tree->SetItemBold(item);
        }
        else
            item = m_tree->AppendItem(parents[entry.level - 1], entry.text, image, image, data);
        parents[entry.level] = item;
        if (entry.level < 2)
            m_tree->Expand(parents[entry.level]);
    }
    wxTreeItemIdValue cookie;
    m_tree->Expand(m_tree->GetRootItem());
    for (wxTreeItemId group = m_tree->GetFirstChild(m_tree->GetRootItem(), cookie); group.IsOk();
         group = m_tree->GetNextChild(m_tree->GetRootItem(), cookie))
        m_tree->Expand(group);
}

unsigned CItemView::CommandOf(const wxTreeCtrl* tree, const wxTreeItemId& item)
{
    if (!item.IsOk())
        return 0;
    const auto* data = dynamic_cast<const CommandData*>(tree->GetItemData(item));
    return data ? data->Command() : 0;
}

wxTreeItemId CItemView::FindItem(const wxString& text) const
{
    std::vector<wxTreeItemId> pending{m_tree->GetRootItem()};
    while (!pending.empty())
    {
        const wxTreeItemId item = pending.front();
        pending.erase(pending.begin());
        if (m_tree->GetItemText(item) == text)
            return item;
        wxTreeItemIdValue cookie;
        std::vector<wxTreeItemId> children;
        for (wxTreeItemId c = m_tree->GetFirstChild(item, cookie); c.IsOk(); c = m_tree->GetNextChild(item, cookie))
            children.push_back(c);
        pending.insert(pending.begin(), children.begin(), children.end());
    }
    return wxTreeItemId();
}

void CItemView::OnTreeDblClk(wxTreeEvent& event)
{
    const wxTreeItemId item = m_tree->GetSelection();
    const unsigned command = CommandOf(m_tree, item);
    if (wxWindow* main = wxTheApp->GetTopWindow(); main && command != 0)
    {
        // Synchronously: the sheet runs inside this call.
        wxCommandEvent send(wxEVT_MENU, static_cast<int>(command));
        send.SetEventObject(main);
        main->GetEventHandler()->ProcessEvent(send);
    }
    if (item.IsOk())
        m_tree->SelectItem(item);
    m_tree->Refresh();
    m_tree->Update();
    m_tree->SetFocus();
    event.Skip(); // groups still expand and collapse
}
