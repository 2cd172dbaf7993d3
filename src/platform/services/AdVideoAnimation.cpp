/*
 * Runs a small self-playing ball-and-blocks simulation and mirrors it in scene images. Build
 * creates the images and keeps pointers to them, so it must come before Restart, which resets the
 * play, and Step, which cuts real time into short ticks. Tick moves the ball and paddle, lets
 * Collide break at most one block, then advances the fades, the flash and the refill timer.
 * Positions are centres in canvas units, measured from the arena's lower left corner with y
 * pointing up.
 */
#include "AdVideoAnimation.h"

#include "../GameObject.h"
#include "../Scene.h"
#include "../ui/ArtKit.h"
#include "../ui/Image.h"
#include "../ui/ProceduralArt.h"
#include "../ui/TextLabel.h"
#include "../ui/TextureRegistry.h"
#include "../ui/UIRect.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

namespace {
// Canvas units.
constexpr Vector2 c_BlockSize{112.0f, 52.0f};
constexpr float c_BlockGap = 12.0f;
constexpr float c_RowsTop = 150.0f; // from the arena's top
constexpr float c_BallRadius = 26.0f;
constexpr Vector2 c_PaddleSize{210.0f, 30.0f};
constexpr float c_PaddleY = 90.0f;
constexpr float c_Speed = 980.0f;
constexpr float c_BreakSeconds = 0.28f;
constexpr float c_RefillSeconds = 0.6f;
// At 980 units a second one step moves the ball about 4 units, far less than the 52 of a block's
// height.
constexpr float c_Step = 1.0f / 240.0f;

constexpr Color c_RowColors[AdVideoAnimation::c_Rows] = {ArtKit::kRed, ArtKit::kOrange, ArtKit::kGold, ArtKit::kGreen,
                                                         ArtKit::kBlue};

// Anchors at the lower left corner and a centred pivot make the anchored position the image's
// centre, so the simulation's coordinates go to Place unchanged.
Image& NewImage(Scene& scene, Transform& parent, const std::string& name, const Sprite& sprite, Vector2 size)
{
    GameObject& object = scene.CreateObject(name, &parent);
    UIRect& rect = UIRect::Of(object);
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSize(size);
    auto& image = object.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false); // the video takes its presses as a whole
    return image;
}
} // namespace

void AdVideoAnimation::Build(Scene& scene, Transform& arena, Vector2 arenaSize, TextLabel& coins)
{
    const ProceduralArt::Sprites art = ProceduralArt::Ensure(TextureRegistry::Shared());
    m_Size = arenaSize;
    m_Coins = &coins;
    // The rows are centred: 7 blocks of 112 and 6 gaps of 12 make 856, so in an arena 1000 wide
    // the first centre lies at 72 + 56 = 128. Each further row sits 52 + 12 = 64 lower.
    const float rowWidth = c_Columns * c_BlockSize.x + (c_Columns - 1) * c_BlockGap;
    const float left = 0.5f * (arenaSize.x - rowWidth) + 0.5f * c_BlockSize.x;
    for (int row = 0; row < c_Rows; ++row)
        for (int column = 0; column < c_Columns; ++column) {
            Block block;
            block.centre = {left + static_cast<float>(column) * (c_BlockSize.x + c_BlockGap),
                            arenaSize.y - c_RowsTop - static_cast<float>(row) * (c_BlockSize.y + c_BlockGap)};
            block.image = &NewImage(scene, arena, "Block" + std::to_string(m_Blocks.size()), art.block, c_BlockSize);
            block.image->SetSliced(true);
            block.image->SetPixelsPerUnit(2.0f);
            block.image->SetColor(c_RowColors[row]);
            Place(*block.image, block.centre);
            m_Blocks.push_back(block);
        }
    m_Flash = &NewImage(scene, arena, "Flash", art.glow, {220.0f, 220.0f});
    m_Flash->SetColor({1.0f, 0.9f, 0.6f, 0.0f});
    m_Paddle = &NewImage(scene, arena, "Paddle", art.block, c_PaddleSize);
    m_Paddle->SetSliced(true);
    m_Paddle->SetPixelsPerUnit(2.5f);
    m_Paddle->SetColor(ArtKit::kGemLight);
    m_Ball = &NewImage(scene, arena, "Ball", art.ball, {2.0f * c_BallRadius, 2.0f * c_BallRadius});
    m_Ball->SetColor(ArtKit::kGoldLight);
}

void AdVideoAnimation::Place(Image& image, Vector2 centre) const
{
    UIRect::Of(image.gameObject()).SetAnchoredPosition(centre);
}

// A block that is still fading no longer stands and is not counted, so the wait for the refill
// starts with the last hit, not with the end of its fade.
int AdVideoAnimation::blocksLeft() const
{
    return static_cast<int>(std::count_if(m_Blocks.begin(), m_Blocks.end(), [](const Block& b) { return b.standing; }));
}

void AdVideoAnimation::Restart(bool reducedMotion)
{
    m_ReducedMotion = reducedMotion;
    // The earlier play may have stopped anywhere, with blocks hidden, swollen or half faded, so
    // the active flag, scale and alpha are all set back.
    for (Block& block : m_Blocks) {
        block.standing = true;
        block.breaking = -1.0f;
        block.image->gameObject().SetActive(true);
        block.image->transform().SetLocalScale(1.0f);
        block.image->SetAlpha(1.0f);
    }
    m_Position = {0.5f * m_Size.x, c_PaddleY + 80.0f};
    const float speed = reducedMotion ? 0.6f * c_Speed : c_Speed;
    // The direction's length is about 1.002, so the ball flies at practically the chosen speed.
    m_Velocity = Vector2{0.42f, 0.91f} * speed;
    m_PaddleX = m_Position.x;
    // 1 means the flash is over; the negative refill time below means that no refill is pending.
    m_Flashing = 1.0f;
    m_Refill = -1.0f;
    m_Earned = 0;
    m_Coins->SetText("0");
    m_Flash->SetAlpha(0.0f);
    Place(*m_Ball, m_Position);
    Place(*m_Paddle, {m_PaddleX, c_PaddleY});
}

// A frame counts for at most 0.25 seconds, about 60 ticks, so a long stall is not played back in
// full. Zero or negative time runs no tick. The images are moved once, after the last tick.
void AdVideoAnimation::Step(double seconds)
{
    // Small steps, so that a long frame never lets the ball pass through a block.
    float left = static_cast<float>(std::min(seconds, 0.25));
    while (left > 0.0f) {
        const float dt = std::min(left, c_Step);
        Tick(dt);
        left -= dt;
    }
    Place(*m_Ball, m_Position);
    Place(*m_Paddle, {m_PaddleX, c_PaddleY});
}

bool AdVideoAnimation::Collide()
{
    for (Block& block : m_Blocks) {
        if (!block.standing)
            continue;
        const Vector2 half = c_BlockSize * 0.5f;
        // The ball is treated as a square. With reaches of 56 + 26 = 82 across and 26 + 26 = 52
        // up, a ball 80 left of and 10 below a block's centre overlaps by 2 and 42, so it is sent
        // off to the left.
        const float overlapX = half.x + c_BallRadius - std::fabs(m_Position.x - block.centre.x);
        const float overlapY = half.y + c_BallRadius - std::fabs(m_Position.y - block.centre.y);
        if (overlapX <= 0.0f || overlapY <= 0.0f)
            continue;
        // Off the side it went in least deep.
        if (overlapX < overlapY)
            m_Velocity.x = (m_Position.x < block.centre.x ? -1.0f : 1.0f) * std::fabs(m_Velocity.x);
        else
            m_Velocity.y = (m_Position.y < block.centre.y ? -1.0f : 1.0f) * std::fabs(m_Velocity.y);
        // Cleared at the moment of the hit, so a fading block can neither be hit nor pay coins a
        // second time.
        block.standing = false;
        block.breaking = 0.0f;
        if (m_ReducedMotion)
            block.image->gameObject().SetActive(false);
        m_Earned += 5;
        m_Coins->SetText(std::to_string(m_Earned));
        Place(*m_Flash, block.centre);
        m_Flashing = 0.0f;
        return true;
    }
    return false;
}

void AdVideoAnimation::Tick(float dt)
{
    m_Position = m_Position + m_Velocity * dt;
    // The arena's walls and ceiling.
    if (m_Position.x < c_BallRadius) {
        m_Position.x = c_BallRadius;
        // The sign is set, not flipped, so a ball already heading away from the wall is never
        // turned back into it.
        m_Velocity.x = std::fabs(m_Velocity.x);
    } else if (m_Position.x > m_Size.x - c_BallRadius) {
        m_Position.x = m_Size.x - c_BallRadius;
        m_Velocity.x = -std::fabs(m_Velocity.x);
    }
    if (m_Position.y > m_Size.y - c_BallRadius) {
        m_Position.y = m_Size.y - c_BallRadius;
        m_Velocity.y = -std::fabs(m_Velocity.y);
    }
    // The paddle always gets there in time; where it meets the ball sets the new angle.
    const float paddleTop = c_PaddleY + 0.5f * c_PaddleSize.y;
    // The paddle closes 9/240, or 3.75 percent, of the gap in a full tick; the limit of 1 keeps a
    // larger dt from overshooting the ball.
    m_PaddleX += (m_Position.x - m_PaddleX) * std::min(1.0f, 9.0f * dt);
    m_PaddleX = std::clamp(m_PaddleX, 0.5f * c_PaddleSize.x, m_Size.x - 0.5f * c_PaddleSize.x);
    // Only the height is tested, not whether the paddle is below the ball, so the ball cannot
    // leave through the bottom. Asking for a falling ball keeps one that was just sent up from
    // bouncing again.
    if (m_Velocity.y < 0.0f && m_Position.y - c_BallRadius <= paddleTop) {
        const float speed = m_Velocity.Magnitude();
        const float offset = std::clamp((m_Position.x - m_PaddleX) / (0.5f * c_PaddleSize.x), -1.0f, 1.0f);
        // The offset of -1 to 1 gives a sideways share of -0.1 to 0.8, turned to the ball's own
        // direction. At 0.8 the upward share is 0.6; the root keeps the direction at length 1, so
        // the speed survives the bounce.
        const float across = std::clamp(0.35f + 0.45f * offset, -0.8f, 0.8f) * (m_Velocity.x < 0.0f ? -1.0f : 1.0f);
        m_Velocity = Vector2{across, std::sqrt(1.0f - across * across)} * speed;
        m_Position.y = paddleTop + c_BallRadius;
    }
    Collide();

    for (Block& block : m_Blocks) {
        if (block.breaking < 0.0f)
            continue;
        block.breaking += dt;
        // Halfway, at 0.14 seconds, t is 0.5, the scale 1.175 and the alpha 0.5. With reduced
        // motion the image is already hidden and only the timer runs out.
        const float t = std::min(block.breaking / c_BreakSeconds, 1.0f);
        block.image->transform().SetLocalScale(1.0f + 0.35f * t);
        block.image->SetAlpha(1.0f - t);
        if (t >= 1.0f) {
            block.breaking = -1.0f;
            block.image->gameObject().SetActive(false);
        }
    }
    // Goes from 0 to 1 in 0.3 seconds while the glow's alpha falls from 0.8 to 0.
    m_Flashing = std::min(m_Flashing + dt / 0.3f, 1.0f);
    m_Flash->SetAlpha(m_ReducedMotion ? 0.0f : 0.8f * (1.0f - m_Flashing));

    // The wait of 0.6 seconds must stay longer than the fade of 0.28; otherwise the loop above
    // would still be fading, and then hide, a block that stands again.
    if (m_Refill < 0.0f && blocksLeft() == 0)
        m_Refill = c_RefillSeconds;
    if (m_Refill >= 0.0f) {
        m_Refill -= dt;
        if (m_Refill < 0.0f)
            for (Block& block : m_Blocks) {
                block.standing = true;
                block.image->gameObject().SetActive(true);
                block.image->transform().SetLocalScale(1.0f);
                block.image->SetAlpha(1.0f);
            }
    }
}

} // namespace Engine
