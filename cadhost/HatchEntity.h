#pragma once
// Hatch of a predefined pattern (or SOLID fill) inside closed loops; each loop
// is a list of 2-D vertices with the bulge of the segment that starts there.
#include "Entity.h"

#include <CString.h>

namespace cadhost {

class HatchEntity : public Entity
{
public:
    struct Vertex
    {
        double x = 0.0;
        double y = 0.0;
        double bulge = 0.0;
    };
    using Loop = std::vector<Vertex>;

    HatchEntity() : Entity(ObjectType::Hatch) {}

    const CString& patternName() const { return m_pattern; }
    void setPattern(const CString& name) { m_pattern = name; }
    bool isSolidFill() const;
    double patternScale() const { return m_scale; }
    void setPatternScale(double s) { m_scale = s; }
    double patternAngle() const { return m_angle; }
    void setPatternAngle(double a) { m_angle = a; }
    bool isAssociative() const { return m_associative; }
    void setAssociative(bool on) { m_associative = on; }
    double elevation() const { return m_elevation; }
    void setElevation(double z) { m_elevation = z; }

    // One family of parallel pattern lines in drawing units, scale and angle
    // applied: the direction (degrees), a point of one line, the step from
    // one line to the next (world axes), and the dash lengths (dashes
    // positive, gaps negative, dots 0; none for solid lines).
    struct PatternFamily
    {
        double angle = 0.0;
        Point3 base;
        Point3 offset;
        std::vector<double> dashes;
    };
    // The families of a known pattern; none for SOLID or an unknown name.
    std::vector<PatternFamily> patternFamilies() const;

    const std::vector<Loop>& loops() const { return m_loops; }
    // Outer loop from vertices; the first vertex may be repeated at the end.
    void appendLoop(Loop loop);
    // Outer loop from a closed curve: polyline, circle, ellipse (as 32 arcs) or solid.
    bool appendLoopFromEntity(const Entity& boundary);
    // Source boundary objects of an associative hatch.
    const std::vector<ObjectId>& sourceIds() const { return m_sources; }
    void addSourceId(ObjectId id) { m_sources.push_back(id); }
    // Sum of the areas of the loops (exact for the one outer loop the host makes;
    // nested loops are not subtracted).
    double area() const;

    Extents3 geomExtents(const Database& db) const override;
    void transformBy(const Matrix3& m) override;
    std::unique_ptr<Entity> clone() const override;
    const char* dxfType() const override { return "HATCH"; }
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;

private:
    CString m_pattern = L"SOLID";
    double m_scale = 1.0;
    double m_angle = 0.0;
    double m_elevation = 0.0;
    bool m_associative = false;
    std::vector<Loop> m_loops;
    std::vector<ObjectId> m_sources;
};

// Signed area of a closed loop of bulged vertices (counter-clockwise positive).
double loopArea(const HatchEntity::Loop& loop);

} // namespace cadhost
