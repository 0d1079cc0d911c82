// GLSL ES 3.00 sources of the renderer's programs, compiled and linked at start.
#include "platform/desktop/gl_programs.h"

#include <vector>

namespace brevant {
namespace {

// Lit: one directional light plus the scene's ambient, scaled so a face looking straight up
// shows the material's own colour and the sides come out in distinct shades. Faces are flat, so
// the light is worked out per vertex, for both sides of a face.
constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uClipFromObject;
uniform mat3 uNormalToWorld;
uniform vec3 uLightDir;
uniform vec3 uAmbient;
uniform vec3 uDiffuse;
out vec3 vLightFront;
out vec3 vLightBack;
out vec2 vUv;
void main() {
  gl_Position = uClipFromObject * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalToWorld * aNormal);
  vLightFront = min(uAmbient + uDiffuse * max(dot(n, uLightDir), 0.0), vec3(1.0));
  vLightBack = min(uAmbient + uDiffuse * max(dot(-n, uLightDir), 0.0), vec3(1.0));
  vUv = aUv;
}
)";

constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec3 vLightFront;
in vec3 vLightBack;
in vec2 vUv;
uniform vec4 uColor;
uniform vec4 uColor2;
uniform int uShading;
out vec4 fragColor;
void main() {
  if (uShading == 2) {
    fragColor = mix(uColor2, uColor, clamp(vUv.y, 0.0, 1.0));
    return;
  }
  // A two-sided face seen from behind is lit as the side the viewer sees.
  vec3 light = uShading == 0 ? (gl_FrontFacing ? vLightFront : vLightBack) : vec3(1.0);
  fragColor = vec4(uColor.rgb * light, uColor.a);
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

MeshProgram BuildMeshProgram(std::string& error) {
  MeshProgram p;
  p.program = Link(kMeshVertex, kMeshFragment, error);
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
