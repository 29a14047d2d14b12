#pragma once
// Back-end that records primitives instead of drawing them, for geometric
// checks: vertices are stored after the model-view transforms of the entity
// (translate, rotate, push, pop), together with the state in force at glBegin.
#include "CKgGl.h"
#include "CKmMatrix3d.h"
#include "CKmPoint3d.h"

#include <vector>

class CKgGlRecorder : public CKgGlBackend
{
public:
    enum Kind
    {
        KindPrimitive,  // glBegin .. glEnd
        KindGlyph,      // one glBitmap at the raster position
        KindCylinder,   // vertices: base centre, top centre
        KindSphere      // vertices: centre
    };

    struct Record
    {
        Kind kind = KindPrimitive;
        unsigned mode = 0;
        std::vector<CKmPoint3d> vertices;
        unsigned char colour[3] = {255, 255, 255};
        bool stipple = false;
        int stippleFactor = 1;
        unsigned short stipplePattern = 0xFFFF;
        unsigned polygonMode = KgGl::PolygonFill;
        double pointSize = 1.0;
        // Glyphs: raster position before the glyph, bitmap size; quadrics: radii.
        CKmPoint3d raster;
        int width = 0;
        int height = 0;
        double radius1 = 0.0;
        double radius2 = 0.0;
        int slices = 0;
    };

    std::vector<Record> records;
    bool stippleEnabled = false;
    // Calls of glBegin that were never closed, or glEnd without glBegin.
    int unbalanced = 0;
    int callCount = 0;

    void Clear();
    std::vector<const Record*> Primitives(unsigned mode) const;
    int GlyphCount() const;

    void Begin(unsigned mode) override;
    void End() override;
    void Vertex2d(double x, double y) override;
    void Vertex3d(double x, double y, double z) override;
    void Color3ub(unsigned char r, unsigned char g, unsigned char b) override;
    void PolygonMode(unsigned fill) override;
    void PointSize(double size) override;
    void EnableLineStipple(bool on) override;
    void LineStipple(int factor, unsigned short pattern) override;
    void RasterPos2d(double x, double y) override;
    void Bitmap(int width, int height, double xorig, double yorig, double xmove, double ymove,
                const unsigned char* bits) override;
    void PushMatrix() override;
    void PopMatrix() override;
    void Translated(double x, double y, double z) override;
    void Rotated(double angle, double x, double y, double z) override;
    void Cylinder(double baseRadius, double topRadius, double height, int slices, int stacks) override;
    void Sphere(double radius, int slices, int stacks) override;

private:
    Record StateRecord(Kind kind) const;

    Record m_open;
    bool m_inside = false;
    unsigned char m_colour[3] = {255, 255, 255};
    int m_factor = 1;
    unsigned short m_pattern = 0xFFFF;
    unsigned m_polygonMode = KgGl::PolygonFill;
    double m_pointSize = 1.0;
    CKmPoint3d m_raster;
    bool m_rasterValid = false;
    CKmMatrix3d m_matrix;
    std::vector<CKmMatrix3d> m_stack;
};
