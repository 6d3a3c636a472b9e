#include "Support/KORBSplineTruth.h"
#include "Support/KORCurveTestSupport.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvEvalResult.h"
#include "KORMathBox.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathSetOfVectors.h"
#include "KORSplineCurve.h"
#include "KORSplineCurveTOV.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
// Interpolation data: parameters, points, tangents and second derivatives.
struct Nodes
{
  std::vector<double> parameters;
  std::vector<KORMathPoint> points;
  std::vector<KORMathVector> tangents;
  std::vector<KORMathVector> seconds;

  // Node i of a space curve sampled at t: (t, sin t, t^2 / 4) and its derivatives.
  static Nodes Sampled(const std::vector<double>& iParameters)
  {
    Nodes nodes;
    nodes.parameters = iParameters;
    for (double t : iParameters)
    {
      nodes.points.emplace_back(t, std::sin(t), 0.25 * t * t);
      nodes.tangents.emplace_back(1.0, std::cos(t), 0.5 * t);
      nodes.seconds.emplace_back(0.0, -std::sin(t), 0.5);
    }
    return nodes;
  }

  // The Hermite arc between nodes i and i + 1.
  KORBSplineTruth Arc(std::size_t i, bool iQuintic) const
  {
    return KORBSplineTruth::Hermite(points[i], tangents[i], seconds[i], points[i + 1], tangents[i + 1],
                                    seconds[i + 1], parameters[i + 1] - parameters[i], iQuintic);
  }

  // Sets of dimension iDimension holding each triple at coordinates 1, 3, 0 (padding elsewhere).
  KORMathSetOfPointsND Parameters() const
  {
    KORMathSetOfPointsND set(1);
    for (double t : parameters)
      set.AddPoint(&t);
    return set;
  }
  template <class Triple>
  static KORMathSetOfPointsND Spread(const std::vector<Triple>& iValues, long iDimension)
  {
    KORMathSetOfPointsND set(iDimension);
    for (const Triple& value : iValues)
    {
      std::vector<double> coordinates(static_cast<std::size_t>(iDimension), -99.0);
      coordinates[1] = value.GetX();
      coordinates[3] = value.GetY();
      coordinates[0] = value.GetZ();
      set.AddPoint(coordinates.data());
    }
    return set;
  }
};

class KORSplineCurveTOVTest : public KORCurveTest
{
protected:
  KORSplineCurve* Cubic(const Nodes& iNodes)
  {
    KORMathSetOfPointsNDWithVectors set(3);
    for (std::size_t i = 0; i < iNodes.points.size(); ++i)
    {
      double point[3];
      double tangent[3];
      iNodes.points[i].GetCoord(point);
      iNodes.tangents[i].GetCoord(tangent);
      set.AddPointWithVector(point, tangent);
    }
    return Factory()->CreateSplineCurve(&set, iNodes.parameters.data());
  }
  // Points in sets of dimension 4, derivatives in sets of dimension 6.
  KORSplineCurve* Quintic(const Nodes& iNodes)
  {
    const KORMathSetOfPointsND parameters = iNodes.Parameters();
    const KORMathSetOfPointsND points = Nodes::Spread(iNodes.points, 4);
    const KORMathSetOfPointsND tangents = Nodes::Spread(iNodes.tangents, 6);
    const KORMathSetOfPointsND seconds = Nodes::Spread(iNodes.seconds, 6);
    return Factory()->CreateSplineCurve(&parameters, &points, &tangents, &seconds, 1, 3, 0);
  }
  static KORSplineCurveTOV* Impl(KORSplineCurve* iCurve) { return KORImplOf<KORSplineCurveTOV>(iCurve); }

  // The curve against the Hermite arcs, each arc evaluated on its own local parameter (derivatives
  // jump at the nodes).
  static void ExpectHermite(const KORCurve* iCurve, const Nodes& iNodes, bool iQuintic, double iTolerance = 1e-12)
  {
    for (std::size_t i = 0; i + 1 < iNodes.parameters.size(); ++i)
    {
      const KORBSplineTruth arc = iNodes.Arc(i, iQuintic);
      const double length = iNodes.parameters[i + 1] - iNodes.parameters[i];
      for (double ratio : {0.0, 0.21, 0.5, 0.83, 1.0})
      {
        const KORCrvParam param(KORParamData{ratio * length, static_cast<long>(i) + 1}, iCurve->GetParamReference());
        KORCurveSample sample;
        iCurve->Eval(param, KORCrvEvalCommand(15), &sample.point, &sample.d1, &sample.d2, &sample.d3);
        const KORBSplineTruth::Sample truth = arc.Eval3D(ratio * length);
        KORExpectNearPoint(sample.point, truth.point, iTolerance);
        KORExpectNearVector(sample.d1, truth.d[0], 10 * iTolerance);
        KORExpectNearVector(sample.d2, truth.d[1], 100 * iTolerance);
        KORExpectNearVector(sample.d3, truth.d[2], 1000 * iTolerance);
      }
    }
  }
};
} // namespace

TEST_F(KORSplineCurveTOVTest, ArcsAreTheHermitePolynomialsOfTheirNodes)
{
  const Nodes nodes = Nodes::Sampled({0.0, 0.7, 1.5, 2.0, 3.1});
  for (bool quintic : {false, true})
  {
    KORSplineCurve* spline = quintic ? Quintic(nodes) : Cubic(nodes);
    ExpectHermite(spline, nodes, quintic);
    // Through cached equations as well.
    {
      KORCurveBaseTOV::EquationLock lock(*Impl(spline));
      const KORMathFunctionX* f[3] = {};
      for (long arc = 1; arc <= 4; ++arc)
        spline->GetEquation(arc, f[0], f[1], f[2]);
    }
    ExpectHermite(spline, nodes, quintic);
    EXPECT_EQ(spline->GetNumberOfPoints(), 5);
    KORCrvLimits limits;
    spline->GetLimits(limits);
    EXPECT_DOUBLE_EQ(limits.GetLowParam(), 0.0);
    EXPECT_DOUBLE_EQ(limits.GetHighParam(), 3.1);
    KORMathPoint point;
    spline->GetOnePoint(3, point);
    EXPECT_EQ(point, nodes.points[2]);
    EXPECT_DOUBLE_EQ(spline->GetOneParameter(4), 2.0);
  }

  // Sets in which iZ lies beyond the dimension of a derivative set are refused, nothing created.
  const KORMathSetOfPointsND parameters = nodes.Parameters();
  const KORMathSetOfPointsND points = Nodes::Spread(nodes.points, 4);
  const KORMathSetOfPointsND tangents = Nodes::Spread(nodes.tangents, 6);
  KORMathSetOfPointsND narrow(3);
  for (int i = 0; i < 5; ++i)
  {
    const double zero[3] = {0.0, 0.0, 0.0};
    narrow.AddPoint(zero);
  }
  const long before = ObjectCount();
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateSplineCurve(&parameters, &points, &tangents, &narrow, 1, 3, 0); }).id,
            0x20006u);
  EXPECT_EQ(ObjectCount(), before);
}

TEST_F(KORSplineCurveTOVTest, FactoryRefusesTooFewOrMismatchedPoints)
{
  const Nodes nodes = Nodes::Sampled({0.0, 1.0, 2.0});
  const KORMathSetOfPointsND parameters = nodes.Parameters();
  const KORMathSetOfPointsND points = Nodes::Spread(nodes.points, 4);
  const KORMathSetOfPointsND shorter = Nodes::Spread(std::vector<KORMathPoint>(2), 4);
  const Nodes single = Nodes::Sampled({0.0});
  const long before = ObjectCount();
  const std::function<void()> calls[] = {
    [&] { Cubic(single); },
    [&] { Factory()->CreateSplineCurve(&parameters, &points, &shorter, &points, 1, 3, 0); },
    [&] { Factory()->CreateSplineCurve(&parameters, &points, &points, nullptr, 1, 3, 0); },
  };
  for (const auto& call : calls)
  {
    const KORRaised raised = KORRaisedBy(call);
    EXPECT_EQ(raised.id, 0x20002u);
    EXPECT_EQ(raised.text, "KORSplineCurveTOV");
  }
  EXPECT_EQ(ObjectCount(), before);
}

TEST_F(KORSplineCurveTOVTest, EndsOnAnInnerKnotBelongToTheArcBeyondIt)
{
  KORSplineCurve* spline = Cubic(Nodes::Sampled({0.0, 1.0, 2.0, 3.0}));
  const KORCrvParamReference* reference = spline->GetParamReference();
  struct Case
  {
    double low;
    double high;
    long startArc;
    double startLocal;
    long endArc;
    double endLocal;
  };
  const Case cases[] = {
    {1.0 - 1e-15, 2.0 + 1e-15, 2, 0.0, 2, 1.0},
    {1.0 + 1e-3, 2.0, 2, 1e-3, 2, 1.0},
    {0.5, 3.0, 1, 0.5, 3, 1.0},
  };
  for (const Case& c : cases)
  {
    spline->SetLimits(KORCrvLimits(KORParamData{c.low, 1}, KORParamData{c.high - 2.0, 3}, reference, KORNoVerification));
    KORCrvParam start;
    KORCrvParam end;
    spline->GetStartLimit(start);
    spline->GetEndLimit(end);
    EXPECT_EQ(start.GetArcNumber(), c.startArc) << c.low;
    EXPECT_NEAR(start.GetLocalParam(), c.startLocal, 1e-12) << c.low;
    EXPECT_EQ(end.GetArcNumber(), c.endArc) << c.high;
    EXPECT_NEAR(end.GetLocalParam(), c.endLocal, 1e-12) << c.high;
  }
  EXPECT_EQ(KORRaisedBy([&] {
              spline->SetLimits(KORCrvLimits(KORParamData{0.0, 1}, KORParamData{0.5, 4}, reference, KORNoVerification));
            }).id,
            0x20006u);
}

TEST_F(KORSplineCurveTOVTest, ExtrapolationAddsArcsThatJoinTheSplineSmoothly)
{
  const Nodes nodes = Nodes::Sampled({0.0, 1.0, 2.0});
  const Nodes more = Nodes::Sampled({-1.5, -0.75, 0.0});
  for (bool quintic : {false, true})
  {
    KORSplineCurve* spline = quintic ? Quintic(nodes) : Cubic(nodes);
    KORMathPoint first;
    spline->GetOnePoint(1, first);
    const KORMathPoint middle = KOREvalAt(spline, 0.5).point;

    const KORMathSetOfPointsND parameters = more.Parameters();
    const KORMathSetOfPointsND points = Nodes::Spread(more.points, 4);
    // The junction's given tangent differs: the spline keeps its own.
    std::vector<KORMathVector> tangents = more.tangents;
    tangents.back() = KORMathVector(9.0, 9.0, 9.0);
    const KORMathSetOfPointsND d1 = Nodes::Spread(tangents, 6);
    const KORMathSetOfPointsND d2 = Nodes::Spread(more.seconds, 6);
    spline->Extrapol(&parameters, &points, &d1, &d2, 1, 3, 0);

    EXPECT_EQ(spline->GetNumberOfPoints(), 5);
    EXPECT_EQ(spline->GetNumberOfComponent(), 4);
    EXPECT_EQ(Impl(spline)->GetIndexOffset(), 2);
    KORMathPoint again;
    spline->GetOnePoint(1, again);
    EXPECT_EQ(again, first);
    EXPECT_EQ(Impl(spline)->GetOnePoint(1), first);
    KORMathVector tangent;
    spline->GetOneTangent(1, tangent);
    KORExpectNearVector(tangent, nodes.tangents[0], 1e-15);
    EXPECT_DOUBLE_EQ(spline->GetOneParameter(-1), -1.5);
    KORExpectNearPoint(KOREvalAt(spline, -0.75).point, more.points[1], 1e-13);
    // The old first arc keeps its number and, quintic from the start, its shape.
    KORCrvParam onFirst;
    spline->CreateParam(0.5, onFirst);
    EXPECT_EQ(onFirst.GetArcNumber(), 1);
    if (quintic)
    {
      KORExpectNearPoint(KOREvalAt(spline, 0.5).point, middle, 1e-14);
    }
    // C2 at the junction.
    const KORCrvParamReference* reference = spline->GetParamReference();
    KORMathPoint p[2];
    KORMathVector v1[2];
    KORMathVector v2[2];
    const KORCrvParam sides[2] = {KORCrvParam(KORParamData{0.75, 0}, reference),
                                  KORCrvParam(KORParamData{0.0, 1}, reference)};
    for (int s = 0; s < 2; ++s)
      spline->Eval(sides[s], KORCrvEvalCommand::EvalUpToSecondDerivative, &p[s], &v1[s], &v2[s], nullptr);
    KORExpectNearPoint(p[0], p[1], 1e-13);
    KORExpectNearVector(v1[0], v1[1], 1e-12);
    KORExpectNearVector(v2[0], v2[1], 1e-11);

    // Parameters that meet neither end are refused; points and knots stay.
    const Nodes away = Nodes::Sampled({7.0, 8.0});
    const KORMathSetOfPointsND awayParameters = away.Parameters();
    const KORMathSetOfPointsND awayPoints = Nodes::Spread(away.points, 4);
    const KORRaised raised = KORRaisedBy(
      [&] { spline->Extrapol(&awayParameters, &awayPoints, &awayPoints, &awayPoints, 1, 3, 0); });
    EXPECT_EQ(raised.id, 0x20008u);
    EXPECT_EQ(raised.text, "KORPSpline::Extrapol");
    EXPECT_EQ(spline->GetNumberOfPoints(), 5);
    spline->SetOneParameter(-1, -1.6);
    EXPECT_DOUBLE_EQ(spline->GetOneParameter(-1), -1.6);
  }
}

// A cubic spline whose second derivative jumps at its inner node has no quintic form of its shape. New
// nodes on the continuation of its last cubic arc keep it cubic: old arcs and new ones are exact. Nodes
// whose second derivatives no cubic arc has make it quintic as before; a refused call changes nothing.
TEST_F(KORSplineCurveTOVTest, ExtrapolationKeepsACubicWithoutQuinticFormCubic)
{
  const Nodes nodes = Nodes::Sampled({0.0, 1.0, 2.0});
  // The last arc's cubic, (1 - s) at 0 to s at h = 1, continued to s = 1.5 and 2 (global 2.5 and 3).
  const KORMathVector chord = nodes.points[2] - nodes.points[1];
  const KORMathVector a2 = 3.0 * chord - 2.0 * nodes.tangents[1] - nodes.tangents[2];
  const KORMathVector a3 = nodes.tangents[1] + nodes.tangents[2] - 2.0 * chord;
  Nodes more;
  for (double s : {1.0, 1.5, 2.0})
  {
    more.parameters.push_back(1.0 + s);
    more.points.push_back(nodes.points[1] + s * nodes.tangents[1] + (s * s) * a2 + (s * s * s) * a3);
    more.tangents.push_back(nodes.tangents[1] + (2.0 * s) * a2 + (3.0 * s * s) * a3);
    more.seconds.push_back(2.0 * a2 + (6.0 * s) * a3);
  }
  for (bool cubicNodes : {true, false})
  {
    SCOPED_TRACE(cubicNodes ? "nodes of the cubic" : "a second derivative off the cubic");
    KORSplineCurve* spline = Cubic(nodes);
    Nodes given = more;
    if (!cubicNodes)
      given.seconds[1] = given.seconds[1] + KORMathVector(0.0, 1e-6, 0.0);

    const Nodes away = Nodes::Sampled({7.0, 8.0});
    const KORMathSetOfPointsND awayParameters = away.Parameters();
    const KORMathSetOfPointsND awayPoints = Nodes::Spread(away.points, 4);
    EXPECT_EQ(KORRaisedBy([&] {
                spline->Extrapol(&awayParameters, &awayPoints, &awayPoints, &awayPoints, 1, 3, 0);
              }).id,
              0x20008u);
    EXPECT_EQ(spline->GetKnotVector()->GetDegree(), 3);
    ExpectHermite(spline, nodes, false);

    const KORMathSetOfPointsND parameters = given.Parameters();
    const KORMathSetOfPointsND points = Nodes::Spread(given.points, 4);
    const KORMathSetOfPointsND d1 = Nodes::Spread(given.tangents, 6);
    const KORMathSetOfPointsND d2 = Nodes::Spread(given.seconds, 6);
    spline->Extrapol(&parameters, &points, &d1, &d2, 1, 3, 0);
    EXPECT_EQ(spline->GetNumberOfPoints(), 5);
    EXPECT_EQ(spline->GetKnotVector()->GetDegree(), cubicNodes ? 3 : 5);
    if (!cubicNodes)
      continue;
    ExpectHermite(spline, nodes, false);
    for (double s : {1.2, 1.5, 1.8, 2.0})
    {
      const KORCurveSample sample = KOREvalAt(spline, 1.0 + s);
      KORExpectNearPoint(sample.point, nodes.points[1] + s * nodes.tangents[1] + (s * s) * a2 + (s * s * s) * a3,
                         1e-12);
      KORExpectNearVector(sample.d2, 2.0 * a2 + (6.0 * s) * a3, 1e-11);
    }
  }
}

TEST_F(KORSplineCurveTOVTest, EditingANodeDropsWhatItMakesStale)
{
  Nodes nodes = Nodes::Sampled({0.0, 1.0, 2.5, 3.0});
  KORSplineCurve* spline = Cubic(nodes);
  const std::function<void()> edits[] = {
    [&] {
      nodes.points[2] = KORMathPoint(2.5, 4.0, -3.0);
      spline->SetOnePoint(3, nodes.points[2]);
    },
    [&] {
      nodes.tangents[1] = KORMathVector(0.0, 2.0, 1.0);
      spline->SetOneTangent(2, nodes.tangents[1]);
    },
    [&] {
      nodes.parameters[1] = 1.4;
      spline->SetOneParameter(2, 1.4);
    },
  };
  for (const auto& edit : edits)
  {
    // Boxes and every arc equation cached, then one node edited.
    KORMathBox box;
    spline->GetBoundingBox(box);
    {
      KORCurveBaseTOV::EquationLock lock(*Impl(spline));
      const KORMathFunctionX* f[3] = {};
      for (long arc = 1; arc <= 3; ++arc)
        spline->GetEquation(arc, f[0], f[1], f[2]);
    }
    edit();
    ExpectHermite(spline, nodes, false);
    spline->GetBoundingBox(box);
    for (int i = 0; i <= 300; ++i)
      EXPECT_TRUE(box.IsContaining(KOREvalAt(spline, 0.01 * i).point));
  }

  const std::function<void()> calls[] = {
    [&] { spline->SetOnePoint(0, KORMathPoint()); },
    [&] { spline->SetOneTangent(5, KORMathVector()); },
    [&] { spline->GetOneParameter(7); },
  };
  for (const auto& call : calls)
    EXPECT_EQ(KORRaisedBy(call).id, 0x20006u);
  ExpectHermite(spline, nodes, false);
}
