/*
 * Reads one obstacle, checks the keys of its shape, and then checks that it lies inside the field.
 * Read returns early when the shape is unknown or its geometry has a problem, so the field check
 * works only with usable values. Polygons pass through ConvexityProblem first, and boxes and
 * polygons are then placed by WorldCorners, while a circle is tested by its radius. An obstacle
 * with problems is still returned, partly filled.
 */
#include "ObstacleData.h"

#include "content/ContentReader.h"

#include <cmath>

namespace {

constexpr std::size_t c_MaxPolygonPoints = 8; // the most corners a polygon collider takes

// Positive when `b` points to the left of `a`: (1, 0) and (0, 1) give 1, and swapping them gives
// -1.
float Cross(Engine::Vector2 a, Engine::Vector2 b) { return a.x * b.y - a.y * b.x; }

} // namespace

std::vector<Engine::Vector2> ObstacleData::WorldCorners() const
{
    std::vector<Engine::Vector2> corners;
    if (Shape == e_Shape::Box) {
        const Engine::Vector2 h = Size * 0.5f;
        corners = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    } else if (Shape == e_Shape::Polygon) {
        corners = Points;
    }
    // Corners are turned around the obstacle's own origin first and moved to Position afterwards;
    // the other order would swing the obstacle around the world origin. A box of size (2, 1) at
    // (2, 1) turned by 90 degrees takes its corner (1, 0.5) to (-0.5, 1) and then to (1.5, 2).
    const float a = Rotation * Engine::Mathf::Deg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    for (Engine::Vector2& p : corners)
        p = Position + Engine::Vector2{p.x * c - p.y * s, p.x * s + p.y * c};
    return corners;
}

std::string ObstacleData::ConvexityProblem(const std::vector<Engine::Vector2>& points)
{
    const std::size_t n = points.size();
    if (n < 3)
        return "a polygon needs at least 3 points";
    auto corner = [](std::size_t i) { return "points[" + std::to_string(i) + "]"; };

    // The index wraps at n, so the last point is compared with the first too: an outline closed by
    // repeating its first point is reported at points[0]. This runs before the turns because an
    // edge of length zero has no direction.
    for (std::size_t i = 1; i <= n; ++i)
        if (points[i % n] == points[i - 1])
            return corner(i % n) + " repeats the point before it";

    // The turn at every corner: its sign says which way the outline bends there.
    std::vector<float> turns(n);
    float turning = 0.0f;
    int leftTurns = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Engine::Vector2 in = points[i] - points[(i + n - 1) % n];
        const Engine::Vector2 out = points[(i + 1) % n] - points[i];
        const float cross = Cross(in, out);
        // The cross product is scaled by both edge lengths, so the limit applies to the sine of
        // the angle and not to the polygon's size. An outline that doubles straight back on itself
        // is caught here as well.
        if (std::fabs(cross) <= 1e-6f * in.Magnitude() * out.Magnitude())
            return corner(i) + " lies on the straight line between its neighbours";
        turns[i] = cross;
        leftTurns += cross > 0.0f ? 1 : 0;
        // Adds up the signed turns. A convex outline turns 2 pi in all, while a five-pointed star
        // turns five times 144 degrees, which is 4 pi; the limit of 3 pi further down lies between
        // the two.
        turning += std::atan2(cross, Engine::Vector2::Dot(in, out));
    }
    // The more frequent direction counts as the winding, so both windings are accepted. With three
    // left turns and one right turn, the right one is named as the inward bend.
    const bool mostlyLeft = 2 * leftTurns >= static_cast<int>(n);
    for (std::size_t i = 0; i < n; ++i)
        if ((turns[i] > 0.0f) != mostlyLeft)
            return "the outline bends inwards at " + corner(i);
    // Bending the same way everywhere but going round more than once: a star.
    if (std::fabs(turning) > 3.0f * Engine::Mathf::PI)
        return "the outline crosses itself";
    return {};
}

ObstacleData ObstacleData::Read(ContentReader& reader, const FieldBounds& bounds)
{
    ObstacleData obstacle;
    obstacle.Name = reader.Required<std::string>("name");
    if (!obstacle.Name.empty())
        reader.SetLabel("obstacle '" + obstacle.Name + "'");
    obstacle.Color = reader.Color("color");
    const std::size_t beforeShape = reader.ProblemCount();
    // The position of the word is cast to e_Shape, so the list has to keep the order Circle, Box,
    // Polygon.
    obstacle.Shape = static_cast<e_Shape>(reader.Choice("shape", {"circle", "box", "polygon"}));
    if (reader.ProblemCount() != beforeShape) {
        // Without a shape the keys of every shape are expected; asking for one would only mislead.
        for (const char* key : {"position", "rotation", "radius", "size", "points"})
            reader.Skip(key);
        return obstacle;
    }

    // Counted after the name and colour, so a problem with those does not prevent the field check.
    const std::size_t before = reader.ProblemCount();
    obstacle.Position = reader.Vector2("position");
    if (obstacle.Shape != e_Shape::Circle)
        obstacle.Rotation = reader.Optional<float>("rotation", 0.0f);
    // A separate count, so that a bad position does not suppress the checks on size or points.
    const std::size_t beforeSize = reader.ProblemCount();
    switch (obstacle.Shape) {
    case e_Shape::Circle:
        obstacle.Radius = reader.Required<float>("radius", Range::Above(0));
        break;
    case e_Shape::Box:
        obstacle.Size = reader.Vector2("size");
        if (reader.ProblemCount() == beforeSize && !(obstacle.Size.x > 0.0f && obstacle.Size.y > 0.0f))
            reader.Error("size", "size must have a width and a height > 0, found [" + Range::Text(obstacle.Size.x) + ", " +
                                     Range::Text(obstacle.Size.y) + "]");
        break;
    case e_Shape::Polygon:
        obstacle.Points = reader.Points("points", 3, c_MaxPolygonPoints);
        if (reader.ProblemCount() == beforeSize) {
            if (const std::string problem = ConvexityProblem(obstacle.Points); !problem.empty())
                reader.Error("points", "points must make a convex polygon, but " + problem);
        }
        break;
    }
    if (reader.ProblemCount() != before)
        return obstacle;

    bool inside = true;
    if (obstacle.Shape == e_Shape::Circle) {
        const Engine::Vector2 p = obstacle.Position;
        const float r = obstacle.Radius;
        // Tests two opposite corners of the square around the circle: centre (3, 0) with radius 1
        // tests (2, -1) and (4, 1).
        inside = bounds.Contains(p - Engine::Vector2{r, r}) && bounds.Contains(p + Engine::Vector2{r, r});
    } else {
        for (Engine::Vector2 corner : obstacle.WorldCorners())
            inside = inside && bounds.Contains(corner);
    }
    if (!inside)
        reader.Error("position", "reaches outside the field " + bounds.Describe());
    return obstacle;
}
