#pragma once
// An integer index range from start to end (not necessarily ordered).
#include "CKmBase.h"

class CKmRange : public CKmBase
{
public:
    CKmRange() = default;
    CKmRange(int a, int b) : start(a), end(b) {}

    void Set(int a, int b) { start = a; end = b; }
    void Get(int& a, int& b) const { a = start; b = end; }
    int Width() const { return end - start; }
    bool IsZero() const { return start == end; }
    // 1 when start < end, -1 when start > end, 0 when equal.
    int Sign() const;
    // Puts the smaller value first.
    void Sort();
    void Swap();
    void Offset(int d);
    // The same span counted from the other end of n items: (n-1-end, n-1-start).
    CKmRange Mirror(int n) const;

    bool operator==(const CKmRange& r) const { return start == r.start && end == r.end; }

    int start = 0;
    int end = 0;
};
