/*
 * Returns templates, functions that build a new object tree on each call. The drone's template
 * also makes the wave and burst templates and stores them in the drone it builds, without running
 * them. The drone and wave templates keep a pointer to the DronesData and read it at each spawn,
 * so the data must outlive them, and a change to it shows in the next object built. Both kinds of
 * burst draw their seeds from one counter held in the runtime's services.
 */
#include "scene/DroneTemplates.h"

#include "content/DronesData.h"
#include "foundation/PhysicsLayer.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/ParticleBurst.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextureRegistry.h"
#include "playfield/Drone.h"
#include "playfield/SelfDestructTimer.h"
#include "playfield/Transmute.h"

#include <cstdint>

using namespace Engine;

namespace {
// The last seed handed to a drone's burst in this run; a run starts from the same one.
struct DroneBurstSeeds {
    std::uint64_t last = 0xd70e;
};

SpriteRenderer& Picture(GameObject& object, const Sprite& sprite, float size, int order)
{
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSize({size, size});
    renderer.SetSortingOrder(order);
    return renderer;
}

// A burst of `sprite` flying apart where the drone was, gone once its pieces have fallen.
Template Burst(const char* name, Sprite ProceduralArt::Sprites::*sprite)
{
    // The member pointer says which sprite to use, while the sprite itself is fetched at each
    // spawn, so making a template needs no art yet.
    return [name, sprite](Scene& scene, Transform* parent) -> GameObject& {
        const ProceduralArt::Sprites art = ProceduralArt::Ensure(TextureRegistry::Shared());
        GameObject& root = scene.CreateObject(name, parent);
        auto& burst = root.AddComponent<ParticleBurst>();
        burst.SetSprite(art.*sprite);
        burst.SetCount(12);
        burst.SetLifetime(1.0f);
        burst.SetSpeed(2.5f, 5.5f);
        burst.SetSize(0.36f, 0.18f);
        burst.SetGravity(-7.0f);
        burst.SetSortingOrder(DroneTemplates::c_DroneOrder);
        // Raising the counter first gives each burst a new value, and the multiplication spreads
        // neighbouring values far apart. The factor is odd and the product wraps at 64 bits, so
        // different counts still give different seeds. Bursts that happen in the same order get
        // the same seeds in every run.
        burst.SetSeed(++scene.runtime().services().Get<DroneBurstSeeds>().last * 0x9E3779B97F4A7C15ull);
        // Slightly longer than the 1.0 second lifetime of the pieces, so none is cut off in
        // flight.
        root.AddComponent<SelfDestructTimer>().countdown = 1.1f;
        return root;
    };
}
} // namespace

Template DroneTemplates::Drone(const DronesData& data)
{
    const DronesData* drones = &data;
    return [drones](Scene& scene, Transform* parent) -> GameObject& {
        const ProceduralArt::Sprites art = ProceduralArt::Ensure(TextureRegistry::Shared());
        TextureRegistry& textures = TextureRegistry::Shared();
        const float size = drones->Size;
        GameObject& root = scene.CreateObject("Drone", parent);
        root.SetLayer(LayerNumber(PhysicsLayer::Drones));
        // Half the picture's size, so the circle just touches the edges of the square the craft is
        // drawn in.
        root.AddComponent<CircleCollider2D>().SetRadius(0.5f * size);
        // The leading :: is needed: inside this class plain Drone means the static method, not the
        // component. Transmute below is the same case.
        auto& drone = root.AddComponent<::Drone>();
        drone.Speed = drones->Speed;
        drone.m_RB = &root.AddComponent<Rigidbody2D>();
        drone.m_ExplosionCoins = CoinsBurst();
        drone.m_ExplosionGems = GemsBurst();
        drone.m_Transmute = Transmute(*drones);
        // Once it has crossed the field and left it, nothing is left to tap.
        root.AddComponent<SelfDestructTimer>().countdown = drones->Lifetime;

        // The picture stays upright whichever way the drone heads; the cargo hangs below.
        GameObject& look = scene.CreateObject("Look", &root.transform());
        look.transform().SetRotationZ(0.0f);
        Picture(look, ProceduralArt::EnsureDronePicture(textures, "craft"), size, c_DroneOrder);
        // The sprites, the names and m_CargoIcons share one index: 0 coins, 1 gems, 2 transmute. A
        // reordering has to be made in all of them.
        const Sprite icons[] = {art.coin, art.gem, ProceduralArt::EnsureDronePicture(textures, "transmute")};
        const char* names[] = {"CoinCargo", "GemCargo", "TransmuteCargo"};
        for (std::size_t kind = 0; kind < 3; ++kind) {
            GameObject& icon = scene.CreateObject(names[kind], &look.transform());
            // The icon is 0.46 of the size and centred 0.42 below the middle, so it reaches from
            // 0.19 to 0.65. It overlaps the craft's lower part and hangs out 0.15 below it, which
            // is why it is sorted one step in front.
            icon.transform().SetLocalPosition({0.0f, -0.42f * size});
            Picture(icon, icons[kind], 0.46f * size, c_DroneOrder + 1);
            // Coins are the look a drone starts with; the other two icons wait switched off.
            icon.SetActive(kind == 0);
            drone.m_CargoIcons[kind] = &icon;
        }
        return root;
    };
}

Template DroneTemplates::Transmute(const DronesData& data)
{
    const DronesData* drones = &data;
    return [drones](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("Transmute", parent);
        auto& wave = root.AddComponent<::Transmute>();
        wave.m_EndRadius = drones->WaveEndRadius;
        wave.m_Timer = drones->WaveSeconds;
        wave.m_CollMask = LayerMask(PhysicsLayer::Blocks);
        wave.m_ImageEndScale = drones->WaveImageScale;
        // The ring's picture at scale 1 is sized so that at its end scale it spans the end radius.
        GameObject& image = scene.CreateObject("Image", &root.transform());
        // With an end radius of 6 and an end scale of 3 the picture is 4 wide, and 4 * 3 = 12 is
        // twice the radius. The scale must not be zero.
        const float diameter = 2.0f * drones->WaveEndRadius / drones->WaveImageScale;
        Picture(image, ProceduralArt::EnsureDronePicture(TextureRegistry::Shared(), "ring"), diameter, c_WaveOrder);
        wave.m_Image = &image.transform();
        return root;
    };
}

// Takes no DronesData, because the count, speed and size of the pieces are fixed in Burst.
Template DroneTemplates::CoinsBurst() { return Burst("DroneCoinsBurst", &ProceduralArt::Sprites::coin); }

Template DroneTemplates::GemsBurst() { return Burst("DroneGemsBurst", &ProceduralArt::Sprites::gem); }
