#include "Notices.h"

#include <CString.h>

#include <cstdio>

namespace cadhost
{

namespace
{

NoticeSink& sink()
{
    static NoticeSink instance;
    return instance;
}

} // namespace

void setNoticeSink(NoticeSink s)
{
    sink() = std::move(s);
}

void notice(const CString& text)
{
    if (sink())
        sink()(text);
    else
        std::fputs(text.ToUtf8().c_str(), stderr);
}

} // namespace cadhost
