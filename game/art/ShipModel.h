#pragma once
// ShipModel: the procedural ship for each hull level 0..15. Higher levels are longer and
// carry more masts (one to three); the gun counts of a plan (ports on each side, bow and
// stern chasers) come from the ship content.
// BuildShipModel makes the visible hierarchy under a parent and hands back the parts the
// ship's components hook into: the cannon group anchors, the sails with their open and
// closed states, the flag and the hull renderers.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace gw {

struct ShipHullPlan {
    int level = 0;             // 0..15
    float length = 6.0f;       // bow to stern, world units
    float width = 2.2f;        // beam
    float deckHeight = 1.0f;   // above the water line
    int masts = 1;             // 1..3
    int gunsPerSide = 1;       // cannon ports on each broadside (content: the ship templates set them)
    int bowGuns = 0;           // chasers facing forward; 0: no bow group
    int sternGuns = 0;         // facing back; 0: no stern group
    float mastHeight = 5.0f;
};

struct ShipCannonAnchor {
    std::string name;                  // "CannonsRight", "CannonsLeft", "CannonsBow", "CannonsStern"
    float angle = 0.0f;                // heading of the group relative to the ship, degrees (90 = right)
    Ref<GameObject> group;             // the anchor object, facing out of the ship
    std::vector<Ref<GameObject>> guns; // one child per gun port ("Gun0", "Gun1" ...), facing out
};

struct ShipSailParts {
    Ref<GameObject> sail;      // "Sail0" ...: holds both states
    Ref<GameObject> opened;    // the sail set (shown when sailing)
    Ref<GameObject> closed;    // the sail furled on its yard
    Ref<MeshRenderer> openedRenderer;
    Ref<MeshRenderer> closedRenderer;
};

struct ShipModelParts {
    ShipHullPlan plan;
    Ref<GameObject> root;                    // "Model"
    Ref<MeshRenderer> hull;                  // main planking (first hull colour)
    Ref<MeshRenderer> trim;                  // painted stripe (second hull colour)
    Ref<MeshRenderer> details;               // deck, masts, guns
    std::vector<ShipCannonAnchor> cannonGroups;
    std::vector<ShipSailParts> sails;        // one per mast, shown closed
    Ref<GameObject> flag;                    // "Flag" at the top of the main mast
    Ref<MeshRenderer> flagRenderer;          // the cloth
    std::vector<Ref<MeshRenderer>> flagEmblems;   // the emblem layers in front of it
};

namespace ShipArt {
ShipHullPlan PlanForLevel(int hullLevel);                            // sizes and masts, one gun a side; levels clamp to 0..15
ShipModelParts BuildShipModel(Transform* parent, const ShipHullPlan& plan);   // the model under parent (may be null)
void SetSailsOpen(const ShipModelParts& parts, bool open);            // show every sail set or furled
}  // namespace ShipArt

}  // namespace gw
