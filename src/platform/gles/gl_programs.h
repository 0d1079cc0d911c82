// The renderer's shader programs: lit, unlit or gradient meshes (one-sided or two-sided), and
// quads of a colour, a texture, glyphs or soft discs.
#pragma once

#include <array>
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
  GLint clip = -1, texture = -1;
};

// The quad programs, one a fill, each built when it is first drawn with: a frame that shows no
// text or particles never compiles theirs.
class QuadPrograms {
 public:
  // Null (logged once) when the fill's program does not build.
  const QuadProgram* For(QuadFill fill);

 private:
  struct Slot {
    QuadProgram program;
    bool tried = false;
  };
  std::array<Slot, 4> slots_;
};

// Attribute locations the vertex layouts are bound to.
constexpr GLuint kAttribPosition = 0, kAttribNormal = 1, kAttribUv = 2, kAttribColor = 3;

// Each returns an empty program (and says why in `error`) when compiling or linking fails.
MeshProgram BuildMeshProgram(bool twoSided, std::string& error);
QuadProgram BuildQuadProgram(QuadFill fill, std::string& error);

}  // namespace brevant
