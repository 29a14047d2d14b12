#pragma once
// Block files of deeply nested or widely fanned-out blocks, as DXF text, for
// the tests and the benchmarks of reading, inserting and saving them.
#include <string>

namespace cadhost::test
{

// Blocks "L1" ... "L<levels>": each holds `references` references of the next,
// side by side 10 units apart; the last holds a line from (0, 0) to (1, 1). The
// model space holds one reference of "L1" at the origin.
std::string fanOutBlockFile(int levels, int references);

// Blocks "C1" ... "C<depth>": each holds a line from (0, 0) to (1, 0) and (but
// the last) a reference of the next at (10, 0). The model space holds one
// reference of "C1" at the origin: block k's line lies at x = 10 (k - 1).
std::string blockChainFile(int depth);

} // namespace cadhost::test
