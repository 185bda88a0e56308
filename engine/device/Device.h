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
// What an address setting may hold: a web page (http or https), a page that must be https
// (privacy, terms), or a store link (also market:// and itms-apps://).
enum class AddressKind { Web, Secure, Store };
// No spaces, controls or shell characters ("&" of a query is fine), at most 2048; a web
// address names a public host: no user information, no loopback, private or link-local host.
bool IsAllowedAddress(const std::string& url, AddressKind kind = AddressKind::Web);
bool OpenURL(const std::string& url, AddressKind kind = AddressKind::Web);   // to xdg-open as one argument; false and logged if refused
bool LaunchApp(const std::string& packageId, std::string* error = nullptr);   // always false on the desktop, with the reason
void SetOpenHandler(std::function<bool(const std::string&)> handler);  // replace xdg-open (tests)
std::string ExecutableDir();                          // the folder of the running program ("" if unknown)
}  // namespace gw::Device
