#pragma once
// Base of the dimension entities (classes 900 to 998): the dimension style in
// force, the embedded text shape and the measurement flags.
#include "CKgEntity.h"
#include "CKgShape.h"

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

protected:
    CKgEnum::ErrorStatus InitDrawLineWeight() override { return CKgEnum::eOk; }

private:
    CKgDimensionStyleRecord* m_style = nullptr;  // not owned
    CKgShape m_text;
    bool m_measurement = false;
    bool m_dynMeasure = false;
    double m_dynValue = 0.0;
};
