#include "CKxBasePlateThick.h"
#include "CKxBeamDepth.h"
#include "CKxTrigidContour.h"
#include "DataBytes.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(BeamDepth, PowerLawThroughTheEndDepths)
{
    CKxBeamDepth depth;
    EXPECT_EQ(depth.GetVersion(), 2);
    EXPECT_EQ(depth.InitModulus(40.0), 1);
    EXPECT_DOUBLE_EQ(depth.GetHeigh(0.0), 3.0);
    EXPECT_NEAR(depth.GetHeigh(40.0), 7.2, 1e-12);
    EXPECT_DOUBLE_EQ(depth.m_dCoef, 4.2 / std::pow(40.0, 1.8));
    EXPECT_DOUBLE_EQ(depth.m_dConst, 3.0);
}

TEST(BeamDepth, ArcThroughTheEndDepthsHasItsCentreAboveTheChord)
{
    CKxBeamDepth depth;
    depth.m_iEquationMode = 2;
    depth.InitModulus(40.0);
    // Above the chord from (0, 3.0) to (40, 7.2).
    EXPECT_GT(depth.m_dConst, 3.0 + 4.2 * depth.m_dCoef / 40.0);
    EXPECT_NEAR(depth.GetHeigh(0.0), 3.0, 1e-9);
    EXPECT_NEAR(depth.GetHeigh(40.0), 7.2, 1e-9);
    EXPECT_NEAR(std::hypot(depth.m_dCoef, depth.m_dConst - 3.0), 200.0, 1e-9);
    // Lower arc: below the chord in between.
    EXPECT_LT(depth.GetHeigh(20.0), 5.1);
}

TEST(BeamDepth, EquationModeDerivesTheEndDepths)
{
    CKxBeamDepth depth;
    ASSERT_EQ(depth.SetEquation(L"Y=0.001X^2+3"), 1);
    EXPECT_EQ(depth.m_iEquationMode, 0);
    EXPECT_DOUBLE_EQ(depth.m_dCoef, 0.001);
    EXPECT_DOUBLE_EQ(depth.m_dPower, 2.0);
    EXPECT_DOUBLE_EQ(depth.m_dConst, 3.0);
    depth.InitModulus(30.0);
    EXPECT_DOUBLE_EQ(depth.m_dMidHeigh, 3.0);
    EXPECT_DOUBLE_EQ(depth.m_dPierHeigh, 3.9);
    EXPECT_EQ(depth.m_iEquationMode, 0);
    depth.InitModulusExtend(30.0);
    EXPECT_EQ(depth.m_iEquationMode, 1);
    EXPECT_DOUBLE_EQ(depth.m_dCoef, 0.9 / 900.0);
}

struct EquationCase
{
    const char* name;
    const wchar_t* text;
    int accepted;
    double coef;
    double power;
    double constant;
};

class SetEquation : public ::testing::TestWithParam<EquationCase>
{
};

TEST_P(SetEquation, OnBothLaws)
{
    const EquationCase& c = GetParam();
    CKxBeamDepth depth;
    CKxBasePlateThick plate;
    const Bytes depthBefore = StoredBytes(depth);
    EXPECT_EQ(depth.SetEquation(c.text), c.accepted);
    EXPECT_EQ(plate.SetEquation(c.text), c.accepted);
    if (c.accepted)
    {
        EXPECT_EQ(depth.m_iEquationMode, 0);
        EXPECT_DOUBLE_EQ(depth.m_dCoef, c.coef);
        EXPECT_DOUBLE_EQ(depth.m_dPower, c.power);
        EXPECT_DOUBLE_EQ(depth.m_dConst, c.constant);
        EXPECT_EQ(plate.m_iEquationMode, 0);
        EXPECT_DOUBLE_EQ(plate.m_dCoef, c.coef);
        EXPECT_DOUBLE_EQ(plate.m_dPower, c.power);
        EXPECT_DOUBLE_EQ(plate.m_dConst, c.constant);
    }
    else
    {
        // A refused text changes nothing, not even the values parsed before the refusal.
        EXPECT_EQ(Hex(StoredBytes(depth)), Hex(depthBefore));
        EXPECT_EQ(plate.m_iEquationMode, 1);
        EXPECT_DOUBLE_EQ(plate.m_dPower, 1.8);
        EXPECT_DOUBLE_EQ(plate.m_dConst, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SetEquation,
    ::testing::Values(EquationCase{"Upper", L"Y=0.001X^2+3", 1, 0.001, 2.0, 3.0},
                      EquationCase{"WithStar", L"y=0.0025*x^1.8+3.0", 1, 0.0025, 1.8, 3.0},
                      EquationCase{"Blanks", L"Y = 0.0025X^1.8 + 3", 1, 0.0025, 1.8, 3.0},
                      EquationCase{"NoLeftSide", L"0.0025*X^1.8+3", 1, 0.0025, 1.8, 3.0},
                      EquationCase{"GuiWriteBack", L"y=4.2e-05*x^1.8+3", 1, 4.2e-05, 1.8, 3.0},
                      EquationCase{"ConstantFirst", L"y=3+x^2", 0, 0, 0, 0},
                      EquationCase{"ConstantFirstWithCoef", L"y=3+0.0025*x^1.8", 0, 0, 0, 0},
                      EquationCase{"NoCoefficient", L"y=x^2+3", 0, 0, 0, 0},
                      EquationCase{"NoPlus", L"y=0.0025*x^1.8-3", 0, 0, 0, 0},
                      EquationCase{"NoCaret", L"y=0.0025*x+3", 0, 0, 0, 0},
                      EquationCase{"NotX", L"y=0.0025*z^2+3", 0, 0, 0, 0},
                      EquationCase{"Empty", L"", 0, 0, 0, 0},
                      EquationCase{"HugeCoefficient", L"y=1e999*x^2+3", 0, 0, 0, 0}),
    RowName());

TEST(BeamDepth, ScaleByMode)
{
    CKxBeamDepth equation;
    equation.SetEquation(L"y=0.001*x^2+3");
    const Bytes before = StoredBytes(equation);
    equation.ParamScale(2.0);
    EXPECT_EQ(Hex(StoredBytes(equation)), Hex(before));

    CKxBeamDepth power;
    power.ParamScale(2.0);
    EXPECT_DOUBLE_EQ(power.m_dPierHeigh, 14.4);
    EXPECT_DOUBLE_EQ(power.m_dMidHeigh, 6.0);
    EXPECT_DOUBLE_EQ(power.m_dRadius, 400.0);
    EXPECT_DOUBLE_EQ(power.m_dPower, 1.8);
    EXPECT_DOUBLE_EQ(power.m_dCoef, 1.0);
}

TEST(BeamDepth, ScaleExtendKeepsAnEquationOnTheScaledZone)
{
    CKxBeamDepth depth;
    depth.SetEquation(L"y=0.001*x^2+3");
    depth.InitModulus(30.0);
    depth.ParamScaleExtend(2.0, 30.0);
    depth.InitModulus(60.0);
    EXPECT_NEAR(depth.m_dMidHeigh, 6.0, 1e-12);
    EXPECT_NEAR(depth.m_dPierHeigh, 7.8, 1e-12);
}

TEST(BeamDepth, MessagesOfAPowerLawOnly)
{
    CKxBeamDepth depth;
    depth.m_dMidHeigh = 8.0;
    EXPECT_EQ(Messages(depth), (std::vector<CString>{L"E支点梁高小于等于跨中梁高", L"E支点梁高小于跨中梁高"}));
    depth.m_dMidHeigh = 7.2;
    EXPECT_EQ(Messages(depth), std::vector<CString>{L"E支点梁高小于等于跨中梁高"});
    depth.m_dMidHeigh = 0.0;
    depth.m_dPower = 0.0;
    EXPECT_EQ(Messages(depth), (std::vector<CString>{L"E支点梁高或跨中梁高小于等于0", L"E指数小于等于0"}));
    depth.m_iEquationMode = 2;
    EXPECT_TRUE(Messages(depth).empty());
}

TEST(BeamDepth, VersionOneHasNoRadius)
{
    const Bytes v1 = Concat({Int32Bytes(1), Int32Bytes(2), DoubleBytes(6.0), DoubleBytes(2.5), DoubleBytes(1.5),
                             DoubleBytes(0.25), DoubleBytes(2.5), Int32Bytes(3)});
    CKxBeamDepth depth;
    EXPECT_EQ(LoadBytes(depth, v1), v1.size());
    EXPECT_EQ(depth.m_iEquationMode, 2);
    EXPECT_DOUBLE_EQ(depth.m_dPierHeigh, 6.0);
    EXPECT_DOUBLE_EQ(depth.m_dMidHeigh, 2.5);
    EXPECT_DOUBLE_EQ(depth.m_dPower, 1.5);
    EXPECT_DOUBLE_EQ(depth.m_dRadius, 0.0);
    EXPECT_DOUBLE_EQ(depth.m_dCoef, 0.25);
    EXPECT_EQ(depth.m_iVaryStart, 3);
    EXPECT_EQ(depth.GetVersion(), 2);
}

TEST(BeamDepth, StoredLayoutAndTextForm)
{
    const CKxBeamDepth depth;
    const Bytes expected = Concat({Int32Bytes(2), Int32Bytes(1), DoubleBytes(7.2), DoubleBytes(3.0),
                                   DoubleBytes(1.8), DoubleBytes(200.0), DoubleBytes(1.0), DoubleBytes(1.0),
                                   Int32Bytes(0)});
    EXPECT_EQ(Hex(StoredBytes(depth)), Hex(expected));
    EXPECT_EQ(TextForm(depth), "2\n"); // version 2 has no text payload
}

TEST(BeamDepth, OutputInfo)
{
    CString text;
    CKxBeamDepth().OutputInfo(text);
    EXPECT_EQ(text, CString(L"*****************梁高数据结构******************\n梁高数据结构数据版本:2\n方程方式:1\n"
                            L"梁高变化起始位置:0\n支点梁高:7.200000\n跨中梁高:3.000000\n指数:1.800000\n"
                            L"半径:200.000000\n"));
}

TEST(BasePlateThick, PowerLaw)
{
    CKxBasePlateThick plate;
    plate.InitModulus(40.0);
    EXPECT_DOUBLE_EQ(plate.GetThick(0.0), 0.3);
    EXPECT_NEAR(plate.GetThick(40.0), 1.3, 1e-12);
}

TEST(BasePlateThick, EquationModeKeepsItsEndsUntilExtended)
{
    CKxBasePlateThick plate;
    plate.SetEquation(L"Y=0.001X^2+0.3");
    plate.InitModulus(30.0);
    EXPECT_DOUBLE_EQ(plate.m_dMidThick, 0.3);
    EXPECT_DOUBLE_EQ(plate.m_dPierThick, 1.3);
    EXPECT_EQ(plate.m_iEquationMode, 0);
    plate.InitModulusExtend(30.0);
    EXPECT_DOUBLE_EQ(plate.m_dMidThick, 0.3);
    EXPECT_DOUBLE_EQ(plate.m_dPierThick, 1.2);
    EXPECT_EQ(plate.m_iEquationMode, 1);
}

TEST(BasePlateThick, CopyCarriesTheEquation)
{
    CKxBasePlateThick plate;
    plate.SetEquation(L"Y=0.001X^2+0.3");
    const CKxBasePlateThick copy(plate);
    EXPECT_DOUBLE_EQ(copy.GetThick(10.0), 0.4);
    CKxBasePlateThick assigned;
    assigned = plate;
    EXPECT_DOUBLE_EQ(assigned.GetThick(10.0), 0.4);
}

TEST(BasePlateThick, EquationEndsAndDeriveAgain)
{
    CKxBasePlateThick plate;
    plate.SetEquation(L"Y=0.001X^2+0.3");
    plate.EquationEnds(30.0);
    EXPECT_DOUBLE_EQ(plate.m_dMidThick, 0.3);
    EXPECT_DOUBLE_EQ(plate.m_dPierThick, 1.2);
    EXPECT_EQ(plate.m_iEquationMode, 0);

    CKxBasePlateThick read;
    LoadBytes(read, StoredBytes(plate));
    EXPECT_EQ(read.m_iEquationMode, 0);
    read.DeriveEquation(30.0);
    EXPECT_NEAR(read.m_dCoef, 0.001, 1e-15);
    EXPECT_DOUBLE_EQ(read.m_dConst, 0.3);
    EXPECT_DOUBLE_EQ(read.m_dPower, 2.0);

    // No zone: nothing derived.
    CKxBasePlateThick none;
    none.m_iEquationMode = 0;
    none.DeriveEquation(0.0);
    EXPECT_DOUBLE_EQ(none.m_dCoef, 0.0);
    // Other modes are left to InitModulus.
    CKxBasePlateThick power;
    power.DeriveEquation(30.0);
    power.EquationEnds(30.0);
    EXPECT_TRUE(SamePayload(power, CKxBasePlateThick()));
    EXPECT_DOUBLE_EQ(power.m_dCoef, 0.0);
}

TEST(BasePlateThick, ScaleInEveryMode)
{
    CKxBasePlateThick plate;
    plate.SetEquation(L"Y=0.001X^2+0.3");
    plate.ParamScale(2.0);
    EXPECT_DOUBLE_EQ(plate.m_dVaryLength, 2.0);
    EXPECT_DOUBLE_EQ(plate.m_dPierThick, 2.6);
    EXPECT_DOUBLE_EQ(plate.m_dMidThick, 0.6);
    EXPECT_DOUBLE_EQ(plate.m_dRadius, 400.0);
    EXPECT_DOUBLE_EQ(plate.m_dConst, 0.3);
}

TEST(BasePlateThick, Messages)
{
    CKxBasePlateThick plate;
    plate.m_iOwnVaryLength = 1;
    plate.m_dVaryLength = 0.0;
    EXPECT_EQ(Messages(plate), std::vector<CString>{L"E变化段长度小于等于0"});
    plate.m_iEquationMode = 2;
    EXPECT_TRUE(Messages(plate).empty());
    CKxBasePlateThick cleared;
    cleared.ParamClear();
    EXPECT_EQ(Messages(cleared), (std::vector<CString>{L"E支点底板厚小于等于0", L"E跨中底板厚小于等于0",
                                                       L"E支点底板厚小于等于跨中底板厚", L"E指数小于等于0"}));
}

TEST(BasePlateThick, VersionOneHasNoRadius)
{
    const Bytes v1 = Concat({Int32Bytes(1), Int32Bytes(1), Int32Bytes(1), DoubleBytes(10.0), DoubleBytes(1.5),
                             DoubleBytes(0.35), DoubleBytes(2.0)});
    CKxBasePlateThick plate;
    EXPECT_EQ(LoadBytes(plate, v1), v1.size());
    EXPECT_EQ(plate.m_iOwnVaryLength, 1);
    EXPECT_DOUBLE_EQ(plate.m_dVaryLength, 10.0);
    EXPECT_DOUBLE_EQ(plate.m_dMidThick, 0.35);
    EXPECT_DOUBLE_EQ(plate.m_dRadius, 0.0);
}

// The default girder sampled by the sampler: zone start b = 1.0, zero-block
// face E = 57.5, zone length 56.5.
struct StationCase
{
    const char* name;
    double x;
    double depth;
    double slab;
};

class DefaultGirder : public ::testing::TestWithParam<StationCase>
{
};

TEST_P(DefaultGirder, DepthAndBottomSlab)
{
    CKxTrigidContour sampler;
    sampler.InitModulus();
    EXPECT_NEAR(sampler.GetBeamDepth(GetParam().x), GetParam().depth, 5e-7);
    EXPECT_NEAR(sampler.GetPlateThick(GetParam().x), GetParam().slab, 5e-7);
}

INSTANTIATE_TEST_SUITE_P(Stations, DefaultGirder,
                         ::testing::Values(StationCase{"EndOfSegmentOne", 54.0, 6.743335, 1.191270},
                                           StationCase{"MidCantilever", 29.25, 4.206133, 0.587175},
                                           StationCase{"NearTheClosure", 10.0, 3.153886, 0.336639},
                                           StationCase{"ZoneStart", 1.0, 3.0, 0.3},
                                           StationCase{"ClosureCentre", 0.0, 3.0, 0.3},
                                           StationCase{"BeforeTheCentre", -5.0, 3.0, 0.3},
                                           StationCase{"ZeroBlockFace", 57.5, 7.2, 1.3},
                                           StationCase{"InTheZeroBlock", 100.0, 7.2, 1.3}),
                         RowName());

TEST(TrigidContour, TheDefaultZone)
{
    CKxTrigidContour sampler;
    sampler.InitModulus();
    EXPECT_DOUBLE_EQ(sampler.GetVaryStartX(), 1.0);
    EXPECT_DOUBLE_EQ(sampler.GetZeroBlockFaceX(), 57.5);
    EXPECT_DOUBLE_EQ(sampler.m_BeamDepth.m_dCoef, 4.2 / std::pow(56.5, 1.8));
    EXPECT_EQ(sampler.m_WebWidth.m_iSectCount, 15);
}

TEST(TrigidContour, GetCantileverSectX)
{
    const CKxTrigidContour sampler;
    EXPECT_DOUBLE_EQ(sampler.GetCantileverSectX(0), 57.5);
    EXPECT_DOUBLE_EQ(sampler.GetCantileverSectX(-2), 57.5);
    EXPECT_DOUBLE_EQ(sampler.GetCantileverSectX(1), 54.0);
    EXPECT_DOUBLE_EQ(sampler.GetCantileverSectX(14), 1.0);
    EXPECT_DOUBLE_EQ(sampler.GetCantileverSectX(99), 1.0);
}

TEST(TrigidContour, GetWebWidth)
{
    CKxTrigidContour sampler;
    sampler.InitModulus();
    EXPECT_NEAR(sampler.GetWebWidth(29.25, 1, -1), 0.64375, 1e-12);
    EXPECT_NEAR(sampler.GetWebWidth(29.25, 0, -1), 0.64375, 1e-12);
    EXPECT_DOUBLE_EQ(sampler.GetWebWidth(0.5, 1, -1), 0.6);
    EXPECT_DOUBLE_EQ(sampler.GetWebWidth(60.0, 0, -1), 0.8);
    EXPECT_DOUBLE_EQ(sampler.GetWebWidth(54.0, 1, -1), 0.8);

    sampler.m_WebWidth.m_iWebWidthMode = 1;
    sampler.m_WebWidth.m_dWebSlope = 4.0;
    EXPECT_NEAR(sampler.GetWebWidth(60.0, 1, 1), 0.8 * std::sqrt(17.0) / 4.0, 1e-12);
    EXPECT_DOUBLE_EQ(sampler.GetWebWidth(60.0, 0, 1), 0.8); // middle webs are never converted
}

struct StartCase
{
    const char* name;
    int start;
    double b;
    double length;
};

class VaryStart : public ::testing::TestWithParam<StartCase>
{
};

TEST_P(VaryStart, PlacesTheZone)
{
    CKxTrigidContour sampler;
    sampler.m_BeamDepth.m_iVaryStart = GetParam().start;
    sampler.InitModulus();
    EXPECT_DOUBLE_EQ(sampler.GetVaryStartX(), GetParam().b);
    EXPECT_DOUBLE_EQ(sampler.m_LongitudinalStag.GetVaryZoneLength(GetParam().start), GetParam().length);
    EXPECT_DOUBLE_EQ(sampler.GetBeamDepth(GetParam().b), 3.0);
    if (GetParam().length > 0.0)
    {
        EXPECT_NEAR(sampler.GetBeamDepth(57.5 - 1e-9), 7.2, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, VaryStart,
                         ::testing::Values(StartCase{"Zero", 0, 1.0, 56.5}, StartCase{"ClosureCentre", 10, 0.0, 57.5},
                                           StartCase{"TwoSegments", 2, 10.0, 47.5},
                                           StartCase{"NegativeCountsAsZero", -3, 1.0, 56.5},
                                           StartCase{"BeyondTheSegments", 20, 57.5, 0.0}),
                         RowName());

TEST(TrigidContour, EmptyZoneGivesMidDepthUpToTheFace)
{
    CKxTrigidContour sampler;
    sampler.m_BeamDepth.m_iVaryStart = 20;
    sampler.InitModulus();
    EXPECT_DOUBLE_EQ(sampler.GetBeamDepth(30.0), 3.0);
    EXPECT_DOUBLE_EQ(sampler.GetBeamDepth(57.5), 3.0);
    EXPECT_DOUBLE_EQ(sampler.GetBeamDepth(57.6), 7.2);
}

TEST(TrigidContour, SlabWithItsOwnLength)
{
    CKxTrigidContour sampler;
    sampler.m_BasePlateThick.m_iOwnVaryLength = 1;
    sampler.m_BasePlateThick.m_dVaryLength = 10.0;
    sampler.InitModulus();
    EXPECT_NEAR(sampler.GetPlateThick(6.0), 0.3 + std::pow(0.5, 1.8), 1e-12);
    EXPECT_DOUBLE_EQ(sampler.GetPlateThick(11.0), 1.3);
    EXPECT_DOUBLE_EQ(sampler.GetPlateThick(40.0), 1.3);
}

TEST(TrigidContour, ScaledCopySamplesInDrawingUnits)
{
    CKxTrigidContour sampler;
    sampler.InitModulus();
    CKxTrigidContour scaled(sampler);
    scaled *= 1000.0;
    scaled.InitModulus();
    EXPECT_NEAR(scaled.GetBeamDepth(54000.0), 6743.335, 5e-4);
    EXPECT_NEAR(scaled.GetPlateThick(29250.0), 587.175, 5e-4);
    EXPECT_DOUBLE_EQ(scaled.GetCantileverSectX(1), 54000.0);
}

TEST(TrigidContour, ArcLaws)
{
    CKxTrigidContour sampler;
    sampler.m_BeamDepth.m_iEquationMode = 2;
    sampler.m_BasePlateThick.m_iEquationMode = 2;
    sampler.InitModulus();
    EXPECT_NEAR(sampler.GetBeamDepth(1.0 + 1e-9), 3.0, 1e-6);
    EXPECT_NEAR(sampler.GetBeamDepth(57.5 - 1e-9), 7.2, 1e-6);
    EXPECT_NEAR(sampler.GetPlateThick(57.5 - 1e-9), 1.3, 1e-6);
    const double mid = sampler.GetBeamDepth(29.25);
    EXPECT_GT(mid, 3.0);
    EXPECT_LT(mid, 5.1);
}

TEST(TrigidContour, ContourInitFillsAZeroCrossBeam)
{
    CKxTrigidContour sampler;
    sampler.m_ZeroBlock.m_dCrossBeamWidth = 0.0;
    sampler.m_LongitudinalStag.m_dZeroBlockLength = 6.0;
    sampler.ContourInit();
    EXPECT_DOUBLE_EQ(sampler.m_ZeroBlock.m_dCrossBeamWidth, 6.0);
    sampler.m_ZeroBlock.m_dCrossBeamWidth = 4.0;
    sampler.ContourInit();
    EXPECT_DOUBLE_EQ(sampler.m_ZeroBlock.m_dCrossBeamWidth, 4.0);
}

TEST(TrigidContour, CopyCarriesTheSlabEquation)
{
    CKxTrigidContour sampler;
    sampler.m_BasePlateThick.SetEquation(L"y=0.0002*x^2+0.3");
    const CKxTrigidContour copy(sampler);
    EXPECT_NEAR(copy.GetPlateThick(11.0), 0.32, 1e-12);
}
