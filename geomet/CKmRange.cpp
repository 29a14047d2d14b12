#include "CKmRange.h"

int CKmRange::Sign() const
{
    if (start < end)
        return 1;
    return start > end ? -1 : 0;
}

void CKmRange::Sort()
{
    if (end < start)
        Swap();
}

void CKmRange::Swap()
{
    const int t = start;
    start = end;
    end = t;
}

void CKmRange::Offset(int d)
{
    start += d;
    end += d;
}

CKmRange CKmRange::Mirror(int n) const
{
    return CKmRange(n - 1 - end, n - 1 - start);
}
