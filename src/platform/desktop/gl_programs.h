// The renderer's shader programs: meshes (one program for each way of shading them), and
// coloured textured quads.
#pragma once

#include <string>

#include "platform/desktop/gl_handles.h"

namespace brevant {

// How a mesh's fragments are coloured.
enum class MeshShading : int { Lit = 0, Unlit = 1, VerticalGradient = 2 };
constexpr int kMeshShadings = 3;
// How a quad's texture is read.
enum class QuadFill : int { Color = 0, Texture = 1, GlyphCoverage = 2, SoftDisc = 3 };

struct MeshProgram {
  GlProgram program;
  // -1 where the variant has no such uniform (GL ignores those).
  GLint clipFromObject = -1, normalToWorld = -1, color = -1, color2 = -1, lightDir = -1, ambient = -1,
        diffuse = -1;
};

struct QuadProgram {
  GlProgram program;
  GLint clip = -1, texture = -1, fill = -1;
};

// Attribute locations the vertex layouts are bound to.
constexpr GLuint kAttribPosition = 0, kAttribNormal = 1, kAttribUv = 2, kAttribColor = 3;

// Each returns an empty program (and says why in `error`) when compiling or linking fails.
MeshProgram BuildMeshProgram(MeshShading shading, std::string& error);
QuadProgram BuildQuadProgram(std::string& error);

}  // namespace brevant
