#include "app/game.h"

#include "app/components.h"
#include "app/managers.h"
#include "board/debuffs/buff_manager.h"
#include "data/display/sprite_manager.h"
#include "data/tables/tb_manager.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "services/service_settings.h"

namespace lanternfall {

Game::Game() {
  RegisterGameComponents();
  ServiceSettings::Load();  // Without them nobody could sign in, and the managers would only log it.
  _managers = std::make_unique<SingletonManagerBootstrapper>(GameManagers());
  if (!TBManager::LoadError().empty()) throw std::runtime_error(TBManager::LoadError());
  SpriteManager::Instance().SetWeakFirstClickQuery(
      [] { return BuffManager::Instance().ShouldWeakenFirstClickSafety(); });

  auto world = Templates::Build("Scenes/World");
  auto views = Templates::Build("Scenes/Main");
  _world = Scene::World().Adopt(std::move(world));
  _views = Scene::Canvas().Adopt(std::move(views));
}

void Game::CheckTemplates() const {
  for (const std::string& path : Templates::ListWhole("Prefabs")) Templates::Build(path);
}

// The scene goes first: its objects still call the managers on their way out.
Game::~Game() {
  _views->DestroyImmediate();
  _world->DestroyImmediate();
}

}  // namespace lanternfall
