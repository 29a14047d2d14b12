#pragma once
// Test helpers for bar settings: the stored bytes of one bar and a check of
// its grade, diameter and version.
#include "DataBytes.h"

class CKxSteelDiameter;

// A bar setting in its version frame: version 1, grade, diameter.
Bytes BarBytes(int grade, int diameter);
// Expects the bar's grade and diameter, and version 1.
void ExpectBar(const CKxSteelDiameter& bar, int grade, int diameter);
