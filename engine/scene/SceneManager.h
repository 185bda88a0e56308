#pragma once
// SceneManager: named scene builders, the active scene, and loading by name.
// LoadScene replaces the active scene at the end of the frame. LoadSceneAsync builds the
// new scene one step per frame, reporting progress; with allowSceneActivation held false
// it stops at 0.9 until released.
//
// The persistent scene holds what lives for the whole run across scene changes (the screen
// transition): it is made on first use, already active, runs every frame step after the
// active scene, and is never replaced. Build into it with BuildPersistent.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gw {

class Scene;

using SceneStep = std::function<void(Scene&)>;

struct AsyncOperation {
    float progress = 0.0f;              // 0..0.9 while building, 1 when done
    bool isDone = false;
    bool allowSceneActivation = true;   // false holds the built scene back at 0.9
};

namespace SceneManager {
void Register(const std::string& name, SceneStep build);                  // a scene built in one step
void RegisterSteps(const std::string& name, std::vector<SceneStep> steps);  // a scene built over several frames
bool Exists(const std::string& name);                                     // whether a builder has that name
std::vector<std::string> Names();                                         // every registered scene name

Scene& GetActiveScene();                                                  // the scene that plays
Scene& TargetScene();                                                     // where new objects go: the scene being built, else the active one
void LoadScene(const std::string& name);                                  // replace the active scene at the end of the frame
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);  // build in the background, then replace
bool LoadNow(const std::string& name);                                    // build and activate at once (start-up and tests)
Scene& PersistentScene();                                                 // the scene that outlives scene changes
Scene* PersistentSceneIfAny();                                            // the same if it was made, may be null
void BuildPersistent(const std::function<void()>& build);                 // objects made in build go to the persistent scene

// --- engine side ---
void EndOfFrame();                                                        // apply a pending load
void StepAsync();                                                         // one build step of a background load
void Shutdown();                                                          // destroy every scene
}  // namespace SceneManager

}  // namespace gw
