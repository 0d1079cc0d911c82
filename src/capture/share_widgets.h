// The widgets of sharing in the play scene: the share prompt's card (the screenshot, the bar of the
// encoding, the share button), the heading drawn into the screenshot and the recording, and the
// looping preview of the recorded finish.
#pragma once

namespace brevant {

class Camera;
class GameObject;
class Image;
class Panel_SharePrompt;
class Text;
class UIPreviewGIF;
struct Palette;

// The alphas of the theme colour the pictures' heading band and the preview's frame wear.
inline constexpr float kHeadingBandAlpha = 0.6f, kPreviewFrameAlpha = 0.9f;

// Builds the prompt's card under `canvas` (hidden until the prompt opens) and hands its widgets
// to the panel.
void BuildSharePromptCard(GameObject& canvas, Panel_SharePrompt& prompt, const Palette& theme);
// A canvas drawn only into `camera`'s picture, with a band across its top for the heading; off
// until the camera's owner switches it on to shoot.
struct PictureHeading {
  GameObject* root = nullptr;
  Text* text = nullptr;
  Image* band = nullptr;  // in the theme's corner colour
};
PictureHeading BuildPictureHeading(GameObject& holder, const Camera& camera, const Palette& theme);
// A framed picture filling `slot` that loops the recorder's frames (the slot has the frame's shape:
// the hole-complete screen sizes it).
UIPreviewGIF* BuildClipPreview(GameObject& slot, const Palette& theme);

}  // namespace brevant
