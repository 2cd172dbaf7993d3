#include "scene/CardsScreenBuilder.h"

#include "items/CardManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "scene/GameSceneParts.h"

using namespace Engine;

// The screen's contents come with the cards.
CardManager& CardsScreenBuilder::Build(const GameSceneParts& parts)
{
    return parts.scene->CreateObject("CardManager").AddComponent<CardManager>();
}
