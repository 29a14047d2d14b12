#pragma once
// The host window's picture of a scene, made once per drawing: every
// visible entity of the scene's model space drawn through a recording
// back-end into vertex arrays, sorted into tiles by where the entity lies
// and, within a tile, into batches of one look (colour, stipple, fill,
// primitive). A frame then sends whole arrays for the tiles that meet the
// view instead of every vertex of every entity; the picture is rebuilt only
// when the drawing changes.
#include "CKgEntity.h"

#include <vector>

class CKgDatabase;
class CKgGlBackend;

namespace cadhost
{

class HostPicture final : public CKgEntity
{
public:
    struct Box
    {
        double minX = 0.0, minY = 0.0, maxX = -1.0, maxY = -1.0;  // empty while min > max
        bool empty() const { return minX > maxX || minY > maxY; }
        bool meets(const Box& other) const
        {
            return !empty() && !other.empty() && minX <= other.maxX && other.minX <= maxX && minY <= other.maxY &&
                   other.minY <= maxY;
        }
        void add(double x, double y);
        void add(const Box& other);
    };

    // The look every primitive of a batch shares.
    struct Look
    {
        unsigned char rgb[3] = {255, 255, 255};
        bool stipple = false;
        int stippleFactor = 1;
        unsigned short stipplePattern = 0xFFFF;
        unsigned polygonMode = 0;
        unsigned mode = 0;  // the primitive
        bool operator==(const Look&) const = default;
    };

    struct Batch
    {
        Look look;
        std::vector<float> xy;  // relative to the tile's origin
        std::vector<int> first;
        std::vector<int> count;
    };

    // Levels of detail: level 0 holds every vertex; level k drops vertices
    // within Tolerance(k) of the last one kept, for views where that is less
    // than half a pixel.
    static constexpr int kLevels = 6;

    struct Tile
    {
        Box box;
        double originX = 0.0, originY = 0.0;
        std::vector<Batch> levels[kLevels];
    };

    HostPicture() = default;

    // The most vertices a picture holds: entities past it are left out.
    static constexpr long kMostVertices = 6'000'000;

    // Records the scene's model space (the current state of its entities);
    // an earlier picture is dropped. Entities with a coordinate beyond 1e30
    // or not a number, and those past mostVertices, are left out, and the
    // host's command line says so. Throws only PictureError (HostScene.h),
    // leaving the picture empty.
    void Build(CKgDatabase& scene, long mostVertices = kMostVertices);
    void Clear();

    const std::vector<Tile>& Tiles() const { return m_tiles; }
    const Box& Extents() const { return m_extents; }
    // Vertices of the full level.
    long VertexCount() const { return m_vertices; }
    // The largest distance level k moves a stroke by (0 for level 0).
    double Tolerance(int level) const;
    // The coarsest level whose tolerance is at most half the size of a pixel.
    int LevelFor(double pixelSize) const;

    // Sends the tiles that meet the view at a level through a back-end, as
    // the entities would have drawn them at level 0; the number of tiles sent.
    int Replay(CKgGlBackend& gl, const Box& view, int level = 0) const;
    // The same through the current OpenGL context's vertex arrays.
    int DrawArrays(const Box& view, int level) const;
    // The part of the drawing the current OpenGL context shows and the size
    // of one of its pixels; an empty box when its matrices are no plain 2-D
    // projection.
    static Box VisibleBox(double* pixelSize = nullptr);

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d&) override { return CKgEnum::eInvalid; }
    bool IsSelect(const CKmExtents3d&, bool) const override { return false; }
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }

protected:
    // The tiles in view through OpenGL's arrays; every tile when the view
    // cannot be told.
    CKgEnum::ErrorStatus DrawGeometry() override;
    CKgEnum::ErrorStatus InitDrawColor() override { return CKgEnum::eOk; }
    CKgEnum::ErrorStatus InitDrawLineType() override { return CKgEnum::eOk; }
    CKgEnum::ErrorStatus FinishDrawLineType() override { return CKgEnum::eOk; }

private:
    void Record(CKgDatabase& scene, long mostVertices);

    std::vector<Tile> m_tiles;
    Box m_extents;
    long m_vertices = 0;
};

} // namespace cadhost
