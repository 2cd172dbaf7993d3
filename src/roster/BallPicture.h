#pragma once
// The picture rule every ball panel follows: a kind with a picture of its own shows it
// untinted; any other kind shows the shared default ball picture (with the kind's mark, as
// the ball in play wears it) tinted with its colour.
// Glows and lines are tinted with the kind's colour either way. Stateless.
namespace Engine {
class Image;
}
struct BallData;
struct SpriteData;

class BallPicture {
public:
    // The kind's picture on `image`, by the rule above (the default from `sprites`).
    static void Show(Engine::Image& image, const BallData& kind, const SpriteData& sprites);
    // `image` in the kind's colour.
    static void Tint(Engine::Image& image, const BallData& kind);
    // "Elemental" or "Physical".
    static const char* DamageTypeName(const BallData& kind);
};
