// GLSL ES 3.00 sources of the renderer's programs, compiled and linked at start.
#include "platform/gles/gl_programs.h"

#include <string>
#include <vector>

#include "platform/log.h"

namespace brevant {
namespace {

// Each vertex is given its final colour, for the face seen from the front and from behind:
// lit by one directional light plus the scene's ambient, scaled so a face looking straight up
// shows the material's own colour and the sides come out in distinct shades; unlit; or the
// vertical gradient from uColor2 at uv.y 0 to uColor at 1. Faces are flat and the gradient is
// linear, so colours worked out per vertex are what each fragment would work out, and the
// fragments, the software rasteriser's main cost, only pass them on.
constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uClipFromObject;
uniform mat3 uNormalToWorld;
uniform vec3 uLightDir;
uniform vec3 uAmbient;
uniform vec3 uDiffuse;
uniform vec4 uColor;
uniform vec4 uColor2;
uniform int uShading;
out vec4 vColorFront;
out vec4 vColorBack;
void main() {
  gl_Position = uClipFromObject * vec4(aPosition, 1.0);
  if (uShading == 2) {
    vColorFront = mix(uColor2, uColor, clamp(aUv.y, 0.0, 1.0));
    vColorBack = vColorFront;
  } else if (uShading == 1) {
    vColorFront = uColor;
    vColorBack = uColor;
  } else {
    vec3 n = normalize(uNormalToWorld * aNormal);
    vec3 front = min(uAmbient + uDiffuse * max(dot(n, uLightDir), 0.0), vec3(1.0));
    vec3 back = min(uAmbient + uDiffuse * max(dot(-n, uLightDir), 0.0), vec3(1.0));
    vColorFront = vec4(uColor.rgb * front, uColor.a);
    vColorBack = vec4(uColor.rgb * back, uColor.a);
  }
}
)";

// Faces drawn from one side only.
constexpr const char* kMeshFragmentOneSided = R"(#version 300 es
precision mediump float;
in vec4 vColorFront;
out vec4 fragColor;
void main() { fragColor = vColorFront; }
)";

// Faces seen from either side (laid tiles face the ground): a face seen from behind is lit as
// the side the viewer sees.
constexpr const char* kMeshFragmentTwoSided = R"(#version 300 es
precision mediump float;
in vec4 vColorFront;
in vec4 vColorBack;
out vec4 fragColor;
void main() { fragColor = gl_FrontFacing ? vColorFront : vColorBack; }
)";

constexpr const char* kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uClip;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uClip * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// One fragment shader a fill, so none branches: the software rasteriser runs every branch of a
// shader for every pixel, whichever a uniform picks. Each is the shared head and its own body.
constexpr const char* kQuadFragmentHead = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
)";

constexpr const char* kQuadFragmentColor = "void main() { fragColor = vColor; }\n";

constexpr const char* kQuadFragmentTexture =
    "void main() { fragColor = texture(uTexture, vUv) * vColor; }\n";

// A glyph atlas holds coverage in its red channel.
constexpr const char* kQuadFragmentGlyph =
    "void main() { fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r); }\n";

// A round puff fading out from the middle (particles).
constexpr const char* kQuadFragmentSoftDisc = R"(void main() {
  float d = length(vUv * 2.0 - 1.0);
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.55, 1.0, d)));
}
)";

GlShader Compile(GLenum kind, const char* source, std::string& error) {
  GlShader shader(glCreateShader(kind));
  glShaderSource(shader.get(), 1, &source, nullptr);
  glCompileShader(shader.get());
  GLint ok = 0;
  glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::vector<char> log(2048, '\0');
    glGetShaderInfoLog(shader.get(), static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("shader does not compile: ") + log.data();
    return {};
  }
  return shader;
}

GlProgram Link(const char* vertex, const char* fragment, std::string& error) {
  GlShader vs = Compile(GL_VERTEX_SHADER, vertex, error);
  GlShader fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
  if (!vs || !fs) return {};
  GlProgram program(glCreateProgram());
  glAttachShader(program.get(), vs.get());
  glAttachShader(program.get(), fs.get());
  glLinkProgram(program.get());
  GLint ok = 0;
  glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
  if (!ok) {
    std::vector<char> log(2048, '\0');
    glGetProgramInfoLog(program.get(), static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("shader program does not link: ") + log.data();
    return {};
  }
  return program;
}

}  // namespace

MeshProgram BuildMeshProgram(bool twoSided, std::string& error) {
  MeshProgram p;
  p.program = Link(kMeshVertex, twoSided ? kMeshFragmentTwoSided : kMeshFragmentOneSided, error);
  if (!p.program) return p;
  GLuint id = p.program.get();
  p.clipFromObject = glGetUniformLocation(id, "uClipFromObject");
  p.normalToWorld = glGetUniformLocation(id, "uNormalToWorld");
  p.color = glGetUniformLocation(id, "uColor");
  p.color2 = glGetUniformLocation(id, "uColor2");
  p.shading = glGetUniformLocation(id, "uShading");
  p.lightDir = glGetUniformLocation(id, "uLightDir");
  p.ambient = glGetUniformLocation(id, "uAmbient");
  p.diffuse = glGetUniformLocation(id, "uDiffuse");
  return p;
}

QuadProgram BuildQuadProgram(QuadFill fill, std::string& error) {
  const char* fragment = kQuadFragmentColor;
  switch (fill) {
    case QuadFill::Color:
      break;
    case QuadFill::Texture:
      fragment = kQuadFragmentTexture;
      break;
    case QuadFill::GlyphCoverage:
      fragment = kQuadFragmentGlyph;
      break;
    case QuadFill::SoftDisc:
      fragment = kQuadFragmentSoftDisc;
      break;
  }
  QuadProgram p;
  p.program = Link(kQuadVertex, (std::string(kQuadFragmentHead) + fragment).c_str(), error);
  if (!p.program) return p;
  GLuint id = p.program.get();
  p.clip = glGetUniformLocation(id, "uClip");
  p.texture = glGetUniformLocation(id, "uTexture");
  return p;
}

const QuadProgram* QuadPrograms::For(QuadFill fill) {
  Slot& slot = slots_[static_cast<std::size_t>(fill)];
  if (!slot.tried) {
    slot.tried = true;
    std::string error;
    slot.program = BuildQuadProgram(fill, error);
    if (!slot.program.program) Log::Error("Desktop: a UI shader cannot be built: " + error);
  }
  return slot.program.program ? &slot.program : nullptr;
}

}  // namespace brevant
