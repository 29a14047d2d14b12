#include "CKuCodeDialog.h"

CKuCodeDialog::CKuCodeDialog(UINT iconId, UINT templateId, wxWindow* parent, const char* captionUtf8,
                             wxSize templateSize)
    : CKuIconDialog(iconId, templateId, parent), m_caption(wxString::FromUTF8(captionUtf8)),
      m_templateSize(templateSize)
{
}

bool CKuCodeDialog::CreateControls()
{
    if (m_built)
        return true;
    if (!CreateDialog(m_caption))
        return false;
    SetClientSize(Size(m_templateSize.x, m_templateSize.y));
    BuildControls();
    m_built = true;
    return true;
}

int CKuCodeDialog::DoModal()
{
    if (!CreateControls())
        return wxID_CANCEL;
    return CKuIconDialog::DoModal();
}
