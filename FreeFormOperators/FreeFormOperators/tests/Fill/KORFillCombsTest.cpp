#include "Fill/KORFillCentre.h"
#include "Fill/KORFillSurfaceG1Mk2.h"
#include "Fill/KORFillTriangle.h"
#include "KORCrvFittingToNurbsCrv.h"
#include "KORFillSurface.h"
#include "KORNurbsCurve.h"
#include "KORBezierEndConditions.h"
#include "KORFillTestKit.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathSetOfPoints.h"
#include "KORPCurve.h"
#include "KORRaisedId.h"
#include "KORSphere.h"
#include "Support/KORFrFCombGeometry.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Reaches the comb operations of the N-sided fill.
class FillCombsProbe : public KORFillSurfaceG1Mk2
{
public:
  using KORFillSurfaceG1Mk2::KORFillSurfaceG1Mk2;
  using KORFillSurfaceMk2::CalculPointCoupure;
  using KORFillSurfaceMk2::EstimerPeigne;
  using KORFillSurfaceMk2::ImposeTension;
  using KORFillSurfaceMk2::PeigneParTransfoMultiform;
  using KORFillSurfaceMk2::ReglagePeignes;
  using KORFillSurfaceMk2::VerifPeigne;
  const KORMathPoint& Barycentre() const { return _barycentre; }
};

struct FillCombsSphere
{
  KORMathPoint centre{1.0, -2.0, 0.5};
  double radius = 2.0;
  KORSurface* sphere = nullptr;
  KORFillLoop loop;
};

// p-lines of a sphere (tilted, off the origin) around a point of its domain away from the poles.
FillCombsSphere FillCombsSphereHole(KORGeoFactory* iFactory, long iSides = 5)
{
  FillCombsSphere hole;
  const KORFillFrame frame;
  hole.sphere = iFactory->CreateSphere(KORMathAxis(hole.centre, frame.x, frame.y, frame.z), hole.radius);
  KORSurLimits limits;
  hole.sphere->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  const double uc = 0.5 * (u0 + u1) + 0.1, vc = 0.5 * (v0 + v1) + 0.2;
  for (long k = 0; k < iSides; ++k)
  {
    const double a0 = 2.0 * KORPI * k / iSides + 0.3, a1 = 2.0 * KORPI * (k + 1) / iSides + 0.3;
    hole.loop.Add(KORFrFPLineOn(iFactory, hole.sphere, uc + 0.4 * std::cos(a0), vc + 0.35 * std::sin(a0),
                                uc + 0.4 * std::cos(a1), vc + 0.35 * std::sin(a1)));
  }
  return hole;
}

// Largest distance from the sphere and largest angle to its normal along the outer borders of a fill.
void FillCombsSphereDeviations(KORFillSurface* iFill, const FillCombsSphere& iHole, double& oDistance,
                               double& oAngle)
{
  oDistance = oAngle = 0.0;
  const std::vector<long> borders = iHole.loop.Count() == 4 ? std::vector<long>{0, 1, 2, 3} : std::vector<long>{0, 3};
  for (KORNurbsSurface* patch : KORFillSurfacesOf(iFill))
    for (const long border : borders)
      KORFillAlongBorder(patch, border, 50, [&](const KORFillSample& iSample, double) {
        const KORMathVector radial = iSample.point - iHole.centre;
        oDistance = std::max(oDistance, std::fabs(radial.Norm() - iHole.radius));
        const double angle = iSample.normal.GetAngleTo(radial);
        oAngle = std::max(oAngle, std::min(angle, KORPI - angle));
      });
}

// A degree-1 comb through points of x = 0 .. 1 at the given inner knot, parameterised by arc length.
KORFrFNurbsMultiForm FillCombsBrokenLine(double iKnot)
{
  const double knots[3] = {0.0, iKnot, 1.0};
  const long multiplicities[3] = {2, 1, 2};
  const KORKnotVector vector(1, 0, 3, knots, multiplicities);
  const KORMathPoint poles[6] = {KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0), KORMathPoint(iKnot, 0, 0),
                                 KORMathPoint(iKnot, 1, 0), KORMathPoint(1, 0, 0), KORMathPoint(1, 1, 0)};
  const KORMathSetOfPoints set(6, poles);
  return KORFrFNurbsMultiForm(&set, 0L, &vector, 3L, 2L, nullptr);
}
} // namespace

TEST(KORFillCombs, SidesOfASphereHoleAsPlainCurvesArePositionalOnly)
{
  KORFrFTestContainer container;
  FillCombsSphere hole = FillCombsSphereHole(container.Factory());
  double angleTolerance = 0.0, distance = 0.0, angle = 0.0;
  // The same sides as 3D curves have no support: positions only.
  KORFillLoop plain;
  for (const KORCurve* side : hole.loop.curves)
  {
    KORCrvFittingToNurbsCrv* copy = CreateCrvFittingToNurbsCrv(container.Factory(), *side, 1e-6, 0, ADVANCED);
    copy->Set3DCurveCreation();
    copy->Run();
    plain.Add(copy->GetNurbsCurve());
    Remove(copy);
  }
  std::unique_ptr<KORFillSurface> positional(
    CreateFillSurface(container.Factory(), 5, plain.Curves(), plain.Limits(), ADVANCED));
  positional->GetTolerance(1, angleTolerance);
  positional->SetTransitionContinuity(1, 1);
  positional->Run();
  const auto* mk2 = static_cast<KORFillSurfaceMk2*>(positional.get());
  for (long i = 0; i < 5; ++i)
    EXPECT_EQ(mk2->Continuity(i), 0) << i;
  FillCombsSphereDeviations(positional.get(), hole, distance, angle);
  EXPECT_LT(distance, container.Resolution());
  EXPECT_GT(angle, 3.0 * angleTolerance * KORDegreeToRadian);
}

TEST(KORFillCombs, HolesInASphereOfThreeToSixSidesAreFilledTangentToIt)
{
  for (const long sides : {3L, 4L, 5L, 6L})
  {
    SCOPED_TRACE(sides);
    KORFrFTestContainer container;
    FillCombsSphere hole = FillCombsSphereHole(container.Factory(), sides);
    std::unique_ptr<KORFillSurface> fill(
      CreateFillSurface(container.Factory(), sides, hole.loop.Curves(), hole.loop.Limits(), BASIC));
    EXPECT_EQ(fill->GetNumberOfSubSurfaces(), sides == 4 ? 1 : sides);
    double angleTolerance = 0.0;
    fill->GetTolerance(1, angleTolerance);
    double distance = 0.0, angle = 0.0;
    FillCombsSphereDeviations(fill.get(), hole, distance, angle);
    EXPECT_LT(distance, container.Resolution());
    EXPECT_LT(angle, angleTolerance * KORDegreeToRadian);
  }
}

TEST(KORFillCombs, StraightSideBetweenNeighboursInLineAimsAtTheBarycentre)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  const KORMathPoint points[5] = {frame.At(0, 0), frame.At(1, 0), frame.At(2, 0), frame.At(3, 0),
                                  frame.At(1.5, 2)};
  KORFillLoop loop;
  for (int k = 0; k < 5; ++k)
    loop.Add(container.Segment(points[k], points[(k + 1) % 5]));
  FillCombsProbe probe(container.Factory(), 5, loop.Curves(), loop.Limits());
  KORMathPoint barycentre(0, 0, 0);
  for (int k = 0; k < 5; ++k)
    barycentre = barycentre + 0.2 * (0.5 * (points[k] + points[(k + 1) % 5]));
  EXPECT_LT(probe.Barycentre().DistanceTo(barycentre), 1e-12);
  const std::unique_ptr<KORFrFNurbsMultiForm> comb(probe.EstimerPeigne(1, nullptr).release());
  const long n = comb->GetNumberOfCPsByForm();
  const KORMathVector first = comb->GetOneControlPoint(1, 2) - comb->GetOneControlPoint(1, 1);
  const KORMathVector last = comb->GetOneControlPoint(n, 2) - comb->GetOneControlPoint(n, 1);
  EXPECT_LT((first - 0.3 * (barycentre - points[1])).Norm(), 1e-9);
  EXPECT_LT((last - 0.3 * (barycentre - points[2])).Norm(), 1e-9);
}

TEST(KORFillCombs, ArcLengthMiddleSnapsToANearInnerKnot)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  KORFillLoop loop = KORFillPolygon(container.Factory(), frame, 3, 1.0);
  FillCombsProbe probe(container.Factory(), 3, loop.Curves(), loop.Limits());
  // Half the length is 0.5: knots within 0.2 x 0.5 of the middle take the cut.
  const struct
  {
    double knot, cut;
  } cases[] = {{0.45, 0.45}, {0.58, 0.58}, {0.35, 0.5}, {0.65, 0.5}, {0.39, 0.5}, {0.41, 0.41}};
  for (const auto& c : cases)
  {
    const KORFrFNurbsMultiForm comb = FillCombsBrokenLine(c.knot);
    double cut[3] = {0, 0, 0};
    probe.CalculPointCoupure(&comb, cut);
    EXPECT_EQ(cut[0], 0.0);
    EXPECT_EQ(cut[2], 1.0);
    EXPECT_NEAR(cut[1], c.cut, 1e-6) << c.knot;
  }
}

TEST(KORFillCombs, SubPatchThatIsNotOneC2SurfaceIsRefused)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  KORFillLoop loop = KORFillPolygon(container.Factory(), frame, 5, 2.0);
  // Side 0 again as a cubic with a double knot early on: tangent-continuous only there.
  const KORMathPoint start = frame.At(2.0, 0.0);
  const KORMathPoint end = frame.At(2.0 * std::cos(0.4 * KORPI), 2.0 * std::sin(0.4 * KORPI));
  std::vector<KORMathPoint> poles;
  const double fractions[6] = {0.0, 0.03, 0.06, 0.1, 0.55, 1.0};
  for (int k = 0; k < 6; ++k)
    poles.push_back(start + fractions[k] * (end - start) + (k == 2 ? 0.05 : 0.0) * frame.z);
  const double knots[3] = {0.0, 0.15, 1.0};
  const long multiplicities[3] = {4, 2, 4};
  KORCurve* kinked = container.Factory()->CreateNurbsCurve(KORKnotVector(3, 0, 3, knots, multiplicities), 0,
                                                           KORMathSetOfPoints(6, poles.data()), nullptr,
                                                           KORParameterizationAsGiven);
  loop.curves[0] = kinked;
  kinked->GetLimits(loop.limits[0]);
  std::unique_ptr<KORFillSurface> fill(
    CreateFillSurface(container.Factory(), 5, loop.Curves(), loop.Limits(), ADVANCED));
  EXPECT_EQ(KORFrFDiagnosticOf([&] { fill->Run(); }), KORFrFDiagnosticOf([] {
              KORFrFRaise(0x20017, __FILE__, __LINE__, "Surface", "C2");
            }));
  EXPECT_EQ(fill->GetNumberOfFills(), 0);
  fill->BeginningFill();
  EXPECT_FALSE(fill->NextFill());
}

TEST(KORFillCombs, TriangularModeRefusesALoopSeenEdgeOn)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  // Three sides along one line, there and back.
  KORFillLoop loop;
  loop.Add(container.Segment(frame.At(0, 0), frame.At(1, 0)));
  loop.Add(container.Segment(frame.At(1, 0), frame.At(2.5, 0)));
  loop.Add(container.Segment(frame.At(2.5, 0), frame.At(0, 0)));
  std::unique_ptr<KORFillSurface> fill(
    CreateFillSurface(container.Factory(), 3, loop.Curves(), loop.Limits(), ADVANCED));
  fill->SetTriangularPatchCreation(1);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { fill->Run(); }), 0x20004u);
  EXPECT_EQ(fill->GetNumberOfFills(), 0);
}

TEST(KORFillCombs, TwistCountAndC11CombsOfARegularComb)
{
  // A comb whose cross vectors turn over once along a straight boundary.
  const KORMathPoint poles[8] = {KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0), KORMathPoint(1, 0, 0),
                                 KORMathPoint(1, 1, 0), KORMathPoint(2, 0, 0), KORMathPoint(2, -1, 0),
                                 KORMathPoint(3, 0, 0), KORMathPoint(3, -1, 0)};
  const KORMathSetOfPoints set(8, poles);
  const KORFrFNurbsMultiForm twisted(&set, 4L, 2L);
  EXPECT_EQ(FillCombsProbe::VerifPeigne(&twisted), 1);
  // Two cubic arcs whose cross vectors jump in rate at the junction come back tangent-continuous there.
  const double knots[3] = {0.0, 1.0, 2.0};
  const long multiplicities[3] = {4, 3, 4};
  const KORKnotVector vector(3, 0, 3, knots, multiplicities);
  std::vector<KORMathPoint> rows;
  const double heights[7] = {1.0, 1.0, 1.0, 1.0, 1.6, 1.8, 2.0};
  for (int k = 0; k < 7; ++k)
  {
    rows.emplace_back(k, 0.0, 0.0);
    rows.emplace_back(k, heights[k], 0.1 * k);
  }
  const KORMathSetOfPoints two(14, rows.data());
  const KORFrFNurbsMultiForm comb(&two, 0L, &vector, 3L, 2L, nullptr);
  const std::unique_ptr<KORFrFNurbsMultiForm> smooth = KORFillTriangle::C11Comb(comb);
  ASSERT_EQ(smooth->GetNumberOfCPsByForm(), 7);
  const KORMathVector before = (smooth->GetOneControlPoint(4, 2) - smooth->GetOneControlPoint(4, 1)) -
                               (smooth->GetOneControlPoint(3, 2) - smooth->GetOneControlPoint(3, 1));
  const KORMathVector after = (smooth->GetOneControlPoint(5, 2) - smooth->GetOneControlPoint(5, 1)) -
                              (smooth->GetOneControlPoint(4, 2) - smooth->GetOneControlPoint(4, 1));
  EXPECT_LT((before - after).Norm(), 1e-9);
  for (int k : {1, 2, 4, 6, 7})
    EXPECT_EQ(smooth->GetOneControlPoint(k, 2), comb.GetOneControlPoint(k, 2)) << k;
}

TEST(KORFillCombs, CombBySimilarityMapsTheSegmentAndKeepsTheForm)
{
  // One form: a bent cubic from P0 to P1.
  const KORMathPoint curve[4] = {KORMathPoint(1, 1, 0), KORMathPoint(2, 1.5, 0.3), KORMathPoint(3, 1.2, -0.2),
                                 KORMathPoint(4, 1, 0)};
  const KORMathSetOfPoints set(4, curve);
  const KORFrFNurbsMultiForm form(&set, 4L, 1L);
  const KORMathPoint p[2] = {curve[0], curve[3]};
  // Images of the segment: shifted, turned a quarter about z and doubled, turned half a turn.
  const KORMathPoint shifted[2] = {KORMathPoint(1, 3, 1), KORMathPoint(4, 3, 1)};
  const KORMathPoint turned[2] = {KORMathPoint(1, 1, 0), KORMathPoint(1, 7, 0)};
  for (const KORMathPoint* q : {shifted, turned})
  {
    const std::unique_ptr<KORFrFNurbsMultiForm> comb(FillCombsProbe::PeigneParTransfoMultiform(p, q, &form).release());
    ASSERT_EQ(comb->GetNumberOfForms(), 2);
    EXPECT_LT(comb->GetOneControlPoint(1, 2).DistanceTo(q[0]), 1e-12);
    EXPECT_LT(comb->GetOneControlPoint(4, 2).DistanceTo(q[1]), 1e-12);
    const double scale = q[0].DistanceTo(q[1]) / p[0].DistanceTo(p[1]);
    for (long k = 1; k <= 4; ++k)
    {
      EXPECT_EQ(comb->GetOneControlPoint(k, 1), curve[k - 1]);
      // A similarity: distances to the first point scale by one factor.
      EXPECT_NEAR(comb->GetOneControlPoint(k, 2).DistanceTo(q[0]), scale * curve[k - 1].DistanceTo(p[0]), 1e-12);
    }
  }
  KORFrFNurbsMultiForm tensed = *FillCombsProbe::PeigneParTransfoMultiform(p, shifted, &form);
  const KORFrFNurbsMultiForm before(tensed);
  FillCombsProbe::ImposeTension(1.0, &tensed);
  EXPECT_EQ(tensed.GetOneControlPoint(2, 2), before.GetOneControlPoint(2, 2));
  FillCombsProbe::ImposeTension(0.5, &tensed);
  const KORMathPoint base = before.GetOneControlPoint(2, 1);
  EXPECT_LT(tensed.GetOneControlPoint(2, 2).DistanceTo(base + 0.5 * (before.GetOneControlPoint(2, 2) - base)), 1e-12);
}

namespace
{
// The centre the N-sided run fits from its halves, with the inner tangent factor given per side.
KORMathPoint FillCombsExpectedCentre(const std::vector<KORFrFNurbsMultiForm>& iHalves,
                                     const std::function<double(long, const KORMathVector&)>& iFactor)
{
  const long k = static_cast<long>(iHalves.size() / 2);
  std::vector<KORMathPoint> pairs;
  for (long j = 0; j < k; ++j)
  {
    const KORFrFNurbsMultiForm& half = iHalves[static_cast<size_t>(2 * j)];
    const long n = half.GetNumberOfCPsByForm();
    const KORMathPoint cut = half.GetOneControlPoint(n, 1);
    const KORMathVector cross = half.GetOneControlPoint(n, 2) - cut;
    pairs.push_back(cut);
    pairs.push_back(cut + iFactor(j, cross) * cross);
  }
  std::vector<KORMathPoint> model(static_cast<size_t>(8 * k));
  KORFillCentre::ComputeFillCenter(k, pairs.data(), model.data(), nullptr);
  const KORMathPoint fitted = model[0];
  KORFillCentre::ComputeFillCenter(k, pairs.data(), model.data(), &fitted);
  return model[0];
}
} // namespace

TEST(KORFillCombs, InnerTangentFactorsOfTheCurveAndCombVariants)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  const KORMathPoint corners[5] = {frame.At(0, 0), frame.At(3, -0.5), frame.At(4, 2), frame.At(1.5, 3.5),
                                   frame.At(-0.5, 2)};
  KORFillLoop loop;
  for (int k = 0; k < 5; ++k)
    loop.Add(container.Segment(corners[k], corners[(k + 1) % 5]));
  std::unique_ptr<KORFillSurface> fill(
    CreateFillSurface(container.Factory(), 5, loop.Curves(), loop.Limits(), ADVANCED));
  fill->SetTangencyParameter(3, 1.7);
  fill->Run();
  const auto* mk2 = static_cast<KORFillSurfaceMk2*>(fill.get());
  KORMathPoint barycentre(0, 0, 0);
  for (int k = 0; k < 5; ++k)
    barycentre = barycentre + 0.2 * (0.5 * (corners[k] + corners[(k + 1) % 5]));
  const std::vector<KORFrFNurbsMultiForm> halves = mk2->Combs();
  const KORMathPoint expected = FillCombsExpectedCentre(halves, [&](long iSide, const KORMathVector& iCross) {
    const KORFrFNurbsMultiForm& half = halves[static_cast<size_t>(2 * iSide)];
    const KORMathVector toBarycentre = barycentre - half.GetOneControlPoint(half.GetNumberOfCPsByForm(), 1);
    const double sine = std::sin(iCross.GetAngleTo(toBarycentre));
    return (0.6 + sine * sine) * (iSide == 2 ? 1.7 : 1.0);
  });
  KORMathPoint* centre = nullptr;
  fill->GetCenterPoint(centre);
  ASSERT_NE(centre, nullptr);
  EXPECT_LT(centre->DistanceTo(expected), 1e-9);
  delete centre;

  // The caller's combs: 0.75 x tangency, whatever the angle.
  std::vector<KORFrFNurbsMultiForm> combs;
  for (int k = 0; k < 5; ++k)
  {
    const KORMathPoint& start = corners[k];
    const KORMathPoint& end = corners[(k + 1) % 5];
    const KORMathVector inward = 0.3 * (frame.At(1.5, 1.2) - start) + 0.1 * (end - start);
    std::vector<KORMathPoint> poles;
    for (int p = 0; p < 4; ++p)
    {
      poles.push_back(start + (p / 3.0) * (end - start));
      poles.push_back(poles.back() + inward);
    }
    const KORMathSetOfPoints set(8, poles.data());
    combs.emplace_back(&set, 4L, 2L);
  }
  std::vector<const KORFrFNurbsMultiForm*> given;
  for (const auto& comb : combs)
    given.push_back(&comb);
  long orders[5] = {1, 1, 1, 1, 1};
  std::unique_ptr<KORFillSurface> byCombs(
    CreateFillSurface(container.Factory(), 5, nullptr, nullptr, 5, given.data(), orders, ADVANCED));
  byCombs->SetTangencyParameter(2, 0.4);
  byCombs->Run();
  const KORMathPoint expectedByCombs = FillCombsExpectedCentre(
    static_cast<KORFillSurfaceMk2*>(byCombs.get())->Combs(),
    [](long iSide, const KORMathVector&) { return 0.75 * (iSide == 1 ? 0.4 : 1.0); });
  byCombs->GetCenterPoint(centre);
  ASSERT_NE(centre, nullptr);
  EXPECT_LT(centre->DistanceTo(expectedByCombs), 1e-9);
  delete centre;
}

TEST(KORFillCombs, CombSizingAgainstTheCentre)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  KORFillLoop loop = KORFillPolygon(container.Factory(), frame, 3, 1.0);
  FillCombsProbe probe(container.Factory(), 3, loop.Curves(), loop.Limits());
  // Three straight combs of an irregular triangle, cut at their middles.
  const KORMathPoint corners[3] = {frame.At(0, 0), frame.At(4, 0), frame.At(1, 3)};
  std::vector<KORFrFNurbsMultiForm> combs;
  std::vector<KORMathPoint> cuts, tips;
  for (int k = 0; k < 3; ++k)
  {
    const KORMathPoint& start = corners[k];
    const KORMathPoint& end = corners[(k + 1) % 3];
    const KORMathVector inward = (0.2 + 0.1 * k) * (corners[(k + 2) % 3] - (0.5 * (start + end)));
    combs.push_back(FillCombsBrokenLine(0.5));
    for (long p = 1; p <= 3; ++p)
    {
      const KORMathPoint on = start + (0.5 * (p - 1)) * (end - start);
      combs.back().SetOneControlPoint(p, 1, on);
      combs.back().SetOneControlPoint(p, 2, on + inward);
    }
    cuts.push_back(0.5 * (start + end));
    tips.push_back(cuts.back() + inward);
  }
  const double cutData[9] = {0, 0.5, 1, 0, 0.5, 1, 0, 0.5, 1};
  std::vector<double> initial, sums(3, 0.0);
  for (int k = 0; k < 3; ++k)
    initial.push_back(cuts[k].DistanceTo(tips[k]));
  auto resize = [&](int iSide, double iLength) {
    tips[iSide] = cuts[iSide] + (iLength / cuts[iSide].DistanceTo(tips[iSide])) * (tips[iSide] - cuts[iSide]);
  };
  for (int i = 0; i < 3; ++i)
  {
    const KORMathPoint a[2] = {cuts[i], tips[i]}, b[2] = {cuts[(i + 1) % 3], tips[(i + 1) % 3]};
    const double length = CalculNormTg(a, b);
    sums[i] += length;
    sums[(i + 1) % 3] += length;
  }
  for (int i = 0; i < 3; ++i)
    resize(i, sums[i] / 16.0);
  std::vector<double> lengths(3);
  for (int pass = 0; pass < 4; ++pass)
  {
    std::vector<KORMathPoint> pairs, model(24);
    for (int i = 0; i < 3; ++i)
    {
      pairs.push_back(cuts[i]);
      pairs.push_back(tips[i]);
    }
    KORFillCentre::ComputeFillCenter(3, pairs.data(), model.data(), nullptr);
    for (int i = 0; i < 3; ++i)
    {
      const KORMathPoint inner[2] = {model[8 * i], model[8 * i + 2]}, side[2] = {cuts[i], tips[i]};
      lengths[i] = 0.25 * CalculNormTg(inner, side);
      resize(i, lengths[i]);
    }
  }
  std::vector<KORFrFNurbsMultiForm> sized = combs;
  probe.ReglagePeignes(3, sized.data(), cutData);
  for (int i = 0; i < 3; ++i)
    for (long p = 1; p <= 3; ++p)
    {
      const KORMathVector before = combs[i].GetOneControlPoint(p, 2) - combs[i].GetOneControlPoint(p, 1);
      const KORMathVector after = sized[i].GetOneControlPoint(p, 2) - sized[i].GetOneControlPoint(p, 1);
      EXPECT_LT((after - (lengths[i] / initial[i]) * before).Norm(), 1e-12) << i << ", " << p;
    }
}
