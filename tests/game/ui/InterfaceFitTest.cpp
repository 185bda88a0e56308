// The sea scene's interface on the screens players have (4:3, 16:9, 21:9) and in every
// language: each window lies wholly on the screen, and each text fits the box it is drawn
// in (text is not clipped, so a long one runs over its panel or off the screen).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/ai/Factions.h"
#include "game/islands/IslandAttackButton.h"
#include "game/islands/IslandParkingButton.h"
#include "game/islands/IslandTeleportButton.h"
#include "game/islands/IslandBattleSettings.h"
#include "game/islands/IslandCaptureRewardWindow.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/debug/ScriptRunner.h"
#include "game/islands/IslandCapturable.h"
#include "game/ship/Ship.h"
#include "game/localisation/LocalizationInit.h"
#include "game/localisation/Texts.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/PopupWindow.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

std::string PathOf(const GameObject& go) {
    std::string p = go.name;
    for (const Transform* t = go.transform().parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
    return p;
}

template <typename F>
void Walk(F&& f) {
    std::vector<GameObject*> stack = SceneManager::GetActiveScene().roots();
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        for (Transform* c : go->transform().children()) stack.push_back(&c->gameObject());
        f(*go);
    }
}

// Screen pixels of an element, as drawn (scale included).
Rect ScreenRect(const RectTransform& rt) {
    Vector3 c[4];
    rt.GetWorldCorners(c);
    return Rect::MinMax({c[0].x, c[0].y}, {c[2].x, c[2].y});
}

// What of a text does not fit its rectangle, or empty when it fits.
std::string Overflow(const Text& t) {
    const Rect r = t.rectTransform().rect();
    const float slack = 1.0f;   // canvas units
    if (t.bestFit) {
        // Best fit shrinks down to minSize; past that it overflows like any text.
        if (t.resolvedFontSize() > t.minSize) return {};
    }
    if (!t.wrap && t.preferredWidth() > r.width + slack)
        return "needs " + std::to_string(t.preferredWidth()) + " wide, has " + std::to_string(r.width);
    if (t.preferredHeight() > r.height + slack)
        return "needs " + std::to_string(t.preferredHeight()) + " high, has " + std::to_string(r.height);
    return {};
}

struct ScreenSize {
    int w, h;
};
const ScreenSize kScreens[] = {{1024, 768}, {1280, 720}, {2560, 1080}};   // 4:3, 16:9, 21:9
// The texts are also read on a short wide screen (7:3), where the canvas scales by the height.
const ScreenSize kTextScreens[] = {{1024, 768}, {1280, 720}, {1680, 720}, {2560, 1080}};

// The sea scene with the longest figures the HUD shows (a full purse, every kind of cargo in
// the hold) and every island explored, so the world map holds all their names.
void LoadSea(TestWorld& world) {
    world.store().SetInt("isStartSceneShowed", 1);
    world.store().SetInt("hlp_count", 2);   // both escorts' panels on the HUD
    world.store().SetInt("res_gold", 2147483647);
    for (const char* kind : {"fish", "rum", "spices", "silk", "timber", "tea", "sugar", "tobacco", "pearls"})
        world.store().SetInt(std::string("res_") + kind, 99999);
    for (int i = 1; i <= 24; ++i) world.store().SetInt("vi_i" + std::to_string(i), 1);   // every island on the world map
    RegisterGame();
    std::string error;
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("main"));
    world.Advance(3);
}

// Does the subtree show the player something to read or press (not a bare frame or backdrop)?
bool Meaningful(GameObject& go) {
    if (!go.GetComponentsInChildren<Text>(false).empty() || !go.GetComponentsInChildren<Button>(false).empty()) return true;
    for (Graphic* g : go.GetComponentsInChildren<Graphic>(false))
        if (g->raycastTarget) return true;   // a control of its own (the stick)
    return false;
}

// Where a piece is drawn: its own rectangle, or for an invisible touch area (the stick's) the
// rectangles of what it draws.
std::optional<Rect> DrawnRect(GameObject& go) {
    Graphic* own = go.GetComponent<Graphic>();
    if (own && own->color.a > 0.0f) return ScreenRect(*go.GetComponent<RectTransform>());
    std::optional<Rect> r;
    for (Transform* c : go.transform().children()) {
        if (!c->gameObject().activeInHierarchy()) continue;
        if (std::optional<Rect> cr = DrawnRect(c->gameObject())) {
            r = r ? Rect::MinMax(glm::min(r->min(), cr->min()), glm::max(r->max(), cr->max())) : *cr;
        }
    }
    return r;
}

// The pieces of an interface layer: its children that draw, looking inside bare holders
// (a stack, a band) and leaving out full-screen layers.
void Pieces(Transform& layer, std::vector<std::pair<std::string, Rect>>& out) {
    for (Transform* c : layer.children()) {
        GameObject& go = c->gameObject();
        auto* rt = go.GetComponent<RectTransform>();
        if (!go.activeInHierarchy() || !rt) continue;
        if (rt->anchorMin == Vector2(0, 0) && rt->anchorMax == Vector2(1, 1)) {   // a layer, or a button filling its holder
            const Rect r = ScreenRect(*rt);
            if (r.width >= 0.9f * static_cast<float>(Screen::width()) && r.height >= 0.9f * static_cast<float>(Screen::height())) continue;
        }
        if (!go.GetComponent<Graphic>()) {
            Pieces(*c, out);
        } else if (Meaningful(go)) {
            if (std::optional<Rect> r = DrawnRect(go)) out.emplace_back(PathOf(go), *r);
        }
    }
}


// What a graphic drew at the last frame, in screen pixels and inside the masks above it, if
// it drew anything one can see.
std::optional<Rect> Drawn(const Graphic& g) {
    std::optional<Rect> r;
    for (const UiVertex& p : g.screenVertices()) {
        if (p.color.a < 0.05f) continue;
        r = r ? Rect::MinMax(glm::min(r->min(), p.position), glm::max(r->max(), p.position)) : Rect{p.position.x, p.position.y, 0, 0};
    }
    for (const Transform* t = &g.transform(); r && t; t = t->parent()) {
        auto* mask = t->gameObject().GetComponent<RectMask2D>();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        const Rect m = ScreenRect(*t->gameObject().GetComponent<RectTransform>());
        const Rect in = r->Intersect(m);
        if (in.width <= 0 || in.height <= 0) return std::nullopt;
        r = in;
    }
    return r;
}

bool Overlap(const Rect& a, const Rect& b, float slack) {
    return a.x + a.width > b.x + slack && b.x + b.width > a.x + slack && a.y + a.height > b.y + slack && b.y + b.height > a.y + slack;
}

// The first piece of a window's content drawn over its title, or empty.
std::string TitleCoveredBy(PopupWindow& w) {
    RectTransform* box = w.window.get();
    Transform* title = box ? box->transform().Find("Title") : nullptr;
    Transform* body = box ? box->transform().Find("Body") : nullptr;
    auto* t = title ? title->gameObject().GetComponent<Text>() : nullptr;
    if (!t || !body || !title->gameObject().activeInHierarchy()) return {};
    const std::optional<Rect> ink = Drawn(*t);
    if (!ink) return {};
    for (Graphic* g : body->gameObject().GetComponentsInChildren<Graphic>(false)) {
        if (!g->enabled()) continue;
        if (std::optional<Rect> r = Drawn(*g); r && Overlap(*ink, *r, 1.0f)) return PathOf(g->gameObject());
    }
    return {};
}

// A window works without a pointer: it has a focus order, the first button is not the
// cross (unless it is all there is), every button of the order can be reached with the
// arrows from the first, and the ring round a focused button shows on the screen.
void CheckFocus(PopupWindow& w, const ScreenSize& s, const std::string& where) {
    const std::vector<Button*> order = FocusNavigator::FocusOrder(w);
    const std::string name = where + PathOf(w.gameObject());
    if (order.empty()) return;   // nothing to press (the window closes with the back key)
    if (order.size() > 1) {
        EXPECT_NE(order.front()->gameObject().name, "Close") << name;
    }
    std::vector<Button*> reached{order.front()}, todo{order.front()};
    while (!todo.empty()) {
        Button* b = todo.back();
        todo.pop_back();
        for (GameAction dir : {GameAction::FocusUp, GameAction::FocusDown, GameAction::FocusLeft, GameAction::FocusRight}) {
            Button* n = FocusNavigator::Neighbour(order, *b, dir);
            if (n && std::find(reached.begin(), reached.end(), n) == reached.end()) {
                reached.push_back(n);
                todo.push_back(n);
            }
        }
    }
    for (Button* b : order)
        EXPECT_NE(std::find(reached.begin(), reached.end(), b), reached.end())
            << name << ": the arrows never reach " << PathOf(b->gameObject());
    for (Button* b : {order.front(), order.back()}) {
        FocusNavigator::Focus(b);
        GameObject* ring = FocusNavigator::Ring();
        ASSERT_NE(ring, nullptr) << name;
        const Rect r = ScreenRect(*ring->GetComponent<RectTransform>());
        const Rect br = ScreenRect(*b->GetComponent<RectTransform>());
        EXPECT_TRUE(r.x < br.x && r.y < br.y && r.x + r.width > br.x + br.width && r.y + r.height > br.y + br.height)
            << name << ": the ring does not go round " << PathOf(b->gameObject());
        EXPECT_TRUE(r.x >= -8.0f && r.y >= -8.0f && r.x + r.width <= s.w + 8.0f && r.y + r.height <= s.h + 8.0f)
            << name << ": the ring round " << PathOf(b->gameObject()) << " is off the screen";
    }
    FocusNavigator::Focus(nullptr);
}

// At each screen shape and in each language: every open window lies on the screen and every
// shown text fits its box. Counts what it looked at.
void CheckWindowsAndTexts(TestWorld& world, int& windows, int& texts) {
    for (const ScreenSize& s : kTextScreens) {
        Screen::SetSize(s.w, s.h);
        world.Advance(2);   // the canvas scalers follow the new size
        for (const std::string lang : {"en", "es", "ru"}) {
            LocalizationInit::ChangeLanguageTo(lang);
            world.Advance(1);
            const std::string where = std::to_string(s.w) + "x" + std::to_string(s.h) + " " + lang + ": ";
            Walk([&](GameObject& go) {
                if (!go.activeInHierarchy()) return;
                if (auto* w = go.GetComponent<PopupWindow>(); w && w->window) {
                    ++windows;
                    const Rect r = ScreenRect(*w->window);
                    EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= s.w + 0.5f && r.y + r.height <= s.h + 0.5f)
                        << where << PathOf(go) << " lies at " << r.x << "," << r.y << " size " << r.width << "x" << r.height;
                    const std::string over = TitleCoveredBy(*w);
                    EXPECT_TRUE(over.empty()) << where << "the title of " << PathOf(go) << " lies under " << over;
                    CheckFocus(*w, s, where);
                }
                auto* t = go.GetComponent<Text>();
                if (!t || !t->enabled() || t->text.empty() || !go.GetComponentInParent<Canvas>()) return;
                ++texts;
                const std::string o = Overflow(*t);
                EXPECT_TRUE(o.empty()) << where << PathOf(go) << " \"" << t->text << "\" " << o;
            });
        }
    }
}

// The first component of a kind in the scene, active or not.
template <typename C>
C* FindComponent() {
    C* found = nullptr;
    Walk([&](GameObject& go) {
        if (!found) found = go.GetComponent<C>();
    });
    return found;
}

TEST(InterfaceFit, EveryWindowAndTextFitsTheScreenInEveryLanguage) {
    TestWorld world{3};
    LoadSea(world);
    if (HasFatalFailure()) return;
    // Every window open at once: each is checked on its own rectangle. The HUD's situation
    // panels are shown too, the fishing panel with its fished-out row.
    Walk([](GameObject& go) {
        if (go.GetComponent<PopupWindow>()) go.SetActive(true);
    });
    GameObject* hud = GameObject::Find("HUD");
    ASSERT_NE(hud, nullptr);
    for (const char* panel : {"BottomBand/DefencePanel", "TopStack/RaidPanel", "TopStack/FishingPanel",
                              "TopStack/FishingPanel/Empty"}) {
        Transform* t = hud->transform().Find(panel);
        ASSERT_NE(t, nullptr) << panel;
        t->gameObject().SetActive(true);
    }
    // The attack button over the strongest island (a faction's last, the longest figure), on a
    // new ship: its stars and its strength line.
    auto* attack = FindComponent<IslandAttackButton>();
    ASSERT_NE(attack, nullptr);
    IslandCapturable* strongest = nullptr;
    for (IslandCapturable* i : IslandCapturable::worldIslandsList())
        if (!i->IsCaptured() && (!strongest || i->shipsSkill > strongest->shipsSkill)) strongest = i;
    ASSERT_NE(strongest, nullptr);
    attack->island = strongest;
    attack->button->SetActive(true);
    attack->Refresh();
    EXPECT_FALSE(attack->strength->text.empty());
    // The capture rewards with all they show: the beaten faction's flag and its line, the richest
    // draws; the all-islands reward five times over.
    for (const char* name : {"Windows/CaptureReward", "Windows/AllIslandsReward"}) {
        GameObject* go = GameObject::Find(name);
        auto* reward = go ? go->GetComponent<IslandCaptureRewardWindow>() : nullptr;
        ASSERT_NE(reward, nullptr) << name;
        const bool island = std::string(name) == "Windows/CaptureReward";
        reward->ShowReward(15, island ? Factions::Find("pirates") : nullptr, island ? 1 : 5);
        EXPECT_GE(reward->itemsList.size(), 2u) << name;
    }
    world.AdvanceSeconds(0.8);   // the show animations have settled
    int windows = 0, texts = 0;
    CheckWindowsAndTexts(world, windows, texts);
    EXPECT_GE(windows, 20);
    EXPECT_GE(texts, 100);
}

// The island assault: its HUD (the assault panel and the retreat in place of the island counter)
// and its three windows, on every screen and in every language.
TEST(InterfaceFit, TheAssaultFitsInEveryLanguage) {
    TestWorld world{3};
    world.store().SetInt("isStartSceneShowed", 1);
    world.store().SetInt("hlp_count", 2);
    RegisterGame();
    std::string error;
    ASSERT_TRUE(LoadGameContent(error)) << error;
    IslandBattleSettings::SetIslandId("i6");
    ASSERT_TRUE(world.LoadScene("island_01"));
    world.Advance(3);
    GameObject* hud = GameObject::Find("HUD");
    ASSERT_NE(hud, nullptr);
    for (const ScreenSize& s : kScreens) {
        Screen::SetSize(s.w, s.h);
        world.Advance(2);
        std::vector<std::pair<std::string, Rect>> pieces;
        Pieces(hud->transform(), pieces);
        ASSERT_NE(std::find_if(pieces.begin(), pieces.end(), [](const auto& p) { return p.first == "HUD/Retreat"; }), pieces.end());
        for (size_t i = 0; i < pieces.size(); ++i)
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                EXPECT_FALSE(Overlap(pieces[i].second, pieces[j].second, 0.0f))
                    << s.w << "x" << s.h << ": " << pieces[i].first << " and " << pieces[j].first << " overlap";
            }
    }
    int opened = 0;
    Walk([&](GameObject& go) {
        if (go.GetComponent<PopupWindow>() && go.name.rfind("Assault", 0) == 0) {
            go.SetActive(true);
            ++opened;
        }
    });
    EXPECT_EQ(opened, 3);
    world.AdvanceSeconds(0.8);
    int windows = 0, texts = 0;
    CheckWindowsAndTexts(world, windows, texts);
    EXPECT_GE(windows, 3 * 9);
    EXPECT_GE(texts, 30);
}

// The sponsor's full-screen card on every screen shape and in every language: its texts fit
// and its pieces (picture, title, message, countdown, bar, skip) keep apart.
TEST(InterfaceFit, TheSponsoredCardsPiecesKeepApart) {
    TestWorld world{3};
    LoadSea(world);
    if (HasFatalFailure()) return;
    GameObject* card = nullptr;   // hidden until an advertisement shows
    Walk([&](GameObject& go) {
        if (PathOf(go) == "Ads/SponsoredCard") card = &go;
    });
    ASSERT_NE(card, nullptr);
    card->SetActive(true);
    int windows = 0, texts = 0;
    CheckWindowsAndTexts(world, windows, texts);
    EXPECT_GE(texts, 5);
    for (const ScreenSize& s : kScreens) {
        Screen::SetSize(s.w, s.h);
        world.Advance(2);
        std::vector<std::pair<std::string, Rect>> pieces;
        for (Transform* c : card->transform().children())
            if (c->gameObject().activeInHierarchy() && c->gameObject().name != "Stripe")
                pieces.emplace_back(c->gameObject().name, ScreenRect(*c->gameObject().GetComponent<RectTransform>()));
        EXPECT_GE(pieces.size(), 7u);
        for (size_t i = 0; i < pieces.size(); ++i)
            for (size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(Overlap(pieces[i].second, pieces[j].second, 0.5f))
                    << s.w << "x" << s.h << ": " << pieces[i].first << " and " << pieces[j].first << " overlap";
    }
}

// On each escort's buy button the label's letters end short of the coin beside the price,
// in every language (a long word shrinks only down to the buttons' smallest size).
// The buttons are shown for the check (the fixture has bought both escorts).
void EscortBuyLabelsClearTheCoin(TestWorld& world) {
    GameObject* escorts = GameObject::Find("Windows/ShipWindow/Box/Body/Escorts");
    ASSERT_NE(escorts, nullptr);
    std::vector<std::pair<GameObject*, bool>> shown;
    for (const char* row : {"Escort1/Unlock", "Escort2/Unlock"}) {
        Transform* unlock = escorts->transform().Find(row);
        ASSERT_NE(unlock, nullptr) << row;
        shown.emplace_back(&unlock->gameObject(), unlock->gameObject().activeSelf());
    }
    const bool rowShown = shown[1].first->transform().parent()->gameObject().activeSelf();
    for (auto& [b, was] : shown) b->SetActive(true);
    shown[1].first->transform().parent()->gameObject().SetActive(true);
    for (const std::string lang : {"en", "es", "ru"}) {
        LocalizationInit::ChangeLanguageTo(lang);
        world.Advance(1);
        for (auto& [unlock, was] : shown) {
            const std::string row = unlock->transform().parent()->gameObject().name;
            Transform* coin = unlock->transform().Find("Coin");
            ASSERT_NE(coin, nullptr) << row;
            const Rect c = ScreenRect(*coin->gameObject().GetComponent<RectTransform>());
            int labels = 0;
            for (Text* t : unlock->GetComponentsInChildren<Text>(false)) {
                if (t->gameObject().name == "Price") continue;
                const std::optional<Rect> ink = Drawn(*t);
                ASSERT_TRUE(ink) << lang << " " << row;
                ++labels;
                EXPECT_LE(ink->x + ink->width + 4.0f, c.x) << lang << " " << row << ": \"" << t->text << "\" runs up to the coin";
            }
            EXPECT_EQ(labels, 1) << lang << " " << row;
        }
    }
    for (auto& [b, was] : shown) b->SetActive(was);
    shown[1].first->transform().parent()->gameObject().SetActive(rowShown);
}

// Docked at home: the island menu, and the market and the shipyard with the rows they make
// for the island when they open.
TEST(InterfaceFit, ThePortsWindowsFitInEveryLanguage) {
    TestWorld world{3};
    LoadSea(world);
    if (HasFatalFailure()) return;
    SceneInfo::player()->GetComponent<Ship>()->TeleportToIsland(IslandCapturable::GetIslandById("i1"));
    world.Advance(10);
    GameObject* park = Hooks().parkButton ? Hooks().parkButton() : nullptr;
    ASSERT_NE(park, nullptr);
    park->GetComponent<Button>()->Click();
    world.AdvanceSeconds(2.0);
    ASSERT_EQ(ScriptRunner::StateLine()["parked"], "i1");
    int windows = 0, texts = 0;
    for (const char* room : {"Market", "Shipyard"}) {
        GameObject* b = GameObject::Find(std::string("Windows/IslandMenu/Box/Body/Buttons/") + room);
        ASSERT_NE(b, nullptr) << room;
        b->GetComponent<Button>()->Click();
        world.AdvanceSeconds(1.5);
        CheckWindowsAndTexts(world, windows, texts);
        if (GameObject* tab = GameObject::Find("Windows/ShipWindow/Box/Body/EscortsTab")) {   // the shipyard's second tab
            tab->GetComponent<Button>()->Click();
            world.Advance(2);
            CheckWindowsAndTexts(world, windows, texts);
            EscortBuyLabelsClearTheCoin(world);
        }
        Input::QueueKey(Key::Escape, true);   // back to the island menu
        world.Advance(1);
        Input::QueueKey(Key::Escape, false);
        world.AdvanceSeconds(1.5);
    }
    EXPECT_GE(windows, 2);
    EXPECT_GE(texts, 60);
}

// The buttons that follow a point of the world over the screen (an island's attack and dock
// buttons, a sea gate's button): wherever each may go (the corners, edges and middle of the
// area it is held in) it covers none of the HUD's pieces, badge included.
void FollowingButtonsKeepClear(const std::vector<std::pair<std::string, Rect>>& pieces, const ScreenSize& s) {
    struct Follower {
        const char* name;
        GameObject* button;
        ScreenAnchorFollow* follow;
    };
    std::vector<Follower> followers;
    auto* attack = FindComponent<IslandAttackButton>();
    auto* park = FindComponent<IslandParkingButton>();
    auto* gate = FindComponent<IslandTeleportButton>();
    ASSERT_TRUE(attack && park && gate);
    followers.push_back({"attack", attack->button.get(), &attack->follow});
    followers.push_back({"dock", park->button.get(), &park->follow});
    followers.push_back({"sea gate", gate->button.get(), &gate->follow});
    for (const Follower& f : followers) {
        ASSERT_NE(f.button, nullptr) << f.name;
        const bool was = f.button->activeSelf();
        const Vector3 home = f.button->transform().localPosition();
        f.button->SetActive(true);
        f.follow->Measure(f.button);   // as its component does each frame, with the button shown
        for (float x : {-1e6f, 0.0f, 1e6f})
            for (float y : {-1e6f, 0.0f, 1e6f}) {
                const Vector2 at = f.follow->SafePosition({x, y});
                f.button->transform().SetLocalPosition(Vector3(at.x, at.y, 0.0f));
                Rect r = ScreenRect(*f.button->GetComponent<RectTransform>());
                for (Graphic* g : f.button->GetComponentsInChildren<Graphic>(false))   // a badge standing out
                    if (g->enabled() && g->color.a > 0.05f) {
                        const Rect c = ScreenRect(*g->GetComponent<RectTransform>());
                        r = Rect::MinMax(glm::min(r.min(), c.min()), glm::max(r.max(), c.max()));
                    }
                for (const auto& [path, p] : pieces)
                    EXPECT_FALSE(Overlap(r, p, 0.0f)) << s.w << "x" << s.h << ": the " << f.name << " button at " << at.x << ","
                                                      << at.y << " covers " << path;
            }
        f.button->transform().SetLocalPosition(home);
        f.button->SetActive(was);
    }
}

// The HUD in a fight at an island during a raid, in a fishing ground, near an island, on a
// ship with bow and stern guns; and on the first start with the introduction's hint: none of
// its pieces covers another on any screen shape.
TEST(InterfaceFit, TheHudsPiecesNeverCoverOneAnother) {
    TestWorld world{3};
    LoadSea(world);
    if (HasFatalFailure()) return;
    GameObject* hud = GameObject::Find("HUD");
    ASSERT_NE(hud, nullptr);
    GameObject* intro = nullptr;   // inactive until the introduction plays
    for (GameObject* r : SceneManager::GetActiveScene().roots())
        if (r->name == "IntroSkip") intro = r;
    ASSERT_NE(intro, nullptr);
    std::vector<GameObject*> panels;
    for (const char* path : {"BottomBand/DefencePanel", "FireAhead", "FireBehind", "TopStack/FishingPanel", "TopStack/RaidPanel",
                             "MoreGames/Button"}) {
        Transform* t = hud->transform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        panels.push_back(&t->gameObject());
    }
    // The edge arrows are drawn over every piece: one at the bottom edge is not lost under a panel.
    ASSERT_FALSE(hud->transform().children().empty());
    EXPECT_EQ(hud->transform().children().back()->gameObject().name, "EdgeMarkers");
    for (bool introduction : {false, true}) {
        for (GameObject* p : panels) p->SetActive(!introduction);
        intro->SetActive(introduction);
        for (const ScreenSize& s : kScreens) {
            Screen::SetSize(s.w, s.h);
            world.Advance(2);
            std::vector<std::pair<std::string, Rect>> pieces;
            Pieces(hud->transform(), pieces);
            Pieces(*intro->transform().Find("Layer"), pieces);
            EXPECT_GE(pieces.size(), 12u);
            for (size_t i = 0; i < pieces.size(); ++i)
                for (size_t j = i + 1; j < pieces.size(); ++j) {
                    const Rect &a = pieces[i].second, &b = pieces[j].second;
                    const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
                        EXPECT_TRUE(apart) << s.w << "x" << s.h << ": " << pieces[i].first << " and " << pieces[j].first << " overlap";
                }
            if (!introduction) FollowingButtonsKeepClear(pieces, s);
        }
    }
}

}  // namespace
}  // namespace gw
