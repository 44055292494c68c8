#pragma once

#include "framework/events/event_args.h"

namespace lanternfall {

// The typewriter revealed one more character.
struct DialogueCharacterVisibleArgs final : GenericEventArgs<DialogueCharacterVisibleArgs> {};

// A dialogue started, moved to another node or stopped.
struct DialogueStateChangedArgs final : GenericEventArgs<DialogueStateChangedArgs> {};

struct DialogueTextShowFinishedArgs final : GenericEventArgs<DialogueTextShowFinishedArgs> {};

// The tutorial's hint changed.
struct GuidanceStateChangedArgs final : GenericEventArgs<GuidanceStateChangedArgs> {};

}  // namespace lanternfall
