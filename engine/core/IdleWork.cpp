#include "engine/core/IdleWork.h"

#include <deque>

#include "engine/core/RunContext.h"

namespace gw::IdleWork {
namespace {
struct Queue {
    std::deque<std::function<void()>> work;
};
}  // namespace

void Add(std::function<void()> work) {
    // Outside a run (a tool, a test of the art alone) nobody runs frames: the work is then
    // done when its result is first wanted.
    if (work && RunContext::HasCurrent()) RunState<Queue>().work.push_back(std::move(work));
}

bool RunOne() {
    auto& q = RunState<Queue>().work;
    if (q.empty()) return false;
    std::function<void()> w = std::move(q.front());
    q.pop_front();
    w();   // may queue more
    return true;
}

size_t Pending() { return RunState<Queue>().work.size(); }
}  // namespace gw::IdleWork
