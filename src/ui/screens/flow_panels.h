// The panels the level flow opens, closes and shows: the menus and the screens have files of
// their own, reached through this header.
#pragma once

#include "ui/menus/panel_leaderboard.h"
#include "ui/menus/panel_settings.h"
#include "ui/menus/panel_themes.h"
#include "ui/panels/panel_intro.h"
#include "ui/panels/panel_unlocking.h"
#include "ui/screens/panel_daily_intro.h"
