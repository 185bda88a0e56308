#pragma once
namespace gw {
// Registers the builders of every scene by name ("main", and the test scenes).
void RegisterScenes();
}  // namespace gw
