#pragma once
// The OpenGL calls the entities make, behind one interface so that a test can
// record primitives instead of rasterising them. Mode and state constants keep
// the values of OpenGL, so the real back-end passes them on unchanged.
#include <memory>

namespace KgGl
{
enum Primitive : unsigned
{
    Points = 0x0000,
    Lines = 0x0001,
    LineLoop = 0x0002,
    LineStrip = 0x0003,
    Polygon = 0x0009
};
enum PolygonFill : unsigned
{
    PolygonLine = 0x1B01,
    PolygonFill = 0x1B02
};
}  // namespace KgGl

class CKgGlBackend
{
public:
    virtual ~CKgGlBackend();

    virtual void Begin(unsigned mode) = 0;
    virtual void End() = 0;
    virtual void Vertex2d(double x, double y) = 0;
    virtual void Vertex3d(double x, double y, double z) = 0;
    virtual void Color3ub(unsigned char r, unsigned char g, unsigned char b) = 0;
    // Front and back faces together, as every entity sets it.
    virtual void PolygonMode(unsigned fill) = 0;
    virtual void PointSize(double size) = 0;
    virtual void EnableLineStipple(bool on) = 0;
    virtual void LineStipple(int factor, unsigned short pattern) = 0;
    virtual void RasterPos2d(double x, double y) = 0;
    // One glyph: rows bottom-up, most significant bit first, rows padded to bytes.
    virtual void Bitmap(int width, int height, double xorig, double yorig, double xmove, double ymove,
                        const unsigned char* bits) = 0;
    virtual void PushMatrix() = 0;
    virtual void PopMatrix() = 0;
    virtual void Translated(double x, double y, double z) = 0;
    // Degrees about the axis, as glRotated.
    virtual void Rotated(double angle, double x, double y, double z) = 0;
    // GLU quadrics along +z of the current model-view matrix.
    virtual void Cylinder(double baseRadius, double topRadius, double height, int slices, int stacks) = 0;
    virtual void Sphere(double radius, int slices, int stacks) = 0;
};

// The back-end the entities draw through: real OpenGL of the current context
// unless a scope below has put another one in place (this thread only).
CKgGlBackend& KgGlCurrent();

// Puts a back-end in place for its lifetime and restores the previous one.
class CKgGlBackendScope
{
public:
    explicit CKgGlBackendScope(CKgGlBackend& backend);
    CKgGlBackendScope(const CKgGlBackendScope&) = delete;
    CKgGlBackendScope& operator=(const CKgGlBackendScope&) = delete;
    ~CKgGlBackendScope();

private:
    CKgGlBackend* m_previous = nullptr;
};
