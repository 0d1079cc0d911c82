// The panels the level flow opens, closes and shows: the menus and the screens have files of
// their own, reached through this header.
#pragma once

#include "ui/panel_intro.h"
#include "ui/panel_leaderboard.h"
#include "ui/panel_settings.h"
#include "ui/panel_themes.h"
#include "ui/panel_unlocking.h"
