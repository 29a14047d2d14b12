#include "ResourceTable.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace
{
class ResourceTableTest : public testing::Test
{
protected:
    ResourceTableTest()
    {
        if (const char* old = std::getenv("BOXGIRDER_RES_DIR"))
            m_saved = old, m_hadSaved = true;
        setenv("BOXGIRDER_RES_DIR", m_folder.path().c_str(), 1);
        std::ofstream(m_folder / "Icon.png") << "png";
    }
    ~ResourceTableTest() override
    {
        CResourceTable::Unregister(&m_program);
        CResourceTable::Unregister(&m_library);
        CResourceTable::SetCurrent(nullptr);
        if (m_hadSaved)
            setenv("BOXGIRDER_RES_DIR", m_saved.c_str(), 1);
        else
            unsetenv("BOXGIRDER_RES_DIR");
    }

    TestFolder m_folder;
    CResourceTable m_program{"program"};
    CResourceTable m_library{"library"};
    std::string m_saved;
    bool m_hadSaved = false;
};

TEST_F(ResourceTableTest, TextsAndImagesAreKeptApart)
{
    m_program.AddText(101, L"OLE 初始化失败。");
    m_program.AddImage(128, "Icon.png");
    EXPECT_EQ(m_program.KindOf(101), CResourceTable::Kind::Text);
    EXPECT_EQ(m_program.KindOf(128), CResourceTable::Kind::Image);
    EXPECT_EQ(m_program.KindOf(7), CResourceTable::Kind::None);
    EXPECT_EQ(m_program.Text(101), CString(L"OLE 初始化失败。"));
    EXPECT_TRUE(m_program.Text(128).IsEmpty());
    EXPECT_EQ(m_program.ImagePath(128), (m_folder / "Icon.png").string());
    EXPECT_TRUE(m_program.ImagePath(101).empty());
}

TEST_F(ResourceTableTest, ImageWhoseFileIsMissingOrOutsideResHasNoPath)
{
    m_program.AddImage(1, "Missing.png");
    m_program.AddImage(2, "../Icon.png");
    m_program.AddImage(3, (m_folder / "Icon.png").string());
    m_program.AddImage(4, "");
    for (UINT id : {1u, 2u, 3u, 4u})
        EXPECT_TRUE(m_program.ImagePath(id).empty()) << id;
}

TEST_F(ResourceTableTest, LookupTriesTheCurrentModuleThenTheChainInOrder)
{
    m_program.AddImage(128, "Icon.png");
    m_library.AddImage(128, "Icon.png");
    m_library.AddImage(134, "Icon.png");
    CResourceTable::Register(&m_program);
    CResourceTable::Register(&m_library);
    EXPECT_EQ(CResourceTable::Find(128, CResourceTable::Kind::Image), &m_program);
    EXPECT_EQ(CResourceTable::Find(134, CResourceTable::Kind::Image), &m_library);
    EXPECT_EQ(CResourceTable::Find(134, CResourceTable::Kind::Text), nullptr);
    EXPECT_EQ(CResourceTable::Find(999, CResourceTable::Kind::Image), nullptr);

    EXPECT_EQ(CResourceTable::SetCurrent(&m_library), nullptr);
    EXPECT_EQ(CResourceTable::Find(128, CResourceTable::Kind::Image), &m_library);
    EXPECT_EQ(CResourceTable::SetCurrent(nullptr), &m_library);
}
} // namespace
