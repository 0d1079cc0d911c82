// One camera's pass: clear, opaque renderers, the backdrop behind them, then see-through renderers
// and particles.
#include <algorithm>
#include <cmath>

#include "platform/gles/renderer_impl.h"
#include "platform/gles/view_culling.h"
#include "platform/physics/layers.h"
#include "platform/render/camera.h"
#include "platform/render/clip_space.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace brevant {
namespace {

// The light comes from above and from the board's -x, -z side, so with a grey ambient of 0.5 the
// three faces the board camera sees (top, -x, -z) are full colour, 85 % and 70 %; faces turned
// away get the scene's ambient light.
constexpr Vector3 kLightTowards{-0.7f, 1.0f, -0.4f};

MeshShading ShadingOf(const Material& m) {
  if (m.shader == "Gradient") return MeshShading::VerticalGradient;
  if (m.shader == "Unlit" || m.shader == "Particle") return MeshShading::Unlit;
  return MeshShading::Lit;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The material's main colour, tinted by "_TintColor" when it has one.
Color MainColor(const Material& m) {
  Color c = m.GetColor("_Color");
  return m.HasColor("_TintColor") ? Multiply(c, m.GetColor("_TintColor")) : c;
}

float Determinant3(const Matrix4x4& m) {
  return m.At(0, 0) * (m.At(1, 1) * m.At(2, 2) - m.At(1, 2) * m.At(2, 1)) -
         m.At(0, 1) * (m.At(1, 0) * m.At(2, 2) - m.At(1, 2) * m.At(2, 0)) +
         m.At(0, 2) * (m.At(1, 0) * m.At(2, 1) - m.At(1, 1) * m.At(2, 0));
}

struct DrawItem {
  const Renderer* renderer;
  float distance;  // along the camera's forward axis
};

}  // namespace

void FrameRenderer::Impl::DrawCamera(const Scene& scene, const Camera& camera, int targetWidth,
                                     int targetHeight) {
  PixelRect vp = CameraViewport(camera, targetWidth, targetHeight);
  if (vp.width <= 0 || vp.height <= 0) return;
  glViewport(vp.x, vp.y, vp.width, vp.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp.x, vp.y, vp.width, vp.height);
  glDepthMask(GL_TRUE);
  if (camera.clearFlags == CameraClear::SolidColor) {
    Color b = camera.backgroundColor;
    glClearColor(b.r, b.g, b.b, b.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clearFlags == CameraClear::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  const Matrix4x4 clip = ClipFromWorld(camera);
  const Matrix4x4 view = camera.worldToCameraMatrix();
  std::vector<DrawItem> opaque, seeThrough;
  std::vector<const Renderer*> statics;
  for (const Renderer* r : scene.FindComponents<Renderer>()) {
    if (!r->isActiveAndEnabled() || !r->mesh || !r->sharedMaterial) continue;
    if (!Layers::InMask(r->gameObject().layer, camera.cullingMask)) continue;
    const bool clear = MainColor(*r->sharedMaterial).a < 1;
    if (drawOptions.mergeStatic && r->staticBatching && !clear) {
      statics.push_back(r);
      continue;
    }
    if (drawOptions.cullOffscreen && OutsideView(clip, r->bounds())) continue;
    float distance = view.MultiplyPoint3x4(r->transform().position()).z;
    (clear ? seeThrough : opaque).push_back({r, distance});
  }
  // Opaque things near to far, so the depth test spares the shading of what lies behind them
  // (the sky behind the land above all); see-through things by sorting order, then from far to
  // near so nearer ones blend over.
  std::stable_sort(opaque.begin(), opaque.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
  std::stable_sort(seeThrough.begin(), seeThrough.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.renderer->sortingOrder != b.renderer->sortingOrder)
      return a.renderer->sortingOrder < b.renderer->sortingOrder;
    return a.distance > b.distance;
  });

  Vector3 light = kLightTowards.Normalized();
  const Color ambient = scene.renderSettings().ambientLight;
  for (const MeshProgram* program : {&twoSidedMeshProgram, &meshProgram}) {
    glUseProgram(program->program.get());
    glUniform3f(program->lightDir, light.x, light.y, light.z);
    glUniform3f(program->ambient, ambient.r, ambient.g, ambient.b);
    // Scaled so a face looking straight up is lit fully, whatever the ambient.
    glUniform3f(program->diffuse, (1 - ambient.r) / light.y, (1 - ambient.g) / light.y,
                (1 - ambient.b) / light.y);
  }
  const MeshProgram* inUse = &meshProgram;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);

  auto drawMesh = [&](const Matrix4x4& model, const Material& m, const MeshRef& mesh,
                      const Matrix4x4& clipFromWorld) {
    Matrix4x4 mvp = clipFromWorld * model;
    Matrix4x4 inv = model.Inverse();
    // Normals go to world space with the inverse transpose, so scaled boxes keep true normals.
    float normal[9];
    for (int c = 0; c < 3; ++c)
      for (int row = 0; row < 3; ++row) normal[c * 3 + row] = inv.At(c, row);
    bool mirrored = Determinant3(model) < 0;  // a mirror turns the faces' winding around
    glFrontFace(kFrontFacesClockwise != mirrored ? GL_CW : GL_CCW);
    // "_DoubleSided" 1: thin faces that must show from both sides (laid tiles face the ground).
    const bool twoSided = m.GetFloat("_DoubleSided") > 0.5f;
    if (twoSided) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    const MeshProgram& p = twoSided ? twoSidedMeshProgram : meshProgram;
    if (&p != inUse) {
      glUseProgram(p.program.get());
      inUse = &p;
    }
    glUniformMatrix4fv(p.clipFromObject, 1, GL_FALSE, mvp.m.data());
    glUniformMatrix3fv(p.normalToWorld, 1, GL_FALSE, normal);
    Color main = MainColor(m);
    Color bottom = m.GetColor("_FogColor");
    glUniform4f(p.color, main.r, main.g, main.b, main.a);
    glUniform4f(p.color2, bottom.r, bottom.g, bottom.b, bottom.a);
    glUniform1i(p.shading, static_cast<int>(ShadingOf(m)));
    const MeshCache::Gpu& gpu = meshes.Get(mesh);
    if (gpu.indexCount == 0) return;
    glBindVertexArray(gpu.vao.get());
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.meshDraws;
    stats.meshTriangles += gpu.indexCount / 3;
  };
  auto draw = [&](const DrawItem& item) {
    const Renderer& r = *item.renderer;
    drawMesh(r.MeshToWorld(), *r.sharedMaterial, r.mesh, clip);
  };

  glDisable(GL_BLEND);
  if (!statics.empty()) {
    for (const StaticBatches::Batch* b : batches.Update(camera, statics)) {
      const Matrix4x4 model = b->parent ? b->parent->localToWorldMatrix() : Matrix4x4::Identity();
      if (drawOptions.cullOffscreen && OutsideView(clip, TransformBounds(model, b->localBounds)))
        continue;
      drawMesh(model, *b->material, b->mesh, clip);
    }
  }
  for (const DrawItem& item : opaque) draw(item);
  if (camera.backdrop) {
    // The unit quad (facing the viewer) doubled to fill clip space, on the far plane: the depth
    // test passes only where nothing opaque was drawn.
    const Matrix4x4 fill = Matrix4x4::TRS({0, 0, 1}, Quaternion::Identity(), {2, 2, 1});
    glDepthMask(GL_FALSE);
    drawMesh(fill, *camera.backdrop, Mesh::Quad(), Matrix4x4::Identity());
  }
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const DrawItem& item : seeThrough) draw(item);
  glBindVertexArray(0);

  // Particles: round puffs facing the camera that fade out over their life.
  Vector3 right = camera.transform().right(), up = camera.transform().up();
  glDisable(GL_CULL_FACE);
  for (const ParticleEmitter* e : scene.FindComponents<ParticleEmitter>()) {
    if (!e->isActiveAndEnabled() || !Layers::InMask(e->gameObject().layer, camera.cullingMask))
      continue;
    Color tint = e->sharedMaterial ? MainColor(*e->sharedMaterial) : Color::White();
    for (const Particle& particle : e->particles()) {
      float half = particle.size * 0.5f;
      Vector3 c = particle.position;
      const Vector3 corners[4] = {c - right * half - up * half, c + right * half - up * half,
                                  c + right * half + up * half, c - right * half + up * half};
      Color color = Multiply(particle.color, tint);
      float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
      color.a *= Clamp01(1 - life);
      quads->Add(corners, {0, 0}, {1, 1}, color);
    }
  }
  quads->Flush(quadPrograms, clip, 0, QuadFill::SoftDisc);
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace brevant
