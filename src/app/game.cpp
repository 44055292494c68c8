#include "app/game.h"

#include <filesystem>

#include "app/components.h"
#include "app/main_object.h"
#include "app/managers.h"
#include "board/debuffs/buff_manager.h"
#include "data/display/sprite_manager.h"
#include "data/tables/tb_manager.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "services/service_settings.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {
namespace {

// A panel's or a window's template is named like its folder.
bool IsViewTemplate(const std::filesystem::path& path) { return path.filename() == path.parent_path().filename(); }

}  // namespace

Game::Game() {
  RegisterGameComponents();
  ServiceSettings::Load();  // Without them nobody could sign in, and the managers would only log it.
  _managers = std::make_unique<SingletonManagerBootstrapper>(GameManagers());
  if (!TBManager::LoadError().empty()) throw std::runtime_error(TBManager::LoadError());
  SpriteManager::Instance().SetWeakFirstClickQuery(
      [] { return BuffManager::Instance().ShouldWeakenFirstClickSafety(); });

  auto world = Templates::Build("Scenes/World");
  auto views = Templates::Build("Scenes/Main");
  if (!views->GetComponent<Main>()) throw TemplateError("Scenes/Main.xml:1", "the root is no Main");
  _world = Scene::World().Adopt(std::move(world));
  _views = Scene::Canvas().Adopt(std::move(views));
}

void Game::CheckTemplates() const {
  for (const std::string& path : Templates::ListWhole("Prefabs")) {
    const std::unique_ptr<Node> root = Templates::Build(path);
    if (IsViewTemplate(path) && !root->GetComponent<UIBase>()) {
      throw TemplateError(path + ".xml:1", "the root is no panel or window");
    }
  }
}

// The scene goes first: its objects still call the managers on their way out.
Game::~Game() {
  _views->DestroyImmediate();
  _world->DestroyImmediate();
}

}  // namespace lanternfall
