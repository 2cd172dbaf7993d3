/*
 * Fills the tutorial's objectives and manager pointers from the scene parts, then has the views
 * built, which ends by replaying the hint requests already queued.
 */
#include "scene/TutorialBuilder.h"

#include "content/GameContent.h"
#include "economy/ResourceManager.h"
#include "interface/UIManager.h"
#include "scene/GameSceneParts.h"
#include "scene/TutorialViewsBuilder.h"
#include "tutorial/Tutorial.h"

void TutorialBuilder::Build(const GameSceneParts& parts)
{
    Tutorial& tutorial = *parts.tutorial;
    tutorial.TutorialObjectives.clear();
    // Stores addresses, so the content's steps must outlive their use here and must not be
    // reallocated.
    for (const TutorialStep& step : parts.content->Tutorial.Steps)
        tutorial.TutorialObjectives.push_back(&step);
    tutorial.m_UIManager = parts.ui;
    // Copied once, so the resource manager must already hold it.
    tutorial.m_StatisticsManager = parts.resources->m_StatisticsManager;
    tutorial.m_DailyRewardManager = parts.dailyReward;
    tutorial.m_AchievementManager = parts.achievements;
    tutorial.m_ResourceManager = parts.resources;
    tutorial.m_LevelManager = parts.levels;
    tutorial.m_BallManager = parts.balls;
    tutorial.m_BoosterManager = parts.boosters;
    tutorial.m_CardManager = parts.cards;
    // Points inside the UI manager, which must stay alive while this is used.
    tutorial.m_SpriteData = &parts.ui->m_SpriteData;
    // The objective frame and the hints at the controls the content names.
    TutorialViewsBuilder::Build(parts, tutorial);
}
