#include "Support/KORBRepTestSupport.h"

#include "KORBRepMakers.h"
#include "KORBRepOperations.h"
#include "KORBody.h"
#include "KORCellHashTable.h"
#include "KORError.h"
#include "KORRawCollint.h"
#include "KORTopBodyTools.h"

namespace
{
struct KORTopFixture
{
  KORBRepFactory factory;
  KORBRepBodyPtr box{KORBRepMakers::MakeBox(factory, KORMathPoint(-1, 2, 0.5), 1, 2, 3)};
  KORBody_var body{KORBaseUnknown_var(box.get())};
  KORBRepFace* face(int i) const { return box->GetFaces()[static_cast<size_t>(i)]; }
};

std::vector<int> KORTopValues(const KORRawCollint& iList) { return std::vector<int>(iList.begin(), iList.end()); }
} // namespace

TEST(KORTopBodyToolsTest, CellTableAndDomainCellsCoverTheBody)
{
  KORTopFixture f;
  std::unique_ptr<KORCellHashTable> table(KORTopBodyTools::CreateCellHashTable(f.body, 2));
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Size(), 1 + 6 + 12 + 8);
  EXPECT_EQ(table->Locate(f.face(3)), 1 + 4);
  EXPECT_EQ(KORTopBodyTools::CreateCellHashTable(f.body, 1), nullptr);
  KORListPtrKORCell faces;
  KORTopBodyTools::GetDomainBoundingCells(f.body, -1, nullptr, faces);
  EXPECT_EQ(faces.Size(), 6);
  KORListPtrKORCell edges;
  KORTopBodyTools::GetDomainBoundingCells(f.body, 1, nullptr, edges);
  EXPECT_EQ(edges.Size(), 0);
}

TEST(KORTopBodyToolsTest, LimitsOfFacesAreTheirBorderLoopsFromTheLowestTag)
{
  KORTopFixture f;
  // The top face alone: its four edges, as its loop runs, from the lowest tag.
  KORListPtrKORCell limits;
  KORRawCollint senses;
  KORTopBodyTools::GetLimits(f.body, {f.face(1)}, {}, limits, senses);
  ASSERT_EQ(limits.Size(), 4);
  const auto& loop = f.face(1)->GetLoop(0)->GetEdges();
  for (int i = 1; i <= 4; ++i)
  {
    EXPECT_EQ(limits[i], static_cast<KORCell*>(loop[static_cast<size_t>(i - 1)].first));
    EXPECT_EQ(senses[i], loop[static_cast<size_t>(i - 1)].second);
  }
  // A reversed face gives the senses reversed.
  KORListPtrKORCell reversed;
  KORRawCollint reversedSenses;
  KORTopBodyTools::GetLimits(f.body, {f.face(1)}, {-1}, reversed, reversedSenses);
  EXPECT_EQ(reversedSenses[1], -senses[1]);
  // Two neighbours: six border edges, their shared edge inside; the four sides: two loops of four.
  KORListPtrKORCell border;
  KORTopBodyTools::GetBorderEdges(f.body, {f.face(1), f.face(2)}, border);
  EXPECT_EQ(border.Size(), 6);
  EXPECT_EQ(border.Locate(f.box->FindEdgeBetween(f.face(1), f.face(2))), 0);
  KORListPtrKORCell sides;
  KORTopBodyTools::GetBorderEdges(f.body, {f.face(2), f.face(3), f.face(4), f.face(5)}, sides);
  ASSERT_EQ(sides.Size(), 8);
  auto* firstOfSecondLoop = static_cast<KORBRepEdge*>(sides[5]);
  for (int i = 6; i <= 8; ++i)
    EXPECT_GT(sides[i]->GetPersistentTag(), firstOfSecondLoop->GetPersistentTag());
  // The whole closed shell has no border.
  KORListPtrKORCell none;
  KORTopBodyTools::GetBorderEdges(f.body, {f.face(0), f.face(1), f.face(2), f.face(3), f.face(4), f.face(5)}, none);
  EXPECT_EQ(none.Size(), 0);
}

TEST(KORTopBodyToolsTest, LimitsOfEdgeChainsAreTheirEnds)
{
  KORBRepFactory factory;
  KORBRepBodyPtr wire(KORBRepMakers::MakeWire(factory, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}}));
  KORBody_var body(KORBaseUnknown_var(wire.get()));
  const auto& e = wire->GetEdges();
  const auto& v = wire->GetVertices();
  struct Case
  {
    KORListPtrKORCell edges;
    KORRawCollint senses;
    std::vector<KORCell*> expected;
  };
  const Case cases[] = {
    {{e[0], e[1], e[2]}, {}, {v[0], v[3]}},
    {{e[2], e[1]}, {}, {v[1], v[3]}},
    {{e[1]}, {-1}, {v[2], v[1]}},
  };
  for (const Case& test : cases)
  {
    KORListPtrKORCell limits;
    KORRawCollint senses;
    KORTopBodyTools::GetLimits(body, test.edges, test.senses, limits, senses);
    EXPECT_EQ(std::vector<KORCell*>(limits.begin(), limits.end()), test.expected);
    EXPECT_EQ(KORTopValues(senses), std::vector<int>(test.expected.size(), 1));
  }
  KORListPtrKORCell limits;
  KORRawCollint senses;
  EXPECT_THROW(KORTopBodyTools::GetLimits(body, {e[0], e[2]}, {}, limits, senses), KORInputError) << "not a chain";
  EXPECT_THROW(KORTopBodyTools::GetLimits(body, {e[0]}, {1, 1}, limits, senses), KORInputError) << "senses";
  // A closed circle: its vertex once.
  KORBRepBodyPtr cylinder(KORBRepMakers::MakeCylinder(factory, KORMathPoint(0, 0, 0), 1, 1));
  KORTopBodyTools::GetLimits(KORBody_var(KORBaseUnknown_var(cylinder.get())), {cylinder->GetEdges()[0]}, {}, limits, senses);
  ASSERT_EQ(limits.Size(), 1);
  EXPECT_EQ(limits[1], static_cast<KORCell*>(cylinder->GetVertices()[0]));
}

TEST(KORTopBodyToolsTest, ComponentsAndSharedEdges)
{
  KORTopFixture f;
  KORBRepEdge* shared = f.box->FindEdgeBetween(f.face(1), f.face(2));
  KORListPtrKORCell cells;
  KORRawCollint sizes;
  // Base and top are apart; a side joins them; an edge joins the faces it bounds.
  KORTopBodyTools::GetConnectedComponents(f.body, {f.face(0), f.face(1), shared}, cells, sizes);
  EXPECT_EQ(KORTopValues(sizes), (std::vector<int>{1, 2}));
  EXPECT_EQ(cells[1], static_cast<KORCell*>(f.face(0)));
  cells.RemoveAll();
  sizes.RemoveAll();
  KORTopBodyTools::GetConnectedComponents(f.body, {f.face(0), f.face(1), f.face(2)}, cells, sizes);
  EXPECT_EQ(KORTopValues(sizes), (std::vector<int>{3}));

  KORListPtrKORCell edges;
  KORRawCollint senses;
  KORTopBodyTools::GetSharedEdges(f.body, {f.face(1)}, {f.face(2)}, edges, senses);
  ASSERT_EQ(edges.Size(), 1);
  EXPECT_EQ(edges[1], static_cast<KORCell*>(shared));
  for (const auto& use : f.face(1)->GetLoop(0)->GetEdges())
  {
    if (use.first == shared)
    {
      EXPECT_EQ(senses[1], use.second) << "the orientation in the first set's face";
    }
  }
  edges.RemoveAll();
  senses.RemoveAll();
  KORTopBodyTools::GetSharedEdges(f.body, {f.face(0)}, {f.face(1)}, edges, senses);
  EXPECT_EQ(edges.Size(), 0);

  // Removed or foreign cells are refused.
  KORBRepBodyPtr other(KORBRepMakers::MakeBox(f.factory, KORMathPoint(0, 0, 0), 1, 1, 1));
  EXPECT_THROW(KORTopBodyTools::GetSharedEdges(f.body, {other->GetFaces()[0]}, {f.face(1)}, edges, senses), KORInputError);
  EXPECT_THROW(KORTopBodyTools::GetConnectedComponents(f.body, {nullptr}, cells, sizes), KORInputError);
  EXPECT_THROW(KORTopBodyTools::GetConnectedComponents(nullptr, {f.face(0)}, cells, sizes), KORInputError);
}
