#include "CKuErrorInfoShow.h"

#include "CKuErrorInfoDialog.h"

void CKuErrorInfoShow::SetDetailsWnd(int width, int height)
{
    m_detailsWidth = width;
    m_detailsHeight = height;
}

void CKuErrorInfoShow::GetDetailsWnd(int& width, int& height) const
{
    width = m_detailsWidth;
    height = m_detailsHeight;
}

CKuErrorInfoShow::Result CKuErrorInfoShow::ShowError(Style style, CString description, int code, CString briefTitle,
                                                     int details) const
{
    if (!m_show)
        return static_cast<Result>(KuErrorInfo::AnswerWithoutWindow(style));
    auto* dialog = new CKuErrorInfoDialog;
    dialog->m_nStyle = style;
    dialog->m_strDescription = description;
    dialog->m_nErrorCode = code;
    dialog->m_strBriefTitle = briefTitle;
    dialog->m_strInfoPath = m_infoPath;
    dialog->m_strSoftName = m_softName;
    dialog->m_nDetailsWidth = m_detailsWidth;
    dialog->m_nDetailsHeight = m_detailsHeight;
    dialog->m_hTitleIcon = m_titleIcon;
    dialog->m_nTitleBrief = m_titleBrief;
    dialog->m_nResize = m_resize;
    dialog->m_nDetails = (m_details && details) ? 1 : 0;
    int answer = KuErrorInfo::AnswerWhenClosed(style);
    if (dialog->CreateControls())
    {
        dialog->DoModal();
        if (dialog->m_nResult >= 0)
            answer = dialog->m_nResult;
    }
    dialog->Destroy();
    return static_cast<Result>(answer);
}
