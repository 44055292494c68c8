#pragma once

// Everything needed to raise or hear one of the game's events.
#include "framework/events/event_extensions.h"
#include "framework/events/payloads/battle_events.h"
#include "framework/events/payloads/dialogue_events.h"
#include "framework/events/payloads/player_events.h"
#include "framework/events/payloads/relic_events.h"
#include "framework/events/payloads/run_events.h"
#include "framework/events/payloads/setting_events.h"
