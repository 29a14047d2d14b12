#include "CKuInPlaceEditor.h"

#include "CKuGridCtrl.h"

CKuInPlaceEditor::CKuInPlaceEditor(CKuGridCtrl* grid, int row, int col, const CString& initText)
    : m_grid(grid), m_row(row), m_col(col), m_initText(initText)
{
}

CKuInPlaceEditor::~CKuInPlaceEditor() = default;

void CKuInPlaceEditor::EndEdit()
{
    if (m_ended || !m_window)
        return;
    m_ended = true;
    GV_ENDNOTIFY notify;
    notify.hdr.hwndFrom = this;
    notify.hdr.idFrom = IDC_INPLACE_CONTROL;
    notify.hdr.code = GN_ENDLABELEDIT;
    notify.item.mask = GVIF_TEXT | GVIF_PARAM;
    notify.item.row = m_row;
    notify.item.col = m_col;
    notify.item.text = m_window->GetText();
    notify.item.param = static_cast<LPARAM>(m_lastChar);
    m_window->Close();
    if (m_grid)
        m_grid->OnEndInPlaceEdit(notify);
}
