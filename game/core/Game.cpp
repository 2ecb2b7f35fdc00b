#include "game/core/Game.hpp"

SafeFloat Game::points;
SafeFloat Game::animPoints;
float Game::changePoints = 0.0f;
bool Game::canTeleport = false;
bool Game::headStart = false;
bool Game::canPause = false;
bool Game::inGame = false;
bool Game::slowMotion = false;
float Game::currentVelocity = 0.0f;
float Game::maxVelocity = 3.0f;
float Game::baseParallaxMulti = 1.5f;
bool Game::inTutorial = false;
GameStage Game::gameStage = GameStage::UNDERGROUND;
