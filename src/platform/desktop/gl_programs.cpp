// GLSL ES 3.00 sources of the renderer's programs, compiled and linked at start.
#include "platform/desktop/gl_programs.h"

#include <string>
#include <vector>

namespace brevant {
namespace {

// The mesh programs come in one variant per shading (SHADING is defined before the body), so
// a fragment does only its own shading's work: on a software rasteriser that is most of a frame.
constexpr const char* kMeshVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uClipFromObject;
#if SHADING == 0
// Lit: one directional light plus ambient, scaled so a face looking straight up shows the
// material's own colour and the sides come out in distinct shades. The game's faces are flat,
// so the light is the same at each corner of a face: it is worked out here, for both sides (a
// two-sided face seen from behind is lit as the side the viewer sees), and the fragment only
// picks one.
uniform mat3 uNormalToWorld;
uniform vec3 uLightDir;
uniform float uAmbient;
uniform float uDiffuse;
out float vLightFront;
out float vLightBack;
#elif SHADING == 2
out vec2 vUv;
#endif
void main() {
  gl_Position = uClipFromObject * vec4(aPosition, 1.0);
#if SHADING == 0
  vec3 n = normalize(uNormalToWorld * aNormal);
  vLightFront = min(uAmbient + uDiffuse * max(dot(n, uLightDir), 0.0), 1.0);
  vLightBack = min(uAmbient + uDiffuse * max(dot(-n, uLightDir), 0.0), 1.0);
#elif SHADING == 2
  vUv = aUv;
#endif
}
)";

// Unlit: the colour as it is. Gradient: from the second colour at the bottom to the first at
// the top.
constexpr const char* kMeshFragmentBody = R"(
precision mediump float;
uniform vec4 uColor;
#if SHADING == 0
in float vLightFront;
in float vLightBack;
#elif SHADING == 2
in vec2 vUv;
uniform vec4 uColor2;
#endif
out vec4 fragColor;
void main() {
#if SHADING == 2
  fragColor = mix(uColor2, uColor, clamp(vUv.y, 0.0, 1.0));
#elif SHADING == 0
  fragColor = vec4(uColor.rgb * (gl_FrontFacing ? vLightFront : vLightBack), uColor.a);
#else
  fragColor = uColor;
#endif
}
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

constexpr const char* kQuadFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uFill;
out vec4 fragColor;
void main() {
  if (uFill == 1) {
    fragColor = texture(uTexture, vUv) * vColor;
  } else if (uFill == 2) {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
  } else if (uFill == 3) {
    float d = length(vUv * 2.0 - 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.55, 1.0, d)));
  } else {
    fragColor = vColor;
  }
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

MeshProgram BuildMeshProgram(MeshShading shading, std::string& error) {
  MeshProgram p;
  const std::string head = "#version 300 es\n#define SHADING " + std::to_string(static_cast<int>(shading)) + "\n";
  p.program = Link((head + kMeshVertexBody).c_str(), (head + kMeshFragmentBody).c_str(), error);
  if (!p.program) return p;
  GLuint id = p.program.get();
  p.clipFromObject = glGetUniformLocation(id, "uClipFromObject");
  p.normalToWorld = glGetUniformLocation(id, "uNormalToWorld");
  p.color = glGetUniformLocation(id, "uColor");
  p.color2 = glGetUniformLocation(id, "uColor2");
  p.lightDir = glGetUniformLocation(id, "uLightDir");
  p.ambient = glGetUniformLocation(id, "uAmbient");
  p.diffuse = glGetUniformLocation(id, "uDiffuse");
  return p;
}

QuadProgram BuildQuadProgram(std::string& error) {
  QuadProgram p;
  p.program = Link(kQuadVertex, kQuadFragment, error);
  if (!p.program) return p;
  GLuint id = p.program.get();
  p.clip = glGetUniformLocation(id, "uClip");
  p.texture = glGetUniformLocation(id, "uTexture");
  p.fill = glGetUniformLocation(id, "uFill");
  return p;
}

}  // namespace brevant
