#pragma once

// All of `LogicUtil`, the rules of items and equipment, for code that uses several of its topics.

#include "data/equipment/equip_rules.h"
#include "data/hall_jump.h"
#include "data/items/item_rules.h"
#include "data/items/item_type.h"
#include "data/player_id_text.h"
#include "data/save/text_codecs.h"
