#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "platform/local/local_services.h"
#include "windows/presenter/view_presenter.h"

namespace lanternfall {

class SingletonManagerBootstrapper;

// The whole game, from its start to its shutdown. Make it after the `Engine` and destroy it before.
class Game {
 public:
  // Throws if the tables, the services' settings or the entry scene cannot be loaded.
  Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  // Builds every template once, and throws at the first fault. Otherwise a damaged one would show only
  // when its screen fails to open, perhaps an hour into a run.
  void CheckTemplates() const;

  LocalServices& Services() { return _services; }

 private:
  LocalServices _services;
  ViewPresenter _presenter;
  std::unique_ptr<SingletonManagerBootstrapper> _managers;
  Handle<Node> _world;
  Handle<Node> _views;
};

}  // namespace lanternfall
