#pragma once
// Writes the buffers of a DXF output to a file descriptor on a thread of its
// own, so that formatting the next buffer and writing the last one overlap.
// One buffer is in flight at a time; the buffers are handed back for reuse.
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>

namespace cadhost {

class DxfFileSink
{
public:
    // capacity: the size of the buffers handed over and back.
    DxfFileSink(int fd, size_t capacity);
    // Waits for the buffer in flight; the descriptor stays open.
    ~DxfFileSink();
    DxfFileSink(const DxfFileSink&) = delete;
    DxfFileSink& operator=(const DxfFileSink&) = delete;

    // Queues the first `size` bytes of `data` and returns an empty buffer of
    // the same capacity to fill next. Nothing is written after a failed write.
    std::unique_ptr<char[]> write(std::unique_ptr<char[]> data, size_t size);
    // Waits until every queued byte is written (or the writing failed).
    void wait();
    // errno of the first failed write (EIO for a write that wrote nothing); 0
    // while none failed. Complete after wait().
    int error() const;

private:
    bool startThread();
    void run();
    // Writes every byte: 0, or the errno of the write that failed.
    int writeOut(const char* data, size_t size) const;

    int m_fd = -1;
    size_t m_capacity = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::unique_ptr<char[]> m_pending;  // the buffer in flight
    size_t m_pendingSize = 0;
    std::unique_ptr<char[]> m_spare;    // a written buffer, ready for reuse
    bool m_busy = false;
    bool m_stop = false;
    bool m_inline = false;  // no thread could start: writes happen in write()
    int m_error = 0;
    std::thread m_thread;
};

} // namespace cadhost
