/*
 * Reads one wall from its authored section, reporting bad points through the reader instead of
 * stopping at the first, and builds the point list a collider follows.
 */
#include "WallData.h"

#include "content/ContentReader.h"

std::vector<Engine::Vector2> WallData::Outline() const
{
    std::vector<Engine::Vector2> outline = Points;
    // The test for points matters because front() on an empty vector is undefined.
    if (Closed && !Points.empty())
        outline.push_back(Points.front());
    return outline;
}

WallData WallData::Read(ContentReader& reader, const FieldBounds& bounds)
{
    WallData wall;
    wall.Name = reader.Required<std::string>("name");
    if (!wall.Name.empty())
        reader.SetLabel("wall '" + wall.Name + "'");
    wall.Color = reader.Color("color");
    wall.Thickness = reader.Optional<float>("thickness", wall.Thickness, Range::AboveUpTo(0, 1));
    wall.Closed = reader.Optional<bool>("closed", false);

    const std::size_t before = reader.ProblemCount();
    wall.Points = reader.Points("points", wall.Closed ? 3 : 2, 256);
    // A list that already raised a problem skips the checks below.
    if (reader.ProblemCount() != before)
        return wall;
    for (std::size_t i = 0; i < wall.Points.size(); ++i) {
        const Engine::Vector2 p = wall.Points[i];
        const std::string at = "points[" + std::to_string(i) + "] (" + Range::Text(p.x) + ", " + Range::Text(p.y) + ")";
        // A point outside the field gets only that error, even when it also repeats its neighbour.
        if (!bounds.Contains(p))
            reader.Error("points", i, at + " is outside the field " + bounds.Describe());
        else if (i > 0 && p == wall.Points[i - 1])
            reader.Error("points", i, at + " repeats the point before it");
    }
    return wall;
}
