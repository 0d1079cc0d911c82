// The OpenGL ES 3.0 functions the renderer calls: through libepoxy on the desktop, WebGL 2 (which
// is GL ES 3.0) in the browser.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace brevant {

// Whether the current context is OpenGL ES 3.0 or later (not desktop GL).
inline bool GlContextIsEs3() {
#if defined(__EMSCRIPTEN__)
  return true;  // the canvas was asked for WebGL 2
#else
  return !epoxy_is_desktop_gl() && epoxy_gl_version() >= 30;
#endif
}

}  // namespace brevant
