#pragma once
// Device: the local wall clock, screen sleep, the system language, quitting, and
// leaving the game for an address or another app.
#include <cstdint>
#include <functional>
#include <string>

namespace gw::Device {
int64_t LocalNow();                                   // local date and time as seconds since 1970-01-01 00:00 local
void SetLocalClock(std::function<int64_t()> clock);   // inject a clock (tests); empty restores the real one
// Recordings hold the wall clock still through a frame, at the moment they wrote down (or,
// playing back, at the recorded one), so the game reads one time per frame that a replay repeats.
void HoldLocalClock(int64_t seconds);                 // LocalNow returns this until released
void ReleaseLocalClock();                             // LocalNow follows the clock again
int64_t UnheldLocalNow();                             // the clock itself, held or not
void SetScreenSleep(bool allowed);                    // let the screen dim and sleep, or keep it awake
bool screenSleepAllowed();
std::string SystemLanguage();                         // "English", "Russian", "Chinese" ... from the locale; "English" if unknown
void SetSystemLanguage(const std::string& language);  // pretend the device is set to this language (tests); "" restores
void Quit();                                          // ask the game loop to end after this frame
bool quitRequested();
bool IsAllowedAddress(const std::string& url);        // http(s), market:// or itms-apps://, no spaces or shell characters, at most 2048
bool OpenURL(const std::string& url);                 // hand an allowed address to xdg-open (argument vector); false and logged if refused
bool LaunchApp(const std::string& packageId, std::string* error = nullptr);   // always false on the desktop, with the reason
void SetOpenHandler(std::function<bool(const std::string&)> handler);  // replace xdg-open (tests)
std::string ExecutableDir();                          // the folder of the running program ("" if unknown)
}  // namespace gw::Device
