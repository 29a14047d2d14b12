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

// Four integers: left, right, top, bottom.
class CKmIntegerCell
{
public:
    CKmIntegerCell() = default;
    CKmIntegerCell(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}

    void Set(int l, int r, int t, int b);
    int Width() const { return right - left; }
    int Heigh() const { return top - bottom; }

    bool operator==(const CKmIntegerCell& c) const;

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};
