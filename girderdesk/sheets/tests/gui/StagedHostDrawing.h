#pragma once
// A project saved by GirderDesk drawn by the staged host: cadhost runs in a
// host folder whose acad.rx loads the staged plug-in, draws DM2 with its
// sections dimensioned ("Y") and saves the drawing, which is read back as
// text. The drawings go to <BOXGIRDER_TEST_OUT>/dxf, where ezdxf audits them
// after the test (to the work folder's dxf when run by hand).
// GIRDERDESK_STAGE is the staged installation folder.
#include "Process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace sheetgui
{
class StagedHostDrawing
{
public:
    explicit StagedHostDrawing(const std::filesystem::path& work)
        : m_dxf(std::filesystem::path(std::getenv("BOXGIRDER_TEST_OUT") ? std::getenv("BOXGIRDER_TEST_OUT")
                                                                        : work.string()) /
                "dxf"),
          m_host(work / "host")
    {
        std::filesystem::create_directories(m_dxf);
        std::filesystem::create_directories(m_host);
        std::ofstream(m_host / "acad.rx", std::ios::binary) << GIRDERDESK_STAGE "/Plugin/girderplot_64X.so\r\n";
    }

    // DM2 of the project last saved, into dxf/name; the drawing's text, empty
    // when the host failed to write it.
    std::string DrawDm2(const char* name) const
    {
        const std::filesystem::path drawing = m_dxf / name;
        std::filesystem::remove(drawing);
        const CProcess::StartResult run = CProcess::Start(CString::FromUtf8(GIRDERDESK_STAGE "/cadhost"),
                                                          {L"-o", CString::FromUtf8(drawing.string()), L"DM2", L"Y"},
                                                          CString::FromUtf8(m_host.string()));
        EXPECT_TRUE(run.ok());
        if (run.ok())
        {
            EXPECT_EQ(CProcess::Wait(run.pid), 0);
        }
        std::ifstream in(drawing, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // One section per segment joint: each carries its "2%" slope label.
    static size_t CountSections(const std::string& drawing)
    {
        size_t count = 0;
        for (size_t at = drawing.find("\n2%\n"); at != std::string::npos; at = drawing.find("\n2%\n", at + 1))
            ++count;
        return count;
    }

private:
    std::filesystem::path m_dxf;
    std::filesystem::path m_host;
};
} // namespace sheetgui
