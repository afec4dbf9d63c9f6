#include <gtest/gtest.h>

#include "engine/render/QuadPass.h"

using namespace engine;

namespace {

Quad MakeQuad(unsigned texture, int group, bool isBacking = false) {
  return {{}, texture, QuadLayer::Top, 0, isBacking, group};
}

// Two numbers land on one spot in a frame full of pictures from many textures: the later one must cover the earlier
// whole, its outline included, rather than have both outlines drawn under both figures.
TEST(QuadOrder, AGroupStaysTogetherUnderTheLaterOnesWhenTexturesChangeOften) {
  std::vector<Quad> quads;
  for (unsigned texture = 0; texture < 20; ++texture) quads.push_back(MakeQuad(10 + texture % 5, 0));
  for (const int group : {1, 2}) {
    for (const unsigned texture : {1U, 2U, 1U}) quads.push_back(MakeQuad(texture, group, true));
    for (const unsigned texture : {2U, 1U, 2U}) quads.push_back(MakeQuad(texture, group));
  }
  std::vector<const Quad*> sorted;
  for (const Quad& quad : quads) sorted.push_back(&quad);
  SortQuads(sorted);

  std::vector<int> groups;
  for (const Quad* quad : sorted) groups.push_back(quad->group);
  EXPECT_TRUE(std::ranges::is_sorted(groups));
  for (std::size_t at = 1; at < sorted.size(); ++at) {
    if (sorted[at]->group != sorted[at - 1]->group || sorted[at]->group == 0) continue;
    EXPECT_FALSE(sorted[at]->isBacking && !sorted[at - 1]->isBacking) << "an outline over a figure of its own text";
  }
  const auto ungrouped = std::ranges::count_if(sorted, [](const Quad* quad) { return quad->group == 0; });
  std::vector<unsigned> textures;
  for (const Quad* quad : std::span(sorted).first(ungrouped)) textures.push_back(quad->texture);
  EXPECT_TRUE(std::ranges::is_sorted(textures)) << "the rest still share their draw calls";
}

}  // namespace
