#pragma once
// Assigns a row of longitudinal bars (indices 0 .. N-1) to a group of closed
// stirrups that overlap their neighbours by one gap.

class CKrStirrupDispose
{
public:
    // Largest stirrup count: the gap table between the 2S leg bars holds 94 gaps.
    static constexpr int MAX_STIRRUP_NUM = 47;

    // On success firstBar[j] and lastBar[j] (stirrupCount entries each) hold the
    // first and last bar embraced by stirrup j. Returns 1 on success; 0 when
    // there are fewer than 2 bars per stirrup, more stirrups than
    // MAX_STIRRUP_NUM or a null array, and then writes nothing.
    static int AutoDisposeStirrupOnBoneSteel(int stirrupCount, int barCount, int* const firstBar,
                                             int* const lastBar);
};
