#pragma once
// The drawing check of the plug-in's sheets: what stops a drafter from
// signing a drawing although its numbers are right.
//
//   * overlapping texts: two texts (dimension texts included) whose boxes by
//     the host's text measure overlap;
//   * outside the drawing area: an entity that leaves the 380 x 265 drawing
//     area of its page; each reference of the title block "TK" marks a page,
//     its area starting (25, 22) from the reference's insertion point, and an
//     entity belongs to the page whose area lies nearest to its middle;
//   * coincident duplicates: two entities of one kind with the same geometry
//     (and text), drawn on top of each other;
//   * chains that do not add up: the printed parts of a chain of parallel
//     dimensions on one line differ from the printed overall dimension that
//     spans exactly the same stretch, on its page and at its scale;
//   * crowded dimension texts: two parallel dimension texts side by side on
//     one row whose boxes do not overlap but leave less than a gap (a
//     fraction of their height) between them along their line, so that they
//     read as one number;
//   * printed values not measured: a dimension whose printed value is not
//     its measured length times its style's factor within the printed
//     rounding, or a group text "nXs=t" whose t is not n × s
//     (PrintedValues.h);
//   * lines through a dimension text (asked for on its own): an extension or
//     dimension line of another dimension parallel to it (a neighbour in its
//     chain, the overall over it) that runs through the text's box, so that
//     the text reads struck through or runs into the next part;
//   * dimension lines through a text (asked for on its own): an extension or
//     dimension line of any direction through the box of a text that is no
//     dimension's (a slope mark, a caption, a code).
//
// Each finding names the entities, their texts and where they are.
#include <filesystem>
#include <string>
#include <vector>

namespace cadhost
{
class Database;
}

namespace drawcheck
{

struct Point;
struct Scene;

enum class FindingKind
{
    OverlappingTexts,
    OutsideDrawingArea,
    DuplicateEntities,
    ChainDoesNotAddUp,
    CrowdedDimensionTexts,
    LineThroughDimensionText,
    LineThroughText,
    // DuctCheck.h
    DuctOutOfConcrete,
    DuctsTooClose,
    // TitleBlockCheck.h
    TextInTitleBlock,
    // PrintedValues.h
    PrintedValueNotMeasured,
};

// The least gap between neighbouring dimension texts along their line, as a
// fraction of the taller text's height, that the sheets are held to. At 0
// only overlapping texts count; girderplot_drawcheck --gap 0.3 lists the
// chains whose texts stand closer than 0.3 of their height.
constexpr double kDimensionTextGap = 0.0;
// "overlapping texts", "outside the drawing area", ...
const char* KindName(FindingKind kind);

struct Finding
{
    FindingKind kind;
    std::string text; // one line, UTF-8
};

// The drawing area of a page relative to the insertion point of its title block.
struct PageArea
{
    double left = 25.0;
    double bottom = 22.0;
    double width = 380.0;
    double height = 265.0;
};

// `textGap`: the least gap between dimension texts, a fraction of their height.
std::vector<Finding> CheckScene(const Scene& scene, const PageArea& area = {},
                                double textGap = kDimensionTextGap);
// The check of an in-memory drawing's model space.
std::vector<Finding> CheckDrawing(const cadhost::Database& db, const PageArea& area = {},
                                  double textGap = kDimensionTextGap);
// The check of a DXF drawing file; false with the reason when it cannot be read.
bool CheckDxfFile(const std::filesystem::path& path, std::vector<Finding>& findings, std::string& error,
                  const PageArea& area = {}, double textGap = kDimensionTextGap);

// The lines through dimension texts of a scene, of an in-memory drawing's
// model space, of a DXF drawing file (false with the reason when it cannot
// be read).
std::vector<Finding> CheckLinesThroughTexts(const Scene& scene, const PageArea& area = {});
std::vector<Finding> CheckLinesThroughTexts(const cadhost::Database& db, const PageArea& area = {});
bool CheckLinesThroughTexts(const std::filesystem::path& path, std::vector<Finding>& findings, std::string& error,
                            const PageArea& area = {});

// The dimension lines through plain texts of a scene, of an in-memory
// drawing's model space.
std::vector<Finding> CheckLinesThroughPlainTexts(const Scene& scene, const PageArea& area = {});
std::vector<Finding> CheckLinesThroughPlainTexts(const cadhost::Database& db, const PageArea& area = {});

// How many findings there are of a kind.
int CountOf(const std::vector<Finding>& findings, FindingKind kind);

// Index of the page whose drawing area lies nearest to a point; -1 without pages.
int PageOf(const Scene& scene, const PageArea& area, Point p);

// The findings, one per line, each led by its kind.
std::string FindingsText(const std::vector<Finding>& findings);

// The value a dimension text prints: "575", "287.5", "4×50=200" (the part
// after the last "="), "4×50" (the product), also when narrowed by a width
// code ("{\W0.5;287.5}"). False for other texts.
bool PrintedValue(const std::string& text, double& value);

} // namespace drawcheck
