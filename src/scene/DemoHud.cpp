/*
 * Keeps a count of balls and its label in step with presses of a button, which is wired up in
 * Start.
 */
#include "scene/DemoHud.h"

#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

#include <string>

void DemoHud::Start()
{
    AddBallButton->RemoveAllListeners();
    AddBallButton->AddListener([this] { AddBall(); });
    Refresh();
}

void DemoHud::AddBall()
{
    // The spawner is optional; the count rises either way.
    if (SpawnBall)
        SpawnBall();
    ++Balls;
    Refresh();
}

void DemoHud::Refresh() { BallsLabel->SetText("Balls: " + std::to_string(Balls)); }
