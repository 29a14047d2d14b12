#include "TextEntities.h"

#include "Database.h"
#include "DxfOutput.h"
#include "DxfWriteContext.h"
#include "SymbolRecords.h"
#include "TextMeasure.h"

#include <cmath>

namespace cadhost {

namespace {

// v turned by the angle whose cosine and sine are c and s.
Point3 turned(Point3 v, double c, double s)
{
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Point3 rotate(Point3 v, double a)
{
    return turned(v, std::cos(a), std::sin(a));
}

// Rotation and height after a similarity transform of a text frame.
void transformFrame(const Matrix3& m, double& rotation, double& height)
{
    const Point3 dir = m.applyVector({std::cos(rotation), std::sin(rotation), 0.0});
    rotation = dir.angleXY();
    height *= m.scaleXY();
}

// The tail shared by attribute definitions and attributes: flags, field length
// and vertical mode (group 74 here, since 73 holds the field length).
void writeAttributeFlags(DxfOutput& out, int fieldLength, int verticalMode)
{
    out.integer(70, 0);
    if (fieldLength != 0)
        out.integer(73, fieldLength);
    if (verticalMode != 0)
        out.integer(74, verticalMode);
}

} // namespace

double TextEntity::width() const
{
    return textWidth(m_text, m_height, m_widthFactor);
}

Point3 TextEntity::position() const
{
    if (!placedByAlignment())
        return m_position;
    return placedAt(width(), std::cos(m_rotation), std::sin(m_rotation));
}

bool TextEntity::placedByAlignment() const
{
    // Aligned and fitted texts run between their two points: the first one stays.
    return !(isDefaultAlignment() || m_hMode == kTextAligned || m_hMode == kTextFit);
}

Point3 TextEntity::placedAt(double w, double c, double s) const
{
    double dx = 0.0, dy = 0.0;
    switch (m_hMode) {
    case kTextCenter: case kTextMid: dx = -w / 2.0; break;
    case kTextRight: dx = -w; break;
    default: break;
    }
    if (m_hMode == kTextMid)
        dy = -m_height / 2.0;
    switch (m_vMode) {
    case kTextVertMid: dy = -m_height / 2.0; break;
    case kTextTop: dy = -m_height; break;
    default: break;
    }
    return m_alignment + turned({dx, dy, 0.0}, c, s);
}

Extents3 TextEntity::geomExtents(const Database&) const
{
    // The width and the turn once, for the insertion point and the three
    // corners beside it.
    const double w = width();
    const double c = std::cos(m_rotation), s = std::sin(m_rotation);
    const Point3 p = placedByAlignment() ? placedAt(w, c, s) : m_position;
    Extents3 ext;
    ext.add(p);
    ext.add(p + turned({w, 0, 0}, c, s));
    ext.add(p + turned({w, m_height, 0}, c, s));
    ext.add(p + turned({0, m_height, 0}, c, s));
    return ext;
}

void TextEntity::transformBy(const Matrix3& m)
{
    m_position = m.apply(m_position);
    m_alignment = m.apply(m_alignment);
    transformFrame(m, m_rotation, m_height);
}

std::unique_ptr<Entity> TextEntity::clone() const
{
    return std::make_unique<TextEntity>(*this);
}

void TextEntity::remapIds(const IdMap& map)
{
    Entity::remapIds(map);
    m_style = map(m_style);
}

void TextEntity::writeTextPart(DxfOutput& out, const DxfWriteContext& ctx) const
{
    out.text(100, "AcDbText");
    out.point(10, position());
    out.real(40, m_height);
    out.text(1, m_text);
    if (m_rotation != 0.0)
        out.real(50, m_rotation * 180.0 / kPi);
    if (m_widthFactor != 1.0)
        out.real(41, m_widthFactor);
    if (m_oblique != 0.0)
        out.real(51, m_oblique * 180.0 / kPi);
    const std::string& style = ctx.recordName(m_style);
    out.text(7, style.empty() ? std::string_view("Standard") : std::string_view(style));
    if (m_hMode != 0)
        out.integer(72, m_hMode);
    if (!isDefaultAlignment())
        out.point(11, m_alignment);
}

bool TextEntity::valuesFinite(const Database&) const
{
    // The same values writeTextPart writes, the angles in degrees as written.
    const auto finite = [](double v) { return std::isfinite(v); };
    if (!finite(m_height) || (m_rotation != 0.0 && !finite(m_rotation * 180.0 / kPi)) ||
        (m_widthFactor != 1.0 && !finite(m_widthFactor)) || (m_oblique != 0.0 && !finite(m_oblique * 180.0 / kPi)) ||
        (!isDefaultAlignment() && !m_alignment.isFinite()))
        return false;
    return position().isFinite();
}

void TextEntity::writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const
{
    writeTextPart(out, ctx);
    out.text(100, "AcDbText");
    if (m_vMode != 0)
        out.integer(73, m_vMode);
}

std::unique_ptr<Entity> AttributeDefinition::clone() const
{
    return std::make_unique<AttributeDefinition>(*this);
}

void AttributeDefinition::writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const
{
    writeTextPart(out, ctx);
    out.text(100, "AcDbAttributeDefinition");
    out.text(3, m_prompt);
    out.text(2, m_tag);
    writeAttributeFlags(out, m_fieldLength, verticalMode());
}

void AttributeEntity::setAttributeFromBlock(const AttributeDefinition& def, const Matrix3& blockTransform)
{
    setTextString(def.textString());
    setPosition(def.position());
    setAlignmentPoint(def.alignmentPoint());
    setHeight(def.height());
    setWidthFactor(def.widthFactor());
    setRotation(def.rotation());
    setOblique(def.oblique());
    setTextStyleId(def.textStyleId());
    setHorizontalMode(def.horizontalMode());
    setVerticalMode(def.verticalMode());
    setLayerId(def.layerId());
    setColorIndex(def.colorIndex());
    m_tag = def.tag();
    m_fieldLength = def.fieldLength();
    transformBy(blockTransform);
}

std::unique_ptr<Entity> AttributeEntity::clone() const
{
    return std::make_unique<AttributeEntity>(*this);
}

void AttributeEntity::writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const
{
    writeTextPart(out, ctx);
    out.text(100, "AcDbAttribute");
    out.text(2, m_tag);
    writeAttributeFlags(out, m_fieldLength, verticalMode());
}

MTextEntity::Box MTextEntity::localBox() const
{
    const MTextSize size = measureMText(m_contents, m_height, m_measureFactor, m_width);
    const double w = m_width > 0.0 ? std::max(m_width, size.width) : size.width;
    const int col = (m_attachment - 1) % 3;  // 0 left, 1 centre, 2 right
    const int row = (m_attachment - 1) / 3;  // 0 top, 1 middle, 2 bottom
    Box b;
    b.x0 = -w * col / 2.0;
    b.y1 = size.height * row / 2.0;
    b.x1 = b.x0 + w;
    b.y0 = b.y1 - size.height;
    return b;
}

Extents3 MTextEntity::placedBox(const Box& b, Point3 location, double rotation)
{
    Extents3 ext;
    for (const Point3 c : {Point3{b.x0, b.y0, 0}, Point3{b.x1, b.y0, 0}, Point3{b.x1, b.y1, 0}, Point3{b.x0, b.y1, 0}})
        ext.add(location + rotate(c, rotation));
    return ext;
}

Extents3 MTextEntity::geomExtents(const Database&) const
{
    return placedBox(localBox(), m_location, m_rotation);
}

void MTextEntity::transformBy(const Matrix3& m)
{
    m_location = m.apply(m_location);
    const double s = m.scaleXY();
    m_width *= s;
    transformFrame(m, m_rotation, m_height);
}

std::unique_ptr<Entity> MTextEntity::clone() const
{
    return std::make_unique<MTextEntity>(*this);
}

bool MTextEntity::explode(const Database&, std::vector<std::unique_ptr<Entity>>& pieces) const
{
    const auto [x0, y0, x1, y1] = localBox();
    const std::vector<MTextLine> lines = mtextShownLines(m_contents, m_measureFactor);
    for (size_t i = 0; i < lines.size(); ++i) {
        auto text = std::make_unique<TextEntity>();
        shareLook(*text);
        text->setTextString(lines[i].text);
        text->setWidthFactor(lines[i].widthFactor);
        text->setHeight(m_height);
        text->setRotation(m_rotation);
        text->setTextStyleId(m_style);
        text->setPosition(m_location + rotate({x0, y1 - m_height - i * m_height * kMTextLinePitch, 0}, m_rotation));
        pieces.push_back(std::move(text));
    }
    return true;
}

void MTextEntity::remapIds(const IdMap& map)
{
    Entity::remapIds(map);
    m_style = map(m_style);
}

CString MTextEntity::portableContents(const Database& db) const
{
    CString text = m_contents;
    text.Replace(L"%%d", L"\u00B0");
    text.Replace(L"%%D", L"\u00B0");
    const auto* style = db.open<TextStyleRecord>(m_style, true);
    const double factor = style && style->xScale() > 0.0 ? style->xScale() : 1.0;
    if (factor == 1.0 || text.Left(2) == L"\\W" || text.Left(3) == L"{\\W")
        return text;
    CString wrapped;
    wrapped.Format(L"{\\W%g;%s}", factor, text.GetString());
    return wrapped;
}

double MTextEntity::writtenWidth() const
{
    return m_width > 0.0 ? m_width : measureMText(m_contents, m_height, m_measureFactor).width;
}

std::unique_ptr<TextEntity> MTextEntity::asSingleLineText() const
{
    CString inner = m_contents;
    if (inner.Left(3) == L"{\\W" && inner.Right(1) == L"}") {
        const int semi = inner.Find(L';');
        if (semi < 0)
            return nullptr;
        inner = inner.Mid(semi + 1, inner.GetLength() - semi - 2);
    }
    if (inner.IsEmpty() || inner.str().find_first_of(L"\\{}") != std::wstring::npos)
        return nullptr;
    const std::vector<MTextLine> lines = mtextShownLines(m_contents, m_measureFactor);
    if (lines.size() != 1)
        return nullptr;
    static constexpr int kVertical[] = {kTextTop, kTextVertMid, kTextBottom};
    auto text = std::make_unique<TextEntity>();
    shareLook(*text);
    text->setTextString(expandTextCodes(inner));
    text->setWidthFactor(lines.front().widthFactor);
    text->setHeight(m_height);
    text->setRotation(m_rotation);
    text->setTextStyleId(m_style);
    text->setHorizontalMode((m_attachment - 1) % 3);
    text->setVerticalMode(kVertical[((m_attachment - 1) / 3) % 3]);
    text->setPosition(m_location);
    text->setAlignmentPoint(m_location);
    return text;
}

void MTextEntity::writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const
{
    out.text(100, "AcDbMText");
    out.point(10, m_location);
    out.real(40, m_height);
    out.real(41, writtenWidth());
    out.integer(71, m_attachment);
    out.integer(72, 1);
    // Long contents go in chunks of 250 characters: code 3 for all but the last.
    const CString contents = portableContents(ctx.database());
    const std::wstring& s = contents.str();
    size_t pos = 0;
    while (s.size() - pos > 250) {
        size_t n = 250;
        if (s[pos + n - 1] == L'\\')
            --n;  // keep an escape with its code
        out.text(3, CString(s.substr(pos, n)));
        pos += n;
    }
    out.text(1, CString(s.substr(pos)));
    const std::string& style = ctx.recordName(m_style);
    out.text(7, style.empty() ? std::string_view("Standard") : std::string_view(style));
    out.point(11, {std::cos(m_rotation), std::sin(m_rotation), 0.0});
    out.integer(73, 1);
    out.real(44, 1.0);
}

} // namespace cadhost
