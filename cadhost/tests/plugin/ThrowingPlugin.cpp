// A plug-in for the host's tests that throws while loading when the
// environment variable CADHOST_TEST_THROW is "load", or while unloading when
// it is "unload"; otherwise it registers THROWLOADED.
#include "HostApplication.h"
#include "PluginApi.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

using namespace cadhost;

namespace {

bool throwOn(const char* when)
{
    const char* v = std::getenv("CADHOST_TEST_THROW");
    return v && std::strcmp(v, when) == 0;
}

void nothing() {}

} // namespace

extern "C" __attribute__((visibility("default"))) int acrxEntryPoint(int message, void*)
{
    switch (message) {
    case kInitApp:
        host().commands().addCommand(L"CADHOSTTHROW", L"THROWLOADED", L"THROWLOADED", kCmdModal, nothing);
        if (throwOn("load"))
            throw std::runtime_error("missing configuration");
        return kRetOk;
    case kUnloadApp:
        host().commands().removeCommand(L"CADHOSTTHROW", L"THROWLOADED");
        if (throwOn("unload"))
            throw std::runtime_error("cannot let go");
        return kRetOk;
    default:
        return kRetOk;
    }
}
