#pragma once
// Number texts of the drawings and input pages (lengths, stations, integer
// lists, numerals) and the reading of spacing formulas such as
// 3*0.15+2*(0.1+0.2). Texts are independent of the locale.
#include "CKmBase.h"

#include "CArray.h"
#include "CString.h"

class CKmStringOperator : public CKmBase
{
public:
    // x with |decimals| decimals; a negative decimals argument removes
    // trailing zeros and then a trailing point. A value that rounds to zero
    // is written without a minus sign.
    static CString GetRealString(double x, int decimals);
    // n padded on the left with zeros to width characters (at most eight zeros).
    static CString GetIntString(int n, int width);
    // Appends the words of text (cut at blanks, ",", ";", tabs and line
    // feeds) to out; returns the size of out.
    static int SplitStringByDelimiter(CStringArray& out, const CString& text);
    // Non-overlapping occurrences of part; without any: 0, or -1 when part is
    // empty or text holds only white space.
    static int GetChildStringCountInString(const CString& text, const CString& part);
    // Appends the values a spacing formula stands for; returns the size of
    // out, or 0 for a malformed formula.
    static int GetRealListByFormula(CArray<double, double>& out, const CString& formula);
    // The formula with every length multiplied by factor; repeat counts kept.
    static CString GetScaleFormula(CString formula, double factor);
    // prefix K<km>+<metres>.<fraction>, e.g. K12+345.68.
    static CString GetStationString(double station, const CString& prefix, int decimals);
    // The sorted values, runs of three or more written first~last: 1~3、5、6、9.
    static CString GetIntergerListString(const CArray<int, int>& values, const CString& prefix,
                                         const CString& suffix);
    // 1 to 39 in Roman numeral characters; empty otherwise.
    static CString DigitalToRome(int n);
    // 1 to 1000000000 in Chinese numerals; empty otherwise.
    static CString DigitalToChinese(int n);
    // The n-th letter (from 0) for n in 0..25, else a blank.
    static char DigitalToLetter(int n, int upper);
};
