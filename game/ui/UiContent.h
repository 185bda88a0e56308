#pragma once
// UiContent: the interface's timings from data/ui.json: how fast windows open and close,
// how long a screen transition takes to cover and uncover, how fast the loader's bar may
// fill, how a held button repeats, and the sea HUD's edge arrows and island name. Every
// figure is read with its range.
#include <string>
#include <vector>

namespace gw {

// A cue of the introduction's animation: a volley from a cannon group, or damage shown.
struct IntroCue {
    float at = 0.0f;          // seconds from the start
    std::string kind;         // "fire" (value: the group index) or "hp" (value: share of hit points)
    float value = 0.0f;
};

struct UiContent {
    float windowShow = 0.5f;                 // seconds a window takes to open
    float windowHide = 0.3f;                 // seconds a window takes to close
    float transitionCover = 0.45f;           // seconds a transition takes to cover the screen
    float transitionUncover = 0.45f;         // seconds it takes to uncover it
    float preloaderLoadSpeed = 0.3f;         // bar lengths per real second, at most
    float repeatDelay = 1.0f;                // seconds a button is held before it repeats
    float repeatTicksToMaxSpeed = 20.0f;     // repeats until the fastest period
    float repeatPeriodStart = 0.5f;          // seconds between the first repeats
    float repeatPeriodEnd = 0.05f;           // seconds between repeats at full speed
    // The sea HUD: arrows at the screen's edge towards enemies off screen, and the name of
    // the island the ship comes near.
    float edgeMarkerRange = 450.0f;          // world units: enemies farther away get no arrow
    int edgeMarkerCount = 8;                 // arrows at most, the nearest enemies first
    float edgeMarkerInset = 44.0f;           // pixels between an arrow and the screen's edge
    float islandNameMargin = 60.0f;          // world units beyond an island's zone where its name shows
    float islandNameFadeSpeed = 2.5f;        // alpha per real second
    // The buttons that hover over a point of the world (attack, dock, sea gate): canvas units
    // of each edge of the screen their drawn edges keep out of (the HUD's panels lie there),
    // and the gap they keep under the top stack of situation panels.
    float followInsetLeft = 295.0f, followInsetBottom = 243.0f, followInsetRight = 265.0f, followInsetTop = 123.0f;
    float followGapBelowTopStack = 6.0f;
    // The introduction: a ship passes the player's on the right, from `introFrom` to `introTo`
    // (units along the player's heading) at `introSide` units abeam, in `introSeconds`.
    float introSeconds = 7.0f;
    float introSide = 26.0f;
    float introFrom = -80.0f, introTo = 90.0f;
    int introHullSteps = 30;                 // the passing ship's hull (upgrade steps)
    std::vector<IntroCue> introCues;

    static void Load();                      // ContentError names ui.json and the field
    static void EnsureLoaded();
    static const UiContent& Get();
};

}  // namespace gw
