#pragma once
// What a plug-in of the host exports: one C entry point that the host calls
// with application messages. On kInitApp the plug-in registers its commands
// with the host's command stack (cadhost::host().commands()); on kUnloadApp it
// removes them.
namespace cadhost {

enum AppMessage : int
{
    kNullMsg = 0,
    kInitApp = 1,
    kUnloadApp = 2,
    kLoadDwg = 3,
    kUnloadDwg = 4,
    kInvokeFunction = 5,
};

// Results of the entry point.
inline constexpr int kRetOk = 0;
inline constexpr int kRetError = 3;

using PluginEntryPoint = int (*)(int message, void* appId);
// The exported name of the entry point.
inline constexpr const char* kPluginEntryPointName = "acrxEntryPoint";

} // namespace cadhost
