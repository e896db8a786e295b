// GameControll: moves, score, stars and the combo banner.
#include "board/GameControll.h"

void GameControll::useMoves() {}

int GameControll::AddScoreByType(int /*scoreType*/) {
  return 0;
}

int GameControll::AddScoreByType(int scoreType, engine::Vec3 /*worldPos*/) {
  return AddScoreByType(scoreType);
}

void GameControll::AddScore(int /*delta*/) {}

void GameControll::PlayComboSpine(int /*n*/, bool /*mascot*/) {}
