#pragma once
// Records of the layer, line-type, text-style and block tables. Names compare
// case-insensitively through their table (SymbolTable).
#include "DbObject.h"
#include "Geometry.h"

#include <CString.h>

#include <vector>

namespace cadhost {

class SymbolRecord : public DbObject
{
public:
    const CString& name() const { return m_name; }
    void setName(const CString& name) { m_name = name; }

protected:
    using DbObject::DbObject;

private:
    friend class Database;
    CString m_name;
};

// A layer: colour (AutoCAD colour index 1..255; negative means off), line type, plotting.
class LayerRecord : public SymbolRecord
{
public:
    LayerRecord() : SymbolRecord(ObjectType::Layer) {}
    using TypeTag = LayerRecord;
    static bool hasType(ObjectType t) { return t == ObjectType::Layer; }

    int colorIndex() const { return m_color; }
    void setColorIndex(int aci) { m_color = aci; }
    ObjectId linetypeId() const { return m_linetype; }
    void setLinetypeId(ObjectId id) { m_linetype = id; }
    bool isPlottable() const { return m_plottable; }
    void setPlottable(bool on) { m_plottable = on; }
    bool isFrozen() const { return m_frozen; }
    void setFrozen(bool on) { m_frozen = on; }

private:
    int m_color = 7;
    ObjectId m_linetype;
    bool m_plottable = true;
    bool m_frozen = false;
};

// A line type: dash pattern in drawing units, positive dash, negative gap, 0 dot.
class LinetypeRecord : public SymbolRecord
{
public:
    LinetypeRecord() : SymbolRecord(ObjectType::Linetype) {}

    const CString& description() const { return m_description; }
    void setDescription(const CString& text) { m_description = text; }
    const std::vector<double>& dashes() const { return m_dashes; }
    void setDashes(std::vector<double> dashes) { m_dashes = std::move(dashes); }
    double patternLength() const;

private:
    CString m_description;
    std::vector<double> m_dashes;
};

// A text style: fixed height (0 = free), width factor, oblique angle (radians),
// and either an SHX font with big font or a TrueType face.
class TextStyleRecord : public SymbolRecord
{
public:
    TextStyleRecord() : SymbolRecord(ObjectType::TextStyle) {}
    using TypeTag = TextStyleRecord;
    static bool hasType(ObjectType t) { return t == ObjectType::TextStyle; }

    double textSize() const { return m_textSize; }
    void setTextSize(double h) { m_textSize = h; }
    double xScale() const { return m_xScale; }
    void setXScale(double f) { m_xScale = f; }
    double obliquingAngle() const { return m_oblique; }
    void setObliquingAngle(double a) { m_oblique = a; }
    const CString& fileName() const { return m_fileName; }
    void setFileName(const CString& shx) { m_fileName = shx; }
    const CString& bigFontFileName() const { return m_bigFont; }
    void setBigFontFileName(const CString& shx) { m_bigFont = shx; }
    const CString& typeface() const { return m_face; }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    int charset() const { return m_charset; }
    int pitchAndFamily() const { return m_pitchAndFamily; }
    // A TrueType face; an empty face returns to the SHX files.
    void setFont(const CString& face, bool bold, bool italic, int charset, int pitchAndFamily);

private:
    double m_textSize = 0.0;
    double m_xScale = 1.0;
    double m_oblique = 0.0;
    CString m_fileName = L"txt";
    CString m_bigFont;
    CString m_face;
    bool m_bold = false;
    bool m_italic = false;
    int m_charset = 0;
    int m_pitchAndFamily = 0;
};

// A block definition: model space, a paper space, a named or anonymous block.
class BlockRecord : public SymbolRecord
{
public:
    BlockRecord() : SymbolRecord(ObjectType::BlockRecord) {}
    using TypeTag = BlockRecord;
    static bool hasType(ObjectType t) { return t == ObjectType::BlockRecord; }

    Point3 origin() const { return m_origin; }
    void setOrigin(Point3 p) { m_origin = p; }
    const CString& comments() const { return m_comments; }
    void setComments(const CString& text) { m_comments = text; }
    bool isAnonymous() const;
    bool isLayout() const { return !m_layout.isNull(); }
    ObjectId layoutId() const { return m_layout; }
    // Path of the drawing this block was attached from as an external reference.
    const CString& xrefPath() const { return m_xrefPath; }
    bool isFromExternalReference() const { return !m_xrefPath.IsEmpty(); }

    // Entities in drawing order, erased ones included (the database skips them).
    const std::vector<ObjectId>& entityIds() const { return m_entities; }
    // Block references made of this definition, erased ones included.
    const std::vector<ObjectId>& referenceIds() const { return m_references; }
    // Handles of the BLOCK and ENDBLK markers of the definition in a DXF file.
    std::uint64_t beginHandle() const { return m_beginHandle; }
    std::uint64_t endHandle() const { return m_endHandle; }

private:
    friend class Database;
    std::uint64_t m_beginHandle = 0;
    std::uint64_t m_endHandle = 0;
    Point3 m_origin;
    CString m_comments;
    CString m_xrefPath;
    ObjectId m_layout;
    std::vector<ObjectId> m_entities;
    std::vector<ObjectId> m_references;
};

} // namespace cadhost
