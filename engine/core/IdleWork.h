#pragma once
// IdleWork: work that is wanted soon but not now, such as painting a picture or synthesising a
// sound that the scene has made but nobody has shown or played yet. The engine runs one piece
// at the end of each frame, after drawing, so building a scene never waits for it; whoever
// needs the result earlier simply makes it at once (the piece then finds nothing to do).
#include <cstddef>
#include <functional>

namespace gw::IdleWork {
void Add(std::function<void()> work);   // queue a piece (run in the order queued)
bool RunOne();                          // run the oldest piece; false when none was waiting
size_t Pending();                       // pieces waiting
}  // namespace gw::IdleWork
