// The configuration sources compiled for the OpenGL preview: built-in
// configuration only, with the preview's preset differences.
#include "CKdParamDocument.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{
TEST(GlCanvasBuild, FilesAreNeitherReadNorWritten)
{
    const auto dir = std::filesystem::path(std::getenv("BOXGIRDER_TEST_OUT") ? std::getenv("BOXGIRDER_TEST_OUT") : "/tmp");
    const auto path = dir / "glcanvas_build.xml";
    std::filesystem::remove(path);
    CKdParamDocument doc;
    doc.InitParamOnKDRF();
    EXPECT_EQ(doc.SaveFile(CString::FromUtf8(path.string())), CKoEnum::XmlNoError);
    EXPECT_FALSE(std::filesystem::exists(path));
    const CKdParamDocument before = doc;
    EXPECT_EQ(doc.ReadFile(CString::FromUtf8(path.string())), CKoEnum::XmlNoError);
    EXPECT_TRUE(doc == before);
}

TEST(GlCanvasBuild, PreviewPreset)
{
    CKdParamDocument doc;
    doc.InitParamOnKDRF();
    EXPECT_EQ(doc.m_Layer[1].m_strName, L"KW-中心");
    EXPECT_EQ(doc.m_Layer[1].m_strLineType, L"DOT");
    EXPECT_EQ(CKdParamTableBase().m_dUnitHeight, 3.0);
    EXPECT_EQ(CKdParamTableBase().m_dHeaderHeight, 3.0);
    EXPECT_EQ(CKdParamLeader().m_dArrowAngle, 0.39269908169872414);
}
}
