#include "PlayFieldData.h"

#include "content/ContentReader.h"

#include <map>

PlayFieldData PlayFieldData::Read(ContentReader& reader)
{
    PlayFieldData field;
    // A field size that cannot be used leaves the usual 9 x 16, so the rest is still checked.
    const std::size_t beforeSize = reader.ProblemCount();
    const Engine::Vector2 size = reader.Vector2("field_size");
    if (reader.ProblemCount() == beforeSize) {
        if (size.x > 0.0f && size.y > 0.0f)
            field.FieldSize = size;
        else
            reader.Error("field_size", "field_size must have a width and a height > 0, found [" + Range::Text(size.x) + ", " +
                                           Range::Text(size.y) + "]");
    }
    const FieldBounds bounds = field.Bounds();

    field.CameraSize = reader.Required<float>("camera_size", Range::Above(0));
    // Left out, the marker stands on the field's left edge.
    const std::size_t beforeMarker = reader.ProblemCount();
    field.BoundaryMarker = reader.OptionalVector2("boundary_marker", {bounds.Min.x, 0.0f});
    if (reader.ProblemCount() == beforeMarker && !bounds.Contains(field.BoundaryMarker))
        reader.Error("boundary_marker", "boundary_marker is outside the field " + bounds.Describe());
    field.BackgroundColor = reader.Color("background_color");
    const std::size_t beforeSpawn = reader.ProblemCount();
    field.BallSpawnPoint = reader.Vector2("ball_spawn_point");
    if (reader.ProblemCount() == beforeSpawn && !bounds.Contains(field.BallSpawnPoint))
        reader.Error("ball_spawn_point", "ball_spawn_point is outside the field " + bounds.Describe());

    ContentReader touch = reader.Table("touch");
    // Left out, a tap strikes for 1 within a fingertip's reach.
    field.TouchDamage = touch.Optional<float>("damage", 1.0f, Range::Above(0));
    field.TouchRadius = touch.Optional<float>("radius", 0.6f, Range::Between(0.05, 5));
    ContentReader strike = touch.Table("strike");
    field.StrikeEffect = TapEffectData::Read(strike, field.StrikeEffect);
    ContentReader miss = touch.Table("miss");
    field.MissEffect = TapEffectData::Read(miss, field.MissEffect);
    touch.RejectUnknownKeys();

    // Walls and obstacles become scene objects by name, so a name is used once.
    std::map<std::string, std::string> names; // name -> where it was first used
    auto claimName = [&names](ContentReader& record, const std::string& name) {
        if (name.empty())
            return;
        if (auto [it, fresh] = names.emplace(name, record.Where("name")); !fresh)
            record.Error("name", "the name '" + name + "' is already used at " + it->second);
    };
    for (ContentReader& wall : reader.Tables("wall", 1)) {
        field.Walls.push_back(WallData::Read(wall, bounds));
        claimName(wall, field.Walls.back().Name);
        wall.RejectUnknownKeys();
    }
    for (ContentReader& obstacle : reader.Tables("obstacle", 0)) {
        field.Obstacles.push_back(ObstacleData::Read(obstacle, bounds));
        claimName(obstacle, field.Obstacles.back().Name);
        obstacle.RejectUnknownKeys();
    }
    return field;
}
