// What the page's tests may ask the running game (window.brevantProbe in the page): the level
// state and whether the game waits for the player, the current hole's recorded solution as
// script gestures, the texts on show, and the pointer path of a scripted gesture in
// CSS pixels, so a test can play it through the browser's own touch and mouse events.
#pragma once

namespace brevant {

class LM;
class PlayWorld;

// The first frame that takes a tap: the boot waits for it, or play has begun.
bool TakesTap(const LM& lm);
// Once a frame: the first frame that takes a tap is noted in the page (window.brevantInteractiveAt,
// in milliseconds from the navigation), for the start-up measurements.
void NoteFirstTappableFrame(const LM& lm);

// The world the probe answers about (null while there is none).
void SetProbedWorld(PlayWorld* world);

}  // namespace brevant
