#include "DxfReader.h"

#include "RegularFile.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "DimStyle.h"
#include "DxfOutput.h"
#include "HatchEntity.h"
#include "Notices.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <clocale>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <charconv>
#include <cmath>
#include <fstream>
#include <locale.h>
#include <map>
#include <sstream>
#include <unordered_map>

namespace cadhost {

namespace {

struct Tag
{
    int code;
    std::string_view value;
};

using Tags = std::vector<Tag>;

// Group codes whose values are reals.
bool isRealCode(int code)
{
    return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
           (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059);
}

// Whether a real too large or too small for a double is too large ("1e400").
bool overflows(std::string_view v)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string text(v);
    return c && std::isinf(strtod_l(text.c_str(), nullptr, c));
}

// A real value written as "nan" or "inf" (which the number parser takes), or
// one beyond the largest double.
bool isNonFinite(std::string_view v)
{
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    double d = 0.0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), d);
    if (r.ec == std::errc::result_out_of_range)
        return overflows(v);
    return r.ec == std::errc() && !std::isfinite(d);
}

// Degrees to radians; an angle too large to convert is taken modulo a turn first.
double radians(double degrees)
{
    const double r = degrees * kPi / 180.0;
    return std::isfinite(r) ? r : std::fmod(degrees, 360.0) * kPi / 180.0;
}

// Splits the text into code/value pairs: BadFile when it is not ASCII DXF (a
// code without its value too), Truncated without the closing "0 EOF",
// NotFinite for a real that is not a number.
DbStatus tokenize(std::string_view text, Tags& tags)
{
    size_t pos = 0;
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF)
        pos = 3;  // UTF-8 byte-order mark
    auto line = [&](std::string_view& out) {
        if (pos >= text.size())
            return false;
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        out = text.substr(pos, end - pos);
        if (!out.empty() && out.back() == '\r')
            out.remove_suffix(1);
        pos = end + 1;
        return true;
    };
    std::string_view codeText, value;
    while (line(codeText)) {
        if (!line(value))
            return DbStatus::BadFile;
        while (!codeText.empty() && codeText.front() == ' ')
            codeText.remove_prefix(1);
        while (!codeText.empty() && codeText.back() == ' ')
            codeText.remove_suffix(1);
        int code = 0;
        const auto r = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
        if (r.ec != std::errc() || r.ptr != codeText.data() + codeText.size())
            return DbStatus::BadFile;
        if (isRealCode(code) && isNonFinite(value))
            return DbStatus::NotFinite;
        tags.push_back({code, value});
    }
    if (tags.empty() || tags.front().code != 0 || tags.front().value != "SECTION")
        return DbStatus::BadFile;
    // Every writer ends the file with "0 EOF": a file without it was cut short.
    if (tags.back().code != 0 || tags.back().value != "EOF")
        return DbStatus::Truncated;
    return DbStatus::Ok;
}

double real(std::string_view v)
{
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    double d = 0.0;
    std::from_chars(v.data(), v.data() + v.size(), d);
    return d;
}

long long integer(std::string_view v)
{
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    long long i = 0;
    std::from_chars(v.data(), v.data() + v.size(), i);
    return i;
}

std::uint64_t hexHandle(std::string_view v)
{
    std::uint64_t h = 0;
    std::from_chars(v.data(), v.data() + v.size(), h, 16);
    return h;
}

// A text value: "^ " is a caret, "^" and a letter a control character.
CString wide(std::string_view v)
{
    if (v.find('^') == std::string_view::npos)
        return CString::FromUtf8(v);
    return CString::FromUtf8(plainDxfString(v));
}

// One entity or record: its tags from the "0" tag to the next.
struct Record
{
    std::string_view type;
    const Tag* begin;
    const Tag* end;

    std::string_view text(int code, std::string_view fallback = {}) const
    {
        for (const Tag* t = begin; t != end; ++t)
            if (t->code == code)
                return t->value;
        return fallback;
    }
    bool has(int code) const
    {
        for (const Tag* t = begin; t != end; ++t)
            if (t->code == code)
                return true;
        return false;
    }
    double num(int code, double fallback = 0.0) const
    {
        for (const Tag* t = begin; t != end; ++t)
            if (t->code == code)
                return real(t->value);
        return fallback;
    }
    long long inum(int code, long long fallback = 0) const
    {
        for (const Tag* t = begin; t != end; ++t)
            if (t->code == code)
                return integer(t->value);
        return fallback;
    }
    Point3 point(int code) const { return {num(code), num(code + 10), num(code + 20)}; }
};

struct BlockDef
{
    std::string_view name;
    Point3 origin;
    long long flags = 0;
    std::vector<Record> entities;
};

// The record of that name in `table`, added with only its name when missing.
template <class Rec>
ObjectId findOrAddRecord(Database& db, const SymbolTable& table, const CString& name)
{
    ObjectId id = table.getAt(name);
    if (id.isNull()) {
        auto rec = std::make_unique<Rec>();
        rec->setName(name);
        id = db.addRecord(std::move(rec));
    }
    return id;
}

// Block names compare without regard to case, as the block table does.
std::wstring blockKey(std::string_view name)
{
    return SymbolTable::key(wide(name));
}

class Reader
{
public:
    Reader(Database& db, const Tags& tags) : m_db(db), m_tags(tags) {}
    DbStatus run();
    // What the file holds that was not read, one line per kind and reason.
    std::vector<std::string> leftOut() const;

private:
    std::vector<Record> records(size_t& i) const;
    // Whether a block of the file inserts itself, directly or through others.
    bool hasReferenceCycle() const;
    void readTables(const std::vector<Record>& recs);
    void readEntities(const std::vector<Record>& recs, ObjectId block);
    // The entity of a record; null, with what was left out and why noted, when
    // the host cannot hold it.
    std::unique_ptr<Entity> makeEntity(const Record& r);
    // A POLYLINE record with its VERTEX records (a polyline of the host).
    std::unique_ptr<Entity> makePolyline(const Record& polyline, const Record* vertex, const Record* end);
    void leaveOut(std::string_view type, const std::string& why);
    ObjectId layer(std::string_view name);
    ObjectId linetype(std::string_view name);
    ObjectId textStyle(std::string_view name);
    ObjectId blockByName(std::string_view name) const;
    void common(Entity& e, const Record& r);

    Database& m_db;
    const Tags& m_tags;
    std::vector<BlockDef> m_blocks;
    std::vector<Record> m_model;
    std::map<std::wstring, ObjectId> m_blockIds;
    // Entities left out, counted by kind and reason in the order first met.
    std::vector<std::pair<std::string, std::string>> m_leftOutKinds;
    std::vector<int> m_leftOutCounts;
    std::vector<std::string> m_leftOutBlocks;
    std::unordered_map<std::uint64_t, std::string> m_handleNames;
    struct PendingStyle
    {
        ObjectId style;
        std::uint64_t textStyle = 0, arrow = 0, leaderArrow = 0;
    };
    std::vector<PendingStyle> m_pendingStyles;
};

std::vector<Record> Reader::records(size_t& i) const
{
    // From the tag after "2 <section name>" to ENDSEC.
    std::vector<Record> out;
    while (i < m_tags.size()) {
        const Tag& t = m_tags[i];
        if (t.code == 0) {
            if (t.value == "ENDSEC")
                break;
            size_t j = i + 1;
            while (j < m_tags.size() && m_tags[j].code != 0)
                ++j;
            out.push_back({t.value, &m_tags[i + 1], &m_tags[0] + j});
            i = j;
        } else {
            ++i;
        }
    }
    return out;
}

bool Reader::hasReferenceCycle() const
{
    std::map<std::wstring, std::vector<std::wstring>> inserts;
    for (const BlockDef& b : m_blocks)
        for (const Record& r : b.entities)
            if (r.type == "INSERT" || r.type == "DIMENSION" || r.type == "ARC_DIMENSION")
                inserts[blockKey(b.name)].push_back(blockKey(r.text(2)));
    // Depth-first search; a block met again while still on the path closes a cycle.
    enum class Mark { New, OnPath, Done };
    std::map<std::wstring, Mark> marks;
    struct Frame
    {
        std::wstring name;
        size_t next = 0;
    };
    for (const auto& entry : inserts) {
        if (marks[entry.first] != Mark::New)
            continue;
        std::vector<Frame> path{{entry.first}};
        marks[entry.first] = Mark::OnPath;
        while (!path.empty()) {
            Frame& f = path.back();
            const auto it = inserts.find(f.name);
            if (it == inserts.end() || f.next >= it->second.size()) {
                marks[f.name] = Mark::Done;
                path.pop_back();
                continue;
            }
            const std::wstring child = it->second[f.next++];
            Mark& m = marks[child];
            if (m == Mark::OnPath)
                return true;
            if (m == Mark::New) {
                m = Mark::OnPath;
                path.push_back({child});
            }
        }
    }
    return false;
}

DbStatus Reader::run()
{
    size_t i = 0;
    std::vector<Record> tables, blocks;
    bool any = false;
    while (i < m_tags.size()) {
        if (m_tags[i].code == 0 && m_tags[i].value == "SECTION" && i + 1 < m_tags.size() && m_tags[i + 1].code == 2) {
            const std::string_view name = m_tags[i + 1].value;
            i += 2;
            const size_t headerStart = i;
            auto recs = records(i);
            if (i >= m_tags.size())
                return DbStatus::Truncated;  // no ENDSEC
            any = true;
            if (name == "HEADER") {
                // Header variables are "9 $NAME" followed by their values.
                for (size_t k = headerStart; k + 1 < i; ++k)
                    if (m_tags[k].code == 9 && m_tags[k].value == "$LTSCALE" && real(m_tags[k + 1].value) > 0.0)
                        m_db.setLtscale(real(m_tags[k + 1].value));
            } else if (name == "TABLES") {
                tables = std::move(recs);
            } else if (name == "BLOCKS") {
                blocks = std::move(recs);
            } else if (name == "ENTITIES") {
                m_model = std::move(recs);
            }
        } else {
            ++i;
        }
    }
    if (!any)
        return DbStatus::BadFile;

    // Blocks: BLOCK ... ENDBLK with the entities between.
    BlockDef* current = nullptr;
    for (const Record& r : blocks) {
        if (r.type == "BLOCK") {
            if (current)
                return DbStatus::Truncated;  // the previous block has no ENDBLK
            m_blocks.push_back({r.text(2), r.point(10), r.inum(70), {}});
            current = &m_blocks.back();
        } else if (r.type == "ENDBLK") {
            current = nullptr;
        } else if (current) {
            current->entities.push_back(r);
        }
    }
    if (current)
        return DbStatus::Truncated;
    if (hasReferenceCycle())
        return DbStatus::ReferenceCycle;
    // The file is whole: only now does anything enter the database.
    readTables(tables);
    for (BlockDef& b : m_blocks) {
        const std::wstring key = blockKey(b.name);
        if (key.empty())
            continue;
        if (key == L"*MODEL_SPACE") {
            m_blockIds[key] = m_db.modelSpaceId();
            continue;
        }
        if (key.rfind(L"*PAPER_SPACE", 0) == 0)
            continue;
        ObjectId id = m_db.blocks().getAt(wide(b.name));
        DbStatus status = DbStatus::Ok;
        if (id.isNull())
            id = m_db.addBlock(wide(b.name), b.origin, {}, &status);
        if (id.isNull()) {
            const size_t n = b.entities.size();
            m_leftOutBlocks.push_back("block \"" + std::string(b.name) + "\" left out (" +
                                      CString(statusText(status)).ToUtf8() + "), with the " + std::to_string(n) +
                                      (n == 1 ? " entity" : " entities") + " in it");
        }
        m_blockIds[key] = id;
    }
    for (const PendingStyle& p : m_pendingStyles) {
        auto* style = m_db.open<DimStyleRecord>(p.style);
        if (!style)
            continue;
        if (p.textStyle && m_handleNames.count(p.textStyle))
            style->vars().textStyle = m_db.textStyles().getAt(wide(m_handleNames[p.textStyle]));
        if (p.arrow && m_handleNames.count(p.arrow))
            style->vars().arrowBlock = wide(m_handleNames[p.arrow]);
        if (p.leaderArrow && m_handleNames.count(p.leaderArrow))
            style->vars().leaderArrowBlock = wide(m_handleNames[p.leaderArrow]);
    }
    for (const BlockDef& b : m_blocks) {
        const auto it = m_blockIds.find(blockKey(b.name));
        if (it != m_blockIds.end() && !it->second.isNull())
            readEntities(b.entities, it->second);
    }
    readEntities(m_model, m_db.modelSpaceId());
    return DbStatus::Ok;
}

void Reader::readTables(const std::vector<Record>& recs)
{
    for (const Record& r : recs) {
        const std::uint64_t handle = hexHandle(r.text(r.type == "DIMSTYLE" ? 105 : 5));
        const std::string_view name = r.text(2);
        if (handle && !name.empty())
            m_handleNames[handle] = std::string(name);
        if (name.empty() || r.type == "TABLE")
            continue;
        const CString wname = wide(name);
        if (r.type == "LTYPE") {
            if (!m_db.linetypes().getAt(wname).isNull())
                continue;
            auto lt = std::make_unique<LinetypeRecord>();
            lt->setName(wname);
            lt->setDescription(wide(r.text(3)));
            std::vector<double> dashes;
            for (const Tag* t = r.begin; t != r.end; ++t)
                if (t->code == 49)
                    dashes.push_back(real(t->value));
            lt->setDashes(std::move(dashes));
            m_db.addRecord(std::move(lt));
        } else if (r.type == "LAYER") {
            const ObjectId id = findOrAddRecord<LayerRecord>(m_db, m_db.layers(), wname);
            if (auto* layerRec = m_db.open<LayerRecord>(id)) {
                layerRec->setColorIndex(static_cast<int>(r.inum(62, 7)));
                layerRec->setLinetypeId(linetype(r.text(6, "Continuous")));
                layerRec->setPlottable(r.inum(290, 1) != 0);
                layerRec->setFrozen((r.inum(70) & 1) != 0);
            }
        } else if (r.type == "STYLE") {
            const ObjectId id = findOrAddRecord<TextStyleRecord>(m_db, m_db.textStyles(), wname);
            if (auto* st = m_db.open<TextStyleRecord>(id)) {
                st->setTextSize(r.num(40));
                st->setXScale(r.num(41, 1.0));
                st->setObliquingAngle(radians(r.num(50)));
                const std::string_view face = r.text(1000);
                if (!face.empty()) {
                    const long long flags = r.inum(1071);
                    st->setFont(wide(face), (flags & 0x2000000) != 0, (flags & 0x1000000) != 0,
                                static_cast<int>((flags >> 8) & 0xFF), static_cast<int>(flags & 0xFF));
                } else {
                    st->setFileName(wide(r.text(3)));
                    st->setBigFontFileName(wide(r.text(4)));
                }
            }
        } else if (r.type == "DIMSTYLE") {
            const ObjectId id = findOrAddRecord<DimStyleRecord>(m_db, m_db.dimStyles(), wname);
            if (auto* ds = m_db.open<DimStyleRecord>(id)) {
                for (size_t v = 0; v < static_cast<size_t>(DimVar::Count); ++v) {
                    const DimVarInfo& info = dimVarInfo(static_cast<DimVar>(v));
                    if (r.has(info.dxfCode))
                        ds->vars().values[v] = r.num(info.dxfCode);
                }
                m_pendingStyles.push_back(
                    {id, hexHandle(r.text(340)), hexHandle(r.text(342)), hexHandle(r.text(341))});
            }
        }
    }
}

ObjectId Reader::layer(std::string_view name)
{
    if (name.empty())
        return m_db.layerZero();
    const CString w = wide(name);
    ObjectId id = m_db.layers().getAt(w);
    if (id.isNull()) {
        auto rec = std::make_unique<LayerRecord>();
        rec->setName(w);
        rec->setLinetypeId(m_db.continuousLinetype());
        id = m_db.addRecord(std::move(rec));
    }
    return id.isNull() ? m_db.layerZero() : id;
}

ObjectId Reader::linetype(std::string_view name)
{
    const ObjectId id = m_db.linetypes().getAt(wide(name));
    return id.isNull() ? m_db.continuousLinetype() : id;
}

ObjectId Reader::textStyle(std::string_view name)
{
    const ObjectId id = m_db.textStyles().getAt(wide(name.empty() ? std::string_view("Standard") : name));
    return id.isNull() ? m_db.textStyles().getAt(L"Standard") : id;
}

ObjectId Reader::blockByName(std::string_view name) const
{
    const auto it = m_blockIds.find(blockKey(name));
    return it == m_blockIds.end() ? ObjectId{} : it->second;
}

void Reader::leaveOut(std::string_view type, const std::string& why)
{
    const std::pair<std::string, std::string> kind(std::string(type), why);
    const auto it = std::find(m_leftOutKinds.begin(), m_leftOutKinds.end(), kind);
    if (it != m_leftOutKinds.end()) {
        ++m_leftOutCounts[static_cast<size_t>(it - m_leftOutKinds.begin())];
        return;
    }
    m_leftOutKinds.push_back(kind);
    m_leftOutCounts.push_back(1);
}

std::vector<std::string> Reader::leftOut() const
{
    std::vector<std::string> lines = m_leftOutBlocks;
    for (size_t i = 0; i < m_leftOutKinds.size(); ++i) {
        const int n = m_leftOutCounts[i];
        lines.push_back(std::to_string(n) + " " + m_leftOutKinds[i].first + (n == 1 ? " entity" : " entities") +
                        " left out: " + m_leftOutKinds[i].second);
    }
    return lines;
}

void Reader::common(Entity& e, const Record& r)
{
    e.setLayerId(layer(r.text(8, "0")));
    e.setLinetypeId(r.has(6) ? linetype(r.text(6)) : m_db.byLayerLinetype());
    e.setColorIndex(static_cast<int>(r.inum(62, 256)));
}

std::unique_ptr<Entity> Reader::makeEntity(const Record& r)
{
    const std::string_view t = r.type;
    std::unique_ptr<Entity> e;
    if (t == "LINE") {
        e = std::make_unique<LineEntity>(r.point(10), r.point(11));
    } else if (t == "POINT") {
        e = std::make_unique<PointEntity>(r.point(10));
    } else if (t == "CIRCLE") {
        e = std::make_unique<CircleEntity>(r.point(10), r.num(40));
    } else if (t == "ARC") {
        e = std::make_unique<ArcEntity>(r.point(10), r.num(40), radians(r.num(50)), radians(r.num(51)));
    } else if (t == "ELLIPSE") {
        e = std::make_unique<EllipseEntity>(r.point(10), r.point(11), r.num(40, 1.0), r.num(41), r.num(42, 2 * kPi));
    } else if (t == "SOLID") {
        e = std::make_unique<SolidEntity>(r.point(10), r.point(11), r.point(12), r.point(13));
    } else if (t == "LWPOLYLINE") {
        auto pl = std::make_unique<PolylineEntity>();
        const double width = r.num(43, -1.0);
        std::vector<HatchEntity::Vertex> vs;
        for (const Tag* tag = r.begin; tag != r.end; ++tag) {
            if (tag->code == 10)
                vs.push_back({real(tag->value), 0.0, 0.0});
            else if (tag->code == 20 && !vs.empty())
                vs.back().y = real(tag->value);
            else if (tag->code == 42 && !vs.empty())
                vs.back().bulge = real(tag->value);
        }
        for (const auto& v : vs)
            pl->addVertex({v.x, v.y, 0.0}, v.bulge);
        pl->setClosed((r.inum(70) & 1) != 0);
        pl->setElevation(r.num(38));
        if (width > 0.0)
            pl->setConstantWidth(width);
        e = std::move(pl);
    } else if (t == "TEXT" || t == "ATTDEF" || t == "ATTRIB") {
        std::unique_ptr<TextEntity> text;
        if (t == "ATTDEF") {
            auto def = std::make_unique<AttributeDefinition>();
            def->setTag(wide(r.text(2)));
            def->setPrompt(wide(r.text(3)));
            def->setFieldLength(static_cast<int>(r.inum(73)));
            def->setVerticalMode(static_cast<int>(r.inum(74)));
            text = std::move(def);
        } else if (t == "ATTRIB") {
            auto attr = std::make_unique<AttributeEntity>();
            attr->setTag(wide(r.text(2)));
            attr->setVerticalMode(static_cast<int>(r.inum(74)));
            text = std::move(attr);
        } else {
            text = std::make_unique<TextEntity>();
            text->setVerticalMode(static_cast<int>(r.inum(73)));
        }
        text->setTextString(wide(r.text(1)));
        text->setPosition(r.point(10));
        text->setAlignmentPoint(r.has(11) ? r.point(11) : r.point(10));
        text->setHeight(r.num(40, 2.5));
        text->setWidthFactor(r.num(41, 1.0));
        text->setRotation(radians(r.num(50)));
        text->setOblique(radians(r.num(51)));
        text->setHorizontalMode(static_cast<int>(r.inum(72)));
        text->setTextStyleId(textStyle(r.text(7)));
        e = std::move(text);
    } else if (t == "MTEXT") {
        auto mt = std::make_unique<MTextEntity>();
        std::string contents;
        for (const Tag* tag = r.begin; tag != r.end; ++tag)
            if (tag->code == 3)
                contents.append(tag->value);
        contents.append(r.text(1));
        mt->setContents(wide(contents));
        mt->setLocation(r.point(10));
        mt->setTextHeight(r.num(40, 2.5));
        mt->setWidth(r.num(41));
        mt->setAttachment(static_cast<int>(r.inum(71, 1)));
        const Point3 dir = r.point(11);
        mt->setRotation(r.has(11) ? dir.angleXY() : r.num(50));
        mt->setTextStyleId(textStyle(r.text(7)));
        e = std::move(mt);
    } else if (t == "INSERT" || t == "DIMENSION" || t == "ARC_DIMENSION") {
        // A dimension comes in as a reference of its picture.
        const ObjectId block = blockByName(r.text(2));
        if (block.isNull()) {
            const bool defined = m_blockIds.count(blockKey(r.text(2))) != 0;
            leaveOut(t, "its block \"" + std::string(r.text(2)) + "\" " +
                            (defined ? "was not read" : "is not in the file"));
            return nullptr;
        }
        const long long columns = r.inum(70, 1), rows = r.inum(71, 1);
        if (columns > MInsertBlock::kMaxCount || rows > MInsertBlock::kMaxCount) {
            leaveOut(t, "an array of more than " + std::to_string(MInsertBlock::kMaxCount) + " columns or rows");
            return nullptr;
        }
        std::unique_ptr<BlockReference> ref;
        if (t == "INSERT" && (columns > 1 || rows > 1)) {
            auto m = std::make_unique<MInsertBlock>(block, r.point(10));
            m->setArray(static_cast<int>(columns), static_cast<int>(rows), r.num(44), r.num(45));
            ref = std::move(m);
        } else {
            ref = std::make_unique<BlockReference>(block, t == "INSERT" ? r.point(10) : Point3{});
        }
        if (t == "INSERT") {
            ref->setScaleFactors({r.num(41, 1.0), r.num(42, 1.0), r.num(43, 1.0)});
            ref->setRotation(radians(r.num(50)));
        }
        e = std::move(ref);
    } else if (t == "HATCH") {
        auto hatch = std::make_unique<HatchEntity>();
        hatch->setPattern(wide(r.text(2, "SOLID")));
        hatch->setPatternScale(r.num(41, 1.0));
        hatch->setPatternAngle(radians(r.num(52)));
        hatch->setElevation(r.num(30));
        // Loops: polyline loops (92 bit 2) or line/arc edges.
        const Tag* tag = r.begin;
        while (tag != r.end && tag->code != 91)
            ++tag;
        HatchEntity::Loop loop;
        bool polyline = false;
        int edgeType = 0;
        Point3 p10, p11;
        double radius = 0, a0 = 0, a1 = 0;
        bool ccw = true;
        auto flushEdge = [&]() {
            if (edgeType == 1) {
                if (loop.empty() || loop.back().x != p10.x || loop.back().y != p10.y)
                    loop.push_back({p10.x, p10.y, 0.0});
            } else if (edgeType == 2) {
                double sweep = normalizeAngle(radians(a1 - a0));
                if (sweep == 0.0)
                    sweep = 2 * kPi;
                const double s0 = radians(a0);
                const Point3 start = ccw ? polar(p10, s0, radius) : polar(p10, -s0, radius);
                loop.push_back({start.x, start.y, (ccw ? 1.0 : -1.0) * std::tan(sweep / 4.0)});
            }
            edgeType = 0;
        };
        for (; tag != r.end; ++tag) {
            switch (tag->code) {
            case 92:
                flushEdge();
                if (!loop.empty())
                    hatch->appendLoop(std::move(loop));
                loop.clear();
                polyline = (integer(tag->value) & 2) != 0;
                break;
            case 72:
                if (!polyline) {
                    flushEdge();
                    edgeType = static_cast<int>(integer(tag->value));
                    ccw = true;
                }
                break;
            case 10:
                if (polyline)
                    loop.push_back({real(tag->value), 0.0, 0.0});
                else
                    p10.x = real(tag->value);
                break;
            case 20:
                if (polyline && !loop.empty())
                    loop.back().y = real(tag->value);
                else
                    p10.y = real(tag->value);
                break;
            case 42:
                if (polyline && !loop.empty())
                    loop.back().bulge = real(tag->value);
                break;
            case 11: p11.x = real(tag->value); break;
            case 40: if (!polyline) radius = real(tag->value); break;
            case 50: if (!polyline) a0 = real(tag->value); break;
            case 51: if (!polyline) a1 = real(tag->value); break;
            case 73: if (!polyline && edgeType == 2) ccw = integer(tag->value) != 0; break;
            case 75: tag = r.end - 1; break;  // loop data ends here
            default: break;
            }
        }
        flushEdge();
        if (!loop.empty())
            hatch->appendLoop(std::move(loop));
        e = std::move(hatch);
    } else if (t == "SPLINE") {
        leaveOut(t, "splines are not held by this host");
    } else {
        leaveOut(t, "not read by this host");
    }
    if (e)
        common(*e, r);
    return e;
}

std::unique_ptr<Entity> Reader::makePolyline(const Record& polyline, const Record* vertex, const Record* end)
{
    const long long flags = polyline.inum(70);
    if (flags & (16 | 64)) {
        leaveOut("POLYLINE", "polygon and polyface meshes are not held by this host");
        return nullptr;
    }
    auto pl = std::make_unique<PolylineEntity>();
    const bool spatial = (flags & 8) != 0;
    double z = spatial ? 0.0 : polyline.num(30);
    bool firstVertex = true;
    const double startWidth = polyline.num(40), endWidth = polyline.num(41);
    bool varyingWidth = startWidth != endWidth;
    for (; vertex != end; ++vertex) {
        const long long vflags = vertex->inum(70);
        if (vflags & 16)
            continue;  // a frame point of a spline fit, not on the curve
        if (spatial) {
            // A 3D polyline is held when it lies in one plane parallel to XY.
            const double vz = vertex->num(30);
            if (!firstVertex && vz != z) {
                leaveOut("POLYLINE", "3D polylines that are not flat are not held by this host");
                return nullptr;
            }
            z = vz;
        }
        firstVertex = false;
        if ((vertex->has(40) && vertex->num(40) != startWidth) || (vertex->has(41) && vertex->num(41) != startWidth))
            varyingWidth = true;
        pl->addVertex(vertex->point(10), vertex->num(42));
    }
    if (varyingWidth) {
        leaveOut("POLYLINE", "segment widths that vary are not held by this host");
        return nullptr;
    }
    pl->setClosed((flags & 1) != 0);
    pl->setElevation(z);
    if (startWidth > 0.0)
        pl->setConstantWidth(startWidth);
    common(*pl, polyline);
    return pl;
}

void Reader::readEntities(const std::vector<Record>& recs, ObjectId block)
{
    ObjectId lastInsert;
    for (size_t i = 0; i < recs.size(); ++i) {
        const Record& r = recs[i];
        if (r.inum(67) == 1)
            continue;  // paper space
        if (r.type == "ATTRIB") {
            if (lastInsert.isNull())
                continue;
            auto e = makeEntity(r);
            std::unique_ptr<AttributeEntity> attr(static_cast<AttributeEntity*>(e.release()));
            m_db.appendAttribute(lastInsert, std::move(attr));
            continue;
        }
        if (r.type == "SEQEND")
            continue;
        std::unique_ptr<Entity> e;
        if (r.type == "POLYLINE") {
            // Its vertices follow as records of their own, up to SEQEND.
            size_t end = i + 1;
            while (end < recs.size() && recs[end].type == "VERTEX")
                ++end;
            e = makePolyline(r, recs.data() + i + 1, recs.data() + end);
            i = end - 1;
        } else {
            e = makeEntity(r);
        }
        lastInsert = {};
        if (!e)
            continue;
        const bool insert = r.type == "INSERT";
        DbStatus status = DbStatus::Ok;
        const ObjectId id = m_db.appendEntity(block, std::move(e), &status);
        if (id.isNull())
            leaveOut(r.type, CString(statusText(status)).ToUtf8());
        lastInsert = insert ? id : ObjectId{};
    }
}

} // namespace

DbStatus DxfReader::read(std::string_view text)
{
    m_leftOut.clear();
    Tags tags;
    if (const DbStatus status = tokenize(text, tags); status != DbStatus::Ok)
        return status;
    Reader reader(m_db, tags);
    const DbStatus status = reader.run();
    if (status == DbStatus::Ok)
        m_leftOut = reader.leftOut();
    return status;
}

std::filesystem::path drawingFilePath(const std::filesystem::path& given)
{
    // Paths written on Windows may hold backslashes.
    std::string text = given.string();
    for (char& c : text)
        if (c == '\\')
            c = '/';
    std::filesystem::path path(text);
    // Drawings here are DXF: a drawing named X.dwg is looked up as X.dxf.
    std::string ext = path.extension().string();
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".dwg")
        path.replace_extension(".dxf");
    return path;
}

ReadResult Database::readDrawing(const std::filesystem::path& given)
{
    const std::filesystem::path path = drawingFilePath(given);
    // A pipe or a device is refused before it is opened: it could block for ever.
    std::string text;
    const RegularFileOpen read = ReadRegularFile(path.string(), text);
    if (read.notRegular)
        return {DbStatus::NotRegularFile, {}};
    if (!read.ok())
        return {read.error == ENOENT || read.error == ENOTDIR ? DbStatus::FileNotFound : DbStatus::BadFile, {}};
    DxfReader reader(*this);
    const DbStatus status = reader.read(text);
    return {status, reader.leftOut()};
}

DbStatus Database::readDxfFile(const std::filesystem::path& given)
{
    const ReadResult result = readDrawing(given);
    for (const std::string& line : result.leftOut)
        notice(CString::FromUtf8(drawingFilePath(given).string() + ": " + line + "\n"));
    return result.status;
}

} // namespace cadhost
