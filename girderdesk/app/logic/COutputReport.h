#pragma once
// The lines of the output pane's check report and summary tabs, built from a
// project. The pane shows them one list line each.
#include "CString.h"

#include <vector>

class CKxProject;
class CStringArray;

class COutputReport
{
public:
    // "项目检查信息如下：", one numbered line per message that is not
    // empty ("E…" an error, anything else a warning, the first character
    // dropped), then the closing line with both counts.
    static std::vector<CString> CheckReport(const CKxProject& project);
    static std::vector<CString> CheckReport(const CStringArray& messages);
    // "项目摘要信息如下：" and ten lines of the project's main dimensions.
    static std::vector<CString> Summary(const CKxProject& project);
};
