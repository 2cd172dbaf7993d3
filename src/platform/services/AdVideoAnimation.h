#pragma once
// The picture of the local network's sample video: a ball bouncing in a dark arena, a
// paddle that follows it, and rows of coloured blocks that pop as the ball breaks them, a
// coin counter going up by five for each; when the last block is gone the rows come back.
// Drawn with the engine's images over the generated art, laid out in canvas units inside
// the arena's rect. With reduced motion the ball flies slower and a block vanishes at once
// instead of swelling and fading.
//
// Lifecycle: built by the overlay inside its arena; Restart begins the video from its first
// frame, Step plays it on by real seconds.
#include "../Vector.h"

#include <vector>

namespace Engine {

class Image;
class Scene;
class TextLabel;
class Transform;

class AdVideoAnimation {
public:
    static constexpr int c_Columns = 7;
    static constexpr int c_Rows = 5;

    void Build(Scene& scene, Transform& arena, Vector2 arenaSize, TextLabel& coins);
    void Restart(bool reducedMotion);
    void Step(double seconds);

    int blocksLeft() const;

private:
    struct Block {
        Image* image = nullptr;
        Vector2 centre;
        float breaking = -1.0f; // seconds since it broke; -1 while it stands
        bool standing = true;
    };
    void Tick(float dt);
    void Place(Image& image, Vector2 centre) const;
    bool Collide();

    std::vector<Block> m_Blocks;
    Image* m_Ball = nullptr;
    Image* m_Paddle = nullptr;
    Image* m_Flash = nullptr;
    TextLabel* m_Coins = nullptr;
    Vector2 m_Size;
    Vector2 m_Position;
    Vector2 m_Velocity;
    float m_PaddleX = 0.0f;
    float m_Flashing = 1.0f;
    float m_Refill = -1.0f; // seconds until the rows come back, when all are gone
    int m_Earned = 0;
    bool m_ReducedMotion = false;
};

} // namespace Engine
