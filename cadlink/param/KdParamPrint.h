#pragma once
// Command-line output of the configuration reader. The CAD layer routes it
// to the host's command line; until then it goes to standard output as UTF-8.
#include "CString.h"

using KdParamPrintFunc = void (*)(const CString& text);

// Installs the printer (nullptr: standard output) and returns the previous one.
KdParamPrintFunc KdParamSetPrint(KdParamPrintFunc print);
// Prints the text as it is, without a line break.
void KdParamPrint(const CString& text);
