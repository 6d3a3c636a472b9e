#include "KORBorderEdgesIterator.h"

#include "KORCSGError.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"
#include "KOROlvSolidBlocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<int> OlvBorderEdges(KORBorderEdgesIterator& ioIterator)
{
  std::vector<int> edges;
  while (const int edge = ioIterator.Next())
    edges.push_back(edge);
  return edges;
}

// Two square faces sharing edge e[1]: faces (e0 e1 e2 e3) and (e4 e5 e6 e1).
struct OlvBorderSkin
{
  KOROlvModelBuilder builder;
  std::vector<int> edges;
  int first = 0;
  int second = 0;
  int skin = 0;
  OlvBorderSkin()
  {
    const int plane = builder.Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    for (int i = 0; i < 7; ++i)
      edges.push_back(builder.Line({double(i), 0, 0}, {0, 1, 0}, 0, 1));
    first = builder.Face(plane, {{edges[0], edges[1], edges[2], edges[3]}});
    second = builder.Face(plane, {{edges[4], edges[5], edges[6], edges[1]}});
    skin = builder.Holder(13, 1, {first, second});
    builder.Element(skin).parents = {first, second};
  }
};
} // namespace

TEST(OlvBorderEdges, FaceGivesAllItsEdgesAndSkinItsFreeBorderInWalkOrder)
{
  OlvBorderSkin made;
  const std::vector<int>& e = made.edges;
  KORBorderEdgesIterator face(made.first);
  EXPECT_EQ(OlvBorderEdges(face), (std::vector<int>{e[0], e[1], e[2], e[3]}));
  EXPECT_EQ(0, face.Next());
  face.Reset();
  EXPECT_EQ(e[0], face.Next());

  const int arrays = KOROlvWorkArrayCount();
  KORBorderEdgesIterator skin(made.skin);
  EXPECT_EQ(OlvBorderEdges(skin), (std::vector<int>{e[0], e[2], e[3], e[4], e[5], e[6]}));
  EXPECT_EQ(arrays, KOROlvWorkArrayCount());
  KORBorderEdgesIterator copy = skin;
  copy.Reset();
  EXPECT_EQ(e[0], copy.Next());

  KORBorderEdgesIterator other(e[2]);
  EXPECT_EQ(0, other.Next());
}

TEST(OlvBorderEdges, HoledElementKeepsTheEdgesAlongHoles)
{
  OlvBorderSkin made;
  const std::vector<int>& e = made.edges;
  const int holed = made.builder.Holder(253, 0, {made.first, made.second});
  // e[2] and e[5] lead to hole entities; e[3] to an entity of another class, e[6] to one of another type.
  auto entity = [&](int iType, int iClass) {
    KOROlvElement element;
    element.type = iType;
    element.blocks[KOROlvBlock::EdgeClass] = {double(iClass)};
    return made.builder.Add(element);
  };
  const int hole = entity(247, 123);
  const int reached = made.builder.Add(KOROlvElement{});
  made.builder.Element(reached).chains[122] = hole;
  made.builder.Element(e[2]).chains[124] = reached;
  made.builder.Element(e[5]).chains[124] = entity(246, 123);
  made.builder.Element(e[3]).chains[124] = entity(248, 7);
  made.builder.Element(e[6]).chains[124] = entity(245, 123);
  KORBorderEdgesIterator iterator(holed);
  EXPECT_EQ(OlvBorderEdges(iterator), (std::vector<int>{e[2], e[5]}));
}

TEST(OlvBorderEdges, FailedReadRaisesAndGivesTheWorkArrayBack)
{
  const int arrays = KOROlvWorkArrayCount();
  for (const char* routine : {"giucnz", "lectp1", "ytlkf2b", "lecpsu", "lecpas", "giurec"})
  {
    OlvBorderSkin made;
    KOROlvModel::Instance().InjectFailure(routine, 1, 3);
    EXPECT_THROW(KORBorderEdgesIterator{made.skin}, KORCSGError) << routine;
    EXPECT_EQ(arrays, KOROlvWorkArrayCount()) << routine;
  }
}
