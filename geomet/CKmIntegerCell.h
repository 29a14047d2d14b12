#pragma once

// A cell of four integers: left, right, top and bottom.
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
