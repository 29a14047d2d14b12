#pragma once
// Numbers hoops by width so that hoops of equal width share one code. The bar
// positions across a section are given as spacings (index i: bar i to bar
// i + 1); each hoop as the range of bars it spans, its width the sum of the
// spacings in that range. Codes count 0, 1, 2 ... in order of first
// occurrence. CAD build only.
#include "KdDocumentBuild.h"

#include "CArray.h"
#include "CKmRange.h"

#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS

KDDOCUMENT_BEGIN_NAMESPACE

class CKdMakeHoopCode
{
public:
    void SetSpace(const double* values, int count);
    void SetSpace(const CArray<double, double>& values);
    void SetHoopPos(const int (*pairs)[2], int count);
    void SetHoopPos(const CArray<CKmRange, CKmRange>& ranges);

    // One code per hoop into `codes`; each new width appended to `widths`
    // when given (not emptied first). Returns the number of distinct codes;
    // 0, with `codes` unchanged, when a range starts below bar 0 or ends past
    // the last bar.
    int GetHoopCodeIndex(CArray<int, int>& codes, CArray<double, double>* widths) const;
    // The same into buffers: at most codeCount codes and widthCount widths.
    // Returns the number of codes written (0 on failure).
    int GetHoopCodeIndex(int* codes, int codeCount, double* widths, int widthCount) const;

protected:
    // Width of one range, -1.0 when it lies outside the bars.
    double GetRangeSpace(const CKmRange& range) const;

private:
    CArray<double, double> m_objSpace;
    CArray<CKmRange, CKmRange> m_objHoopPos;
};

KDDOCUMENT_END_NAMESPACE

#endif
