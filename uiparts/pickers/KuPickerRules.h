#pragma once
// What the material and bar pickers list and select, and the numeric edit's
// character filter, free of any window. Item numbers are read as _wtoi reads
// them; every lookup that finds nothing answers -1.
#include "CString.h"

class CKuComboItems;

namespace KuPicker
{
// Concrete kinds: 0 "普通混凝土", 1 "小石子混凝土".
int InitConcreteTypes(CKuComboItems& list, int type);
// Any kind other than 0 and 1 names "普通混凝土".
CString ConcreteTypeName(int type);
// The kind whose text equals name exactly; 0 when neither does.
int ConcreteTypeByName(const CString& name);

// Strength grades "C15" ... "C80" (step 5); selects the grade's item.
int InitConcreteGrades(CKuComboItems& list, int grade);
// Selects the first item whose number (after every leading "C") equals
// grade; -1 with the selection unchanged when none does.
int SelectConcreteGrade(CKuComboItems& list, int grade);
// The selected item's number; -1 when nothing is selected.
int SelectedConcreteGrade(const CKuComboItems& list);

// Bar grades "HPB235", "HRB335", "HRB400", "KL400"; returns grade itself.
int InitRebarGrades(CKuComboItems& list, int grade);

// The diameters (mm) allowed for a bar grade 0-3, ascending; the list of
// every diameter for grades 1 and 2.
int RebarDiameterCount(int grade);
// Empties the list; for a grade 0-3 lists its diameters ("%d") and selects
// diameter; -1 (list left empty for another grade) when it is not listed.
int InitRebarDiameters(CKuComboItems& list, int grade, int diameter);
// Mesh bars: 5, 6, 8, 10, 12.
int InitMeshDiameters(CKuComboItems& list, int diameter);
// Shared by the bar and mesh diameter lists.
int SelectDiameter(CKuComboItems& list, int diameter);
int SelectedDiameter(const CKuComboItems& list);

// A new bar grade chosen: refills diameters for it keeping the diameter
// shown when allowed, else selecting the first one.
void FollowRebarGrade(int grade, CKuComboItems& diameters);

// Whether the numeric edit takes ch typed into text with the selection
// [selStart, selEnd) (the typed character replaces it). Only digits, the
// point and the signs are filtered; negativeFlag 1 allows a leading "-".
bool RealEditAccepts(const CString& text, int selStart, int selEnd, wchar_t ch, int negativeFlag);
} // namespace KuPicker
