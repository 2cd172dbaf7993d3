#pragma once
// The templates of the block supply: a block of each shape (its picture and a collider of
// the same outline on the block layer, the life count, the coin and star icons of money and
// gold blocks, a flame while it burns and an icy overlay while frozen), the explosion that
// a broken basic block leaves in the block's colour, and the bursts of coins and stars that
// money and gold blocks leave behind and that remove themselves.
//
// Every part of a block draws below the balls, in layers (picture, overlay, icons, text),
// so that a field of hundreds of blocks draws in a handful of batches.
#include "platform/Scene.h"

struct BlockData;

class BlockTemplates {
public:
    // World units of one unit of the life count's text: its font size of 7 is 0.28 world
    // units, half the height of a square.
    static constexpr float c_TextUnit = 1.0f / 25.0f;

    // Drawing orders, all below the balls (0) and their trails (-1). Each shape's pictures
    // and each kind of icon have their own, so that they draw in one batch each, however
    // the pools have mixed the blocks.
    static constexpr int c_PictureOrder = -30; // plus the shape's ID
    static constexpr int c_OverlayOrder = -25; // plus the shape's ID
    static constexpr int c_SnowflakeOrder = -20;
    static constexpr int c_FlameOrder = -19;
    static constexpr int c_CoinOrder = -18;
    static constexpr int c_StarOrder = -17;
    static constexpr int c_TextOrder = -16;
    static constexpr int c_EffectOrder = -15;

    // The block of `shape` (its ID says which outline: square, rectangle, triangle, hexagon).
    static Engine::Template Block(const BlockData& shape);
    // The pooled explosion of a basic block; the block tints it.
    static Engine::Template Explosion();
    // What a money block and a gold block leave where they stood.
    static Engine::Template CoinsBurst();
    static Engine::Template StarsBurst();
};
