#pragma once
// Dispatcher of the requests a pipe server receives. A request is 8 bytes:
// a little-endian int code, then 4 bytes for the handler. Codes 1 and 2 go
// to OnSoftInfoMsg and OnDllVerMsg, codes 0x1001 to 0x100A to OnFuction01
// to OnFuction10. Handlers are called from every client thread at once and
// must be safe for that; the reply buffer holds PIPE_BUFFER_SIZE bytes,
// zeroed before each request.
#include "CKoEnum.h"

#include <WinTypes.h>

class CKoPipeProcess
{
public:
    CKoPipeProcess() = default;
    virtual ~CKoPipeProcess() = default;

    // PipeNoRequest for a null or empty request (reply length untouched);
    // otherwise the reply length becomes 8, and a request not 8 bytes long
    // gets PipeBadLength with reply length 0. A code outside the table gives
    // PipeNoRequest; a known code gives its handler's result.
    virtual CKoEnum::PipeRetCode DataProcess(const BYTE* request, DWORD requestLength, BYTE* reply,
                                             DWORD& replyLength);

protected:
    // Each base handler writes nothing and returns PipeHandled.
    virtual CKoEnum::PipeRetCode OnSoftInfoMsg(const BYTE* request, DWORD requestLength, BYTE* reply, DWORD& replyLength);
    virtual CKoEnum::PipeRetCode OnDllVerMsg(const BYTE* request, DWORD requestLength, BYTE* reply, DWORD& replyLength);
    virtual CKoEnum::PipeRetCode OnFuction01(const BYTE* request, DWORD requestLength, BYTE* reply, DWORD& replyLength);
    virtual CKoEnum::PipeRetCode OnFuction02(const BYTE* request, DWORD requestLength, BYTE* reply, DWORD& replyLength);
    virtual CKoEnum::PipeRetCode OnFuction03(const BYTE* request, DWORD requestLength, BYTE* reply, DWORD& replyLength);
    virtual CKoEnum::PipeRetCode OnFuction04(const BYTE* request, DWORD requestLength, BYTE* reply, DWORD& replyLength);
    virtual CKoEnum::PipeRetCode OnFuction05(const BYTE* request, DWORD requestLength, BYTE* reply, DWORD& replyLength);
    virtual CKoEnum::PipeRetCode OnFuction06(const BYTE* request, DWORD requestLength, BYTE* reply, DWORD& replyLength);
    virtual CKoEnum::PipeRetCode OnFuction07(const BYTE* request, DWORD requestLength, BYTE* reply, DWORD& replyLength);
    virtual CKoEnum::PipeRetCode OnFuction08(const BYTE* request, DWORD requestLength, BYTE* reply, DWORD& replyLength);
    virtual CKoEnum::PipeRetCode OnFuction09(const BYTE* request, DWORD requestLength, BYTE* reply, DWORD& replyLength);
    virtual CKoEnum::PipeRetCode OnFuction10(const BYTE* request, DWORD requestLength, BYTE* reply, DWORD& replyLength);
};

// Eight bytes of a message; nothing in the library uses it.
class CKoPipeMsgData
{
public:
    CKoPipeMsgData() = default;
    BYTE m_data[8] = {};
};
