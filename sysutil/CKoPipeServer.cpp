#include "CKoPipeServer.h"

#include <cstdio>

std::atomic<CKoPipeProcess*> CKoPipeServer::m_pPipeProcess{nullptr};

namespace
{
void ReportStartFailure()
{
    std::fputs("命名管道服务启动失败！\n", stderr);
}
}

int CKoPipeServer::StartServer(const CString& pipeName)
{
    if (m_thread.IsRuning())
    {
        ReportStartFailure();
        return 0;
    }
    m_thread.SetPileName(pipeName);
    if (!m_thread.StartThead())
    {
        ReportStartFailure();
        return 0;
    }
    return 1;
}

int CKoPipeServer::StopServer()
{
    m_thread.StopThread(0);
    return 1;
}

int CKoPipeServer::GetServerState()
{
    return CKoPipeServerThread::m_ClientPipeCount.load();
}

void CKoPipeServer::SetDataProcess(CKoPipeProcess* process)
{
    if (process)
        m_pPipeProcess = process;
}
