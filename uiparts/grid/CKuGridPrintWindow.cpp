// The print job of the grid over wxWidgets: the print dialog, a printout
// whose pages the grid's print steps draw, the application's name as the
// document's title.
#include "CKuGridCtrl.h"
#include "KuWxDC.h"
#include "MessageSink.h"

#include <wx/print.h>
#include <wx/printdlg.h>

#include <algorithm>

namespace
{
class CKuGridPrintout : public wxPrintout
{
public:
    CKuGridPrintout(CKuGridCtrl* grid, const wxString& title) : wxPrintout(title), m_grid(grid) {}

    void OnPreparePrinting() override
    {
        wxDC* dc = GetDC();
        if (!dc)
            return;
        int w = 0, h = 0;
        GetPageSizePixels(&w, &h);
        m_page = wxSize(w, h);
        m_grid->OnBeginPrinting(CKuWxDC::ForPrinting(*dc, m_page).get(), &m_info);
    }
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override
    {
        *minPage = *pageFrom = 1;
        *maxPage = *pageTo = std::max(1, m_info.maxPage);
    }
    bool HasPage(int page) override { return page >= 1 && page <= std::max(1, m_info.maxPage); }
    bool OnPrintPage(int page) override
    {
        wxDC* dc = GetDC();
        if (!dc)
            return false;
        m_info.currentPage = page;
        m_grid->OnPrint(CKuWxDC::ForPrinting(*dc, m_page).get(), &m_info);
        return true;
    }
    void OnEndPrinting() override { m_grid->OnEndPrinting(nullptr, &m_info); }

private:
    CKuGridCtrl* m_grid;
    CKuPrintInfo m_info;
    wxSize m_page;
};
} // namespace

void CKuGridCtrl::Print()
{
    wxPrintDialogData data;
    data.SetAllPages(true);
    data.EnablePageNumbers(false);
    data.EnableSelection(false);
    data.EnablePrintToFile(false);
    wxPrinter printer(&data);
    CKuGridPrintout printout(this, wxString::FromUTF8(GetMessageBoxTitle().ToUtf8()));
    printer.Print(m_wxWindow, &printout, true);
}
