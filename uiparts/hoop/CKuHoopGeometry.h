#pragma once
// Where the stirrup section view draws: bar centres, bar number boxes,
// stirrup outlines, and which stirrup a click picks. Client pixels, y down;
// the row of bars is symmetric about the middle of the client area.
#include "CRect.h"

class CKuHoopSet;

class CKuHoopGeometry
{
public:
    // client: the view's client rectangle (left and top 0); barCount >= 1.
    CKuHoopGeometry(const RECT& client, int barCount);

    int Spacing() const { return m_spacing; }
    // x of the centre of bar index (0-based).
    int BarX(int bar) const;
    // y of the centres of a bar of state v in the top and the bottom row:
    // |v| rows of 15 px inward from the frame.
    int TopBarY(int state) const;
    int BottomBarY(int state) const;
    // The closed outline of a stirrup.
    RECT HoopOutline(int start, int end) const;

    // The first stirrup with a side within one spacing of x; -1 when none,
    // or when y lies in the bands of bar numbers above 65 px or below
    // bottom - 65 px. spacing: the one the view took at creation.
    static int HitTest(const CKuHoopGeometry& geometry, int spacing, const CKuHoopSet& set, int x, int y);

    static constexpr int kBarRadius = 5;

private:
    RECT m_client;
    int m_barCount;
    int m_spacing;
};
