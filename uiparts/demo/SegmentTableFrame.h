#pragma once
// The gallery of UiParts: a frame with the default project's segment table
// in a CKuGridCtrl, as the input pages build their tables, and a dialog on
// CKuIconDialog with the program icon. A window header: it includes
// wxWidgets.
#include "CKuIconDialog.h"

#include <wx/frame.h>

#include <memory>

class CKuGridCtrl;
class CResourceTable;

// The gallery's resource table (icon 128, the program icon), registered in
// the chain on first use.
const CResourceTable& GalleryResources();

class SegmentTableFrame : public wxFrame
{
public:
    static constexpr int GridId = 1001;
    static constexpr int RowHeight = 24;

    SegmentTableFrame(const wxPoint& position, const wxSize& clientSize);
    ~SegmentTableFrame() override;

    CKuGridCtrl& Grid() { return *m_grid; }
    // The last notification the frame heard from its grid (code, row, column).
    int LastNotifyCode() const { return m_lastCode; }

private:
    void FillTable();

    std::unique_ptr<CKuGridCtrl> m_grid;
    int m_lastCode = 0;
};

// A small dialog on CKuIconDialog: the segment count and the total length.
class SegmentInfoDialog : public CKuIconDialog
{
public:
    explicit SegmentInfoDialog(wxWindow* parent);

protected:
    BOOL OnInitDialog() override;
};
