// The generation world built from the shipped content, for tests of whole holes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flow/generation_world.h"
#include "platform/app_paths.h"
#include "platform/log.h"

namespace brevant {

inline std::unique_ptr<GenerationWorld> MakeContentWorld() {
  Log::SetEcho(false);
  std::string error;
  auto w = GenerationWorld::Create(AppPaths::ContentDir(), error);
  EXPECT_TRUE(w) << error;
  return w;
}

}  // namespace brevant
