// The page the game runs in: its address's parameters, the browser's language, sentences shown
// in words over the canvas, addresses opened in a new tab and files offered to the player.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brevant::web {

// A parameter of the page's address (?lang=JA), empty when absent.
std::string QueryParameter(const std::string& name);
// The browser's preferred language as a locale name ("ja_JP"), for the game's language choice.
std::string BrowserLocale();
// Shows a sentence over the game (the game open in another tab); a `passing` one (storage
// refused, play goes on) fades after a while.
void ShowNotice(const std::string& text, bool passing = false);
bool PageHidden();
double DevicePixelRatio();

// What the game's services hand the system on the desktop (xdg-open ADDRESS or FILE), done the
// browser's way: a web or mail address opens in a new tab or the mail program, a file of the
// game's is offered through the share sheet or as a download. False, with `error`, otherwise.
bool OpenForPlayer(const std::vector<std::string>& argv, std::string& error);

}  // namespace brevant::web
