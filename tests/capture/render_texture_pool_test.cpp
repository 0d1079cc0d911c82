// The snapshot pool: textures of a size handed out again, without their read-back pixels, and
// never one that someone still holds.
#include "capture/render_texture_pool.h"

#include <gtest/gtest.h>

namespace brevant {
namespace {

TEST(RenderTexturePool, ATextureGivenBackComesOutAgainForItsSizeWithoutItsPixels) {
  RenderTexturePool pool;
  std::shared_ptr<RenderTexture> a = pool.Get(30, 20);
  EXPECT_TRUE(a->pixels.empty()) << "a snapshot has no pixels until read back";
  a->pixels.assign(30 * 20 * 4, 7);  // as a read-back leaves it
  RenderTexture* kept = a.get();
  pool.Release(std::move(a));
  EXPECT_EQ(pool.FreeCount(), 1u);
  std::shared_ptr<RenderTexture> other = pool.Get(20, 30);
  EXPECT_NE(other.get(), kept) << "another size is a new texture";
  std::shared_ptr<RenderTexture> again = pool.Get(30, 20);
  EXPECT_EQ(again.get(), kept);
  EXPECT_TRUE(again->pixels.empty());
  EXPECT_EQ(again->pixels.capacity(), 0u) << "the read-back's memory went back";

  std::shared_ptr<RenderTexture> held = again;  // an encoding still reading it
  held->pixels.assign(30 * 20 * 4, 9);
  pool.Release(std::move(again));
  EXPECT_EQ(pool.FreeCount(), 0u);
  EXPECT_EQ(held->pixels.size(), 30u * 20 * 4) << "a texture still held is left as it is";
}

}  // namespace
}  // namespace brevant
