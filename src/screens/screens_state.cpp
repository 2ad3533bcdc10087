/*
 * Defines the storage behind the state list and menu figures that screens.h declares.
 */
#include "screens/screens.h"

SCREENS_STATE_LIST(STATE_DEFINE)
MenuActor menu_actors[MENU_ACTOR_SLOTS];
