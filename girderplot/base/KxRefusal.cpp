#include "KxRefusal.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdGetInput.h"
#endif

#include <algorithm>
#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

namespace KxRefusal
{
namespace
{
int g_runDepth = 0;
std::vector<CString> g_said;
} // namespace

bool IsPositive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

void Refuse(const CString& text)
{
#if !KXPLOT_PREVIEW_BUILD
    CKdGetInput::PrintError(text);
#else
    (void)text;
#endif
}

CommandRun::CommandRun()
{
    if (g_runDepth++ == 0)
        g_said.clear();
}

CommandRun::~CommandRun()
{
    if (--g_runDepth == 0)
        g_said.clear();
}

// False when the text was said before in this command run.
static bool FirstTimeInRun(const CString& text)
{
    if (g_runDepth > 0) {
        if (std::find(g_said.begin(), g_said.end(), text) != g_said.end())
            return false;
        g_said.push_back(text);
    }
    return true;
}

void RefuseOnce(const CString& text)
{
    if (FirstTimeInRun(text))
        Refuse(text);
}

void TellOnce(const CString& text)
{
    if (!FirstTimeInRun(text))
        return;
#if !KXPLOT_PREVIEW_BUILD
    CKdGetInput::Print2CmdLine(text, false);
#endif
}

bool Positive(double value, const CString& sheet, const CString& what)
{
    if (IsPositive(value))
        return true;
    Refuse(sheet + L"：" + what + L"必须大于0，未绘制！\n");
    return false;
}

bool ScalesPositive(std::initializer_list<double> scales, const CString& sheet)
{
    for (double scale : scales) {
        if (!IsPositive(scale))
            return Positive(scale, sheet, L"绘图比例");
    }
    return true;
}
} // namespace KxRefusal

GIRDERPLOT_END_NAMESPACE
