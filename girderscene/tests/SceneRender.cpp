#include "SceneRender.h"

#include "CKgContext.h"
#include "CKgDatabase.h"
#include "CKmExtents3d.h"
#include "OffscreenSurface.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

std::filesystem::path OutputFolder()
{
    const char* env = std::getenv("BOXGIRDER_TEST_OUT");
    std::filesystem::path dir = env ? std::filesystem::path(env) : std::filesystem::temp_directory_path();
    dir /= "png";
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace

std::uintmax_t RenderToPng(CKgDatabase& database, const char* name)
{
    CKmExtents3d extents;
    database.GetGeomExtents(extents);
    return RenderToPng(database, name, extents);
}

std::uintmax_t RenderToPng(CKgDatabase& database, const char* name, const CKmExtents3d& window)
{
    OffscreenSurface surface(1600, 1200);
    CKgContext context(&surface);
    if (context.CreateContext() != CKgEnum::eOk)
        return 0;
    context.ResizeWindow(1600, 1200);
    context.ZoomAll(window);
    context.SetBackgroundColor(8);
    context.Ready();
    database.Draw();
    context.Finish();
    const std::filesystem::path file = OutputFolder() / (std::string(name) + ".png");
    std::ofstream(file, std::ios::binary) << EncodePng(surface.Image());
    return std::filesystem::file_size(file);
}
