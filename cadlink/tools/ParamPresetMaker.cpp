// param_preset_maker FILE: writes the preset drawing configuration (the
// plug-in's built-in values) to FILE, as the installation ships it.
#include "CString.h"
#include "KdParamPreset.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: param_preset_maker FILE\n");
        return 2;
    }
    const CKoEnum::XmlError result = WriteParamPreset(CString::FromUtf8(argv[1]));
    if (result != CKoEnum::XmlNoError)
    {
        std::fprintf(stderr, "param_preset_maker: cannot write %s (error %d)\n", argv[1], static_cast<int>(result));
        return 1;
    }
    return 0;
}
