// The physics world's broadphase grid against the plain search over every collider, on
// random fields of a few hundred colliders: the same first hit and the same hit lists,
// before and after colliders move, change layer or shape, deactivate and come back; the
// same answers for a field built in the opposite order; and what the world sees at once
// after a change of a transform, a shape or a body.
#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace Engine;
using Search = PhysicsWorld::Search;

namespace {

// RandomItems scatters the items over this rectangle, Build puts the walls on its border, and the
// casts start from points measured against it.
constexpr float FieldWidth = 18.0f;
constexpr float FieldHeight = 32.0f;

// One collider of a random field, described so that it can be built again elsewhere.
struct Item {
    std::string name;
    int kind = 0; // 0 circle, 1 box, 2 polygon, 3 edge
    // Build sets position and rotation after the object has its parent, so these two are world
    // values; the scale is local and is multiplied by that of the parent.
    Vector2 position;
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};
    // Read for boxes only, as radius is for circles only and points for polygons and edges.
    Vector2 size{1.0f, 1.0f};
    float radius = 0.5f;
    std::vector<Vector2> points;
    int layer = 3;
    int parent = -1; // index into the field's parents
};

// The arguments of one cast, drawn ahead of time so that the very same casts can be run through
// both searches, on two worlds, or again after the field has changed.
struct CastPlan {
    Vector2 origin;
    float radius = 0.0f;
    // Not of unit length in general: RandomCasts stretches many of them by 0.5 to 3.
    Vector2 direction;
    float distance = 0.0f;
    std::uint32_t mask = 0;
};

// The draws come in a fixed order, so one seed gives one field. An added or removed draw shifts
// every later item, and also the casts and changes a test takes from the same generator
// afterwards.
std::vector<Item> RandomItems(Rng& rng, int count)
{
    std::vector<Item> items;
    // Layer 3 stands here three times, so about half of the items land on it. The integer Range
    // leaves out its upper end, which keeps the index drawn below within these six entries.
    const int layers[] = {3, 3, 3, 6, 7, 0};
    for (int i = 0; i < count; ++i) {
        Item it;
        it.name = "item" + std::to_string(i);
        it.kind = rng.Range(0, 4);
        // A few far outside the field, where the grid does not reach.
        it.position = rng.Range(0, 40) == 0 ? Vector2{rng.Range(-300.0f, 300.0f), rng.Range(-300.0f, 300.0f)}
                                            : Vector2{rng.Range(0.0f, FieldWidth), rng.Range(0.0f, FieldHeight)};
        // About a third stay unturned, so that boxes lined up with the axes are covered as well as
        // tilted ones.
        it.rotation = rng.Range(0, 3) == 0 ? 0.0f : rng.Range(0.0f, 360.0f);
        it.scale = rng.Range(0, 4) == 0 ? Vector2{rng.Range(0.5f, 1.5f), rng.Range(0.5f, 1.5f)} : Vector2{1.0f, 1.0f};
        it.size = {rng.Range(0.3f, 1.2f), rng.Range(0.2f, 0.6f)};
        it.radius = rng.Range(0.1f, 0.6f);
        // A regular polygon of three to six corners on a circle of radius 0.5. With n = 4 the
        // corners are (0.5, 0), (0, 0.5), (-0.5, 0) and (0, -0.5), in that order round the centre.
        if (it.kind == 2) {
            const int n = rng.Range(3, 7);
            for (int k = 0; k < n; ++k) {
                const float a = 2.0f * Mathf::PI * static_cast<float>(k) / static_cast<float>(n);
                it.points.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
            }
        } else if (it.kind == 3) {
            // Two to four points in no particular order: two make a single segment, four may make
            // a line that crosses itself.
            const int n = rng.Range(2, 5);
            for (int k = 0; k < n; ++k)
                it.points.push_back({rng.Range(-1.5f, 1.5f), rng.Range(-1.5f, 1.5f)});
        }
        it.layer = layers[rng.Range(0, 6)];
        // One item in five hangs under one of the three parents that Build makes.
        it.parent = rng.Range(0, 5) == 0 ? rng.Range(0, 3) : -1;
        items.push_back(std::move(it));
    }
    return items;
}

std::vector<CastPlan> RandomCasts(Rng& rng, int count)
{
    // Every layer; the main item layer 3 with the walls' layer 7; layer 3 alone; and layers 6 and
    // 0, which leaves out both the walls and the main item layer.
    const std::uint32_t masks[] = {0xFFFFFFFFu, (1u << 3) | (1u << 7), 1u << 3, 1u << 6 | 1u << 0};
    std::vector<CastPlan> casts;
    for (int i = 0; i < count; ++i) {
        CastPlan c;
        // Up to one unit outside the walls, so some casts come at the field from beyond its
        // border.
        c.origin = {rng.Range(-1.0f, FieldWidth + 1.0f), rng.Range(-1.0f, FieldHeight + 1.0f)};
        const float a = rng.Range(0.0f, 2.0f * Mathf::PI);
        c.direction = Vector2{std::cos(a), std::sin(a)} * rng.Range(0.5f, 3.0f);
        // Out of twenty equal draws twelve are short steps, five long aims, two endless casts and
        // one an overlap test.
        const int type = rng.Range(0, 20);
        if (type < 12) { // a ball's step, mostly with a unit heading as a ball has it
            c.radius = 0.38f;
            c.distance = rng.Range(0.02f, 0.3f);
            if (type < 8)
                c.direction = {std::cos(a), std::sin(a)};
        } else if (type < 17) { // a long aim
            // A quarter of the aims have no radius and are plain rays.
            c.radius = rng.Range(0, 4) == 0 ? 0.0f : rng.Range(0.05f, 1.0f);
            c.distance = rng.Range(1.0f, 25.0f);
        } else if (type < 19) {
            c.radius = rng.Range(0.0f, 0.6f);
            c.distance = Physics2D::Infinity;
        } else { // an overlap test
            c.radius = rng.Range(0.1f, 1.5f);
            c.distance = 0.0f;
        }
        c.mask = masks[rng.Range(0, 4)];
        casts.push_back(c);
    }
    return casts;
}

// A field: walls round the play field, three parents (one turned and scaled), the items.
struct Field {
    // These pointers lead into the scene given to Build, so a Field is of use only while the
    // fixture that holds the scene lives.
    std::vector<GameObject*> parents;
    std::vector<GameObject*> objects; // by item
    std::vector<Collider2D*> colliders;
};

// Builds the same field from the same list in either order. The walls and parents come first both
// times; reversed only turns round the order in which the items are created.
Field Build(Scene& scene, const std::vector<Item>& items, bool reversed)
{
    Field f;
    GameObject& walls = scene.CreateObject("walls");
    walls.SetLayer(7);
    // The last point repeats the first to close the loop. Without it the chain would end at (0,
    // FieldHeight) and the left side would be open.
    walls.AddComponent<EdgeCollider2D>().SetPoints(
        {{0, 0}, {FieldWidth, 0}, {FieldWidth, FieldHeight}, {0, FieldHeight}, {0, 0}});
    for (int p = 0; p < 3; ++p)
        f.parents.push_back(&scene.CreateObject("parent" + std::to_string(p)));
    // The parents are placed before they have children, because a later move would carry the items
    // away from the positions in the list. Parent 0 stays where it was created.
    f.parents[1]->transform().SetPosition({2.0f, 3.0f, 0.0f});
    f.parents[2]->transform().SetPosition({9.0f, 16.0f, 0.0f});
    f.parents[2]->transform().SetRotationZ(30.0f);
    // Under this parent an item keeps its listed position, but a box 1 wide with a scale of 1
    // comes out 1.5 wide.
    f.parents[2]->transform().SetLocalScale(1.5f);

    // Given their full size at once, so that the loop can store each result under its item's index
    // even when it runs backwards.
    f.objects.assign(items.size(), nullptr);
    f.colliders.assign(items.size(), nullptr);
    for (std::size_t n = 0; n < items.size(); ++n) {
        // With 250 items a reversed build starts at item 249 and ends at item 0.
        const std::size_t i = reversed ? items.size() - 1 - n : n;
        const Item& it = items[i];
        GameObject& o = scene.CreateObject(it.name, it.parent >= 0 ? &f.parents[static_cast<std::size_t>(it.parent)]->transform() : nullptr);
        o.SetLayer(it.layer);
        o.transform().SetPosition(it.position);
        o.transform().SetRotationZ(it.rotation);
        o.transform().SetLocalScale(Vector3(it.scale.x, it.scale.y, 1.0f));
        Collider2D* c = nullptr;
        switch (it.kind) {
        case 0: {
            auto& circle = o.AddComponent<CircleCollider2D>();
            circle.SetRadius(it.radius);
            c = &circle;
            break;
        }
        case 1: {
            auto& box = o.AddComponent<BoxCollider2D>();
            box.SetSize(it.size);
            c = &box;
            break;
        }
        case 2: {
            auto& polygon = o.AddComponent<PolygonCollider2D>();
            polygon.SetPoints(it.points);
            c = &polygon;
            break;
        }
        default: {
            auto& edge = o.AddComponent<EdgeCollider2D>();
            edge.SetPoints(it.points);
            c = &edge;
            break;
        }
        }
        f.objects[i] = &o;
        f.colliders[i] = c;
    }
    return f;
}

// Two misses agree whatever their other fields hold. Two hits must name the same object, so two
// colliders at an equal distance have to be ranked alike by both searches; the tolerance covers
// only distance, normal and point.
bool SameHit(const RaycastHit2D& a, const RaycastHit2D& b, float tolerance)
{
    if (a.hit != b.hit)
        return false;
    return !a.hit || (a.gameObject == b.gameObject && std::fabs(a.distance - b.distance) <= tolerance &&
                      Vector2::Distance(a.normal, b.normal) <= tolerance && Vector2::Distance(a.point, b.point) <= tolerance);
}

// Every cast through the grid and over every collider; every fifth also as a hit list.
// Returns the number of disagreements (the first few are reported) and counts the hits.
int CompareSearches(PhysicsWorld& world, const std::vector<CastPlan>& casts, int& hits)
{
    // Starts anew on each call, while hits is added to and so runs on over all the calls a test
    // makes.
    int failures = 0;
    // Written on every fifth cast only, so a message about cast 7 gives the list sizes left by
    // cast 5.
    std::vector<RaycastHit2D> listA, listB;
    for (std::size_t i = 0; i < casts.size(); ++i) {
        const CastPlan& c = casts[i];
        const RaycastHit2D a = world.CircleCast(c.origin, c.radius, c.direction, c.distance, c.mask, Search::Broadphase);
        const RaycastHit2D b = world.CircleCast(c.origin, c.radius, c.direction, c.distance, c.mask, Search::EveryCollider);
        bool ok = SameHit(a, b, 1e-4f);
        hits += a.hit ? 1 : 0;
        if (i % 5 == 0) {
            world.CircleCastAll(c.origin, c.radius, c.direction, c.distance, c.mask, listA, Search::Broadphase);
            world.CircleCastAll(c.origin, c.radius, c.direction, c.distance, c.mask, listB, Search::EveryCollider);
            // The sizes are compared first because std::equal takes its length from listA alone
            // and would read past the end of a shorter listB.
            ok = ok && listA.size() == listB.size() &&
                 std::equal(listA.begin(), listA.end(), listB.begin(),
                            [](const RaycastHit2D& x, const RaycastHit2D& y) { return SameHit(x, y, 1e-4f); });
        }
        // The count goes up only when ok is false, since the && stops before it otherwise. From
        // the sixth disagreement on they are counted without a message.
        if (!ok && ++failures <= 5)
            ADD_FAILURE() << "cast " << i << " from (" << c.origin.x << ", " << c.origin.y << ") r " << c.radius
                          << " len " << c.distance << ": grid " << (a.hit ? a.gameObject->name() : "nothing") << " at "
                          << a.distance << ", every collider " << (b.hit ? b.gameObject->name() : "nothing") << " at "
                          << b.distance << "; lists " << listA.size() << " and " << listB.size();
    }
    return failures;
}

// Runs the same 4000 casts three times over one field: as built, after changes picked up by a
// frame, and after changes picked up by a sync. The search over every collider is the measure for
// the grid each time.
TEST(Broadphase, MatchesTheSearchOverEveryCollider)
{
    // One generator with a fixed seed draws the items, the casts and the later changes, so a
    // failure comes back the same on the next run.
    Rng rng(77);
    const std::vector<Item> items = RandomItems(rng, 320);
    const std::vector<CastPlan> casts = RandomCasts(rng, 4000);
    TestSupport::EngineFixture fx;
    Field f = Build(fx.scene(), items, false);
    PhysicsWorld& world = fx.runtime.physics();
    int hits = 0;

    // This trace lasts to the end of the test, so a failure in a later pass shows it next to that
    // pass's own trace.
    SCOPED_TRACE("as built");
    EXPECT_EQ(CompareSearches(world, casts, hits), 0);

    // Moves, turns, rescaling, new layers and shapes, deactivations and disabled colliders,
    // seen from the next frame on.
    std::vector<std::size_t> off;
    // Draws 0 to 5 each make one kind of change and 6 to 9 leave the item alone, so about four in
    // ten stay as they were built.
    for (std::size_t i = 0; i < items.size(); ++i) {
        GameObject& o = *f.objects[i];
        switch (rng.Range(0, 10)) {
        case 0:
            o.transform().SetPosition({rng.Range(0.0f, FieldWidth), rng.Range(0.0f, FieldHeight), 0.0f});
            break;
        case 1:
            o.transform().SetRotationZ(rng.Range(0.0f, 360.0f));
            o.transform().SetLocalScale(rng.Range(0.5f, 2.0f));
            break;
        case 2:
            // Any layer from 0 to 7. On 1, 2, 4 or 5 an item is seen only by the casts whose mask
            // takes in every layer.
            o.SetLayer(rng.Range(0, 8));
            break;
        case 3:
            // Circles and boxes get a new size; polygons and edges have their offset moved
            // instead.
            if (auto* circle = dynamic_cast<CircleCollider2D*>(f.colliders[i]))
                circle->SetRadius(rng.Range(0.1f, 1.0f));
            else if (auto* box = dynamic_cast<BoxCollider2D*>(f.colliders[i]))
                box->SetSize({rng.Range(0.2f, 2.0f), rng.Range(0.2f, 2.0f)});
            else
                f.colliders[i]->SetOffset({rng.Range(-0.5f, 0.5f), rng.Range(-0.5f, 0.5f)});
            break;
        case 4:
            // Both this case and the next note the index in off, so that some of these items can
            // be brought back for the third pass.
            o.SetActive(false);
            off.push_back(i);
            break;
        case 5:
            f.colliders[i]->SetEnabled(false);
            off.push_back(i);
            break;
        default:
            break;
        }
    }
    // Those far outside the field go too, so that the grid's lists empty and the balls'
    // steps take the quick lane.
    for (GameObject* o : f.objects) {
        // Judged by the object's position, not by the reach of its shape, with a margin of two
        // units. An item dropped here that is not in off stays away for the rest of the test.
        const Vector3 p = o->transform().position();
        if (p.x < -2.0f || p.x > FieldWidth + 2.0f || p.y < -2.0f || p.y > FieldHeight + 2.0f)
            o->SetActive(false);
    }
    // The casts of the second pass must come after this frame, which is what lets the world take
    // in the moved transforms and the new layers.
    fx.Frames(1);
    {
        SCOPED_TRACE("after moves and deactivations, next frame");
        EXPECT_EQ(CompareSearches(world, casts, hits), 0);
    }

    // Half of them back, the parents moved (their children with them), seen on request.
    for (std::size_t k = 0; k < off.size(); k += 2) {
        // Both calls are made for each item because off does not record which of the two ways it
        // was switched off.
        f.objects[off[k]]->SetActive(true);
        f.colliders[off[k]]->SetEnabled(true);
    }
    f.parents[0]->transform().SetPosition({1.0f, -2.0f, 0.0f});
    f.parents[2]->transform().SetRotationZ(-50.0f);
    // No frame runs in this pass, so this call alone has to bring the moved parents' children up
    // to date.
    Physics2D::SyncTransforms();
    {
        SCOPED_TRACE("after reactivations and parent moves, synced");
        EXPECT_EQ(CompareSearches(world, casts, hits), 0);
    }
    // Summed over the three passes, so more than 5000 of 12000 casts.
    EXPECT_GT(hits, 5000); // the comparisons were mostly about hits, not empty space
}

// Two worlds hold the same items created in opposite orders. Where two colliders are equally near,
// the order of creation must not decide which one is reported first.
TEST(Broadphase, SameFieldBuiltInReverseOrderGivesTheSameHits)
{
    Rng rng(1234);
    const std::vector<Item> items = RandomItems(rng, 250);
    const std::vector<CastPlan> casts = RandomCasts(rng, 2000);
    // Two runtimes live side by side here, so the casts go through each one's own physics(); the
    // static Physics2D calls have no argument that would say which world is meant.
    TestSupport::EngineFixture forward, backward;
    Build(forward.scene(), items, false);
    Build(backward.scene(), items, true);
    int differences = 0, hits = 0;
    std::vector<RaycastHit2D> listA, listB;
    for (const CastPlan& c : casts) {
        const RaycastHit2D a = forward.runtime.physics().CircleCast(c.origin, c.radius, c.direction, c.distance, c.mask);
        const RaycastHit2D b = backward.runtime.physics().CircleCast(c.origin, c.radius, c.direction, c.distance, c.mask);
        forward.runtime.physics().CircleCastAll(c.origin, c.radius, c.direction, c.distance, c.mask, listA);
        backward.runtime.physics().CircleCastAll(c.origin, c.radius, c.direction, c.distance, c.mask, listB);
        hits += a.hit ? 1 : 0;
        // The objects belong to different scenes, so they are matched by name and not by address.
        // Distances are compared without a tolerance, as both worlds should do the same arithmetic
        // for the same collider.
        bool same = a.hit == b.hit && (!a.hit || (a.gameObject->name() == b.gameObject->name() &&
                                                  a.distance == b.distance && a.normal == b.normal));
        // Checked before the loop, which uses one index for both lists and stops at the first
        // difference.
        same = same && listA.size() == listB.size();
        for (std::size_t k = 0; same && k < listA.size(); ++k)
            same = listA[k].gameObject->name() == listB[k].gameObject->name() && listA[k].distance == listB[k].distance;
        differences += same ? 0 : 1;
    }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(hits, 1000);
}

// ---- what the world sees at once ----

struct Change {
    const char* name;
    // Changes the block (which starts as a 1 x 1 box at (2, 2), layer 3, already seen by a
    // cast) so that it should now stand at (6, 2).
    std::function<void(TestSupport::EngineFixture&, GameObject&, BoxCollider2D&)> apply;
};

// Each row brings the block from (2, 2) to (6, 2) by another route. Rows that end without a sync
// or a frame expect the very next cast to see the change.
const Change Changes[] = {
    {"pooled block activated, then placed",
     [](auto&, GameObject& block, auto&) {
         // The block is switched on while still at its old place and moved afterwards, as happens
         // when a pooled object is reused. The cast must go by the later position.
         block.SetActive(false);
         block.SetActive(true);
         block.transform().SetPosition({6.0f, 2.0f, 0.0f});
     }},
    {"moved, then synced", [](auto&, GameObject& block, auto&) {
         block.transform().SetPosition({6.0f, 2.0f, 0.0f});
         Physics2D::SyncTransforms();
     }},
    {"moved, then the next frame", [](auto& fx, GameObject& block, auto&) {
         block.transform().SetPosition({6.0f, 2.0f, 0.0f});
         fx.Frames(1);
     }},
    {"moved with the automatic sync on", [](auto&, GameObject& block, auto&) {
         // Neither a sync nor a frame follows: with this setting on, the cast has to pick up the
         // move by itself.
         Physics2D::SetAutoSyncTransforms(true);
         block.transform().SetPosition({6.0f, 2.0f, 0.0f});
     }},
    {"offset moved", [](auto&, GameObject&, BoxCollider2D& box) { box.SetOffset({4.0f, 0.0f}); }},
    {"parent moved, then the next frame", [](auto& fx, GameObject& block, auto&) {
         // The sync settles the new parent first, so that the holder's move is the only change
         // left to notice. The block itself is not touched again: (2, 2) + (4, 0) = (6, 2).
         GameObject& holder = fx.scene().CreateObject("holder");
         block.transform().SetParent(&holder.transform());
         Physics2D::SyncTransforms();
         holder.transform().SetPosition({4.0f, 0.0f, 0.0f});
         fx.Frames(1);
     }},
    {"grandparent moved, then the next frame", [](auto& fx, GameObject& block, auto&) {
         // The same one level higher: neither the block nor its direct parent is changed after the
         // sync.
         GameObject& outer = fx.scene().CreateObject("outer");
         GameObject& holder = fx.scene().CreateObject("holder", &outer.transform());
         block.transform().SetParent(&holder.transform());
         Physics2D::SyncTransforms();
         outer.transform().SetPosition({4.0f, 0.0f, 0.0f});
         fx.Frames(1);
     }},
    {"parent turned, then the next frame", [](auto& fx, GameObject& block, auto&) {
         GameObject& holder = fx.scene().CreateObject("holder");
         // The block lies 2 to the left of the holder, so half a turn about (4, 2) puts it 2 to
         // the right, at (6, 2).
         holder.transform().SetPosition({4.0f, 2.0f, 0.0f});
         block.transform().SetParent(&holder.transform());
         Physics2D::SyncTransforms();
         holder.transform().SetRotationZ(180.0f);
         fx.Frames(1);
     }},
    {"put under a parent with its local place, then the next frame", [](auto& fx, GameObject& block, auto&) {
         GameObject& holder = fx.scene().CreateObject("holder");
         holder.transform().SetPosition({4.0f, 0.0f, 0.0f});
         block.transform().SetPosition({2.0f, 2.0f, 0.0f}); // its last change after the holder's
         Physics2D::SyncTransforms();
         // With false the block keeps its local position, so (2, 2) now counts from the holder at
         // (4, 0) and gives (6, 2). No position is set after the sync; only the parent changes.
         block.transform().SetParent(&holder.transform(), false);
         fx.Frames(1);
     }},
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Change. Without
// it a failing row would be shown as raw bytes.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class BroadphaseSees : public ::testing::TestWithParam<Change> {};

TEST_P(BroadphaseSees, TheBlockAtItsNewPlace)
{
    TestSupport::EngineFixture fx;
    // Enough other blocks that the grid is in use.
    for (int i = 0; i < 40; ++i) {
        GameObject& o = fx.scene().CreateObject("filler" + std::to_string(i));
        o.SetLayer(3);
        // Eight columns from x = 0 to 14 and five rows from y = 10 to 18. Their lowest edge is at
        // 9.5, well above the casts below, which reach up to y = 1.7.
        o.transform().SetPosition({static_cast<float>(i % 8) * 2.0f, 10.0f + static_cast<float>(i / 8) * 2.0f, 0.0f});
        o.AddComponent<BoxCollider2D>();
    }
    GameObject& block = fx.scene().CreateObject("block");
    block.SetLayer(3);
    block.transform().SetPosition({2.0f, 2.0f, 0.0f});
    auto& box = block.AddComponent<BoxCollider2D>();
    const std::uint32_t blocks = 1u << 3;
    auto hitsAt = [&](float x) {
        // The circle starts at y = 0 and meets the block's lower side at 1.5 after travelling 1.5
        // - 0.2 = 1.3, within its length of 1.5. At x = 2 it passes clear of a block at x = 6,
        // whose left side is at 5.5.
        const RaycastHit2D h = Physics2D::CircleCast({x, 0.0f}, 0.2f, {0.0f, 1.0f}, 1.5f, blocks);
        return h && h.gameObject == &block;
    };
    // These casts also make the world take in the old place, so that a stale entry would show up
    // after the change.
    ASSERT_TRUE(hitsAt(2.0f));
    ASSERT_FALSE(hitsAt(6.0f));

    GetParam().apply(fx, block, box);
    EXPECT_TRUE(hitsAt(6.0f));
    // A block found at both places would mean that its old entry was left behind.
    EXPECT_FALSE(hitsAt(2.0f));
}

INSTANTIATE_TEST_SUITE_P(Broadphase, BroadphaseSees, ::testing::ValuesIn(Changes),
                         [](const ::testing::TestParamInfo<Change>& test) {
                             // GoogleTest allows only letters, digits and underscores in a test
                             // name, so "offset moved" becomes "offset_moved". Two rows whose
                             // names differ only in other characters would clash.
                             std::string name;
                             // The cast in the loop matters because std::isalnum is undefined for
                             // a negative char.
                             for (const char* p = test.param.name; *p != '\0'; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(Broadphase, SeesALayerChangeTheNextFrame)
{
    TestSupport::EngineFixture fx;
    GameObject& block = fx.scene().CreateObject("block");
    block.SetLayer(3);
    block.transform().SetPosition({2.0f, 2.0f, 0.0f});
    block.AddComponent<BoxCollider2D>();
    auto hits = [](std::uint32_t mask) { return static_cast<bool>(Physics2D::CircleCast({2.0f, 0.0f}, 0.2f, {0.0f, 1.0f}, 1.5f, mask)); };
    // Lets the box settle on layer 3 first, so that the later change has to replace an entry the
    // world already holds.
    fx.Frames(2);
    ASSERT_TRUE(hits(1u << 3));
    block.SetLayer(7);
    fx.Frames(1);
    // The box has not moved, so only the mask tells the two casts apart: it must be gone from the
    // old layer and present on the new one.
    EXPECT_FALSE(hits(1u << 3));
    EXPECT_TRUE(hits(1u << 7));
}

// Casts from a fixed point towards a body's box on every physics step, recording how far.
class Probe : public Component {
public:
    // One entry for each physics step, with -1 for a miss, a value no distance can have.
    std::vector<float> distances;

protected:
    void FixedUpdate() override
    {
        const RaycastHit2D h = Physics2D::CircleCast({5.0f, 0.0f}, 0.0f, {-1.0f, 0.0f}, 10.0f);
        distances.push_back(h ? h.distance : -1.0f);
    }
};

TEST(Broadphase, BodyMovesItsCollidersEveryStepAndCastsSeeItAtOnce)
{
    // Declared ahead of the fixture because the scene callback fills them in while the fixture is
    // being constructed.
    Probe* before = nullptr;
    Probe* after = nullptr;
    GameObject* drone = nullptr;
    TestSupport::EngineFixture fx([&](Scene& s) {
        before = &s.CreateObject("probe before").AddComponent<Probe>();
        drone = &s.CreateObject("drone");
        drone->AddComponent<BoxCollider2D>();
        drone->AddComponent<Rigidbody2D>().SetVelocity({1.0f, 0.0f});
        after = &s.CreateObject("probe after").AddComponent<Probe>();
    });
    // Frames of 0.02 s give one physics step each, as the three recorded distances below require.
    // At a velocity of 1 the body moves 0.02 a step, 0.06 in all.
    fx.Frames(3, 0.02);
    EXPECT_NEAR(drone->transform().position().x, 0.06f, 1e-5f);
    // In creation order: the first probe casts before the body moves in the step, the
    // second after.
    ASSERT_EQ(before->distances.size(), 3u);
    ASSERT_EQ(after->distances.size(), 3u);
    // The ray starts at x = 5 and the box reaches 0.5 to the right of the body: 5 - 0.5 = 4.5
    // before the first step and 5 - 0.52 = 4.48 after it. What the second probe sees in one step,
    // the first sees in the next.
    const float expectBefore[] = {4.5f, 4.48f, 4.46f};
    const float expectAfter[] = {4.48f, 4.46f, 4.44f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(before->distances[static_cast<std::size_t>(i)], expectBefore[i], 1e-5f) << i;
        EXPECT_NEAR(after->distances[static_cast<std::size_t>(i)], expectAfter[i], 1e-5f) << i;
    }
}

TEST(Broadphase, FindsCollidersFarOutsideTheField)
{
    TestSupport::EngineFixture fx;
    // The seed matters: RandomItems may put an item up to 300 units out, and one lying in the row
    // of the cast would be hit before the far box.
    Rng rng(5);
    Build(fx.scene(), RandomItems(rng, 100), false);
    GameObject& far = fx.scene().CreateObject("far");
    far.transform().SetPosition({5000.0f, 1.0f, 0.0f});
    far.AddComponent<BoxCollider2D>();
    PhysicsWorld& world = fx.runtime.physics();
    for (Search search : {Search::Broadphase, Search::EveryCollider}) {
        // Starts at x = 19, outside the right wall, and heads away from the field.
        const RaycastHit2D endless = world.CircleCast({FieldWidth + 1.0f, 1.0f}, 0.3f, {1.0f, 0.0f}, Physics2D::Infinity, ~0u, search);
        ASSERT_TRUE(endless);
        EXPECT_EQ(endless.gameObject, &far);
        // The circle touches when its centre is 0.5 + 0.3 short of the box's centre: 5000 - 0.8 -
        // 19 = 4980.2.
        EXPECT_NEAR(endless.distance, 5000.0f - 0.5f - 0.3f - (FieldWidth + 1.0f), 1e-2f);
        // The same cast cut to 4000 gets no further than about x = 4019, so the box must not be
        // reported.
        EXPECT_FALSE(world.CircleCast({FieldWidth + 1.0f, 1.0f}, 0.3f, {1.0f, 0.0f}, 4000.0f, ~0u, search));
    }
}

} // namespace
