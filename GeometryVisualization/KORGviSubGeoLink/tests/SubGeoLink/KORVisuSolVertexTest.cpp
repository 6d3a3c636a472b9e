#include "KOR3DPointRep.h"
#include "KORCartesianPoint.h"
#include "KORExtI3DGeoVisuSolVertex.h"
#include "KORGeoFactory.h"
#include "KORI3DGeoVisu.h"
#include "KORTOVEntryPoints.h"
#include "KORVisuSolVertex.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A container of its own for a test, closed at the end.
struct SolVertexContainer
{
  SolVertexContainer() : factory(KORCreateTOVContainer(0.001)) {}
  ~SolVertexContainer() { KORCloseTOVContainer(factory); }
  SolVertexContainer(const SolVertexContainer&) = delete;
  SolVertexContainer& operator=(const SolVertexContainer&) = delete;
  int Count() const
  {
    int count = 0;
    for (KORGeometry* object = factory->Next(nullptr, 1); object; object = factory->Next(object, 1))
      ++count;
    return count;
  }
  KORGeoFactory* factory;
};
} // namespace

TEST(KORVisuSolVertexTest, ShowsItsFirstPointAnswersItsSecondAndTakesBothAlong)
{
  SolVertexContainer container;
  ASSERT_NE(container.factory, nullptr);
  // Coordinates that single precision rounds.
  const double shown[3] = {0.1 + 1e-9, -1234.5678901, 3.0e7 + 0.3};
  KORPoint_var first(container.factory->CreateCartesianPoint(shown[0], shown[1], shown[2]));
  KORPoint_var second(container.factory->CreateCartesianPoint(-4.0, 5.5, 6.25));
  ASSERT_EQ(container.Count(), 2);

  auto* vertex = new KORVisuSolVertex(first, second);
  first = nullptr;
  second = nullptr;
  {
    KORI3DGeoVisu_var visu(static_cast<KORBaseUnknown*>(vertex));
    ASSERT_TRUE(visu);
    auto* rep = dynamic_cast<KOR3DPointRep*>(visu->GiveRep());
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(rep->GetSymbol(), 6);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(rep->GetPoint()[i], static_cast<float>(shown[i])) << i;
    KORPoint_var answering(static_cast<KORBaseUnknown*>(vertex));
    ASSERT_TRUE(answering);
    EXPECT_EQ(answering->GetX(), -4.0);
    EXPECT_EQ(answering->GetZ(), 6.25);
  }
  vertex->Release();
  EXPECT_EQ(container.Count(), 0);
}

TEST(KORVisuSolVertexTest, NoPointToShowOrOneBeyondSinglePrecisionGivesNoRepresentation)
{
  SolVertexContainer container;
  ASSERT_NE(container.factory, nullptr);
  KORPoint_var far(container.factory->CreateCartesianPoint(1.0e300, 0.0, 0.0));
  for (KORVisuSolVertex* vertex : {new KORVisuSolVertex(nullptr, nullptr), new KORVisuSolVertex(far, nullptr)})
  {
    KORI3DGeoVisu_var visu(static_cast<KORBaseUnknown*>(vertex));
    ASSERT_TRUE(visu);
    EXPECT_EQ(visu->BuildRep(), nullptr);
    // Without a second point it answers no point interface.
    EXPECT_FALSE(KORPoint_var(static_cast<KORBaseUnknown*>(vertex)));
    visu = nullptr;
    vertex->Release();
  }
}
