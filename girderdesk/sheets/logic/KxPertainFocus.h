#pragma once
// The sketches of the appurtenances sheet (附属构造): which sketch item an
// edit shows when it gets the focus, at which scale value, and which
// dimension symbol it highlights.
#include <vector>

struct KxPertainFocus
{
    int page;     // 1 drainage, 2 manholes, 3 mid-span manholes
    int editId;   // the edit's control id
    int item;     // sketch item drawn
    double scale; // scale value of the drawing
    const wchar_t* highlighted;
    std::vector<const wchar_t*> restored; // the item's other symbols
};

// The row of an edit of a page; nullptr for an edit without a sketch.
const KxPertainFocus* FindPertainFocus(int page, int editId);

// The item drawn last on one page (0: nothing yet).
class CKxPertainFocusTracker
{
public:
    explicit CKxPertainFocusTracker(int page) : m_iPage(page) {}

    // An edit got the focus: its row (nullptr when it has none) and, in
    // redraw, whether its item must be drawn first.
    const KxPertainFocus* OnFocus(int editId, bool& redraw) const;
    // The item was drawn (not called when drawing failed).
    void ItemDrawn(int item) { m_iLastItem = item; }
    int LastItem() const { return m_iLastItem; }

private:
    int m_iPage;
    int m_iLastItem = 0;
};
