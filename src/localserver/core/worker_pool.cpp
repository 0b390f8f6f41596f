/*
 * Runs posted tasks on a fixed set of threads that share one queue under a mutex. `post` wakes one
 * thread, which takes the task at the front and runs it with the lock released. A task must not
 * throw, since an exception that leaves a thread's function ends the process.
 */
#include "localserver/core/worker_pool.h"

#include <utility>

namespace Backend {

WorkerPool::WorkerPool(std::size_t count) {
    threads.reserve(count);
    // Should a thread fail to start, the vector's threads are stopped and joined as it goes.
    for (std::size_t index = 0; index < count; ++index)
        threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

WorkerPool::~WorkerPool() {
    dropWaiting();
    // All are told to stop before the first is joined, so that they wind down together.
    for (std::jthread& thread : threads) thread.request_stop();
    threads.clear();
}

void WorkerPool::post(std::function<void()> task) {
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(task));
    }
    changed.notify_one();
}

void WorkerPool::dropWaiting() {
    // Declared before the lock, so that the tasks are destroyed after it is released and their
    // destructors may take their time.
    std::deque<std::function<void()>> dropped;
    const std::scoped_lock lock(mutex);
    dropped.swap(waiting);
}

void WorkerPool::work(const std::stop_token& stop) {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex);
            // False only when a stop is asked for and the queue is empty; tasks still waiting
            // would be run first, which is why the destructor drops them.
            if (!changed.wait(lock, stop, [this] { return !waiting.empty(); })) return;
            task = std::move(waiting.front());
            waiting.pop_front();
        }
        task();
    }
}

}  // namespace Backend
