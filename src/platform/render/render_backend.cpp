// The backend in use: a stack of installed backends over the null one.
#include "platform/render/render_backend.h"

#include <algorithm>
#include <vector>

#include "platform/headless/null_render_backend.h"

namespace brevant {
namespace {

std::vector<RenderBackend*>& Installed() {
  static std::vector<RenderBackend*> backends;
  return backends;
}

}  // namespace

RenderBackend& RenderBackend::Current() {
  static NullRenderBackend null;
  return Installed().empty() ? static_cast<RenderBackend&>(null) : *Installed().back();
}

void RenderBackend::Install(RenderBackend* backend) {
  if (backend) Installed().push_back(backend);
}

void RenderBackend::Remove(const RenderBackend* backend) { std::erase(Installed(), backend); }

}  // namespace brevant
