/*
 * Queues pointers to draw lists in the run's state and returns them in drawing order. The lists
 * stay with their submitters; Clear drops only the entries.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/core/RunContext.h"

namespace gw::UiRenderQueue {
namespace {
struct Entry {
    int order;
    size_t seq;
    const UiDrawList* list;
};
struct QueueState {
    std::vector<Entry> entries;
};
}  // namespace

void Submit(int sortingOrder, const UiDrawList* list) {
    auto& e = RunState<QueueState>().entries;
    e.push_back({sortingOrder, e.size(), list});
}

std::vector<const UiDrawList*> Sorted() {
    // Sorting a copy leaves the queue in submission order, so reading it changes nothing.
    auto e = RunState<QueueState>().entries;
    std::stable_sort(e.begin(), e.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::vector<const UiDrawList*> out;
    for (auto& x : e) out.push_back(x.list);
    return out;
}

void Clear() { RunState<QueueState>().entries.clear(); }
}  // namespace gw::UiRenderQueue
