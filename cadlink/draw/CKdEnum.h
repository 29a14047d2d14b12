#pragma once
// Enumerations of the CAD entity access layer, as plain int values.
class CKdEnum
{
public:
    // Index of the configured layers of a drawing document.
    enum Layer
    {
        LayerFrame = 0,
        LayerCenter,
        LayerDim,
        LayerText,
        LayerStruct,
        LayerDashed,
        LayerOutline,
        LayerInline,
        LayerSteel,
        LayerBundle,
        LayerAnchor,
        LayerAssist,
        LayerTable,
        LayerMask,
        LayerNote,
        LayerInfo,
        LayerGeology,
        LayerChamfer,
        LayerHidden,
        LayerThick,
    };
    // Index of the configured text styles.
    enum Textstyle
    {
        TextstyleName = 0,
        TextstyleTitle,
        TextstyleDim,
        TextstyleNote,
        TextstyleBody,
    };
    // Consecutive units differ by a factor of 10 ("MM", "CM", "DM").
    enum Unit
    {
        UnitMM = 0,
        UnitCM,
        UnitDM,
    };
    // How a linear dimension measures its two points.
    enum DimMode
    {
        DimHorizontal = 1,
        DimVertical = 2,
        DimAligned = 3,
    };
    // Text alignment: single-line horizontal and vertical modes, multi-line attachment.
    enum AlignMode
    {
        AlignTopLeft = 1,
        AlignTopCenter,
        AlignTopRight,
        AlignMiddleLeft,
        AlignMiddleCenter,
        AlignMiddleRight,
        AlignBottomLeft,
        AlignBottomCenter,
        AlignBottomRight,
    };
    // Direction of the drawing document's leaders.
    enum Direct
    {
        DirectHorizontal = 0,
        DirectVertical = 1,
    };
    // Layouts of the extended note drawer.
    enum DrawMode
    {
        NoteFree = 1,
        NoteInExtents = 2,
    };
    // Which entity of an intersection counts as extended.
    enum Intersect
    {
        IntersectOnBoth = 0,
        IntersectExtendThis = 1,
        IntersectExtendArg = 2,
        IntersectExtendBoth = 3,
    };
    // Bar grades in the order of the configuration's grade codes.
    enum SteelGrade
    {
        SteelR235 = 0,
        SteelHRB335,
        SteelHRB400,
        SteelKL400,
    };
};
