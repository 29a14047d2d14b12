#include "HostPicture.h"

#include "HostScene.h"

#include "CKgDatabase.h"
#include "CKgGl.h"
#include "CKmExtents3d.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <new>

namespace cadhost
{

void HostPicture::Box::add(double x, double y)
{
    if (empty())
    {
        minX = maxX = x;
        minY = maxY = y;
        return;
    }
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
}

void HostPicture::Box::add(const Box& other)
{
    if (other.empty())
        return;
    add(other.minX, other.minY);
    add(other.maxX, other.maxY);
}

namespace
{

// Tiles along each side of the drawing's extents.
constexpr int kTilesPerSide = 24;
// Coordinates beyond this are no drawing's: their entity is left out, so that
// every distance the picture takes and every float it stores is finite.
constexpr double kFarthest = 1e30;

struct Primitive
{
    HostPicture::Look look;
    std::vector<double> xy;  // world coordinates
};

// Takes an entity's calls apart into primitives in world coordinates with
// the state in force at their glBegin. Only what 2-D entities call counts:
// bitmaps and quadrics leave nothing.
class Recorder final : public CKgGlBackend
{
public:
    std::vector<Primitive> primitives;
    bool far = false;  // a vertex beyond kFarthest, or not a number
    long vertices = 0;

    void Begin(unsigned mode) override
    {
        m_open = Primitive{m_look, {}};
        m_open.look.mode = mode;
        // State that does not change the primitive's look splits no batch.
        if (!m_open.look.stipple)
            m_open.look.stippleFactor = 1, m_open.look.stipplePattern = 0xFFFF;
        if (mode != KgGl::Polygon)
            m_open.look.polygonMode = 0;
        m_inside = true;
    }
    void End() override
    {
        if (m_inside && !m_open.xy.empty())
            primitives.push_back(std::move(m_open));
        m_inside = false;
    }
    void Vertex2d(double x, double y) override { Vertex3d(x, y, 0.0); }
    void Vertex3d(double x, double y, double) override
    {
        if (!m_inside || far)
            return;
        const double wx = m_m[0] * x + m_m[1] * y + m_m[2], wy = m_m[3] * x + m_m[4] * y + m_m[5];
        if (!(std::fabs(wx) <= kFarthest && std::fabs(wy) <= kFarthest))
        {
            far = true;
            return;
        }
        m_open.xy.push_back(wx);
        m_open.xy.push_back(wy);
        ++vertices;
    }
    void Color3ub(unsigned char r, unsigned char g, unsigned char b) override
    {
        m_look.rgb[0] = r, m_look.rgb[1] = g, m_look.rgb[2] = b;
    }
    void PolygonMode(unsigned fill) override { m_look.polygonMode = fill; }
    void PointSize(double) override {}
    void EnableLineStipple(bool on) override { m_look.stipple = on; }
    void LineStipple(int factor, unsigned short pattern) override
    {
        m_look.stippleFactor = factor;
        m_look.stipplePattern = pattern;
    }
    void RasterPos2d(double, double) override {}
    void Bitmap(int, int, double, double, double, double, const unsigned char*) override {}
    void PushMatrix() override { m_stack.push_back(m_m); }
    void PopMatrix() override
    {
        if (m_stack.empty())
            return;
        m_m = m_stack.back();
        m_stack.pop_back();
    }
    void Translated(double x, double y, double) override
    {
        m_m[2] += m_m[0] * x + m_m[1] * y;
        m_m[5] += m_m[3] * x + m_m[4] * y;
    }
    void Rotated(double angle, double, double, double z) override
    {
        // Turns in the drawing's plane only.
        const double a = angle * std::acos(-1.0) / 180.0 * (z < 0.0 ? -1.0 : 1.0);
        const double c = std::cos(a), s = std::sin(a);
        const double m0 = m_m[0], m1 = m_m[1], m3 = m_m[3], m4 = m_m[4];
        m_m[0] = m0 * c + m1 * s, m_m[1] = -m0 * s + m1 * c;
        m_m[3] = m3 * c + m4 * s, m_m[4] = -m3 * s + m4 * c;
    }
    void Cylinder(double, double, double, int, int) override {}
    void Sphere(double, int, int) override {}

private:
    using Affine = std::array<double, 6>;  // x' = m0 x + m1 y + m2, y' = m3 x + m4 y + m5
    HostPicture::Look m_look;
    Primitive m_open;
    bool m_inside = false;
    Affine m_m{1, 0, 0, 0, 1, 0};
    std::vector<Affine> m_stack;
};

HostPicture::Box BoxOf(const std::vector<Primitive>& primitives)
{
    HostPicture::Box box;
    for (const Primitive& p : primitives)
        for (std::size_t i = 0; i + 1 < p.xy.size(); i += 2)
            box.add(p.xy[i], p.xy[i + 1]);
    return box;
}

// The primitive with the vertices within tol of the last one kept left out
// (the last vertex always kept); separate segments shorter than tol are kept
// only where no short one was kept within tol, so that small things still
// leave a mark.
std::vector<double> Thinned(const Primitive& p, double tol)
{
    const std::vector<double>& xy = p.xy;
    if (tol <= 0.0 || xy.size() < 6)
        return xy;
    const double tol2 = tol * tol;
    std::vector<double> kept;
    if (p.look.mode == KgGl::Lines)
    {
        double lastX = 0.0, lastY = 0.0;
        bool any = false;
        for (std::size_t i = 0; i + 3 < xy.size(); i += 4)
        {
            const double dx = xy[i + 2] - xy[i], dy = xy[i + 3] - xy[i + 1];
            const double mx = (xy[i] + xy[i + 2]) / 2, my = (xy[i + 1] + xy[i + 3]) / 2;
            if (dx * dx + dy * dy < tol2)
            {
                if (any && (mx - lastX) * (mx - lastX) + (my - lastY) * (my - lastY) < tol2)
                    continue;
                lastX = mx, lastY = my, any = true;
            }
            kept.insert(kept.end(), xy.begin() + static_cast<std::ptrdiff_t>(i),
                        xy.begin() + static_cast<std::ptrdiff_t>(i + 4));
        }
        return kept;
    }
    kept.push_back(xy[0]);
    kept.push_back(xy[1]);
    for (std::size_t i = 2; i + 1 < xy.size(); i += 2)
    {
        const bool last = i + 2 >= xy.size();
        const double dx = xy[i] - kept[kept.size() - 2], dy = xy[i + 1] - kept.back();
        if (!last && dx * dx + dy * dy < tol2)
            continue;
        kept.push_back(xy[i]);
        kept.push_back(xy[i + 1]);
    }
    return kept;
}

// A primitive at a coarser level: a filled area too small to keep its shape
// becomes the stroke across it, which still shows as a dot.
Primitive Coarser(const Primitive& p, double tol)
{
    Primitive coarse{p.look, Thinned(p, tol)};
    if (p.look.mode != KgGl::Polygon || coarse.xy.size() >= 6)
        return coarse;
    double farthest = -1.0;
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < p.xy.size(); i += 2)
    {
        const double d = std::hypot(p.xy[i] - p.xy[0], p.xy[i + 1] - p.xy[1]);
        if (d > farthest)
            farthest = d, at = i;
    }
    coarse.look.mode = KgGl::Lines;
    coarse.look.polygonMode = 0;
    coarse.xy = {p.xy[0], p.xy[1], p.xy[at], p.xy[at + 1]};
    return coarse;
}

void Append(std::vector<HostPicture::Batch>& batches, const HostPicture::Tile& tile, const Primitive& p,
            const std::vector<double>& xy)
{
    auto batch = std::find_if(batches.begin(), batches.end(),
                              [&](const HostPicture::Batch& b) { return b.look == p.look; });
    if (batch == batches.end())
    {
        batches.push_back(HostPicture::Batch{p.look, {}, {}, {}});
        batch = batches.end() - 1;
    }
    const int first = static_cast<int>(batch->xy.size() / 2);
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
    {
        batch->xy.push_back(static_cast<float>(xy[i] - tile.originX));
        batch->xy.push_back(static_cast<float>(xy[i + 1] - tile.originY));
    }
    const int count = static_cast<int>(xy.size() / 2);
    // Separate segments need no run of their own: their stipple starts again
    // at every segment anyway.
    if (p.look.mode == KgGl::Lines && !batch->first.empty())
        batch->count.back() += count;
    else
    {
        batch->first.push_back(first);
        batch->count.push_back(count);
    }
}

} // namespace

void HostPicture::Clear()
{
    m_tiles.clear();
    m_extents = Box{};
    m_vertices = 0;
}

void HostPicture::Build(CKgDatabase& scene, long mostVertices)
{
    try
    {
        Record(scene, mostVertices);
    }
    catch (const std::exception& e)
    {
        Clear();
        throw PictureError(std::string("the drawing's picture cannot be made: ") + e.what());
    }
}

void HostPicture::Record(CKgDatabase& scene, long mostVertices)
{
    Clear();
    CKgBlockRecord* space = scene.ModelSpace();
    if (!space)
        return;
    struct Recorded
    {
        Box box;
        std::vector<Primitive> primitives;
    };
    std::vector<Recorded> entities;
    long far = 0, over = 0;
    {
        Recorder recorder;
        CKgGlBackendScope scope(recorder);
        for (int i = 0; i < space->GetEntityCount(); ++i)
        {
            CKgEntity* entity = space->EntityAt(i);
            if (!entity || !entity->Visible())
                continue;
            const long before = recorder.vertices;
            recorder.primitives.clear();
            recorder.far = false;
            entity->Draw();
            if (recorder.far)
            {
                ++far;
                recorder.vertices = before;
                continue;
            }
            if (recorder.vertices > mostVertices)
            {
                ++over;
                recorder.vertices = before;
                continue;
            }
            Recorded r{BoxOf(recorder.primitives), std::move(recorder.primitives)};
            if (r.box.empty())
                continue;
            m_extents.add(r.box);
            entities.push_back(std::move(r));
        }
    }
    TellSimplified(far, L"个图元的坐标超出显示范围，未显示");
    TellSimplified(over, L"个图元超出显示限度，未显示");
    if (m_extents.empty())
        return;
    // An entity goes to the tile of its box's centre; a tile's box grows to
    // hold its entities whole.
    const double w = std::max(m_extents.maxX - m_extents.minX, 1e-9);
    const double h = std::max(m_extents.maxY - m_extents.minY, 1e-9);
    std::map<int, Tile> tiles;
    for (const Recorded& r : entities)
    {
        const double cx = (r.box.minX + r.box.maxX) / 2.0, cy = (r.box.minY + r.box.maxY) / 2.0;
        // Clamped before the conversion: every value stays finite (kFarthest).
        const int col = static_cast<int>(std::clamp((cx - m_extents.minX) / w * kTilesPerSide, 0.0, kTilesPerSide - 1.0));
        const int row = static_cast<int>(std::clamp((cy - m_extents.minY) / h * kTilesPerSide, 0.0, kTilesPerSide - 1.0));
        auto [at, made] = tiles.try_emplace(row * kTilesPerSide + col);
        Tile& tile = at->second;
        if (made)
        {
            tile.originX = m_extents.minX + w * (col + 0.5) / kTilesPerSide;
            tile.originY = m_extents.minY + h * (row + 0.5) / kTilesPerSide;
        }
        tile.box.add(r.box);
        std::vector<Primitive> coarse = r.primitives;
        for (const Primitive& p : r.primitives)
        {
            Append(tile.levels[0], tile, p, p.xy);
            m_vertices += static_cast<long>(p.xy.size() / 2);
        }
        const double size = std::hypot(r.box.maxX - r.box.minX, r.box.maxY - r.box.minY);
        for (int level = 1; level < kLevels; ++level)
        {
            const double tol = Tolerance(level);
            if (size < tol && coarse.size() > 1)
            {
                // A whole entity within the tolerance: one stroke across its box.
                HostPicture::Look look = coarse.front().look;
                look.mode = KgGl::Lines, look.polygonMode = 0;
                coarse = {Primitive{look, {r.box.minX, r.box.minY, r.box.maxX, r.box.maxY}}};
            }
            for (Primitive& p : coarse)
            {
                p = Coarser(p, tol);
                Append(tile.levels[level], tile, p, p.xy);
            }
        }
    }
    for (auto& [key, tile] : tiles)
        m_tiles.push_back(std::move(tile));
}

double HostPicture::Tolerance(int level) const
{
    if (level <= 0 || m_extents.empty())
        return 0.0;
    // Ends at about a third of a pixel of the whole drawing in a view 1,000
    // pixels wide, in steps of four.
    const double size = std::hypot(m_extents.maxX - m_extents.minX, m_extents.maxY - m_extents.minY);
    return size / 3000.0 / std::pow(4.0, kLevels - 1 - level);
}

int HostPicture::LevelFor(double pixelSize) const
{
    int level = 0;
    while (level + 1 < kLevels && Tolerance(level + 1) <= pixelSize / 2.0)
        ++level;
    return level;
}

int HostPicture::Replay(CKgGlBackend& gl, const Box& view, int level) const
{
    level = std::clamp(level, 0, kLevels - 1);
    int sent = 0;
    for (const Tile& tile : m_tiles)
    {
        if (!tile.box.meets(view))
            continue;
        ++sent;
        for (const Batch& batch : tile.levels[level])
        {
            gl.Color3ub(batch.look.rgb[0], batch.look.rgb[1], batch.look.rgb[2]);
            gl.PolygonMode(batch.look.polygonMode ? batch.look.polygonMode : KgGl::PolygonFill);
            gl.EnableLineStipple(batch.look.stipple);
            if (batch.look.stipple)
                gl.LineStipple(batch.look.stippleFactor, batch.look.stipplePattern);
            for (std::size_t run = 0; run < batch.first.size(); ++run)
            {
                gl.Begin(batch.look.mode);
                for (int v = batch.first[run]; v < batch.first[run] + batch.count[run]; ++v)
                    gl.Vertex2d(batch.xy[2 * v] + tile.originX, batch.xy[2 * v + 1] + tile.originY);
                gl.End();
            }
            gl.EnableLineStipple(false);
        }
    }
    return sent;
}

int HostPicture::DrawArrays(const Box& view, int level) const
{
    level = std::clamp(level, 0, kLevels - 1);
    int sent = 0;
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LINE_BIT | GL_POLYGON_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    for (const Tile& tile : m_tiles)
    {
        if (!tile.box.meets(view))
            continue;
        ++sent;
        glPushMatrix();
        glTranslated(tile.originX, tile.originY, 0.0);
        for (const Batch& batch : tile.levels[level])
        {
            glColor3ub(batch.look.rgb[0], batch.look.rgb[1], batch.look.rgb[2]);
            glPolygonMode(GL_FRONT_AND_BACK, batch.look.polygonMode ? batch.look.polygonMode : GL_FILL);
            if (batch.look.stipple)
            {
                glEnable(GL_LINE_STIPPLE);
                glLineStipple(batch.look.stippleFactor, batch.look.stipplePattern);
            }
            else
                glDisable(GL_LINE_STIPPLE);
            glVertexPointer(2, GL_FLOAT, 0, batch.xy.data());
            glMultiDrawArrays(batch.look.mode, batch.first.data(), batch.count.data(),
                              static_cast<GLsizei>(batch.first.size()));
        }
        glPopMatrix();
    }
    glPopAttrib();
    glPopClientAttrib();
    return sent;
}

HostPicture::Box HostPicture::VisibleBox(double* pixelSize)
{
    GLdouble model[16], projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    // Clip = P * M * (x, y, 0, 1), column-major.
    double m[16] = {};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                m[c * 4 + r] += projection[k * 4 + r] * model[c * 4 + k];
    // A plain 2-D projection keeps w at 1 for every point of the plane.
    if (std::fabs(m[3]) > 1e-12 || std::fabs(m[7]) > 1e-12 || std::fabs(m[15] - 1.0) > 1e-9)
        return Box{};
    const double a = m[0], b = m[4], c = m[12], d = m[1], e = m[5], f = m[13];
    const double det = a * e - b * d;
    if (std::fabs(det) < 1e-300)
        return Box{};
    Box box;
    for (double cx : {-1.0, 1.0})
        for (double cy : {-1.0, 1.0})
        {
            const double u = cx - c, v = cy - f;
            box.add((e * u - b * v) / det, (a * v - d * u) / det);
        }
    if (pixelSize)
    {
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        *pixelSize = viewport[2] > 0 ? (box.maxX - box.minX) / viewport[2] : 0.0;
    }
    return box;
}

CKgEnum::ErrorStatus HostPicture::GetGeomExtents(CKmExtents3d& extents) const
{
    if (m_extents.empty())
        return CKgEnum::eNullArgument;
    extents.AddPoint(CKmPoint3d(m_extents.minX, m_extents.minY, 0.0));
    extents.AddPoint(CKmPoint3d(m_extents.maxX, m_extents.maxY, 0.0));
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus HostPicture::DrawGeometry()
{
    double pixel = 0.0;
    Box view = VisibleBox(&pixel);
    if (view.empty())
        view = m_extents, pixel = 0.0;
    DrawArrays(view, LevelFor(pixel));
    return CKgEnum::eOk;
}

} // namespace cadhost
