/*
 * Plays combat and action sounds through a SoundsManager and counts the voices on its audio
 * source. The manager has to exist for a sound to be heard; before and after its life the same
 * calls do nothing.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/ai/ActionSounds.h"
#include "game/art/Sounds.h"
#include "game/combat/CombatEffects.h"
#include "game/environment/SoundsManager.h"
#include "support/TestWorld.h"

using namespace gw;

TEST(SoundsManagerTest, CombatSoundsOfAKindStartAtMostEveryTenthOfASecond) {
    TestWorld world;
    ActionSounds* action = GameObject::Create("actions")->AddComponent<ActionSounds>();
    action->PlayOnce(Sounds::Click());  // no manager yet: nothing, and no crash
    // Built inactive, so the source and the clips are in place before the manager wakes.
    GameObject* go = GameObject::CreateInactive("audio");
    auto* src = go->AddComponent<AudioSource>();
    go->AddComponent<SoundsManager>([&](SoundsManager& m) {
        m.interface_sounds = src;
        m.clips = {{"cannon_fire", Sounds::Cannon()}, {"splash", Sounds::Splash()}};
    });
    go->SetActive(true);
    world.Advance(1);
    for (int i = 0; i < 5; ++i) CombatEffects::PlaySound("cannon_fire", CombatEffects::FCT_FIRE);  // one broadside
    CombatEffects::PlaySound("splash", CombatEffects::FCT_WATER);                                 // another kind
    CombatEffects::PlaySound("unknown", CombatEffects::FCT_WATER);
    // One voice for five cannon shots and one for the splash; the unknown name adds none.
    EXPECT_EQ(src->voiceCount(), 2u);
    world.AdvanceSeconds(0.12);
    CombatEffects::PlaySound("cannon_fire", CombatEffects::FCT_FIRE);
    EXPECT_EQ(src->voiceCount(), 3u);
    // Action sounds start without the wait between combat sounds.
    action->PlayOnce(Sounds::Click());
    EXPECT_EQ(src->voiceCount(), 4u);
    DestroyImmediate(go);
    EXPECT_EQ(SoundsManager::manager(), nullptr);
    CombatEffects::PlaySound("cannon_fire", CombatEffects::FCT_FIRE);  // the plug went with the manager
}
