#include "engine/core/RunContext.h"

#include <cstdio>
#include <cstdlib>

namespace gw {
namespace {
size_t g_slotIds = 0;             // slot numbers handed out to types so far
}

size_t RunContext::NewSlotId() { return g_slotIds++; }

RunContext::RunContext() : previous_(current_) { current_ = this; }

RunContext::~RunContext() {
    Clear();
    current_ = previous_;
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

void RunContext::NoRun() {
    std::fprintf(stderr, "internal error: no run context is live\n");
    std::abort();
}

}  // namespace gw
