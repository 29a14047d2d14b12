#pragma once
// Dimensions. The host computes the measurement text from the dimension's
// variables (overrides first, then its style) and lays out the extension and
// dimension lines, arrows and text; that picture is written as the dimension's
// anonymous block so that every reader shows it.
#include "DimStyle.h"
#include "Entity.h"

#include <CString.h>

namespace cadhost {

class MTextEntity;

enum class DimensionKind : std::uint8_t
{
    Aligned,     // extension-line origins, dimension-line point; optional rotation
    Rotated,     // like aligned, measured along a fixed angle
    Radial,      // centre, chord point, leader length
    Diametric,   // chord point, far chord point, leader length
    ArcLength,   // centre, two arc ends, arc point
    Angular3Pt,  // vertex, two extension points, arc point
    Angular2Line,  // two lines, arc point
};

class Dimension : public Entity
{
public:
    explicit Dimension(DimensionKind kind);
    // A copy lays its picture out anew.
    Dimension(const Dimension& other);
    ~Dimension() override;
    using TypeTag = Dimension;
    static bool hasType(ObjectType t) { return t == ObjectType::Dimension; }

    DimensionKind kind() const { return m_kind; }

    // Defining points; which are used depends on the kind:
    //  Aligned/Rotated: xLine1, xLine2, dimLine (a point on the dimension line)
    //  Radial: center, chord, leaderLength; Diametric: chord, farChord, leaderLength
    //  ArcLength: center, xLine1, xLine2 (arc ends), arcPoint
    //  Angular3Pt: center (vertex), xLine1, xLine2, arcPoint
    //  Angular2Line: line1 = xLine1..xLine2, line2 = line2Start..line2End, arcPoint
    Point3 xLine1 = {};
    Point3 xLine2 = {};
    Point3 dimLine = {};
    Point3 center = {};
    Point3 chord = {};
    Point3 farChord = {};
    Point3 arcPoint = {};
    Point3 line2Start = {};
    Point3 line2End = {};
    double leaderLength = 0.0;
    double rotation = 0.0;  // Rotated: angle of the measuring direction

    // "" shows the measurement; "<>" inside stands for it.
    const CString& dimensionText() const { return m_text; }
    void setDimensionText(const CString& text);
    // Where the text's middle is: the position set, or where the layout puts it.
    Point3 textPosition(const Database& db) const;
    void setTextPosition(Point3 p) { m_textPos = p; }
    bool isUsingDefaultTextPosition() const { return !m_userText; }
    void useSetTextPosition() { m_userText = true; }
    void useDefaultTextPosition() { m_userText = false; }
    double textRotation() const { return m_textRotation; }
    void setTextRotation(double a) { m_textRotation = a; }
    double oblique() const { return m_oblique; }
    void setOblique(double a) { m_oblique = a; }
    ObjectId dimensionStyleId() const { return m_style; }
    void setDimensionStyleId(ObjectId id) { m_style = id; }

    // Dimension variables: overrides first, then the style (then the defaults).
    double dimVar(const Database& db, DimVar v) const;
    int dimVarInt(const Database& db, DimVar v) const;
    ObjectId dimTextStyle(const Database& db) const;
    const CString& dimArrowBlock(const Database& db) const;
    void setOverride(DimVar v, double value);
    void setTextStyleOverride(ObjectId style);
    void setArrowBlockOverride(const CString& name);
    void setLeaderArrowBlockOverride(const CString& name);
    const DimOverrides* overrides() const { return m_overrides.get(); }

    // Measured value: a length in drawing units or an angle in radians.
    double measurement() const;
    // The measurement formatted by the dimension variables.
    CString formattedMeasurement(const Database& db) const;
    // The text shown: the dimension text with "<>" replaced, or the measurement.
    CString shownText(const Database& db) const;
    // The text a file states for other readers: the shown text without a
    // width wrapper and with the degree sign; " " (no text) stays.
    CString writtenText(const Database& db) const;
    // The picture of the dimension in world coordinates, as new pieces.
    std::vector<std::unique_ptr<Entity>> renderGeometry(const Database& db) const;
    // The same picture, kept by the dimension while neither its own values nor
    // what it reads of the database change (found by comparing them, those of
    // the database only after a write: Database::definitionMark); valid until the
    // next query. The extents, the text's box and position come from it too,
    // so these queries are for one thread at a time; renderGeometry keeps to
    // reading.
    const std::vector<std::unique_ptr<Entity>>& picture(const Database& db) const;
    // A straight stroke of the picture, in world coordinates.
    struct Stroke
    {
        Point3 a, b;
    };
    // The strokes of the picture other than its text: its lines as they are,
    // every other piece (heads, ticks, dots, arcs) by the four edges of its
    // box. Kept with the picture, measured without drawing its pieces; valid
    // until the next query, like picture().
    const std::vector<Stroke>& strokes(const Database& db) const;
    // The lines of the picture (extension lines, the dimension line and the
    // heads' tails) as picture() draws them, in its order, without drawing
    // its other pieces; laid out from the kept picture.
    std::vector<Stroke> lines(const Database& db) const;
    // A head drawn by a user block, with its box.
    struct HeadBox
    {
        Point3 tip, scale;
        double rotation = 0.0;
        Extents3 box;
    };
    // How often this dimension laid its kept picture out anew.
    int pictureBuilds() const { return m_pictureBuilds; }
    // The extents of the picture's text alone (invalid without a text).
    Extents3 textExtents(const Database& db) const;

    Extents3 geomExtents(const Database& db) const override;
    void transformBy(const Matrix3& m) override;
    std::unique_ptr<Entity> clone() const override;
    bool explode(const Database& db, std::vector<std::unique_ptr<Entity>>& pieces) const override;
    void remapIds(const IdMap& map) override;
    const char* dxfType() const override;
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;

private:
    struct Layout;
    struct Picture;
    // Without the text, g.shown stays empty: only where textPlacesLeader() does the text place anything.
    Layout layout(const Database& db, bool withText = true) const;
    bool textPlacesLeader() const { return m_kind == DimensionKind::Radial && leaderLength > 0.0; }
    std::vector<std::unique_ptr<Entity>> renderGeometry(const Database& db, const Layout& g) const;
    // The picture laid out by `g` other than its text, piece by piece into `sink`.
    // `arrow` and `arrowBlock`: the heads' kind and the user block found for them.
    template <class Sink>
    void drawPieces(const Database& db, const Layout& g, ArrowKind arrow, ObjectId arrowBlock, Sink& sink) const;
    // The kept picture, laid out anew where an input differs from the one it was drawn from.
    Picture& currentPicture(const Database& db) const;
    // What of the kept picture still holds: all, all but where its text is, or nothing.
    enum class Kept : std::uint8_t { All, AllButText, Nothing };
    Kept drawnFrom(const Picture& p, const Database& db) const;
    // Puts the text where it was placed, else where the layout puts it.
    void placeText(Layout& g) const;
    Extents3 keptTextExtents(const Database& db, Picture& p) const;
    // The text of the picture laid out by `g`; null where no text shows.
    std::unique_ptr<MTextEntity> textPicture(const Database& db, const Layout& g) const;
    CString writtenText(const CString& shown) const;
    // Width of the shown text as drawn (the style's width factor, \W codes).
    double shownTextWidth(const Database& db, const CString& text, double height) const;
    // Whether the arrowheads go outside the extension lines: the room between
    // them holds neither both heads nor, by DIMATFIT, heads and a text on the line.
    bool arrowsOutside(const Database& db, ArrowKind kind, double room, double textRoom, double arrowSize) const;

    DimensionKind m_kind;
    bool m_userText = false;
    CString m_text;
    Point3 m_textPos;
    double m_textRotation = 0.0;
    double m_oblique = 0.0;
    ObjectId m_style;
    std::unique_ptr<DimOverrides> m_overrides;
    // Counts the changes of the text and the overrides, which the kept
    // picture compares instead of them.
    std::uint64_t m_edits = 0;
    // Counts those of the overrides that suppress lines (DIMSE1, DIMSE2,
    // DIMSD1, DIMSD2) apart: they draw the pieces anew, not the layout.
    std::uint64_t m_lineEdits = 0;
    // Callers assign the defining points directly, so the kept picture holds
    // a copy of every input and is checked against them on each query.
    mutable std::unique_ptr<Picture> m_picture;
    mutable int m_pictureBuilds = 0;
};

} // namespace cadhost
