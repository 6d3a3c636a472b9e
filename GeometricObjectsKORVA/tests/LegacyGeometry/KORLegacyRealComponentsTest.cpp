// A legacy NURBS curve served in place, copied by the modeler's factory into one of its containers, saved
// and read back: its points, the modeler's length and point/curve distances are those of a copy made from
// the same data, on the copy and on the served curve itself.

#include "KORCreateDistance.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCylinder.h"
#include "KORDistanceMinPtCrv.h"
#include "KORCreateIntersection.h"
#include "KORGeoFactory.h"
#include "KORIntersectionSurSur.h"
#include "KORKnotVector.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORMassProperties1D.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvSurfaceTestSupport.h"
#include "KORPlane.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

using namespace KORLegacyCurveTest;

namespace
{
// A container made through the entry points, closed at the end of the scope.
struct ModelerContainer
{
  explicit ModelerContainer(KORGeoFactory* iFactory) : factory(iFactory) {}
  ~ModelerContainer()
  {
    if (factory)
      KORCloseTOVContainer(factory);
  }
  ModelerContainer(const ModelerContainer&) = delete;
  ModelerContainer& operator=(const ModelerContainer&) = delete;
  KORGeoFactory* factory;
};

// The modeler's point/curve minimum distances of points to a curve (-1 where no operator was made), and
// the nearest points found.
std::vector<double> Distances(KORGeoFactory* iFactory, KORCurve* iCurve, const std::vector<KORMathPoint>& iPoints,
                              std::vector<KORMathPoint>* oFeet = nullptr)
{
  std::vector<double> distances;
  for (const KORMathPoint& point : iPoints)
  {
    KORDistanceMinPtCrv* distance = CreateDistanceMin(iFactory, point, iCurve);
    distances.push_back(distance ? distance->GetDistance() : -1.0);
    if (oFeet)
      oFeet->push_back(distance ? iCurve->EvalPoint(distance->GetCrvParam()) : KORMathPoint());
    if (distance)
      Remove(distance);
  }
  return distances;
}

// The length from iFrom to iTo (global values) by 16-point Gauss-Legendre sums on 40 pieces of each knot
// span, read from the curve's first derivative: a truth apart from the length operator.
double GaussLength(const KORCurve& iCurve, const std::vector<double>& iKnots, double iFrom, double iTo)
{
  static const double nodes[8] = {0.0950125098376374, 0.2816035507792589, 0.4580167776572274, 0.6178762444026438,
                                  0.7554044083550030, 0.8656312023878318, 0.9445750230732326, 0.9894009349916499};
  static const double weights[8] = {0.1894506104550685, 0.1826034150449236, 0.1691565193950025,
                                    0.1495959888165767, 0.1246289712555339, 0.0951585116824928,
                                    0.0622535239386479, 0.0271524594117541};
  std::vector<double> breaks{iFrom};
  for (double knot : iKnots)
    if (knot > iFrom && knot < iTo)
      breaks.push_back(knot);
  breaks.push_back(iTo);
  double length = 0.0;
  for (size_t span = 0; span + 1 < breaks.size(); ++span)
    for (int piece = 0; piece < 40; ++piece)
    {
      const double a = breaks[span] + (breaks[span + 1] - breaks[span]) * piece / 40.0;
      const double b = breaks[span] + (breaks[span + 1] - breaks[span]) * (piece + 1) / 40.0;
      const double middle = 0.5 * (a + b), half = 0.5 * (b - a);
      for (int i = 0; i < 8; ++i)
        for (double side : {-1.0, 1.0})
          length += half * weights[i] * iCurve.EvalFirstDeriv(iCurve.CreateParam(middle + side * half * nodes[i])).Norm();
    }
  return length;
}

// A served legacy surface lends the surface that carries its geometry: asked twice it is the same
// object and it evaluates as the surface; the modeler's intersection of the surface with a plane of the
// modeler reads it, and its curve lies on both (iGap measures a point's distance to the pair).
template <class Interface, class Gap>
void ExpectLentRepresentation(int iElement, const char* iName, KORGeoFactory* iFactory, KORPlane* iPlane, Gap&& iGap)
{
  Served<Interface> surface(iElement, iName);
  ASSERT_NE(surface.it, nullptr) << iName;
  const KORSurface* representation = surface->GetGeometricRep();
  ASSERT_NE(representation, nullptr) << iName;
  EXPECT_EQ(surface->GetGeometricRep(), representation) << iName;
  for (const auto& [u, v] : {std::pair{0.7, 0.4}, std::pair{5.9, -2.5}})
  {
    const KORSurParam param = surface->CreateParam(u, v);
    EXPECT_LT(Distance(representation->EvalPoint(param), surface->EvalPoint(param)), 1e-12) << iName;
  }
  // Where the intersection needs what a legacy surface does not offer it raises the legacy refusal;
  // either way the representation it read leaks nothing, run after run.
  for (int run = 0; run < 3; ++run)
  {
    KORIntersectionSurSur* intersection = nullptr;
    try
    {
      intersection = CreateIntersection(iFactory, iPlane, surface.it);
    }
    catch (const KORError& error)
    {
      EXPECT_STREQ(error.GetMsgId(), "GeoObIntBadGeometry") << iName;
      continue;
    }
    ASSERT_NE(intersection, nullptr) << iName;
    ASSERT_EQ(intersection->GetNumberOfCurves(), 1) << iName;
    intersection->BeginningCurve();
    ASSERT_TRUE(intersection->NextCurve());
    KORCurve* curve = intersection->GetCurve();
    ASSERT_NE(curve, nullptr) << iName;
    const double start = curve->GetStartLimit().GetParam(), end = curve->GetEndLimit().GetParam();
    for (int i = 0; i <= 8; ++i)
      EXPECT_LT(iGap(curve->EvalPoint(curve->CreateParam(start + (end - start) * i / 8.0))), 1e-9) << iName;
    Remove(intersection);
  }
}
} // namespace

TEST(KORLegacyRealComponents, ServedSurfacesLendTheirRepresentationToTheModelersOperators)
{
  // A plane and a cylinder on tilted axes off the origin, and points off them whose distances are known.
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  const Xyz normal{d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]};
  const Xyz origin{12.0, -7.0, 30.0};
  KOROlvModelBuilder builder;
  // The model's size bounds the plane (the builder restores the data areas).
  KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  areas.toler[areas.decale[4] + 2] = 1000.0;
  const int plane = builder.Plane(origin, d1, d2);
  const Xyz axisEnd{origin[0] + 6.0 * normal[0], origin[1] + 6.0 * normal[1], origin[2] + 6.0 * normal[2]};
  const double radius = 1.5;
  const int cylinder = KOROlvSurfaceTest::AddCanonical(
    builder,
    {7.0, origin[0], origin[1], origin[2], axisEnd[0], axisEnd[1], axisEnd[2], radius, 0.0, d1[0], d1[1], d1[2], 71.0,
     72.0},
    {0.0, KOR2PI});
  const ModelerContainer modeler(KORCreateTOVContainer(0.001));
  ASSERT_NE(modeler.factory, nullptr);
  // A modeler plane across the legacy plane along d1, and one across the cylinder's axis 2.5 along it.
  const KORMathPoint o = Pt(origin);
  const KORMathVector n = Vec(normal), e1 = Vec(d1), e2 = Vec(d2);
  KORPlane* across = modeler.factory->CreatePlane(o, o + e1, o + n);
  KORPlane* section = modeler.factory->CreatePlane(o + 2.5 * n, o + 2.5 * n + e1, o + 2.5 * n + e2);
  ASSERT_NE(across, nullptr);
  ASSERT_NE(section, nullptr);
  ExpectLentRepresentation<KORPlane>(plane, "KORPlane", modeler.factory, across, [&](const KORMathPoint& iP) {
    return std::fabs((iP - o) * n) + std::fabs((iP - o) * e2);
  });
  ExpectLentRepresentation<KORCylinder>(
    cylinder, "KORCylinder", modeler.factory, section, [&](const KORMathPoint& iP) {
      const KORMathVector offset = iP - o;
      return std::fabs((offset - (offset * n) * n).Norm() - radius) + std::fabs(offset * n - 2.5);
    });
}

TEST(KORLegacyRealComponents, ServedCurveCopiedByTheModelerAnswersAsItsReloadedCopy)
{
  // A rational cubic of five arcs of unequal lengths, winding in a tilted plane off the origin.
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  const Xyz normal{d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]};
  std::vector<Xyz> poles;
  for (int i = 0; i < 8; ++i)
  {
    const double u = 1.7 * i, v = 2.0 * std::sin(1.1 * i), w = 0.4 * std::cos(0.8 * i);
    poles.push_back({25.0 + u * d1[0] + v * d2[0] + w * normal[0], -12.0 + u * d1[1] + v * d2[1] + w * normal[1],
                     40.0 + u * d1[2] + v * d2[2] + w * normal[2]});
  }
  const std::vector<double> weights{1.0, 0.7, 1.6, 1.2, 0.9, 1.4, 0.8, 1.0};
  const std::vector<double> knots{2.0, 2.5, 4.0, 4.75, 6.5, 7.0};
  const std::vector<int> multiplicities{4, 1, 1, 1, 1, 4};
  KOROlvModelBuilder builder;
  const int element = builder.NurbsCurve(3, knots, multiplicities, poles, weights);
  // In a legacy container, whose factory gives the served curve its resolution.
  builder.Element(element).container = builder.Container("KORGEO3D");
  Served<KORNurbsCurve> legacy(element, "KORNurbsCurve");
  ASSERT_NE(legacy.it, nullptr);

  // The modeler's copy of the served curve, and a copy made from the same data, saved and read back.
  const ModelerContainer original(KORCreateTOVContainer(0.001));
  ASSERT_NE(original.factory, nullptr);
  KORNurbsCurve* fromServed = original.factory->CreateNurbsCurve(legacy.it);
  ASSERT_NE(fromServed, nullptr);
  const std::vector<long> longMultiplicities(multiplicities.begin(), multiplicities.end());
  const KORKnotVector vector(3, 0, static_cast<long>(knots.size()), knots.data(), longMultiplicities.data());
  KORMathSetOfPoints points(static_cast<long>(poles.size()));
  for (size_t i = 0; i < poles.size(); ++i)
    points.SetPoint(Pt(poles[i]), static_cast<long>(i));
  KORNurbsCurve* fromData =
    original.factory->CreateNurbsCurve(vector, 1, points, weights.data(), KORParameterizationAsGiven);
  ASSERT_NE(fromData, nullptr);
  const unsigned long servedTag = fromServed->GetPersistentTag(), dataTag = fromData->GetPersistentTag();
  std::stringstream stream;
  KORSaveTOVContainer(original.factory, stream);
  const ModelerContainer reloaded(KORLoadTOVContainer(stream));
  ASSERT_NE(reloaded.factory, nullptr);
  auto* copy = dynamic_cast<KORNurbsCurve*>(reloaded.factory->FindObjectFromTag(servedTag));
  auto* truth = dynamic_cast<KORNurbsCurve*>(reloaded.factory->FindObjectFromTag(dataTag));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(truth, nullptr);

  // The served curve's points are those of the reloaded copy, densely across the knots.
  for (int i = 0; i <= 200; ++i)
  {
    KORCrvParam param;
    truth->CreateParam(2.0 + 5.0 * i / 200.0, param);
    KORMathPoint expected;
    truth->Eval(param, KORCrvEvalCommand::EvalPoint, &expected, nullptr, nullptr, nullptr);
    EXPECT_LT(Distance(legacy->EvalPoint(legacy->CreateParam(param.GetParam())), expected), 1e-11) << i;
  }

  // Points near, on, beyond the ends of and far from the curve, some across its plane, some by the knots.
  std::vector<KORMathPoint> probes;
  for (int i = 0; i < 9; ++i)
  {
    KORCrvParam param;
    truth->CreateParam(2.0 + 5.0 * i / 8.0, param);
    KORMathPoint on;
    truth->Eval(param, KORCrvEvalCommand::EvalPoint, &on, nullptr, nullptr, nullptr);
    probes.push_back(on + (0.3 * std::cos(1.7 * i)) * Vec(normal) + (0.2 * std::sin(2.3 * i)) * Vec(d2));
  }
  for (double knot : {2.5, 4.0, 4.75})
  {
    const KORMathPoint on = legacy->EvalPoint(legacy->CreateParam(knot + 1e-7));
    probes.push_back(on + 0.05 * Vec(normal) - 0.02 * Vec(d2));
  }
  probes.push_back(Pt(poles.front()) - 3.0 * Vec(d1));
  probes.push_back(Pt(poles.back()) + 4.0 * Vec(d1) + 1.0 * Vec(normal));
  probes.push_back(KORMathPoint(0.0, 0.0, 0.0));
  probes.push_back(KORMathPoint(-4000.0, 2500.0, 900.0));

  // The modeler's distances on the served curve in place are those on its reloaded copy, and so are the
  // nearest points they find.
  std::vector<KORMathPoint> feetOnServed, feetOnTruth;
  const std::vector<double> onServed = Distances(reloaded.factory, legacy.it, probes, &feetOnServed);
  const std::vector<double> onCopy = Distances(reloaded.factory, copy, probes);
  const std::vector<double> onTruth = Distances(reloaded.factory, truth, probes, &feetOnTruth);
  for (size_t i = 0; i < probes.size(); ++i)
  {
    ASSERT_GE(onTruth[i], 0.0) << i;
    EXPECT_NEAR(onCopy[i], onTruth[i], 1e-9) << "point " << i;
    EXPECT_NEAR(onServed[i], onTruth[i], 1e-9 * (1.0 + onTruth[i])) << "point " << i;
    EXPECT_LT(Distance(feetOnServed[i], feetOnTruth[i]), 1e-6) << "point " << i;
  }

  // The modeler's length, whole and between parameters in either order, on the served curve in place, on
  // the copy and by Gauss-Legendre sums.
  const double length = KORMassProperties1D(truth).GetLength();
  ASSERT_GT(length, 10.0);
  EXPECT_NEAR(KORMassProperties1D(copy).GetLength(), length, 1e-9 * length);
  EXPECT_NEAR(GaussLength(*truth, knots, 2.0, 7.0), length, 1e-9 * length);
  EXPECT_NEAR(KORMassProperties1D(legacy.it).GetLength(), length, 1e-9 * length);
  const std::pair<double, double> spans[] = {{2.3, 6.1}, {4.0, 4.75}, {2.5, 2.6}, {6.9, 3.3}};
  for (const auto& [from, to] : spans)
  {
    KORCrvParam a, b;
    truth->CreateParam(from, a);
    truth->CreateParam(to, b);
    const double expected = KORMassProperties1D(truth).GetLengthFromParams(a, b);
    const double sign = to < from ? -1.0 : 1.0;
    EXPECT_NEAR(sign * GaussLength(*truth, knots, std::min(from, to), std::max(from, to)), expected, 1e-9 * length);
    EXPECT_NEAR(KORMassProperties1D(legacy.it)
                  .GetLengthFromParams(legacy->CreateParam(from), legacy->CreateParam(to)),
                expected, 1e-9 * length)
      << from << " " << to;
    // The parameter reached by that length from the first one comes back to the second.
    const KORCrvParam reached = KORMassProperties1D(legacy.it).GetParamFromLength(legacy->CreateParam(from), expected);
    EXPECT_NEAR(reached.GetParam(), to, 1e-7) << from << " " << to;
  }
}
