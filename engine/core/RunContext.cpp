#include "engine/core/RunContext.h"

#include <cstdio>
#include <cstdlib>

namespace gw {
namespace {
RunContext* g_current = nullptr;  // the one process-wide pointer: which run is live
}

RunContext::RunContext() : previous_(g_current) { g_current = this; }

RunContext::~RunContext() {
    Clear();
    g_current = previous_;
}

void RunContext::Clear() {
    // Newest first, so a table made while another was being built goes before it.
    while (!order_.empty()) {
        order_.pop_back();
    }
    slots_.clear();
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
