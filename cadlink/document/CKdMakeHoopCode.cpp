#include "CKdMakeHoopCode.h"

#include "CKmRealOperator.h"

#include <algorithm>

#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS

KDDOCUMENT_BEGIN_NAMESPACE

void CKdMakeHoopCode::SetSpace(const double* values, int count)
{
    m_objSpace.RemoveAll();
    for (int i = 0; values && i < count; ++i)
        m_objSpace.Add(values[i]);
}

void CKdMakeHoopCode::SetSpace(const CArray<double, double>& values)
{
    m_objSpace.Copy(values);
}

void CKdMakeHoopCode::SetHoopPos(const int (*pairs)[2], int count)
{
    m_objHoopPos.RemoveAll();
    for (int i = 0; pairs && i < count; ++i)
        m_objHoopPos.Add(CKmRange(pairs[i][0], pairs[i][1]));
}

void CKdMakeHoopCode::SetHoopPos(const CArray<CKmRange, CKmRange>& ranges)
{
    m_objHoopPos.Copy(ranges);
}

double CKdMakeHoopCode::GetRangeSpace(const CKmRange& range) const
{
    CKmRange sorted = range;
    sorted.Sort();
    if (sorted.start < 0 || sorted.end > m_objSpace.GetSize())
        return -1.0;
    double width = 0.0;
    for (int i = sorted.start; i < sorted.end; ++i)
        width += m_objSpace[i];
    return width;
}

int CKdMakeHoopCode::GetHoopCodeIndex(CArray<int, int>& codes, CArray<double, double>* widths) const
{
    const int count = m_objHoopPos.GetSize();
    CArray<double, double> width;
    for (int i = 0; i < count; ++i)
    {
        const double w = GetRangeSpace(m_objHoopPos[i]);
        if (w < 0)
            return 0;
        width.Add(w);
    }

    codes.SetSize(count);
    int next = 0;
    for (int j = 0; j < count; ++j)
    {
        int k = 0;
        while (k < j && !CKmRealOperator::RealEqual(width[k], width[j], -1, -1))
            ++k;
        if (k < j)
        {
            codes[j] = codes[k];
            continue;
        }
        codes[j] = next++;
        if (widths)
            widths->Add(width[j]);
    }
    return next;
}

int CKdMakeHoopCode::GetHoopCodeIndex(int* codes, int codeCount, double* widths, int widthCount) const
{
    CArray<int, int> allCodes;
    CArray<double, double> allWidths;
    const bool wantWidths = widths && widthCount > 0;
    GetHoopCodeIndex(allCodes, wantWidths ? &allWidths : nullptr);

    if (wantWidths)
        std::copy_n(allWidths.GetData(), std::min(widthCount, allWidths.GetSize()), widths);
    const int written = codes ? std::min(codeCount, allCodes.GetSize()) : 0;
    if (written > 0)
        std::copy_n(allCodes.GetData(), written, codes);
    return std::max(written, 0);
}

KDDOCUMENT_END_NAMESPACE

#endif
