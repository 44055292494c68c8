#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/core/callback.h"
#include "engine/templates/templates.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

// Loads by resource path what may turn out to be missing.
class ResManager : public SingletonManager<ResManager> {
 public:
  // The T on a new copy of a template, or a dead handle if there is no such template.
  template <class T>
  Handle<T> Load(const std::string& path, NodeRef parent) const {
    return Templates::Exists(path) ? &Templates::Instantiate<T>(path, *parent) : nullptr;
  }

  // Templates are small and parsed once, so the answer comes inside the call.
  template <class T>
  void LoadAsync(const std::string& path, NodeRef parent, const Callback<Handle<T>>& callback) const {
    callback(Load<T>(path, parent));
  }

  // Null if there is no such clip.
  std::shared_ptr<const AudioClip> LoadClip(const std::string& path) const {
    return AudioDevice::Current().LoadClip(path);
  }
};

}  // namespace lanternfall
