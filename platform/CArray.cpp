#include "CArray.h"

namespace platform_detail
{
void ThrowBadIndex(const char* what, long long index, long long size)
{
    throw CInvalidArgException(std::string(what) + ": index " + std::to_string(index) + " outside an array of " +
                               std::to_string(size));
}
}
