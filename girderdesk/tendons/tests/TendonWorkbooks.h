#pragma once
// The workbooks make_workbooks.py writes before the tests run.
#include "CString.h"

#include <string>

inline CString Workbook(const char* name)
{
    return CString(std::string(GIRDERDESK_WORKBOOKS) + "/" + name);
}
