#pragma once

#include "data/fields.h"
#include "data/node_type.h"
#include "playtest/driver.h"

// Short cuts to a situation, for the gallery and for tests that are about something later. Unlike the
// rest of the driver they reach into the game. Each ends with the game settled.
namespace lanternfall {

// From a fresh launch, through the login button.
void OpenMainMenu(Driver& driver);

// From a fresh launch: a normal run past its initial reward, on its route map under the HUD.
void OpenRun(Driver& driver);

// The same for an endless run, on an account that may play one.
void OpenEndlessRun(Driver& driver);

// From the route map of an endless run to the choice that follows its boss, with that group on offer.
void OpenSufferingChoice(Driver& driver, int sufferingGroupId);

// From a fresh launch: a normal run that has just begun.
void OpenInitialReward(Driver& driver);

// Fills the pockets of the run in progress: coins, a few relics and consumables, some wear.
void FurnishRun();

// From the route map to the first node of that type, whether or not it can be reached. Where the map has
// none, the run is drawn again until it has.
void OpenNode(Driver& driver, NodeType type);

// From the route map to a node that holds this event, whose condition the player must meet.
void OpenEvent(Driver& driver, int eventId);

// From the route map to the spoils screen, with these counts of these items saved as its haul.
void OpenSpoils(Driver& driver, const IntMap& haul);

// Shows the run's present screen afresh, after the run has been changed behind its back.
void ReopenRunScreen(Driver& driver);

}  // namespace lanternfall
