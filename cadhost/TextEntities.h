#pragma once
// Single-line text, attribute definitions and attributes, and multi-line text.
#include "Entity.h"

#include <CString.h>

namespace cadhost {

// Horizontal text modes of single-line text; vertical modes are
// 0 baseline, 1 bottom, 2 middle, 3 top.
enum TextHorzMode { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAligned = 3, kTextMid = 4, kTextFit = 5 };
enum TextVertMode { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };

// Single-line text. With any mode other than left/baseline the text is placed
// from its alignment point: the insertion point follows from the text's width.
class TextEntity : public Entity
{
public:
    TextEntity() : Entity(ObjectType::Text) {}
    using TypeTag = TextEntity;
    static bool hasType(ObjectType t)
    {
        return t == ObjectType::Text || t == ObjectType::AttributeDefinition || t == ObjectType::Attribute;
    }

    const CString& textString() const { return m_text; }
    void setTextString(const CString& text) { m_text = text; }
    // Insertion point (left end of the baseline).
    Point3 position() const;
    void setPosition(Point3 p) { m_position = p; }
    Point3 alignmentPoint() const { return m_alignment; }
    void setAlignmentPoint(Point3 p) { m_alignment = p; }
    double height() const { return m_height; }
    void setHeight(double h) { m_height = h; }
    double widthFactor() const { return m_widthFactor; }
    void setWidthFactor(double f) { m_widthFactor = f; }
    double rotation() const { return m_rotation; }
    void setRotation(double a) { m_rotation = a; }
    double oblique() const { return m_oblique; }
    void setOblique(double a) { m_oblique = a; }
    ObjectId textStyleId() const { return m_style; }
    void setTextStyleId(ObjectId id) { m_style = id; }
    int horizontalMode() const { return m_hMode; }
    int verticalMode() const { return m_vMode; }
    void setHorizontalMode(int mode) { m_hMode = static_cast<std::uint8_t>(mode); }
    void setVerticalMode(int mode) { m_vMode = static_cast<std::uint8_t>(mode); }
    bool isDefaultAlignment() const { return m_hMode == kTextLeft && m_vMode == kTextBase; }
    // Width of the text by the host's text model.
    double width() const;

    Extents3 geomExtents(const Database& db) const override;
    void transformBy(const Matrix3& m) override;
    std::unique_ptr<Entity> clone() const override;
    void remapIds(const IdMap& map) override;
    const char* dxfType() const override { return "TEXT"; }
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;
    // The reals of the text part, which attributes write as they are.
    bool valuesFinite(const Database& db) const override;

protected:
    explicit TextEntity(ObjectType type) : Entity(type) {}
    void writeTextPart(DxfOutput& out, const DxfWriteContext& ctx) const;

private:
    // Whether the insertion point follows from the alignment point.
    bool placedByAlignment() const;
    // That insertion point, for the width `w` and the turn's cosine and sine.
    Point3 placedAt(double w, double c, double s) const;

    CString m_text;
    Point3 m_position;
    Point3 m_alignment;
    double m_height = 2.5;
    double m_widthFactor = 1.0;
    double m_rotation = 0.0;
    double m_oblique = 0.0;
    ObjectId m_style;
    std::uint8_t m_hMode = 0;
    std::uint8_t m_vMode = 0;
};

// Attribute definition of a block: tag, prompt and default text.
class AttributeDefinition : public TextEntity
{
public:
    AttributeDefinition() : TextEntity(ObjectType::AttributeDefinition) {}
    const CString& tag() const { return m_tag; }
    void setTag(const CString& tag) { m_tag = tag; }
    const CString& prompt() const { return m_prompt; }
    void setPrompt(const CString& text) { m_prompt = text; }
    int fieldLength() const { return m_fieldLength; }
    void setFieldLength(int n) { m_fieldLength = n; }

    std::unique_ptr<Entity> clone() const override;
    const char* dxfType() const override { return "ATTDEF"; }
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;

private:
    CString m_tag;
    CString m_prompt;
    int m_fieldLength = 0;
};

// Attribute of a block reference, owned by the reference.
class AttributeEntity : public TextEntity
{
public:
    AttributeEntity() : TextEntity(ObjectType::Attribute) {}
    const CString& tag() const { return m_tag; }
    void setTag(const CString& tag) { m_tag = tag; }
    int fieldLength() const { return m_fieldLength; }
    void setFieldLength(int n) { m_fieldLength = n; }
    // Takes the definition's text settings, placed by the reference's transform.
    void setAttributeFromBlock(const AttributeDefinition& def, const Matrix3& blockTransform);

    std::unique_ptr<Entity> clone() const override;
    const char* dxfType() const override { return "ATTRIB"; }
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;

private:
    CString m_tag;
    int m_fieldLength = 0;
};

// Multi-line text: contents keep their formatting codes; attachment 1..9 from
// top left to bottom right.
class MTextEntity : public Entity
{
public:
    MTextEntity() : Entity(ObjectType::MText) {}
    using TypeTag = MTextEntity;
    static bool hasType(ObjectType t) { return t == ObjectType::MText; }

    const CString& contents() const { return m_contents; }
    void setContents(const CString& text) { m_contents = text; }
    Point3 location() const { return m_location; }
    void setLocation(Point3 p) { m_location = p; }
    double textHeight() const { return m_height; }
    void setTextHeight(double h) { m_height = h; }
    double width() const { return m_width; }
    void setWidth(double w) { m_width = w; }
    double rotation() const { return m_rotation; }
    void setRotation(double a) { m_rotation = a; }
    int attachment() const { return m_attachment; }
    void setAttachment(int a) { m_attachment = static_cast<std::uint8_t>(a); }
    ObjectId textStyleId() const { return m_style; }
    void setTextStyleId(ObjectId id) { m_style = id; }
    // Width factor of the style, applied when measuring.
    void setMeasureFactor(double f) { m_measureFactor = f; }

    // Corners of the text box in the text's own frame, relative to the
    // location: they hang on the contents, height, width, factor and
    // attachment alone.
    struct Box
    {
        double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    };
    Box localBox() const;
    // The extents of the box set at `location` and turned by `rotation`.
    static Extents3 placedBox(const Box& box, Point3 location, double rotation);

    Extents3 geomExtents(const Database& db) const override;
    void transformBy(const Matrix3& m) override;
    std::unique_ptr<Entity> clone() const override;
    bool explode(const Database& db, std::vector<std::unique_ptr<Entity>>& pieces) const override;
    void remapIds(const IdMap& map) override;
    const char* dxfType() const override { return "MTEXT"; }
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;

    // The contents as every reader shows them: the style's width factor
    // inline (no other reader applies an MTEXT's style factor) and %%d as the
    // degree sign, which not every reader knows in multi-line text.
    CString portableContents(const Database& db) const;
    // The width of the text box: the set one, else the widest line's, so that
    // no reader wraps the lines of a text without one.
    double writtenWidth() const;
    // The same picture as a single-line text aligned as the box is attached,
    // for readers that draw no multi-line text; null unless the contents are
    // one line with no code but a width wrapper.
    std::unique_ptr<TextEntity> asSingleLineText() const;

private:
    CString m_contents;
    Point3 m_location;
    double m_height = 2.5;
    double m_width = 0.0;
    double m_rotation = 0.0;
    double m_measureFactor = 1.0;
    ObjectId m_style;
    std::uint8_t m_attachment = 1;
};

} // namespace cadhost
