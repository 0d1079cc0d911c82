// The widgets of sharing in the play scene: the share prompt's card (the screenshot, the bar of the
// encoding, the share button), the heading drawn into the screenshot, and the looping preview of
// the recorded finish.
#pragma once

namespace brevant {

class GameObject;
class Panel_SharePrompt;
class ScreenshotCamera;
class UIPreviewGIF;
struct Palette;

// Builds the prompt's card under `canvas` (hidden until the prompt opens) and hands its widgets
// to the panel.
void BuildSharePromptCard(GameObject& canvas, Panel_SharePrompt& prompt, const Palette& theme);
// Builds a canvas drawn only into the screenshot camera's picture, with the heading across its
// top, and hands it to the camera (switched on while it shoots).
void BuildScreenshotHeading(GameObject& holder, ScreenshotCamera& screenshot, const Palette& theme);
// A framed picture that loops the recorder's frames, the size of a quarter frame (150 x 267 canvas
// units), hung from the bottom-left corner of `parent`. The hole-complete screen places it.
UIPreviewGIF* BuildClipPreview(GameObject& parent, const Palette& theme);

}  // namespace brevant
