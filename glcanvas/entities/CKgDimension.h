#pragma once
// Base of the dimension entities (classes 900 to 998): the dimension style in
// force, the embedded text shape and the measurement flags.
#include "CKgEntity.h"
#include "CKgShape.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

class CKgDimensionStyleRecord;

class CKgDimension : public CKgEntity
{
public:
    CKgDimension() { SetEntityClass(CKgEnum::kDimension); }
    // Geometry and text string only: no style, flags off, text defaults.
    CKgDimension(const CKgDimension& other);
    CKgDimension& operator=(const CKgDimension&) = delete;

    // 4 for a null record (unchanged); otherwise keeps it and takes its font
    // (when it has one), text height and text factor; 0.
    virtual CKgEnum::ErrorStatus SetDimStyleRecord(CKgDimensionStyleRecord* style);
    CKgDimensionStyleRecord* DimStyleRecord() const { return m_style; }
    // Null id without a style record.
    CKgObjectId DimStyleId() const;

    // A null string leaves the text unchanged; 0.
    int SetDimText(const wchar_t* text);
    // Null while no text was ever given.
    const wchar_t* DimText() const { return m_text.Text(); }
    CKgShape& Text() { return m_text; }
    const CKgShape& Text() const { return m_text; }
    int SetTextHeight(double h) { return m_text.SetTextHeight(h); }
    double TextHeight() const { return m_text.TextHeight(); }
    int SetTextFactor(double f) { return m_text.SetTextFactor(f); }
    double TextFactor() const { return m_text.TextFactor(); }
    int SetMeasurement(bool on) { m_measurement = on; return 0; }
    bool Measurement() const { return m_measurement; }
    int SetDynMeasure(bool on) { m_dynMeasure = on; return 0; }
    bool DynMeasure() const { return m_dynMeasure; }
    int SetDynValue(double v) { m_dynValue = v; return 0; }
    double DynValue() const { return m_dynValue; }
    // The style's factor; 0.0 without a style record.
    double MeasurementFactor() const;

    static bool IsDimension(const CKgEntity* entity);
    static CKgDimension* Catch(CKgEntity* entity);

    // The text point: b when the text direction r is vertical and a lies right
    // of b, or when r is not vertical and b lies above a; otherwise a. So texts
    // sit left of vertical lines and above all others.
    static CKmPoint3d ChooseTextSide(const CKmPoint3d& a, const CKmPoint3d& b, const CKmVector3d& r);
    // Turns a direction pointing down-left (or straight down) so that text reads
    // left to right or upwards; 0.
    static int InitTextDirect(CKgShape& text);

protected:
    CKgEnum::ErrorStatus InitDrawLineWeight() override { return CKgEnum::eOk; }

    // The text from a length (style factor and decimals; a leading "@" kept);
    // 4 without a style record.
    int SetLenDimValue(double length);
    // The text from an angle with the style's angle decimals and "°"; 4 without a style.
    int SetAngDimValue(double angle);
    // Draws the strokes of a text inside this dimension's pass (its colour and pattern).
    CKgEnum::ErrorStatus DrawTextGeometry(CKgShape& text);
    CKgEnum::ErrorStatus DrawDimTextGeometry();
    // One arrowhead of the style's kind (nothing for kinds outside 0..6, or
    // for a zero direction); direction points from the tip into its body.
    void DrawArrowGeometry(const CKmPoint3d& tip, const CKmVector3d& direction) const;
    void DrawArrowGeometry_Single(const CKmPoint3d& tip, const CKmVector3d& direction) const;
    void DrawArrowGeometry_Double(const CKmPoint3d& tip, const CKmVector3d& direction) const;
    void DrawArrowGeometry_Circle(const CKmPoint3d& tip, const CKmVector3d& direction) const;
    void DrawArrowGeometry_Virgule(const CKmPoint3d& tip, const CKmVector3d& direction) const;
    // Width (x extent) of a text as it stands; 0 without strokes.
    static double TextWidth(const CKgShape& text);
    // Adds the extents of the text as drawing will place it (at `at`, along
    // `direct`); before the first drawing the text itself still stands at
    // its default place.
    void PlacedTextExtents(const CKmPoint3d& at, const CKmVector3d& direct, CKmExtents3d& extents) const;

    // The dimension-line layout shared by the linear and aligned dimensions:
    // t the measuring direction (unit), position a point of the dimension
    // line. The measured value is used with Measurement set. Nothing for
    // equal points or a zero direction.
    CKgEnum::ErrorStatus DrawLinearGeometry(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmVector3d& t,
                                            const CKmPoint3d& position, double measured);
    void LinearExtents(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmVector3d& t,
                       const CKmPoint3d& position, CKmExtents3d& extents) const;
    bool LinearSelect(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmVector3d& t, const CKmPoint3d& position,
                      const CKmExtents3d& box, bool crossing) const;

    // Sizes of the style in force, or of a fresh record without one.
    const CKgDimensionStyleRecord& Style() const;

private:
    CKgDimensionStyleRecord* m_style = nullptr;  // not owned
    CKgShape m_text;
    bool m_measurement = false;
    bool m_dynMeasure = false;
    double m_dynValue = 0.0;
};
