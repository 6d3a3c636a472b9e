#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFactory.h"
#include "KORBRepMakers.h"
#include "KORBrpGraph.h"
#include "KORBrpScope.h"
#include "KORMathPoint.h"
#include "KORReportErrors.h"
#include "KORReportGNAccess.h"
#include "KORReportIRedge.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The connexity error an intersection edge on iEdge of iBody raises: its id and the size of its list.
std::pair<unsigned int, int> KORIRedgeBodyRefusal(KORBRepBody* iBody, KORBRepEdge* iEdge)
{
  KORBrpGraph* graph = new KORBrpGraph;
  KORBrpScope* scope = graph->CreateScope(KORBaseUnknown_var(iBody), 4);
  KORReportGNAccess::SetFeature(scope, KORBaseUnknown_var(iBody));
  std::pair<unsigned int, int> result{0, -1};
  try
  {
    KORReportIRedge edge(KORBaseUnknown_var(iEdge), scope);
  }
  catch (const KORReportConnexityError& iError)
  {
    result = {iError.GetId(), iError.GetList().Size()};
  }
  graph->Release();
  return result;
}
} // namespace

TEST(KORReportIRedgeBodyTest, AnEdgeNotBetweenTwoFacesIsRefused)
{
  KORBRepFactory factory;
  KORBRepBody* wire = KORBRepMakers::MakeWire(factory, {KORMathPoint(1., 2., 3.), KORMathPoint(4., -1., 2.)});
  ASSERT_FALSE(wire->GetEdges().empty());
  EXPECT_EQ(KORIRedgeBodyRefusal(wire, wire->GetEdges().front()), std::make_pair(0x20003u, 0));
  wire->Release();

  // The seam of a cylinder bounds its lateral face twice: [F, F] is no pair of faces.
  KORBRepBody* cylinder = KORBRepMakers::MakeCylinder(factory, KORMathPoint(-2., 1., 4.), 3., 5.);
  KORBRepEdge* seam = nullptr;
  for (KORBRepEdge* edge : cylinder->GetEdges())
  {
    const auto up = cylinder->GetUpward(edge);
    if (up.size() == 2 && up[0].first == up[1].first)
      seam = edge;
  }
  ASSERT_TRUE(seam);
  EXPECT_EQ(KORIRedgeBodyRefusal(cylinder, seam), std::make_pair(0x20003u, 0));
  cylinder->Release();
}
