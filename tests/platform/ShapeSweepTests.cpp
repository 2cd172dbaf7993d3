// The sweep of a circle whose centre starts exactly on a piece's outline: the touch is at
// distance 0 with a unit normal out of the side the centre lies on, still or moving. Points
// on a slanted side are rounded to floats, so the centre may come out a hair outside the
// side while measuring no distance at all to the outline.
#include "platform/physics/ShapeSweep.h"
#include "platform/physics/WorldShape.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {
struct OnTheOutline {
    Vector2 corners[3];
    int side;       // of the outline as the piece stores it (counter-clockwise)
    float along;    // share of the side's length from its first corner
};

// Triangles as blocks are cut, with a centre on one side at a tenth of its length.
const OnTheOutline c_Cases[] = {
    {{{-1.7f, -1.1f}, {1.1f, -0.7f}, {-0.3f, 2.0f}}, 1, 0.5f},
    {{{-1.7f, -1.1f}, {1.1f, -0.7f}, {-0.3f, 2.0f}}, 2, 0.9f},
    {{{-0.8f, 0.2f}, {-1.0f, 0.0f}, {-1.7f, -1.8f}}, 1, 0.3f},
    {{{1.8f, -1.0f}, {-1.9f, 1.0f}, {0.4f, -1.0f}}, 0, 0.9f},
    {{{0.5f, -0.5f}, {1.9f, -0.1f}, {-0.6f, -0.5f}}, 0, 0.3f},
    {{{0.2f, -0.6f}, {-0.8f, 0.6f}, {-0.9f, -0.5f}}, 2, 0.4f},
};
} // namespace

TEST(ShapeSweep, ACentreOnTheOutlineTouchesAtOnceWithTheSideNormal)
{
    for (const OnTheOutline& c : c_Cases) {
        const WorldShape shape = WorldShape::Convex(c.corners, 3, ShapeKind::Polygon);
        ASSERT_EQ(shape.geometry, Geometry::Convex);
        const Vector2 a = shape.vertices[c.side];
        const Vector2 b = shape.vertices[(c.side + 1) % shape.count];
        const Vector2 centre{a.x + (b.x - a.x) * c.along, a.y + (b.y - a.y) * c.along};
        const Vector2 outward = shape.normals[c.side];
        for (const Vector2 direction : {Vector2{0.0f, 0.0f}, outward, -outward, Vector2{outward.y, -outward.x}}) {
            SCOPED_TRACE(::testing::Message() << "side " << c.side << " of (" << c.corners[0].x << ", " << c.corners[0].y
                                              << ")..., heading (" << direction.x << ", " << direction.y << ")");
            SweepContact contact;
            ASSERT_TRUE(SweepCircle(shape, SweepRay{centre, direction, 0.2f}, 1.0f, contact));
            EXPECT_EQ(contact.distance, 0.0f);
            ASSERT_TRUE(std::isfinite(contact.normal.x) && std::isfinite(contact.normal.y));
            EXPECT_NEAR(contact.normal.Magnitude(), 1.0f, 1e-5f);
            EXPECT_NEAR(contact.normal.x * outward.x + contact.normal.y * outward.y, 1.0f, 1e-5f);
            EXPECT_NEAR(contact.gap, 0.0f, 1e-5f);
            EXPECT_NEAR(contact.point.x, centre.x, 1e-5f);
            EXPECT_NEAR(contact.point.y, centre.y, 1e-5f);
        }
    }
}
