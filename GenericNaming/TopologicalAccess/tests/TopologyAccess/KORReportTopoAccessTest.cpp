#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepLoop.h"
#include "KORBRepMakers.h"
#include "KORBRepOperations.h"
#include "KORBRepVertex.h"
#include "KORChildProcess.h"
#include "KORReportBoundingCellsIterator.h"
#include "KORReportErrors.h"
#include "KORReportTopoAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
struct KORTopoAccessBody
{
  KORBRepFactory factory;
  KORBRepBody* brep;
  KORBaseUnknown_var body;
  explicit KORTopoAccessBody(KORBRepBody* iBody) : brep(iBody), body(iBody) { iBody->Release(); }
  KORBaseUnknown_var Face(int i) const { return KORBaseUnknown_var(brep->GetFaces()[static_cast<size_t>(i)]); }
};

KORBRepBody* KORTopoAccessBox(KORBRepFactory& ioFactory)
{
  return KORBRepMakers::MakeBox(ioFactory, KORMathPoint(0.5, -1, 2), 1, 2, 3);
}

// A box without its top: its shell opens; one of the top's former edges, now free.
KORBRepEdge* KORTopoAccessOpen(KORBRepBody& ioBox)
{
  KORBRepOperations::RemoveFace(&ioBox, ioBox.GetFaces()[1], nullptr);
  KORBRepEdge* freeEdge = nullptr;
  for (KORBRepEdge* edge : ioBox.GetEdges())
    freeEdge = ioBox.GetUpward(edge).size() == 1 ? edge : freeEdge;
  return freeEdge;
}

std::vector<KORBaseUnknown*> KORTopoAccessPointers(const KORListValKORBaseUnknown_var& iList)
{
  std::vector<KORBaseUnknown*> pointers;
  for (const KORBaseUnknown_var& item : iList)
    pointers.push_back(item.GetPointer());
  return pointers;
}
} // namespace

TEST(KORReportTopoAccessTest, TheReportModeFollowsTheEnvironmentOnce)
{
  struct Case
  {
    const char* geocont;
    const char* notoporeport;
    int expected;
  };
  const Case cases[] = {{nullptr, nullptr, 1}, {"1", nullptr, 0}, {"1", "0", -1}, {nullptr, "", -1}};
  for (const Case& test : cases)
  {
    SCOPED_TRACE(std::string("GEOCONT ") + (test.geocont ? test.geocont : "unset") + ", NOTOPOREPORT " +
                 (test.notoporeport ? test.notoporeport : "unset"));
    KOR_EXPECT_PASSES_IN_CHILD_PROCESS([&test] {
      if (test.geocont)
        setenv("GEOCONT", test.geocont, 1);
      else
        unsetenv("GEOCONT");
      if (test.notoporeport)
        setenv("NOTOPOREPORT", test.notoporeport, 1);
      else
        unsetenv("NOTOPOREPORT");
      const auto undecided = static_cast<KORReportTopoAccess::TopoReportType>(-2);
      EXPECT_EQ(KORReportTopoAccess::GetTopoReportType(undecided), test.expected);
      // Forced, the mode stays for the rest of the process.
      KORReportTopoAccess::GetTopoReportType(KORReportTopoAccess::NewTopoReport);
      setenv("NOTOPOREPORT", "1", 1);
      EXPECT_EQ(KORReportTopoAccess::GetTopoReportType(undecided), KORReportTopoAccess::NewTopoReport);
    });
  }
}

TEST(KORReportTopoAccessTest, ChecksAndNumbersOfCells)
{
  KORReportTopoAccess::GetTopoReportType(KORReportTopoAccess::NewTopoReport);
  KORBRepFactory factory;
  KORTopoAccessBody box(KORTopoAccessBox(factory));
  KORBaseUnknown_var face = box.Face(1);
  EXPECT_EQ(KORReportTopoAccess::CheckTopoForReport(face), 1);
  EXPECT_EQ(KORReportTopoAccess::CheckTopoForReport(KORBaseUnknown_var()), 0);
  EXPECT_EQ(KORReportTopoAccess::CheckTopoForReport(box.body), 0) << "a body is no cell";
  EXPECT_EQ(KORReportTopoAccess::CheckTopoForBrepAc(box.body), 1);
  EXPECT_EQ(KORReportTopoAccess::DumpTopo(face), static_cast<int>(box.brep->GetFaces()[1]->GetPersistentTag()));
  EXPECT_EQ(KORReportTopoAccess::DumpTopo(KORBaseUnknown_var()), 0);
  EXPECT_EQ(KORReportTopoAccess::GetNumFromTopo(face), 0);
  KORBaseUnknown_var first = box.Face(0);
  KORBaseUnknown_var none;
  EXPECT_EQ(KORReportTopoAccess::CompareTopo(&first, &face), -1);
  EXPECT_EQ(KORReportTopoAccess::CompareTopo(&face, &first), 1);
  EXPECT_EQ(KORReportTopoAccess::CompareTopo(&face, &face), 0);
  EXPECT_EQ(KORReportTopoAccess::CompareTopo(&none, &face), -1);
  EXPECT_EQ(KORReportTopoAccess::CompareTopo(&face, &none), 1);
  EXPECT_EQ(KORReportTopoAccess::GetTopoLevel(box.body, face), 1);
  // A removed cell is null.
  KORBRepOperations::RemoveFace(box.brep, box.brep->GetFaces()[1], nullptr);
  EXPECT_EQ(KORReportTopoAccess::CheckTopoForReport(face), 0);
  EXPECT_EQ(KORReportTopoAccess::ConsistentType(1, box.body, face), 0);
}

TEST(KORReportTopoAccessTest, ConsistentTypeAdmitsCellsBoundingAtMostOneCell)
{
  KORReportTopoAccess::GetTopoReportType(KORReportTopoAccess::NewTopoReport);
  KORBRepFactory factory;
  KORTopoAccessBody box(KORTopoAccessBox(factory));
  KORTopoAccessBody wire(KORBRepMakers::MakeWire(factory, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
  KORTopoAccessBody open(KORTopoAccessBox(factory));
  KORBRepEdge* freeEdge = KORTopoAccessOpen(*open.brep);
  ASSERT_NE(freeEdge, nullptr);
  struct Case
  {
    const char* what;
    const KORBaseUnknown_var& body;
    KORBaseUnknown_var cell;
    int expected;
  };
  const Case cases[] = {
    {"face of a closed body", box.body, box.Face(3), 1},
    {"shared edge", box.body, KORBaseUnknown_var(box.brep->GetEdges()[0]), 0},
    {"corner", box.body, KORBaseUnknown_var(box.brep->GetVertices()[0]), 0},
    {"free edge", open.body, KORBaseUnknown_var(freeEdge), 1},
    {"wire edge", wire.body, KORBaseUnknown_var(wire.brep->GetEdges()[0]), 1},
    {"wire end", wire.body, KORBaseUnknown_var(wire.brep->GetVertices()[0]), 1},
    {"wire inner vertex", wire.body, KORBaseUnknown_var(wire.brep->GetVertices()[1]), 0},
    {"no body", KORBaseUnknown_var(), box.Face(0), 1},
    {"another body's cell", wire.body, box.Face(0), 0},
  };
  for (const Case& test : cases)
    EXPECT_EQ(KORReportTopoAccess::ConsistentType(1, test.body, test.cell), test.expected) << test.what;
}

TEST(KORReportTopoAccessTest, TopoEltsListFacesEdgesAndVerticesOnce)
{
  KORReportTopoAccess::GetTopoReportType(KORReportTopoAccess::NewTopoReport);
  KORBRepFactory factory;
  KORTopoAccessBody box(KORTopoAccessBox(factory));
  std::unique_ptr<KORListValKORBaseUnknown_var> cells(KORReportTopoAccess::GetTopoElts(1, box.body));
  ASSERT_EQ(cells->Size(), 26);
  auto pointers = KORTopoAccessPointers(*cells);
  std::sort(pointers.begin(), pointers.end());
  EXPECT_EQ(std::adjacent_find(pointers.begin(), pointers.end()), pointers.end());
  EXPECT_EQ((*cells)[1].GetPointer(), static_cast<KORBaseUnknown*>(box.brep->GetFaces()[0]));
  EXPECT_THROW(KORReportTopoAccess::GetTopoElts(1, KORBaseUnknown_var()), KORReportInputError);
}

TEST(KORReportTopoAccessTest, BoundingCellsOfFaceEdgeAndVertex)
{
  KORBRepFactory factory;
  KORTopoAccessBody box(KORTopoAccessBox(factory));
  KORTopoAccessBody open(KORTopoAccessBox(factory));
  KORBRepEdge* freeEdge = KORTopoAccessOpen(*open.brep);
  KORTopoAccessBody cylinder(KORBRepMakers::MakeCylinder(factory, KORMathPoint(0, 0, 0), 1, 1));
  struct Case
  {
    const char* what;
    const KORBaseUnknown_var& body;
    KORBaseUnknown_var cell;
    int size;
  };
  const Case cases[] = {
    {"face", box.body, box.Face(2), 1},
    {"shared edge", box.body, KORBaseUnknown_var(box.brep->GetEdges()[3]), 2},
    {"free edge", open.body, KORBaseUnknown_var(freeEdge), 2},
    {"corner", box.body, KORBaseUnknown_var(box.brep->GetVertices()[5]), 3},
    {"seam", cylinder.body, KORBaseUnknown_var(cylinder.brep->GetEdges()[2]), 2},
    {"no body", KORBaseUnknown_var(), box.Face(2), 0},
  };
  for (const Case& test : cases)
  {
    KORReportBoundingCellsIterator around(test.body, test.cell);
    EXPECT_EQ(around.Size(), test.size) << test.what;
  }
  KORReportBoundingCellsIterator around(open.body, KORBaseUnknown_var(freeEdge));
  KORBaseUnknown_var cell;
  int dimension = 0;
  EXPECT_EQ(around.Next(cell, dimension), 1);
  EXPECT_EQ(dimension, 2);
  EXPECT_EQ(around.Next(cell, dimension), 1);
  EXPECT_EQ(dimension, 1) << "the free edge itself";
  EXPECT_EQ(around.Next(), nullptr);
  EXPECT_EQ(around.Next(), nullptr);
  around.Reset();
  EXPECT_NE(around.Next(), nullptr);
}

TEST(KORReportTopoAccessTest, NeighbourhoodQueries)
{
  KORReportTopoAccess::GetTopoReportType(KORReportTopoAccess::NewTopoReport);
  KORBRepFactory factory;
  KORTopoAccessBody box(KORTopoAccessBox(factory));
  const KORBaseUnknown_var top = box.Face(1), side = box.Face(2), base = box.Face(0);

  KORListValKORBaseUnknown_var** components = nullptr;
  int count = 0;
  KORReportTopoAccess::GetConnexComp(box.body, {top, base, side}, components, count);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(components[0]->Size(), 3);
  delete components[0];
  delete[] components;

  // One limit (a closed circle's vertex) is listed twice, with 1 for the second.
  KORTopoAccessBody cylinder(KORBRepMakers::MakeCylinder(factory, KORMathPoint(0, 0, 0), 1, 1));
  KORRawCollint* cards = nullptr;
  std::unique_ptr<KORListValKORBaseUnknown_var> limits(
    KORReportTopoAccess::GetLimits(cylinder.body, {KORBaseUnknown_var(cylinder.brep->GetEdges()[0])}, {}, cards));
  ASSERT_EQ(limits->Size(), 2);
  EXPECT_EQ((*limits)[1], (*limits)[2]);
  EXPECT_EQ(cards->Size(), 2);
  EXPECT_EQ((*cards)[2], 1);
  delete cards;
  EXPECT_THROW(KORReportTopoAccess::GetLimits(box.body, {top}, {1, 1}, cards), KORReportInputError);

  KORListValKORBaseUnknown_var* edges = nullptr;
  KORRawCollint* senses = nullptr;
  EXPECT_EQ(KORReportTopoAccess::GetIntersectEdges(box.body, {top}, {side}, edges, senses), 0);
  ASSERT_EQ(edges->Size(), 1);
  delete edges;
  delete senses;
  KORTopoAccessBody other(KORTopoAccessBox(factory));
  EXPECT_EQ(KORReportTopoAccess::GetIntersectEdges(box.body, {other.Face(1)}, {side}, edges, senses), 1);
  EXPECT_EQ(edges, nullptr);
  EXPECT_EQ(senses, nullptr);

  std::unique_ptr<KORListValKORBaseUnknown_var> bording(KORReportTopoAccess::GetBordingFaces(box.body, KORBaseUnknown_var(box.brep->GetVertices()[0])));
  EXPECT_EQ(bording->Size(), 3);
  std::unique_ptr<KORListValKORBaseUnknown_var> border(KORReportTopoAccess::GetBordingEdges(box.body, {top, side}));
  EXPECT_EQ(border->Size(), 6);
  EXPECT_THROW(KORReportTopoAccess::GetBordingEdges(box.body, {box.body}), KORReportInputError);

  // Two faces sharing an edge: the edge's ends are common, but the faces around each also include a
  // third face, so none stays; with the third faces added, both stay.
  KORBRepEdge* shared = box.brep->FindEdgeBetween(box.brep->GetFaces()[1], box.brep->GetFaces()[2]);
  KORListValKORBaseUnknown_var first{top}, second{side};
  KORListValKORBaseUnknown_var* sets[] = {&first, &second};
  std::unique_ptr<KORListValKORBaseUnknown_var> common(KORReportTopoAccess::GetCommunVertices(box.body, sets, 2));
  EXPECT_EQ(common->Size(), 0);
  for (KORBRepFace* face : box.brep->GetFaces())
  {
    const KORBaseUnknown_var handle(face);
    if (face != box.brep->GetFaces()[1] && face != box.brep->GetFaces()[2] && face != box.brep->GetFaces()[0] &&
        face != box.brep->GetFaces()[4])
      second.Append(handle);
  }
  common.reset(KORReportTopoAccess::GetCommunVertices(box.body, sets, 2));
  ASSERT_EQ(common->Size(), 2);
  for (const KORBaseUnknown_var& vertex : *common)
  {
    EXPECT_TRUE(vertex.GetPointer() == static_cast<KORBaseUnknown*>(shared->GetBRepVertex(1)) ||
                vertex.GetPointer() == static_cast<KORBaseUnknown*>(shared->GetBRepVertex(-1)));
  }
}

// A prism's cap against its lateral faces: one lateral pair keeps the one corner they share with the
// cap; every other face in the second set keeps every corner of the cap, in the order of the cap's
// border, each once.
TEST(KORReportTopoAccessTest, CommonVerticesOfACapFollowItsBorder)
{
  KORBRepFactory factory;
  KORTopoAccessBody prism(KORBRepMakers::MakePrism(factory, KORMathPoint(2., -1., 0.5), 7, 3., 2.));
  KORBRepFace* cap = prism.brep->GetFaces()[0];
  KORBRepEdge* side = prism.brep->FindEdgeBetween(prism.brep->GetFaces()[3], prism.brep->GetFaces()[4]);
  ASSERT_TRUE(side);
  KORListValKORBaseUnknown_var capSet{KORBaseUnknown_var(cap)};
  KORListValKORBaseUnknown_var left{prism.Face(3)};
  KORListValKORBaseUnknown_var right{prism.Face(4)};
  KORListValKORBaseUnknown_var* three[] = {&capSet, &left, &right};
  std::unique_ptr<KORListValKORBaseUnknown_var> common(KORReportTopoAccess::GetCommunVertices(prism.body, three, 3));
  ASSERT_EQ(common->Size(), 1);
  // The side edge's end on the cap.
  KORBRepVertex* corner = nullptr;
  for (short end : {short(1), short(-1)})
    for (const auto& use : cap->GetLoop(0)->GetEdges())
      if (use.first->GetBRepVertex(1) == side->GetBRepVertex(end))
        corner = side->GetBRepVertex(end);
  ASSERT_TRUE(corner);
  EXPECT_EQ((*common)[1].GetPointer(), static_cast<KORBaseUnknown*>(corner));

  KORListValKORBaseUnknown_var others;
  for (int i = 1; i < static_cast<int>(prism.brep->GetFaces().size()); ++i)
    others.Append(prism.Face(i));
  KORListValKORBaseUnknown_var* two[] = {&capSet, &others};
  common.reset(KORReportTopoAccess::GetCommunVertices(prism.body, two, 2));
  std::unique_ptr<KORListValKORBaseUnknown_var> border(KORReportTopoAccess::GetBordingEdges(prism.body, capSet));
  std::vector<const KORBaseUnknown*> expected;
  for (const KORBaseUnknown_var& edge : *border)
  {
    const KORBRepEdge* brep = nullptr;
    for (const KORBRepEdge* candidate : prism.brep->GetEdges())
      brep = static_cast<const KORBaseUnknown*>(candidate) == edge.GetPointer() ? candidate : brep;
    ASSERT_TRUE(brep);
    for (const KORBaseUnknown* end : {static_cast<const KORBaseUnknown*>(brep->GetBRepVertex(1)),
                                      static_cast<const KORBaseUnknown*>(brep->GetBRepVertex(-1))})
      if (std::find(expected.begin(), expected.end(), end) == expected.end())
        expected.push_back(end);
  }
  ASSERT_EQ(expected.size(), 7u);
  std::vector<const KORBaseUnknown*> found;
  for (const KORBaseUnknown_var& vertex : *common)
    found.push_back(vertex.GetPointer());
  EXPECT_EQ(found, expected);
}
