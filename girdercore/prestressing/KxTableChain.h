#pragma once
// Chains of a tendon-table row: a whole column that the tendon splits into
// part columns (a part may stand twice along the chain, or half of it).
// Each cell is rounded on its own, so the printed parts can miss the printed
// whole by a tenth; the closing part (the straight that the tendon computes
// as what is left) is then printed as the whole less the other printed
// parts, with the decimals that needs.
#include <vector>

class CKxStrandTableRowItem;

struct KxChainPart
{
    const wchar_t* column;
    double times; // how often the part stands in the chain (1, 2, or 0.5)
};

// Closes one chain on the last cells of the row with those column headers:
// closing = |whole| - sum of times x part, all as printed (a negative whole
// is a shift to the far side; its parts are lengths). Leaves the row as it
// was when a cell is missing or does not print a number.
void CloseTableChain(CKxStrandTableRowItem& row, const wchar_t* whole, const std::vector<KxChainPart>& parts,
                     const wchar_t* closing);
