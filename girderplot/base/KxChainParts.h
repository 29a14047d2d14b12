#pragma once
// Chain dimensions whose printed parts add up to the printed whole. A run of
// equal spans that the dimension style prints exactly stays one part
// ("14X15"); a span or a run that the style would round (a fitted spacing of
// 9.847) prints one decimal more than the style, taken from the rounded
// positions along the chain so that the rounding never accumulates:
// "8X9.85=78.8", "7.9". The last such part takes what is left to the whole.
#include "KxPlotBuild.h"

#include "KdDrawBackEnd.h"

#include <optional>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

// How a dimension style prints a length: printed value per drawing unit and
// decimals, trailing zeros suppressed or not.
struct KxChainStyle
{
    double factor = 1.0;
    int decimals = 0;
    bool zeroSuppressed = true;
    // Decimals beyond the style's that may show a part exactly; a part that
    // needs more is a fitted one, printed from the rounded positions.
    int extraDecimals = 2;
    // Decimals the fitted parts print at the least; below 0 as the chain
    // needs (one more than the style, or as many as its exact parts).
    int fineDecimals = -1;
    // Printed distance of the chain's start past the datum from which its
    // positions are rounded, halves up: chains over the same bars rounded
    // from one datum print the same value for the same stretch. None: from
    // the chain's start, to the nearest.
    std::optional<double> datum;
};

// The current dimension style of the drawing; the default style when unreadable.
KxChainStyle KxCurrentChainStyle(const CKdDraw& draw);

// Rounds the parts of a chain (`exact`, printed units) to `decimals` so that
// they add up to `total`, the printed overall: each part first to its nearest
// value, then the units of the last decimal still missing (or too many) one
// at a time to the part whose exact value lies furthest beyond its printed
// one in that direction (the largest remainder), ties to the longer part,
// then the first; a part the decimals show exactly moves only where every
// part is such. A part so moves by its last printed digit, as a drafter
// adjusts one piece.
std::vector<double> KxRoundParts(const std::vector<double>& exact, int decimals, double total);

// As KxRoundParts, from printed values already at `decimals` (`printed`,
// one per part of `exact`): only the difference to `total` is distributed.
void KxAddUpParts(std::vector<double>& printed, const std::vector<double>& exact, int decimals, double total);

// Gives the dimensions `ids`, one per part of a chain in the current style
// (`lengths`, drawing units, in order), the values of KxRoundParts at the
// style's decimals that add up to `total`, the printed overall; a part whose
// value is what it prints by itself keeps its own text. The printed values,
// one per part; when `ids` holds another number of dimensions, the style's
// prints of the lengths, and nothing is edited.
std::vector<double> KxAddUpDimensions(const CKdDraw& draw, const CKdObjectIdArray& ids,
                                      const std::vector<double>& lengths, double total);

// Joins `points` (a chain as drawn, in order along it) into its parts and
// fills `texts` with one text per part: empty where the dimension's own
// measurement prints the part exactly, else the part's text. `whole` is the
// printed value of the overall dimension over the chain; below 0, the
// chain's length at the decimals of its parts (KxChainWholeText).
void KxChainParts(CKmPointArray& points, CStringArray& texts, const KxChainStyle& style, double whole = -1.0);

// The printed value of each part of a chain that KxChainDimension draws
// through `points` without an overall or a datum; `points` become the ends
// of those parts.
std::vector<double> KxChainDimensionValues(const CKdDraw& draw, CKmPointArray& points, CKdEnum::DimMode mode);

// The text of an overall dimension over the chain that its parts add up to:
// empty when the style prints the length so (1175), else the length with the
// decimals of the parts (303.54 over 7.16 + 10X12 + 8.38 + 14X12).
// `datum` as in KxChainDimension, `fineDecimals` as in KxChainStyle.
CString KxChainWholeText(const CKdDraw& draw, const CKmPointArray& points, CKdEnum::DimMode mode,
                         const CKmPoint3d* datum = nullptr, int fineDecimals = -1);

// The value the parts of a chain add up to when it is drawn without an
// overall (its length rounded as its fitted parts are: the positions along
// it at their decimals, `fineDecimals` as in KxChainStyle); 0 for a chain of
// fewer than two points.
double KxChainWholeValue(const CKdDraw& draw, const CKmPointArray& points, CKdEnum::DimMode mode,
                         int fineDecimals = -1);

// The text of a dimension of a-b beside bar chains whose covers print two
// decimals (7.16): empty when the style prints the length exactly, else the
// length in two decimals, as those chains add it up (631.02).
CString KxBarLengthText(const CKdDraw& draw, const CKmPoint3d& a, const CKmPoint3d& b, CKdEnum::DimMode mode);

// The printed value of a length in the style, as a dimension without a text
// of its own shows it: rounded to the style's decimals.
double KxPrintedLength(double length, const KxChainStyle& style);

// The chain drawn in the current style with parts that add up: `info`'s
// options apply, but its merging of equal spans and replacement texts are
// taken over; with its overlap avoidance off the texts stay at their runs'
// middles over the line for the caller to seat. `fineDecimals` as in
// KxChainStyle; `datum`, when given, a point the chain's fitted parts are
// rounded from (two chains over the same bars, one above and one below a
// section, given the same point). The result of CreateEntContinueDimension.
int KxChainDimension(const CKdDraw& draw, CKmPointArray points, CKdEnum::DimMode mode, double gap, double distance,
                     CKdContinueDimInfo info = CKdContinueDimInfo(), double whole = -1.0,
                     CKdObjectIdArray* ids = nullptr, int fineDecimals = -1, const CKmPoint3d* datum = nullptr);

// The decimals two chains print their fitted parts with when both fit the
// same spacing (the halves of a plan that meet at its axis over the bars of
// one web): the more of the two chains' own, so that the spacing reads alike
// on both ("3X9.847" facing "3X9.847", not "3X9.85"); -1 when they share no
// fitted spacing (each chain its own).
int KxSharedFineDecimals(const CKdDraw& draw, const CKmPointArray& a, const CKmPointArray& b, CKdEnum::DimMode mode);

// The chain as KxChainDimension draws it, but parts that print exactly with
// up to `extraDecimals` decimals beyond the style's print so: covers of
// bars across a web, 5.535 + 48.93 + 5.535 (were 5.53 and 5.54 at two
// decimals). Fitted parts then print as many decimals. The chain's
// dimensions into `ids` when given.
int KxFineChainDimension(const CKdDraw& draw, CKmPointArray points, CKdEnum::DimMode mode, double gap, double distance,
                         int extraDecimals, CKdObjectIdArray* ids = nullptr);

// Moves the text of `overall`, drawn over a chain, clear of the chain's texts
// (`chain`, the chain's dimensions), where a staggered chain text stands in
// its way: across its own line, else slid along it. The preview keeps its texts.
void KxKeepClearOfChain(const CKdObjectId& overall, const CKdObjectIdArray& chain, CKdEnum::DimMode mode);

// Moves the texts of `moving`, a chain drawn on the line of `fixed` (two
// half chains meeting at an axis), that run into a text or a dimension line
// of `fixed` to the first clear place: across their line, else a tier further
// out, else slid along it; the texts of `moving` keep clear of each other.
// Texts clear of `fixed` stay. The preview keeps its texts.
// `fromPoints`: a text moves only away from the measured points, as
// KxStagger's (a chain with room outside it).
// `offLines`: the lines of `fixed` (extension lines, dimension lines) count
// as its texts do (a chain inside a row whose line its staggered texts may
// reach).
void KxKeepChainsApart(const CKdObjectIdArray& fixed, const CKdObjectIdArray& moving, CKdEnum::DimMode mode,
                       bool fromPoints = false, bool offLines = false);

// A chain that ends at an axis where another chain goes on: the text of its
// last part, wider than that part, slides along the line to its own side of
// the axis (`axis`, the coordinate along the line), then steps clear of the
// chain's other texts. A text that does not reach the axis stays. The
// preview keeps its texts.
// `fromPoints` as for KxKeepChainsApart; with it, any text of the chain that
// reaches across the axis goes back to its side so.
void KxKeepEndTextOnItsSide(const CKdObjectIdArray& chain, double axis, CKdEnum::DimMode mode,
                            bool fromPoints = false);

GIRDERPLOT_END_NAMESPACE
