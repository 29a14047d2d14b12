#include "KxSheetEdit.h"

#include <utility>

namespace
{
KxSheetRunner& Runner()
{
    static KxSheetRunner runner;
    return runner;
}
} // namespace

KxSheetRunner SetSheetRunner(KxSheetRunner runner)
{
    return std::exchange(Runner(), std::move(runner));
}

int RunSheet(wxDialog& sheet, const std::function<int()>& showModal)
{
    if (const KxSheetRunner& runner = Runner())
        return runner(sheet, showModal);
    return showModal();
}
