#include "CKoPipeProcess.h"

CKoEnum::PipeRetCode CKoPipeProcess::DataProcess(const BYTE* request, DWORD requestLength, BYTE* reply,
                                                 DWORD& replyLength)
{
    if (!request || requestLength == 0)
        return CKoEnum::PipeNoRequest;
    replyLength = 8;
    if (requestLength != 8)
    {
        replyLength = 0;
        return CKoEnum::PipeBadLength;
    }
    const DWORD code = DWORD(request[0]) | (DWORD(request[1]) << 8) | (DWORD(request[2]) << 16) |
                       (DWORD(request[3]) << 24);
    switch (code)
    {
    case 0x1: return OnSoftInfoMsg(request, 8, reply, replyLength);
    case 0x2: return OnDllVerMsg(request, 8, reply, replyLength);
    case 0x1001: return OnFuction01(request, 8, reply, replyLength);
    case 0x1002: return OnFuction02(request, 8, reply, replyLength);
    case 0x1003: return OnFuction03(request, 8, reply, replyLength);
    case 0x1004: return OnFuction04(request, 8, reply, replyLength);
    case 0x1005: return OnFuction05(request, 8, reply, replyLength);
    case 0x1006: return OnFuction06(request, 8, reply, replyLength);
    case 0x1007: return OnFuction07(request, 8, reply, replyLength);
    case 0x1008: return OnFuction08(request, 8, reply, replyLength);
    case 0x1009: return OnFuction09(request, 8, reply, replyLength);
    case 0x100A: return OnFuction10(request, 8, reply, replyLength);
    default: return CKoEnum::PipeNoRequest;
    }
}

#define KO_BASE_HANDLER(name)                                                                        \
    CKoEnum::PipeRetCode CKoPipeProcess::name(const BYTE*, DWORD, BYTE*, DWORD&)                     \
    {                                                                                                \
        return CKoEnum::PipeHandled;                                                                 \
    }

KO_BASE_HANDLER(OnSoftInfoMsg)
KO_BASE_HANDLER(OnDllVerMsg)
KO_BASE_HANDLER(OnFuction01)
KO_BASE_HANDLER(OnFuction02)
KO_BASE_HANDLER(OnFuction03)
KO_BASE_HANDLER(OnFuction04)
KO_BASE_HANDLER(OnFuction05)
KO_BASE_HANDLER(OnFuction06)
KO_BASE_HANDLER(OnFuction07)
KO_BASE_HANDLER(OnFuction08)
KO_BASE_HANDLER(OnFuction09)
KO_BASE_HANDLER(OnFuction10)

#undef KO_BASE_HANDLER
