#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace lanternfall {

// One thread that does the slow work a frame should not wait for, a job at a time in the order asked.
// A thread for each job would decode any number of pictures at once, each held in several copies, and
// the allocator would keep every such thread's memory long after.
template <class Result>
class LoadingThread {
 public:
  LoadingThread() = default;
  LoadingThread(const LoadingThread&) = delete;
  LoadingThread& operator=(const LoadingThread&) = delete;

  // Drops the jobs that have not begun, whose futures then hold an error, and waits for the one under way.
  ~LoadingThread() {
    {
      const std::scoped_lock lock(_mutex);
      _isStopping = true;
      _jobs.clear();
    }
    _wake.notify_one();
    if (_thread.joinable()) _thread.join();
  }

  // The thread starts with the first job, so that what never loads in the background costs none.
  template <class Job>
  std::future<Result> Start(Job job) {
    std::packaged_task<Result()> task(std::move(job));
    std::future<Result> result = task.get_future();
    {
      const std::scoped_lock lock(_mutex);
      _jobs.push_back(std::move(task));
      if (!_thread.joinable()) _thread = std::thread([this] { Work(); });
    }
    _wake.notify_one();
    return result;
  }

 private:
  void Work() {
    std::unique_lock lock(_mutex);
    while (true) {
      _wake.wait(lock, [this] { return _isStopping || !_jobs.empty(); });
      if (_isStopping) return;
      std::packaged_task<Result()> job = std::move(_jobs.front());
      _jobs.pop_front();
      lock.unlock();
      job();  // Its failure goes to its future.
      lock.lock();
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::packaged_task<Result()>> _jobs;
  bool _isStopping = false;
  std::thread _thread;
};

}  // namespace lanternfall
