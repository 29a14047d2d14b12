#pragma once
// Enumerations and colour helpers of the OpenGL drawing library.
#include "WinTypes.h"

class CKgEnum
{
public:
    // Result of the library's operations.
    enum ErrorStatus
    {
        eOk = 0,
        eNoWindow = 1,         // no window
        eNoContext = 2,        // no rendering context, pixel format or context not created
        eNoDefaultRecord = 3,  // a default table record was not made
        eNullArgument = 4,     // null argument or nothing to work on
        eInvalid = 5,          // not found, out of range, refused or invalid
        eNoDragEntity = 6,     // a drag gives no entity
        eDuplicateName = 8,    // a record of that name exists
        eUserCancel = 9        // point or drag input cancelled by the user
    };

    // Interaction modes of the view windows and the standard views of the
    // 3-D camera.
    enum ViewStatus
    {
        ViewWait = 0,
        ViewPan = 1,
        ViewMiddlePan = 2,
        ViewZoom = 3,
        ViewZoomWindow = 4,
        ViewSelectBox = 5,
        ViewRotate = 6,
        ViewLeft = 7,
        ViewRight = 8,
        ViewTop = 9,
        ViewBottom = 10,
        ViewFront = 11,
        ViewBack = 12,
        ViewSouthWest = 13,
        ViewSouthEast = 14,
        ViewGetPoint = 15,
        ViewDrag = 16
    };

    // What the dimensions of a sketch window show (see CKgSketchWnd).
    enum Sketch
    {
        SketchKey = 0,
        SketchKeyActive = 1,
        SketchFocusOnly = 2,
        SketchLinkText = 3,
        SketchNotify = 4,
        SketchMeasure = 5,
        SketchValue = 6
    };

    // Kind of a value bound to a sketch dimension.
    enum ValueType
    {
        ValueNone = 0,
        ValueInt = 1,
        ValueChar = 2,
        ValueLong = 3,
        ValueShort = 4,
        ValueDouble = 5,
        ValueFloat = 6,
        ValueCString = 7,
        ValueString = 8
    };

    // A colour index of the colour table (1 red, 2 yellow, 3 green, ...).
    using Color = int;

    enum Entity
    {
        kEntity = 0,
        kCurve = 100,
        kPoint = 101,
        kLine = 102,
        kCircle = 103,
        kArc = 104,
        kPolygon = 105,
        kPolyline = 106,
        kText = 107,
        kShape = 108,
        kReference = 109,
        kDimension = 900,
        kLinearDimension = 901,
        kAlignDimension = 902,
        kLeaderDimension = 903,
        kDiameterDimension = 904,
        kRadiusDimension = 905,
        kAngleDimension = 906,
        kHeightDimension = 907,
        kCrossSlopeDimension = 908,
        kPlane3d = 1200,
        kTriangle3d = 1201,
        kCircle3d = 1202,
        kQuadrangle3d = 1203,
        kPolyPlane3d = 1204,
        kSolid3d = 1600,
        kCylinder3d = 1601,
        kSphere3d = 1602,
        kPrism3d = 1603,
        kPolySolid3d = 1604
    };

    // 1 by layer; 3, 4, 5 the three built-in line types.
    enum LineType
    {
        LineTypeByLayer = 1,
        LineTypeContinuous = 3,
        LineTypeDashed = 4,
        LineTypeDot = 5
    };

    // Terminator kinds of dimensions; every style the system makes uses 2.
    enum DimensionSymbol
    {
        DimSymbolClosedFilled = 0,
        DimSymbolClosed = 1,
        DimSymbolHalfFilled = 2,
        DimSymbolHalfOpen = 3,
        DimSymbolCircle = 4,
        DimSymbolCircleFilled = 5,
        DimSymbolVirgule = 6
    };

    enum OsnapMode
    {
        OsnapEnd = 1,
        OsnapMid = 2,
        OsnapCenter = 4,
        OsnapFourth = 8
    };

    // 0 adds to the selection, 1 replaces it, 2 removes from it.
    enum SelectMode
    {
        SelectAdd = 0,
        SelectReplace = 1,
        SelectRemove = 2
    };

    // Placement of an aligned-dimension request.
    enum DimMode
    {
        DimHorizontal = 1,
        DimVertical = 2,
        DimAligned = 3,
    };

    // Anchor positions row by row: 1 top left .. 9 bottom right.
    enum AlignMode
    {
        AlignTopLeft = 1,
        AlignTopCenter = 2,
        AlignTopRight = 3,
        AlignMiddleLeft = 4,
        AlignMiddleCenter = 5,
        AlignMiddleRight = 6,
        AlignBottomLeft = 7,
        AlignBottomCenter = 8,
        AlignBottomRight = 9
    };

    // Anchor positions column by column: 3 x horizontal + vertical
    // (horizontal 0 left, 1 centre, 2 right; vertical 0 top, 1 middle, 2 bottom).
    enum AlignType
    {
        AlignTypeLeftTop = 0,
        AlignTypeLeftMiddle = 1,
        AlignTypeLeftBottom = 2,
        AlignTypeCenterTop = 3,
        AlignTypeCenterMiddle = 4,
        AlignTypeCenterBottom = 5,
        AlignTypeRightTop = 6,
        AlignTypeRightMiddle = 7,
        AlignTypeRightBottom = 8
    };

    // Index of the drawing document's configured layers: the CAD back-end's
    // set without its hidden and thick-line layers.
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
    };
    // Index of the drawing document's configured text styles.
    enum Textstyle
    {
        TextstyleName = 0,
        TextstyleTitle,
        TextstyleDim,
        TextstyleNote,
        TextstyleBody,
    };
    // Length unit of dimension texts; consecutive units differ by a factor of 10.
    enum Unit
    {
        UnitMM = 0,
        UnitCM,
        UnitDM,
    };
    // Direction of the drawing document's leaders.
    enum Direct
    {
        DirectHorizontal = 0,
        DirectVertical = 1,
    };
    // Bar grades in the order of the configuration's grade codes.
    enum SteelGrade
    {
        SteelR235 = 0,
        SteelHRB335,
        SteelHRB400,
        SteelKL400,
    };

    // Windows colour value (red in the lowest byte) of a colour index; white
    // for every index outside the table, negative ones included.
    static COLORREF GetColorRef(int index);
    // Inverse for the eight pure colours; -1 for any other value.
    static int GetColorIndex(COLORREF colour);
    // Mode 1..9 to type 0..8; a mode outside 1..9 gives the middle centre type.
    static AlignType AlignMode2Type(AlignMode mode);
};
