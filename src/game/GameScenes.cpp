#include "game/GameScenes.h"

namespace numeria {
void registerGameScenes(Engine&) {}
}  // namespace numeria
