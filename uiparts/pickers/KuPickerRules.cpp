#include "KuPickerRules.h"

#include "CKuComboItems.h"
#include "WinCrt.h"

#include <algorithm>
#include <iterator>

namespace
{
const wchar_t* const kConcreteTypes[] = {L"普通混凝土", L"小石子混凝土"};
const wchar_t* const kRebarGrades[] = {L"HPB235", L"HRB335", L"HRB400", L"KL400"};
const int kDiameters[] = {6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
const int kMeshDiameters[] = {5, 6, 8, 10, 12};

struct DiameterRange
{
    int smallest;
    int largest;
};
const DiameterRange kGradeDiameters[] = {{8, 20}, {6, 50}, {6, 50}, {8, 40}};

int FirstItemNumbered(const CKuComboItems& list, int number, bool stripC)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CString text = list.GetLBText(i);
        if (stripC)
            text.TrimLeft(L'C');
        if (_wtoi(text) == number)
            return i;
    }
    return -1;
}

int SelectNumbered(CKuComboItems& list, int number, bool stripC)
{
    const int index = FirstItemNumbered(list, number, stripC);
    return index < 0 ? -1 : list.SetCurSel(index);
}

int SelectedNumber(const CKuComboItems& list, bool stripC)
{
    const int index = list.GetCurSel();
    if (index < 0)
        return -1;
    CString text = list.GetLBText(index);
    if (stripC)
        text.TrimLeft(L'C');
    return _wtoi(text);
}

CString Decimal(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}
} // namespace

namespace KuPicker
{
int InitConcreteTypes(CKuComboItems& list, int type)
{
    list.ResetContent();
    for (const wchar_t* name : kConcreteTypes)
        list.AddString(name);
    return list.SetCurSel(type);
}

CString ConcreteTypeName(int type)
{
    return kConcreteTypes[type == 1 ? 1 : 0];
}

int ConcreteTypeByName(const CString& name)
{
    return name == CString(kConcreteTypes[1]) ? 1 : 0;
}

int InitConcreteGrades(CKuComboItems& list, int grade)
{
    list.ResetContent();
    for (int number = 15; number <= 80; number += 5)
    {
        CString text;
        text.Format(L"C%d", number);
        list.AddString(text);
    }
    const int index = FirstItemNumbered(list, grade, true);
    return list.SetCurSel(index);
}

int SelectConcreteGrade(CKuComboItems& list, int grade)
{
    return SelectNumbered(list, grade, true);
}

int SelectedConcreteGrade(const CKuComboItems& list)
{
    return SelectedNumber(list, true);
}

int InitRebarGrades(CKuComboItems& list, int grade)
{
    list.ResetContent();
    for (const wchar_t* name : kRebarGrades)
        list.AddString(name);
    list.SetCurSel(grade);
    return grade;
}

int RebarDiameterCount(int grade)
{
    if (grade < 0 || grade > 3)
        return 0;
    const DiameterRange range = kGradeDiameters[grade];
    return static_cast<int>(std::count_if(std::begin(kDiameters), std::end(kDiameters),
                                          [&](int d) { return d >= range.smallest && d <= range.largest; }));
}

int InitRebarDiameters(CKuComboItems& list, int grade, int diameter)
{
    list.ResetContent();
    if (grade < 0 || grade > 3)
        return -1;
    const DiameterRange range = kGradeDiameters[grade];
    for (int d : kDiameters)
        if (d >= range.smallest && d <= range.largest)
            list.AddString(Decimal(d));
    return list.SetCurSel(FirstItemNumbered(list, diameter, false));
}

int InitMeshDiameters(CKuComboItems& list, int diameter)
{
    list.ResetContent();
    for (int d : kMeshDiameters)
        list.AddString(Decimal(d));
    return list.SetCurSel(FirstItemNumbered(list, diameter, false));
}

int SelectDiameter(CKuComboItems& list, int diameter)
{
    return SelectNumbered(list, diameter, false);
}

int SelectedDiameter(const CKuComboItems& list)
{
    return SelectedNumber(list, false);
}

void FollowRebarGrade(int grade, CKuComboItems& diameters)
{
    const int shown = SelectedDiameter(diameters);
    if (InitRebarDiameters(diameters, grade, shown) == -1)
        diameters.SetCurSel(0);
}

bool RealEditAccepts(const CString& text, int selStart, int selEnd, wchar_t ch, int negativeFlag)
{
    const int length = text.GetLength();
    const int from = std::clamp(std::min(selStart, selEnd), 0, length);
    const int to = std::clamp(std::max(selStart, selEnd), 0, length);
    CString rest = text;
    if (to > from)
        rest.Delete(from, to - from);
    const int caret = from;
    const bool hasMinus = rest.Find(L'-') >= 0;
    const bool hasPlus = rest.Find(L'+') >= 0;
    if (ch >= L'0' && ch <= L'9')
    {
        const int sign = hasMinus ? rest.Find(L'-') : rest.Find(L'+');
        return !(sign >= 0 && caret <= sign);
    }
    switch (ch)
    {
    case L'.':
        return rest.Find(L'.') < 0;
    case L'+':
        return !hasPlus && !hasMinus && caret == 0;
    case L'-':
        return negativeFlag == 1 && !hasMinus && !hasPlus && caret == 0;
    default:
        return true;
    }
}
} // namespace KuPicker
