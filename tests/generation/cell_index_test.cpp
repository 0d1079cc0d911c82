// The generator's cell look-ups: the first listed item that matches, as a walk of the list would
// find it, and an index that follows its list through appends, edits and freed objects.
#include "generation/cell_index.h"

#include <gtest/gtest.h>

#include <vector>

namespace brevant {
namespace {

struct Marker {
  Vector3 at;
};

Vector3 Where(const Marker* m) { return m->at; }

// The walk the index stands in for.
std::optional<size_t> Walk(const std::vector<Marker*>& list, Vector3 v) {
  for (size_t i = 0; i < list.size(); ++i)
    if ((list[i]->at - v).SqrMagnitude() < 1e-5f) return i;
  return std::nullopt;
}

TEST(CellIndex, AnswersAsAWalkOfTheListWould) {
  Marker a{{3, 0, 4}}, b{{3.0001f, 0, 4}}, c{{-2, 0, 7.4999f}}, d{{-2, 0, 7.5001f}},
      e{{20001, 0, 20003}};
  std::vector<Marker*> list = {&a, &b, &c, &d, &e};
  CellIndex<Marker*> index;
  index.Sync(list, 1, Where);
  const Vector3 questions[] = {{3, 0, 4},        {3.0001f, 0, 4},   {-2, 0, 7.5f}, {-2, 0, 7.4999f},
                               {-2, 0, 7.5001f}, {20001, 0, 20003}, {3, 0, 5},     {2.5f, 0, 4}};
  for (Vector3 q : questions) {
    auto got =
        index.First(q, 1e-2f, [q](const Marker* m) { return (m->at - q).SqrMagnitude() < 1e-5f; });
    EXPECT_EQ(got, Walk(list, q)) << q.x << ", " << q.z;
  }
}

TEST(CellIndex, FollowsItsListThroughAppendsEditsAndFreedObjects) {
  Marker a{{1, 0, 1}}, b{{2, 0, 2}}, c{{3, 0, 3}};
  std::vector<Marker*> list = {&a};
  CellIndex<Marker*> index;
  std::uint64_t epoch = 0;
  auto find = [&](Vector3 q) {
    index.Sync(list, epoch, Where);
    return index.First(q, 1e-2f, [q](const Marker* m) { return m->at == q; });
  };
  epoch = 1;
  EXPECT_EQ(find({1, 0, 1}), std::optional<size_t>(0));
  list.push_back(&b);  // appended: found without a rebuild
  EXPECT_EQ(find({2, 0, 2}), std::optional<size_t>(1));
  list.erase(list.begin());  // an edit: indexed again
  EXPECT_EQ(find({2, 0, 2}), std::optional<size_t>(0));
  EXPECT_EQ(find({1, 0, 1}), std::nullopt);
  // The same list bytes, but objects were freed meanwhile: the one at b's address may be
  // another, standing elsewhere, so a new epoch re-indexes.
  b.at = {5, 0, 5};
  ++epoch;
  EXPECT_EQ(find({5, 0, 5}), std::optional<size_t>(0));
  EXPECT_EQ(find({2, 0, 2}), std::nullopt);
  list = {&c, &b};
  EXPECT_EQ(find({3, 0, 3}), std::optional<size_t>(0));
}

}  // namespace
}  // namespace brevant
