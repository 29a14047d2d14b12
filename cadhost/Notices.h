#pragma once
// Lines for the host's command line from the parts of the host below it (a
// drawing read with some of its content left out): the running host shows
// them on its command line; without one they go to standard error.
#include <functional>

class CString;

namespace cadhost
{

using NoticeSink = std::function<void(const CString& text)>;

// Replaces the sink (an empty one restores standard error).
void setNoticeSink(NoticeSink sink);
void notice(const CString& text);

} // namespace cadhost
