#include "KORGSDBase.h"
#include "KORFrFOpeInputError.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// An orthonormal frame tilted about all three axes and moved off the origin.
struct GSDBaseFrame
{
  KORMathPoint origin;
  KORMathVector x, y, z;
  GSDBaseFrame(const KORMathPoint& iOrigin, double iA, double iB, double iC) : origin(iOrigin)
  {
    const double ca = std::cos(iA), sa = std::sin(iA), cb = std::cos(iB), sb = std::sin(iB), cc = std::cos(iC),
                 sc = std::sin(iC);
    x = KORMathVector(cc * cb, sc * cb, -sb);
    y = KORMathVector(cc * sb * sa - sc * ca, sc * sb * sa + cc * ca, cb * sa);
    z = KORMathVector(cc * sb * ca + sc * sa, sc * sb * ca - cc * sa, cb * ca);
  }
  KORMathPoint operator()(double iU, double iV, double iW) const { return origin + (iU * x + iV * y + iW * z); }
  KORMathVector Vec(double iU, double iV, double iW) const { return iU * x + iV * y + iW * z; }
};

// The smallest reference: K(u, v, w) = O + u X + v Y + w Z of an orthonormal frame, W = Z.
class GSDBaseAxisRef : public KORGSDBase
{
public:
  GSDBaseAxisRef(KORGeoFactory* iFactory, const GSDBaseFrame& iFrame) : KORGSDBase(iFactory), _frame(iFrame) {}

  void InitializeK() override {}
  void VeryCloseAtK(long) override {}
  long EvaluateKuvw() override
  {
    if (_isAnalysis)
    {
      const KORMathPoint& located = (!HasGuideSurfI() || _defaultDirection) ? *_inputPoint : _traceI;
      const KORMathVector d = located - _frame.origin;
      _localCoord->SetCoord(d * _frame.x, d * _frame.y, d * _frame.z);
    }
    const KORMathPoint base = _frame(_localCoord->GetX(), _localCoord->GetY(), 0.);
    _firstTangent = _frame.x;
    _secondTangent = _frame.y;
    if (MustWriteW())
    {
      *_W = KORMathDirection(_frame.z);
      *_Wu = *_Wv = KORMathVector();
    }
    if (!HasGuideSurfI())
      _traceI = base;
    if (!_isAnalysis && HasGuideSurfI())
      _basePoint = base;
    if (_useKuv0ForSurII)
    {
      _traceII = base;
      _normalII = KORMathDirection(_frame.z);
    }
    return 1;
  }
  long ProjOnKuv0() override
  {
    const double den = *_W * _frame.z;
    if (den == 0.)
      return 0;
    _traceII = _traceI + (((_frame.origin - _traceI) * _frame.z) / den) * *_W;
    _normalII = KORMathDirection(_frame.z);
    return 1;
  }
  const KORMath3x3Matrix& Frame() const { return *_localFrame; }

private:
  GSDBaseFrame _frame;
};

// A plane through a point with two orthonormal spans, as a bilinear NURBS over [0, 1]^2 of half-size 20.
struct GSDBasePlane
{
  KORMathPoint point;
  KORMathVector e1, e2;
  KORMathVector Normal() const { return KORMathDirection(e1 ^ e2); }
};

KORNurbsSurface* GSDBaseMakeSurface(KORGeoFactory* iFactory, long iDegree, long iArcs,
                                    const std::function<KORMathPoint(double, double)>& iShape)
{
  std::vector<double> knots(static_cast<size_t>(iDegree), 0.);
  for (long k = 0; k <= iArcs; ++k)
    knots.push_back(double(k) / double(iArcs));
  knots.insert(knots.end(), static_cast<size_t>(iDegree), 1.);
  const long count = iDegree + iArcs;
  std::vector<double> greville;
  for (long i = 0; i < count; ++i)
  {
    double sum = 0.;
    for (long k = 1; k <= iDegree; ++k)
      sum += knots[static_cast<size_t>(i + k)];
    greville.push_back(sum / double(iDegree));
  }
  KORMathGridOfPoints grid(count, count);
  for (long i = 0; i < count; ++i)
    for (long j = 0; j < count; ++j)
      grid.SetPoint(iShape(greville[static_cast<size_t>(i)], greville[static_cast<size_t>(j)]), i, j);
  const KORKnotVector vector(iDegree, 0, iArcs, 0.0, 1.0);
  return iFactory->CreateNurbsSurface(vector, vector, 0, grid, nullptr, KORParameterizationAsGiven);
}

KORNurbsSurface* GSDBaseMakePlane(KORGeoFactory* iFactory, const GSDBasePlane& iPlane)
{
  return GSDBaseMakeSurface(iFactory, 1, 1, [&](double s, double t) {
    return iPlane.point + ((40. * s - 20.) * iPlane.e1 + (40. * t - 20.) * iPlane.e2);
  });
}

// The plane through a point whose normal is the unit of iNormal.
GSDBasePlane GSDBasePlaneOf(const KORMathPoint& iPoint, const KORMathVector& iNormal)
{
  const KORMathDirection n(iNormal);
  const KORMathVector helper = std::fabs(n.GetX()) < 0.6 ? KORMathVector(1., 0., 0.) : KORMathVector(0., 1., 0.);
  const KORMathDirection e1(helper - (helper * n) * n);
  return {iPoint, e1, KORMathDirection(n ^ e1)};
}

// Where the line P + l D meets the plane.
KORMathPoint GSDBaseMeet(const KORMathPoint& iP, const KORMathVector& iD, const GSDBasePlane& iPlane)
{
  const KORMathVector n = iPlane.Normal();
  return iP + (((iPlane.point - iP) * n) / (iD * n)) * iD;
}

const GSDBaseFrame kGSDBaseSource(KORMathPoint(1.5, -2., 0.7), 0.4, -0.3, 0.9);
const GSDBaseFrame kGSDBaseTarget(KORMathPoint(-3., 4., 2.), -0.8, 0.5, 2.1);

// One analysis on the source frame linked to one synthesis on the target frame.
struct GSDBasePair
{
  GSDBaseAxisRef analysis, synthesis;
  KORGSDBase* ops[1];
  GSDBasePair(KORGeoFactory* iFactory, const GSDBaseFrame& iSource = kGSDBaseSource,
              const GSDBaseFrame& iTarget = kGSDBaseTarget)
    : analysis(iFactory, iSource), synthesis(iFactory, iTarget), ops{&synthesis}
  {
  }
  void Link()
  {
    analysis.LinkThisAnalysisTo(1, ops);
    analysis.Update();
  }
  long Map(const KORMathPoint& iP, KORMathPoint& oP, KORMath3x3Matrix& oJ)
  {
    KORMathPoint p = iP;
    analysis.SetPoint(&p);
    if (!analysis.Run() || !synthesis.Run())
      return 0;
    synthesis.GetPoint(&oP);
    oJ = synthesis.GetDerivTransform();
    return 1;
  }
  // J against central differences of the point map.
  void ExpectJacobianConsistent(const KORMathPoint& iP, double iTolerance = 1e-6)
  {
    KORMathPoint moved;
    KORMath3x3Matrix j;
    ASSERT_TRUE(Map(iP, moved, j));
    const double h = 1e-5;
    const KORMathVector axes[3] = {{1., 0., 0.}, {0., 1., 0.}, {0., 0., 1.}};
    for (int k = 0; k < 3; ++k)
    {
      KORMathPoint plus, minus;
      KORMath3x3Matrix unused;
      ASSERT_TRUE(Map(iP + h * axes[k], plus, unused));
      ASSERT_TRUE(Map(iP - h * axes[k], minus, unused));
      const KORMathVector difference = (plus - minus) / (2. * h);
      const KORMathVector column = j.GetColumn(k);
      EXPECT_NEAR((difference - column).Norm(), 0., iTolerance * (1. + column.Norm())) << "column " << k;
    }
  }
};

void GSDBaseExpectNear(const KORMathPoint& iA, const KORMathPoint& iB, double iTolerance)
{
  EXPECT_NEAR((iA - iB).Norm(), 0., iTolerance) << iA.GetX() << " " << iA.GetY() << " " << iA.GetZ() << " vs "
                                                << iB.GetX() << " " << iB.GetY() << " " << iB.GetZ();
}

// Source guides and their target counterparts, tilted against W.
GSDBasePlane GSDBaseGuideA1() { return GSDBasePlaneOf(kGSDBaseSource(0., 0., 0.3), kGSDBaseSource.Vec(0.2, -0.1, 1.)); }
GSDBasePlane GSDBaseGuideA2() { return GSDBasePlaneOf(kGSDBaseSource(0., 0., 3.), kGSDBaseSource.Vec(0.1, 0.3, 1.)); }
GSDBasePlane GSDBaseGuideB1() { return GSDBasePlaneOf(kGSDBaseTarget(0., 0., 0.5), kGSDBaseTarget.Vec(-0.15, 0.25, 1.)); }
GSDBasePlane GSDBaseGuideB2() { return GSDBasePlaneOf(kGSDBaseTarget(0., 0., 4.), kGSDBaseTarget.Vec(0.2, 0.05, 1.)); }
} // namespace

TEST(KORGSDBase, WithoutGuidesTheMoveIsTheFrameChange)
{
  KORFrFTestContainer container;
  // Onto itself the map is the identity; between two frames the rigid motion, J its rotation. With
  // no guide surface to give a normal, the normal direction falls back to W.
  for (const int kind : {0, 1, 2})
  {
    const bool same = kind == 0;
    GSDBasePair pair(container.Factory(), kGSDBaseSource, same ? kGSDBaseSource : kGSDBaseTarget);
    if (kind == 2)
    {
      pair.analysis.SetNormalAsModificationDirection();
      pair.synthesis.SetNormalAsModificationDirection();
    }
    pair.Link();
    const GSDBaseFrame& target = same ? kGSDBaseSource : kGSDBaseTarget;
    const KORMath3x3Matrix rotation = KORMath3x3Matrix(target.x, target.y, target.z) *
                                      KORMath3x3Matrix(kGSDBaseSource.x, kGSDBaseSource.y, kGSDBaseSource.z).Transpose();
    for (int i = 0; i < 27; ++i)
    {
      const double u = -2. + 2. * (i % 3), v = -1.5 + 1.7 * ((i / 3) % 3), w = -0.7 + 1.9 * (i / 9);
      KORMathPoint moved;
      KORMath3x3Matrix j;
      ASSERT_TRUE(pair.Map(kGSDBaseSource(u, v, w), moved, j));
      GSDBaseExpectNear(moved, target(u, v, w), 1e-12);
      EXPECT_LT((j - rotation).MaxNorm(), 1e-13);
      KORMathVector image;
      KORMathVector derivative(0.3, -1.2, 2.);
      pair.synthesis.TransformDeriv(&derivative, &image);
      EXPECT_NEAR((image - rotation * derivative).Norm(), 0., 1e-12);
      KORMathDirection normal(0.2, 0.7, -0.4), normalImage;
      pair.synthesis.TransformNormal(&normal, &normalImage);
      EXPECT_NEAR((normalImage - rotation * normal).Norm(), 0., 1e-12);
    }
  }
}

TEST(KORGSDBase, OneGuideScalesTheDistanceFromIt)
{
  KORFrFTestContainer container;
  const GSDBasePlane a1 = GSDBaseGuideA1(), b1 = GSDBaseGuideB1();
  KORNurbsSurface* guideA = GSDBaseMakePlane(container.Factory(), a1);
  KORNurbsSurface* guideB = GSDBaseMakePlane(container.Factory(), b1);
  GSDBasePair pair(container.Factory());
  pair.analysis.SetOneGuideSurf(guideA);
  pair.synthesis.SetOneGuideSurf(guideB);
  pair.synthesis.SetOneGuideScaling(0., 2.);
  pair.Link();
  for (const double u : {-3., 0.4, 2.5})
    for (const double w : {-1.3, 0., 0.8, 2.2})
    {
      const double v = 0.6 * u - 1.;
      const KORMathPoint trace = GSDBaseMeet(kGSDBaseSource(u, v, 0.), kGSDBaseSource.z, a1);
      const KORMathPoint point = trace + w * kGSDBaseSource.z;
      KORMathPoint moved;
      KORMath3x3Matrix j;
      ASSERT_TRUE(pair.Map(point, moved, j));
      const KORMathPoint targetTrace = GSDBaseMeet(kGSDBaseTarget(u, v, 0.), kGSDBaseTarget.z, b1);
      GSDBaseExpectNear(moved, targetTrace + 2. * w * kGSDBaseTarget.z, 1e-11);
      // Third column of F' = J F is 2 N.
      const KORMathVector third = j * pair.analysis.Frame().GetThirdColumn();
      EXPECT_NEAR((third - 2. * kGSDBaseTarget.z).Norm(), 0., 1e-12);
      pair.ExpectJacobianConsistent(point);
    }
}

TEST(KORGSDBase, TwoGuidesKeepTheFractionBetweenThem)
{
  KORFrFTestContainer container;
  const GSDBasePlane a1 = GSDBaseGuideA1(), a2 = GSDBaseGuideA2(), b1 = GSDBaseGuideB1(), b2 = GSDBaseGuideB2();
  KORFrFTestContainer& c = container;
  KORNurbsSurface* sa1 = GSDBaseMakePlane(c.Factory(), a1);
  KORNurbsSurface* sa2 = GSDBaseMakePlane(c.Factory(), a2);
  KORNurbsSurface* sb1 = GSDBaseMakePlane(c.Factory(), b1);
  KORNurbsSurface* sb2 = GSDBaseMakePlane(c.Factory(), b2);
  GSDBasePair pair(c.Factory());
  pair.analysis.SetTwoGuideSurf(sa1, sa2);
  pair.synthesis.SetTwoGuideSurf(sb1, sb2);
  pair.Link();
  for (const double t : {-0.2, 0.3, 0.5, 1., 1.4})
    for (const double u : {-2., 1.1})
    {
      const double v = 1.5 - 0.8 * u;
      const KORMathPoint t1 = GSDBaseMeet(kGSDBaseSource(u, v, 0.), kGSDBaseSource.z, a1);
      const KORMathPoint t2 = GSDBaseMeet(kGSDBaseSource(u, v, 0.), kGSDBaseSource.z, a2);
      const KORMathPoint point = t1 + t * (t2 - t1);
      KORMathPoint moved;
      KORMath3x3Matrix j;
      ASSERT_TRUE(pair.Map(point, moved, j));
      const KORMathPoint s1 = GSDBaseMeet(kGSDBaseTarget(u, v, 0.), kGSDBaseTarget.z, b1);
      const KORMathPoint s2 = GSDBaseMeet(kGSDBaseTarget(u, v, 0.), kGSDBaseTarget.z, b2);
      GSDBaseExpectNear(moved, s1 + t * (s2 - s1), 1e-11);
      pair.ExpectJacobianConsistent(point);
    }
}

// Keep at surface I: nothing moves at or below guide I, the full move at or beyond guide II, and in
// between the blend s(t) = 6t^5 - 15t^4 + 10t^3 of the two, with J its derivative. Guide II is a
// surface of its own, or the reference's base surface (one guide kept, as the operators set it).
TEST(KORGSDBase, KeepAtSurfaceIBlendsTheMoveIn)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const GSDBasePlane a1 = GSDBaseGuideA1(), a2 = GSDBaseGuideA2();
  KORNurbsSurface* sa1 = GSDBaseMakePlane(factory, a1);
  KORNurbsSurface* sa2 = GSDBaseMakePlane(factory, a2);
  KORNurbsSurface* sb1 = GSDBaseMakePlane(factory, GSDBaseGuideB1());
  KORNurbsSurface* sb2 = GSDBaseMakePlane(factory, GSDBaseGuideB2());
  for (const bool baseAsII : {false, true})
  {
    SCOPED_TRACE(baseAsII ? "base as II" : "two guides");
    GSDBasePair kept(factory), full(factory);
    for (GSDBasePair* pair : {&kept, &full})
    {
      if (baseAsII)
      {
        pair->analysis.SetTwoGuideSurfButUseKuv0ForSurII(sa1);
        pair->synthesis.SetTwoGuideSurfButUseKuv0ForSurII(sb1);
      }
      else
      {
        pair->analysis.SetTwoGuideSurf(sa1, sa2);
        pair->synthesis.SetTwoGuideSurf(sb1, sb2);
      }
    }
    kept.synthesis.SetKeepAtSurI(1);
    full.synthesis.SetTwoGuideScalings(1., 0, 1., 2);
    kept.Link();
    full.Link();
    const double u = 0.7, v = -1.2;
    const KORMathPoint t1 = GSDBaseMeet(kGSDBaseSource(u, v, 0.), kGSDBaseSource.z, a1);
    const KORMathPoint t2 =
      baseAsII ? kGSDBaseSource(u, v, 0.) : GSDBaseMeet(kGSDBaseSource(u, v, 0.), kGSDBaseSource.z, a2);
    for (const double t : {-0.5, 0., 0.3, 0.5, 0.8, 1., 1.6})
    {
      SCOPED_TRACE(t);
      const KORMathPoint point = t1 + t * (t2 - t1);
      KORMathPoint keptPoint, fullPoint;
      KORMath3x3Matrix keptJ, fullJ;
      ASSERT_TRUE(kept.Map(point, keptPoint, keptJ));
      ASSERT_TRUE(full.Map(point, fullPoint, fullJ));
      const double s = t <= 0. ? 0. : t >= 1. ? 1. : t * t * t * (10. + t * (-15. + 6. * t));
      GSDBaseExpectNear(keptPoint, point + s * (fullPoint - point), 1e-11);
      if (t < 0.)
      {
        EXPECT_EQ(keptJ, KORMath3x3Matrix(1.));
      }
      else if (t == 0.)
      {
        // On guide I to rounding: s(t) ~ t^3 leaves J at the identity far below it.
        EXPECT_LT((keptJ - KORMath3x3Matrix(1.)).MaxNorm(), 1e-14);
      }
      else if (t >= 1.)
      {
        EXPECT_LT((keptJ - fullJ).MaxNorm(), 1e-14);
      }
      else
      {
        kept.ExpectJacobianConsistent(point);
      }
    }
  }
}

// With scalings that differ from 1 the keep blend runs through the keep law; the synthesis keeps its
// own N and the blended J is the derivative of the blended points.
TEST(KORGSDBase, KeepLawBlendIsConsistent)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const GSDBasePlane a1 = GSDBaseGuideA1(), a2 = GSDBaseGuideA2();
  KORNurbsSurface* sa1 = GSDBaseMakePlane(factory, a1);
  KORNurbsSurface* sa2 = GSDBaseMakePlane(factory, a2);
  KORNurbsSurface* sb1 = GSDBaseMakePlane(factory, GSDBaseGuideB1());
  KORNurbsSurface* sb2 = GSDBaseMakePlane(factory, GSDBaseGuideB2());
  for (const long keepAtI : {1, 0})
  {
    SCOPED_TRACE(keepAtI);
    GSDBasePair pair(factory);
    pair.analysis.SetTwoGuideSurf(sa1, sa2);
    pair.synthesis.SetTwoGuideSurf(sb1, sb2);
    if (keepAtI)
      pair.synthesis.SetKeepAtSurI(1);
    else
      pair.synthesis.SetKeepAtSurII(1);
    pair.synthesis.SetTwoGuideScalings(1.6, 1, 0.7, 2);
    pair.Link();
    const double u = -0.9, v = 0.8;
    const KORMathPoint t1 = GSDBaseMeet(kGSDBaseSource(u, v, 0.), kGSDBaseSource.z, a1);
    const KORMathPoint t2 = GSDBaseMeet(kGSDBaseSource(u, v, 0.), kGSDBaseSource.z, a2);
    for (const double t : {0.2, 0.5, 0.75})
      pair.ExpectJacobianConsistent(t1 + t * (t2 - t1));
    // The kept side does not move.
    const KORMathPoint keptSide = keepAtI ? t1 - 0.4 * (t2 - t1) : t1 + 1.3 * (t2 - t1);
    KORMathPoint moved;
    KORMath3x3Matrix j;
    ASSERT_TRUE(pair.Map(keptSide, moved, j));
    GSDBaseExpectNear(moved, keptSide, 0.);
  }
}

// The normal of a curved guide surface, and a fixed vector, as modification directions.
TEST(KORGSDBase, NormalAndVectorDirectionsGiveConsistentDerivatives)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const auto bowl = [](const GSDBaseFrame& iFrame, double iBend) {
    return [iFrame, iBend](double s, double t) {
      const double x = 8. * s - 4., y = 8. * t - 4.;
      return iFrame(x, y, 0.4 + iBend * (x * x - 0.5 * y * y) + 0.1 * x);
    };
  };
  KORNurbsSurface* guideA = GSDBaseMakeSurface(factory, 3, 4, bowl(kGSDBaseSource, 0.04));
  KORNurbsSurface* guideB = GSDBaseMakeSurface(factory, 3, 4, bowl(kGSDBaseTarget, -0.03));
  KORMathDirection fixedA(kGSDBaseSource.Vec(0.1, -0.2, 1.)), fixedB(kGSDBaseTarget.Vec(-0.1, 0.15, 1.));
  for (const bool normal : {true, false})
  {
    SCOPED_TRACE(normal ? "normal" : "vector");
    GSDBasePair pair(factory);
    pair.analysis.SetOneGuideSurf(guideA);
    pair.synthesis.SetOneGuideSurf(guideB);
    pair.synthesis.SetOneGuideScaling(0.25, 1.5);
    if (normal)
    {
      pair.analysis.SetNormalAsModificationDirection();
      pair.synthesis.SetNormalAsModificationDirection();
    }
    else
    {
      pair.analysis.SetVectorAsModificationDirection(&fixedA);
      pair.synthesis.SetVectorAsModificationDirection(&fixedB);
    }
    pair.Link();
    for (const double w : {-0.6, 0.9})
      for (const double u : {-1.5, 0.5, 2.})
        pair.ExpectJacobianConsistent(kGSDBaseSource(u, 0.7 - 0.5 * u, w + 0.4), 2e-6);
  }
}

TEST(KORGSDBase, GuideAlongTheDirectionFailsTheRun)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  // Planes that contain W: the line along W never meets them, or the trace's direction runs in them.
  const GSDBasePlane along = GSDBasePlaneOf(kGSDBaseSource(0., 0., 0.), kGSDBaseSource.x);
  KORNurbsSurface* alongSurface = GSDBaseMakePlane(factory, along);
  KORNurbsSurface* alongTarget =
    GSDBaseMakePlane(factory, GSDBasePlaneOf(kGSDBaseTarget(0., 0., 0.), kGSDBaseTarget.x));
  KORNurbsSurface* a1 = GSDBaseMakePlane(factory, GSDBaseGuideA1());
  KORNurbsSurface* b1 = GSDBaseMakePlane(factory, GSDBaseGuideB1());
  KORNurbsSurface* b2 = GSDBaseMakePlane(factory, GSDBaseGuideB2());
  const std::function<void(GSDBasePair&)> setups[] = {
    [&](GSDBasePair& p) { p.analysis.SetOneGuideSurf(alongSurface); p.synthesis.SetOneGuideSurf(b1); },
    [&](GSDBasePair& p) { p.analysis.SetOneGuideSurf(a1); p.synthesis.SetOneGuideSurf(alongTarget); },
    [&](GSDBasePair& p) { p.analysis.SetTwoGuideSurf(a1, alongSurface); p.synthesis.SetTwoGuideSurf(b1, b2); },
  };
  for (const auto& setup : setups)
  {
    SCOPED_TRACE(&setup - setups);
    GSDBasePair pair(factory);
    setup(pair);
    pair.Link();
    KORMathPoint moved(7., 7., 7.);
    KORMath3x3Matrix j;
    EXPECT_FALSE(pair.Map(kGSDBaseSource(0.3, 0.2, 1.), moved, j));
  }
}

TEST(KORGSDBase, BadSettingsRaiseBeforeAnythingChanges)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* a1 = GSDBaseMakePlane(factory, GSDBaseGuideA1());
  GSDBasePair pair(factory);
  GSDBaseAxisRef& ref = pair.synthesis;
  KORMathDirection zero(0., 0., 0.);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { ref.SetTwoGuideSurf(a1, nullptr); }), 0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { ref.SetTwoGuideSurfButUseKuv0ForSurI(nullptr); }), 0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { ref.SetTwoGuideSurfButUseKuv0ForSurII(nullptr); }), 0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { ref.SetVectorAsModificationDirection(nullptr); }), 0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { ref.SetVectorAsModificationDirection(&zero); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { ref.SetTwoGuideScalings(1., -1, 1., 1); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { ref.SetTwoGuideScalings(-2., 1, 1., 1); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { ref.SetOneGuideScaling(0., std::nan("")); }), 0x20008u);
  // Nothing took: no guide, the default direction, unit scaling.
  pair.Link();
  KORMathPoint moved;
  KORMath3x3Matrix j;
  ASSERT_TRUE(pair.Map(kGSDBaseSource(0.5, -1., 2.), moved, j));
  GSDBaseExpectNear(moved, kGSDBaseTarget(0.5, -1., 2.), 1e-12);
}

// Unlinked or not brought up to date, an operator answers 0 instead of reading missing storage.
TEST(KORGSDBase, RunWithoutStorageFails)
{
  KORFrFTestContainer container;
  GSDBaseAxisRef lone(container.Factory(), kGSDBaseSource);
  EXPECT_EQ(lone.Run(), 0);
  lone.Update();
  EXPECT_EQ(lone.Run(), 0);
  GSDBasePair pair(container.Factory());
  pair.analysis.LinkThisAnalysisTo(1, pair.ops);
  EXPECT_EQ(pair.synthesis.Run(), 0);
}

// The deformer's pattern: the analysis stores its results for every point in the caller's arrays,
// then each synthesis reads them back entry by entry; it gives what the point-by-point run gives.
TEST(KORGSDBase, StoredAnalysisFeedsTheSynthesisEntryByEntry)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const GSDBasePlane a1 = GSDBaseGuideA1(), a2 = GSDBaseGuideA2();
  KORNurbsSurface* sa1 = GSDBaseMakePlane(factory, a1);
  KORNurbsSurface* sa2 = GSDBaseMakePlane(factory, a2);
  KORNurbsSurface* sb1 = GSDBaseMakePlane(factory, GSDBaseGuideB1());
  KORNurbsSurface* sb2 = GSDBaseMakePlane(factory, GSDBaseGuideB2());
  GSDBasePair stored(factory), direct(factory);
  for (GSDBasePair* pair : {&stored, &direct})
  {
    pair->analysis.SetTwoGuideSurf(sa1, sa2);
    pair->synthesis.SetTwoGuideSurf(sb1, sb2);
    pair->synthesis.SetTwoGuideScalings(1.3, 1, 0.8, 1);
    pair->synthesis.SetReuseWAtSynt(1);
    pair->synthesis.SetReuseNAtSynt(1);
  }
  stored.analysis.SetStore(1);
  stored.Link();
  direct.Link();
  EXPECT_TRUE(stored.analysis.GetIfStoreH());
  EXPECT_TRUE(stored.analysis.GetIfStoreW());
  EXPECT_TRUE(stored.analysis.GetIfStoreN());

  constexpr int count = 6;
  KORMathPoint local[count];
  KORMath3x3Matrix frames[count];
  double distance[count], du[count], dv[count];
  KORMathDirection w[count], n[count];
  KORMathVector wu[count], wv[count], nu[count], nv[count];
  std::vector<KORMathPoint> points;
  for (int i = 0; i < count; ++i)
    points.push_back(kGSDBaseSource(-2. + 0.9 * i, 1. - 0.4 * i, 0.5 + 0.35 * i));
  const auto aim = [&](int i) {
    KORGSDBase& a = stored.analysis;
    a.SetPointInLocalCoord(&local[i]);
    a.SetLocalAnalysis(&frames[i]);
    a.SetDistSurISurII(&distance[i]);
    a.SetDuOfDist(&du[i]);
    a.SetDvOfDist(&dv[i]);
    a.SetWDirection(&w[i]);
    a.SetDuOfWDir(&wu[i]);
    a.SetDvOfWDir(&wv[i]);
    a.SetNDirection(&n[i]);
    a.SetDuOfNDir(&nu[i]);
    a.SetDvOfNDir(&nv[i]);
  };
  for (int i = 0; i < count; ++i)
  {
    aim(i);
    stored.analysis.SetPoint(&points[size_t(i)]);
    ASSERT_TRUE(stored.analysis.Run());
  }
  for (int i = 0; i < count; ++i)
  {
    aim(i);
    ASSERT_TRUE(stored.synthesis.Run());
    KORMathPoint fromStore, fromDirect;
    KORMath3x3Matrix j;
    stored.synthesis.GetPoint(&fromStore);
    ASSERT_TRUE(direct.Map(points[size_t(i)], fromDirect, j));
    GSDBaseExpectNear(fromStore, fromDirect, 1e-12);
    EXPECT_LT((stored.synthesis.GetDerivTransform() - j).MaxNorm(), 1e-12);
    direct.ExpectJacobianConsistent(points[size_t(i)]);
  }
}

// The reference's base surface K(u, v, 0) playing guide surface I or II.
TEST(KORGSDBase, BaseSurfaceServesAsOneOfTwoGuides)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const GSDBasePlane a2 = GSDBaseGuideA2(), b2 = GSDBaseGuideB2(), a1 = GSDBaseGuideA1(), b1 = GSDBaseGuideB1();
  KORNurbsSurface* sa2 = GSDBaseMakePlane(factory, a2);
  KORNurbsSurface* sb2 = GSDBaseMakePlane(factory, b2);
  KORNurbsSurface* sa1 = GSDBaseMakePlane(factory, a1);
  KORNurbsSurface* sb1 = GSDBaseMakePlane(factory, b1);
  for (const bool baseIsI : {true, false})
  {
    SCOPED_TRACE(baseIsI ? "base as I" : "base as II");
    GSDBasePair pair(factory);
    if (baseIsI)
    {
      pair.analysis.SetTwoGuideSurfButUseKuv0ForSurI(sa2);
      pair.synthesis.SetTwoGuideSurfButUseKuv0ForSurI(sb2);
    }
    else
    {
      pair.analysis.SetTwoGuideSurfButUseKuv0ForSurII(sa1);
      pair.synthesis.SetTwoGuideSurfButUseKuv0ForSurII(sb1);
    }
    pair.Link();
    const auto ends = [&](const GSDBaseFrame& f, const GSDBasePlane& p, double u, double v) {
      const KORMathPoint base = f(u, v, 0.), guide = GSDBaseMeet(base, f.z, p);
      return baseIsI ? std::make_pair(base, guide) : std::make_pair(guide, base);
    };
    for (const double t : {-0.3, 0.25, 0.6, 1.2})
    {
      const double u = 1.2 - t, v = 0.5 + t;
      const auto [s1, s2] = ends(kGSDBaseSource, baseIsI ? a2 : a1, u, v);
      const auto [e1, e2] = ends(kGSDBaseTarget, baseIsI ? b2 : b1, u, v);
      const KORMathPoint point = s1 + t * (s2 - s1);
      KORMathPoint moved;
      KORMath3x3Matrix j;
      ASSERT_TRUE(pair.Map(point, moved, j));
      GSDBaseExpectNear(moved, e1 + t * (e2 - e1), 1e-11);
      pair.ExpectJacobianConsistent(point);
    }
  }
}

// Guides dropped after the first Update: the move is the plain frame change, not a keep blend on a
// fraction that no longer exists.
TEST(KORGSDBase, DroppedGuidesLeaveNoKeepBlend)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* sa1 = GSDBaseMakePlane(factory, GSDBaseGuideA1());
  KORNurbsSurface* sa2 = GSDBaseMakePlane(factory, GSDBaseGuideA2());
  KORNurbsSurface* sb1 = GSDBaseMakePlane(factory, GSDBaseGuideB1());
  KORNurbsSurface* sb2 = GSDBaseMakePlane(factory, GSDBaseGuideB2());
  GSDBasePair pair(factory);
  pair.analysis.SetTwoGuideSurf(sa1, sa2);
  pair.synthesis.SetTwoGuideSurf(sb1, sb2);
  pair.synthesis.SetKeepAtSurI(1);
  pair.Link();
  pair.analysis.SetNoGuideSurf();
  pair.synthesis.SetNoGuideSurf();
  KORMathPoint moved;
  KORMath3x3Matrix j;
  ASSERT_TRUE(pair.Map(kGSDBaseSource(0.4, 1.1, 1.7), moved, j));
  GSDBaseExpectNear(moved, kGSDBaseTarget(0.4, 1.1, 1.7), 1e-12);
}

// With a fixed modification direction and N in the caller's storage, every entry the analysis
// fills holds that direction with zero derivatives.
TEST(KORGSDBase, FixedDirectionReachesEveryStoredEntry)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* sa1 = GSDBaseMakePlane(factory, GSDBaseGuideA1());
  KORNurbsSurface* sb1 = GSDBaseMakePlane(factory, GSDBaseGuideB1());
  KORMathDirection fixed(kGSDBaseSource.Vec(0.2, 0.1, 1.));
  GSDBasePair pair(factory);
  pair.analysis.SetOneGuideSurf(sa1);
  pair.analysis.SetVectorAsModificationDirection(&fixed);
  pair.synthesis.SetOneGuideSurf(sb1);
  pair.synthesis.SetReuseNAtSynt(1);
  pair.analysis.SetStore(1);
  pair.Link();
  ASSERT_TRUE(pair.analysis.GetIfStoreN());
  constexpr int count = 4;
  KORMathPoint local[count];
  KORMath3x3Matrix frames[count];
  KORMathDirection n[count];
  KORMathVector nu[count], nv[count];
  for (int i = 0; i < count; ++i)
  {
    n[i] = KORMathDirection(0., 1., 0.);
    nu[i] = nv[i] = KORMathVector(5., 5., 5.);
    pair.analysis.SetPointInLocalCoord(&local[i]);
    pair.analysis.SetLocalAnalysis(&frames[i]);
    pair.analysis.SetNDirection(&n[i]);
    pair.analysis.SetDuOfNDir(&nu[i]);
    pair.analysis.SetDvOfNDir(&nv[i]);
    KORMathPoint point = kGSDBaseSource(0.5 * i, -0.3 * i, 1. + 0.2 * i);
    pair.analysis.SetPoint(&point);
    ASSERT_TRUE(pair.analysis.Run());
    EXPECT_EQ(n[i], fixed);
    EXPECT_TRUE(nu[i].IsNull());
    EXPECT_TRUE(nv[i].IsNull());
  }
}
