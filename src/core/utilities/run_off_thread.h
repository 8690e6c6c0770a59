#pragma once

#include <QCoroTask>

#include <functional>

namespace tamsel {

// Runs `work` on Qt's global thread pool and resumes the awaiting coroutine on its own
// thread once it is done, rethrowing what `work` threw. The caller waits meanwhile, so
// `work` may write to the caller's locals; it must not touch objects of the interface
// thread or process-wide state. Build the task first, then await it:
//
//     std::optional<Page> page;
//     auto building = runOffThread([&] { page.emplace(Page::fromJson(object)); });
//     co_await std::move(building);
QCoro::Task<> runOffThread(std::function<void()> work);

} // namespace tamsel
