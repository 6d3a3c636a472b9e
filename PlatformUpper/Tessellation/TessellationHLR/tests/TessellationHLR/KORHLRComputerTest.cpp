#include "Support/KORTessTestSupport.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepMakers.h"
#include "KORBRepVertex.h"
#include "KORHLRComputer.h"
#include "KORHLRInputError.h"
#include "KORHLRInternalError.h"
#include "KORMathAxis.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace
{
struct HLRBodyRelease
{
  void operator()(KORBRepBody* iBody) const
  {
    if (iBody)
      iBody->Release();
  }
};
using HLRBodyPtr = std::unique_ptr<KORBRepBody, HLRBodyRelease>;

// The visible length of each edge of the browsed body, by edge.
std::map<const KORCell*, double> HLRVisibleLengths(const KORHLRResult& iResult)
{
  std::map<const KORCell*, double> lengths;
  for (long g = 0; g < iResult.GetNumberOfGroups(); ++g)
  {
    double& length = lengths[iResult.GetGroupEdge(g)];
    for (long s = 0; s < iResult.GetNumberOfSegments(g); ++s)
    {
      double p[6];
      iResult.GetSegment(g, s, p);
      length += std::hypot(p[3] - p[0], p[4] - p[1], p[5] - p[2]);
    }
  }
  return lengths;
}
} // namespace

// A box of sides 1, 2, 3 seen along (1, 1, 1), in parallel and central projection, in the world and a
// tilted, moved frame (the placement moves the body, the eye moves with it): the three edges at the
// corner away from the eye are hidden whole, the nine others visible whole.
TEST(KORHLRComputerTest, BoxSeenAlongItsDiagonalHidesTheThreeFarEdges)
{
  const double a = 1., b = 2., c = 3.;
  for (const KORTessTestFrame& frame : KORTessTestFrames())
    for (int projection : {0, 1})
    {
      SCOPED_TRACE(testing::Message() << frame.name << " projection " << projection);
      KORBRepFactory factory;
      HLRBodyPtr box(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), a, b, c));
      KORHLRComputer computer;
      const long id = computer.AddBody(box.get(), frame.move);
      const KORMathPoint centre = frame.P(a / 2., b / 2., c / 2.);
      computer.SetViewParameters(centre + 20. * frame.V(1., 1., 1.), centre, projection);
      EXPECT_EQ(computer.GetProjection(), projection);
      computer.Compute();
      KORHLRResult* result = computer.GetResult();
      ASSERT_NO_THROW(result->Position(id));
      EXPECT_EQ(result->HoldsCurves(), 0);
      const auto lengths = HLRVisibleLengths(*result);
      ASSERT_EQ(lengths.size(), 12u);
      int hidden = 0;
      for (const KORBRepEdge* edge : box->GetEdges())
      {
        const KORMathPoint p0 = edge->GetBRepVertex(1)->GetPoint(), p1 = edge->GetBRepVertex(-1)->GetPoint();
        const bool far = (p0 - KORMathPoint(0., 0., 0.)).Norm() < 1e-12 || (p1 - KORMathPoint(0., 0., 0.)).Norm() < 1e-12;
        hidden += far;
        EXPECT_NEAR(lengths.at(edge), far ? 0. : (p1 - p0).Norm(), 1e-9) << "edge " << edge->GetPersistentTag();
      }
      EXPECT_EQ(hidden, 3);
    }
}

// A small box behind a large one, seen along -z: the large box's front face hides the small box's
// edges where its outline crosses them. The small box [0, 4] x [1, 2] x [-3, -2] lies under the large
// box [1, 3] x [0, 5] x [0, 1]: each of its top edges along x is visible on [0, 1] and [3, 4] only, its
// bottom edges along x lie under its own top face.
TEST(KORHLRComputerTest, BoxBehindAnotherIsCutAtTheFrontOutline)
{
  KORBRepFactory factory;
  HLRBodyPtr front(KORBRepMakers::MakeBox(factory, KORMathPoint(1., 0., 0.), 2., 5., 1.));
  HLRBodyPtr back(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 1., -3.), 4., 1., 1.));
  KORHLRComputer computer;
  computer.AddBody(front.get(), KORMathTransformation());
  const long id = computer.AddBody(back.get(), KORMathTransformation());
  computer.SetViewParameters(KORMathPoint(2., 2.5, 50.), KORMathPoint(2., 2.5, 0.), 0);
  computer.Compute();
  KORHLRResult* result = computer.GetResult();
  result->Position(id);
  for (long g = 0; g < result->GetNumberOfGroups(); ++g)
  {
    const auto* edge = static_cast<const KORBRepEdge*>(result->GetGroupEdge(g));
    const KORMathVector along = edge->GetBRepVertex(-1)->GetPoint() - edge->GetBRepVertex(1)->GetPoint();
    if (std::fabs(along.GetX()) < 1e-12)
      continue;
    SCOPED_TRACE(testing::Message() << "edge " << edge->GetPersistentTag());
    if (edge->GetBRepVertex(1)->GetPoint().GetZ() < -2.5)
    {
      EXPECT_EQ(result->GetNumberOfSegments(g), 0);
      continue;
    }
    ASSERT_EQ(result->GetNumberOfSegments(g), 2);
    std::vector<std::pair<double, double>> spans;
    for (long s = 0; s < 2; ++s)
    {
      double p[6];
      result->GetSegment(g, s, p);
      spans.emplace_back(std::min(p[0], p[3]), std::max(p[0], p[3]));
    }
    std::sort(spans.begin(), spans.end());
    EXPECT_NEAR(spans[0].first, 0., 1e-9);
    EXPECT_NEAR(spans[0].second, 1., 1e-9);
    EXPECT_NEAR(spans[1].first, 3., 1e-9);
    EXPECT_NEAR(spans[1].second, 4., 1e-9);
  }
}

// An object that is not a body, a body placed by no-numbers, or an identifier never given, raises the
// input error when browsed; the bodies after it are still browsed; Reset drops everything.
TEST(KORHLRComputerTest, InputErrorsAreRaisedPerObjectAndTheOthersStillServed)
{
  KORBRepFactory factory;
  HLRBodyPtr box(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), 1., 2., 3.));
  KORHLRComputer computer;
  const long wrong = computer.AddBody(box->GetEdges()[0], KORMathTransformation());
  const long none = computer.AddBody(nullptr, KORMathTransformation());
  const long good = computer.AddBody(box.get(), KORMathTransformation());
  const long unplaced = computer.AddBody(box.get(), KORMathTransformation(KORMathVector(0., NAN, 0.)));
  computer.SetViewParameters(KORMathPoint(10., 10., 10.), KORMathPoint(0., 0., 0.), 0);
  computer.Compute();
  KORHLRResult* result = computer.GetResult();
  for (long id : {wrong, none, unplaced, 0L, 5L})
  {
    EXPECT_THROW(result->Position(id), KORHLRInputError) << "id " << id;
    EXPECT_EQ(result->GetNumberOfGroups(), 0);
  }
  ASSERT_NO_THROW(result->Position(good));
  EXPECT_EQ(result->GetNumberOfGroups(), 12);
  computer.Reset();
  EXPECT_THROW(result->Position(good), KORHLRInputError);
}
