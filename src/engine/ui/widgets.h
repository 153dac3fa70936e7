#pragma once

// What nearly every view needs.

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"
