// The renderer's shader programs: lit, unlit or gradient meshes (one-sided or two-sided), and
// coloured textured quads.
#pragma once

#include <string>

#include "platform/gles/gl_handles.h"

namespace brevant {

// How a mesh's fragments are coloured.
enum class MeshShading : int { Lit = 0, Unlit = 1, VerticalGradient = 2 };
// How a quad's texture is read.
enum class QuadFill : int { Color = 0, Texture = 1, GlyphCoverage = 2, SoftDisc = 3 };

struct MeshProgram {
  GlProgram program;
  GLint clipFromObject = -1, normalToWorld = -1, color = -1, color2 = -1, shading = -1,
        lightDir = -1, ambient = -1, diffuse = -1;
};

struct QuadProgram {
  GlProgram program;
  GLint clip = -1, texture = -1, fill = -1;
};

// Attribute locations the vertex layouts are bound to.
constexpr GLuint kAttribPosition = 0, kAttribNormal = 1, kAttribUv = 2, kAttribColor = 3;

// Each returns an empty program (and says why in `error`) when compiling or linking fails.
MeshProgram BuildMeshProgram(bool twoSided, std::string& error);
QuadProgram BuildQuadProgram(std::string& error);

}  // namespace brevant
