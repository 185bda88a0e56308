#include "engine/core/RunContext.h"

#include <cstdio>
#include <cstdlib>

namespace gw {
namespace {
RunContext* g_current = nullptr;  // the one process-wide pointer: which run is live
size_t g_slotIds = 0;             // slot numbers handed out to types so far
}

size_t RunContext::NewSlotId() { return g_slotIds++; }

RunContext::RunContext() : previous_(g_current) { g_current = this; }

RunContext::~RunContext() {
    Clear();
    g_current = previous_;
}

void RunContext::Clear() {
    // Newest first, so a table made while another was being built goes before it.
    // A slot leaves the lookup before it is destroyed: a destructor that reaches a table
    // already gone (a scene whose components leave a registry) gets a fresh one, which
    // this loop then destroys in turn, instead of reading freed memory.
    while (!order_.empty()) {
        Slot last = std::move(order_.back());
        order_.pop_back();
        byId_[last.id] = nullptr;
        last.holder.reset();
    }
    byId_.clear();
}

RunContext& RunContext::Current() {
    if (!g_current) {
        std::fprintf(stderr, "internal error: no run context is live\n");
        std::abort();
    }
    return *g_current;
}
RunContext* RunContext::CurrentOrNull() { return g_current; }
bool RunContext::HasCurrent() { return g_current != nullptr; }

}  // namespace gw
