#include "KdParamPrint.h"

#include <cstdio>

namespace
{
void PrintToStdout(const CString& text)
{
    const std::string utf8 = text.ToUtf8();
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

KdParamPrintFunc g_print = nullptr;
}

KdParamPrintFunc KdParamSetPrint(KdParamPrintFunc print)
{
    KdParamPrintFunc previous = g_print;
    g_print = print;
    return previous;
}

void KdParamPrint(const CString& text)
{
    (g_print ? g_print : PrintToStdout)(text);
}
