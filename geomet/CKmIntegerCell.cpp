#include "CKmIntegerCell.h"

void CKmIntegerCell::Set(int l, int r, int t, int b)
{
    left = l;
    right = r;
    top = t;
    bottom = b;
}

bool CKmIntegerCell::operator==(const CKmIntegerCell& c) const
{
    return left == c.left && right == c.right && top == c.top && bottom == c.bottom;
}
