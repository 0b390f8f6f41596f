#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Backend {

/// Threads that run tasks in the order they are given. Its threads are joined on every path: when the object goes,
/// and when one of them cannot be started.
class WorkerPool {
public:
    /// Throws std::system_error when a thread cannot be started; none is left running then.
    explicit WorkerPool(std::size_t count);

    /// Drops the tasks that no thread has begun and waits for those that have.
    ~WorkerPool();

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void post(std::function<void()> task);

    /// Drops the tasks that no thread has begun.
    void dropWaiting();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> waiting;
    /// Last, so that the threads are joined before what they use goes.
    std::vector<std::jthread> threads;
};

}  // namespace Backend
