#pragma once
// Dimension style record: sizes and text settings read by the dimensions.
#include "CKgTable.h"
#include "CKgEnum.h"

class CKgFontRecord;

class CKgDimensionStyleRecord : public CKgTableRecord
{
public:
    // Text height 2.0; every other value the table default.
    CKgDimensionStyleRecord() : m_textHeight(2.0) {}
    explicit CKgDimensionStyleRecord(const CString& name) : CKgTableRecord(name) {}
    // Every value of the source (a null source gives the defaults); no name, no font.
    explicit CKgDimensionStyleRecord(const CKgDimensionStyleRecord* source);
    CKgDimensionStyleRecord(CKgEnum::DimensionSymbol symbol, double offset, double headLineSize,
                            double symbolSize, double textDelta, double textHeight);

    int SetSymbolType(CKgEnum::DimensionSymbol v) { m_symbolType = v; return 0; }
    int SetSymbolSize(double v) { m_symbolSize = v; return 0; }
    int SetOffset(double v) { m_offset = v; return 0; }
    int SetHeadLineSize(double v) { m_headLineSize = v; return 0; }
    int SetTextDelta(double v) { m_textDelta = v; return 0; }
    int SetTextSpace(double v) { m_textSpace = v; return 0; }
    int SetTriangleHeight(double v) { m_triangleHeight = v; return 0; }
    int SetTextHeight(double v) { m_textHeight = v; return 0; }
    int SetTextFactor(double v) { m_textFactor = v; return 0; }
    int SetFont(CKgFontRecord* v) { m_font = v; return 0; }
    int SetFactor(double v) { m_factor = v; return 0; }
    int SetLenPrec(int v) { m_lenPrec = v; return 0; }
    int SetAngPrec(int v) { m_angPrec = v; return 0; }

    CKgEnum::DimensionSymbol SymbolType() const { return m_symbolType; }
    double SymbolSize() const { return m_symbolSize; }
    double Offset() const { return m_offset; }
    double HeadLineSize() const { return m_headLineSize; }
    double TextDelta() const { return m_textDelta; }
    double TextSpace() const { return m_textSpace; }
    double TriangleHeight() const { return m_triangleHeight; }
    double TextHeight() const { return m_textHeight; }
    double TextFactor() const { return m_textFactor; }
    CKgFontRecord* Font() const { return m_font; }
    double Factor() const { return m_factor; }
    int LenPrec() const { return m_lenPrec; }
    int AngPrec() const { return m_angPrec; }

private:
    CKgEnum::DimensionSymbol m_symbolType = CKgEnum::DimSymbolHalfFilled;
    double m_symbolSize = 2.5;
    double m_offset = 0.5;
    double m_headLineSize = 1.0;
    double m_textDelta = 2.0;
    double m_textSpace = 0.5;
    double m_triangleHeight = 3.0;
    double m_textHeight = 3.0;
    double m_textFactor = 0.7;
    CKgFontRecord* m_font = nullptr;  // not owned: a record of the font table
    double m_factor = 1.0;
    int m_lenPrec = -1;  // -1: not set
    int m_angPrec = -1;
};

class CKgDimensionStyleTable : public CKgTable
{
public:
    CKgDimensionStyleRecord* DimensionStyleRecordAt(int index) const;
};
