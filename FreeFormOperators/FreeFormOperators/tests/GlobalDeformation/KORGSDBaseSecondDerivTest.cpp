#include "KORGSDAxis.h"
#include "KORGSDBase.h"
#include "KORMathAxis.h"
#include "KORKnotVector.h"
#include "KORMath3x3Matrix.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// An orthonormal frame tilted about all three axes and moved off the origin.
struct GSDSecondFrame
{
  KORMathPoint origin;
  KORMathVector x, y, z;
  GSDSecondFrame(double iA, double iB, double iC, const KORMathPoint& iOrigin) : origin(iOrigin)
  {
    const double ca = std::cos(iA), sa = std::sin(iA), cb = std::cos(iB), sb = std::sin(iB), cc = std::cos(iC),
                 sc = std::sin(iC);
    x = KORMathVector(cc * cb, sc * cb, -sb);
    y = KORMathVector(cc * sb * sa - sc * ca, sc * sb * sa + cc * ca, cb * sa);
    z = KORMathVector(cc * sb * ca + sc * sa, sc * sb * ca - cc * sa, cb * ca);
  }
};

// A reference bent along its first axis: K(u, v, w) = O + u X + v Y + (w + bend u^2) Z, with W = Z.
// Its local coordinates have a closed form, so the deformation between two such references is known:
// P' = O' + R (P - O) + (bend' - bend) u^2 Z' with u = (P - O).X.
class GSDSecondBentFrame : public KORGSDBase
{
public:
  GSDSecondBentFrame(const GSDSecondFrame& iFrame, double iBend, KORGeoFactory* iFactory = nullptr)
    : KORGSDBase(iFactory), _frame(iFrame), _bend(iBend)
  {
  }

  void InitializeK() override {}
  void VeryCloseAtK(long iFlag) override { veryCloseCalls += iFlag ? 1 : 0; }
  long EvaluateKuvw() override
  {
    if (_isAnalysis)
    {
      const KORMathVector d = *_inputPoint - _frame.origin;
      const double u = d * _frame.x;
      *_localCoord = KORMathPoint(u, d * _frame.y, d * _frame.z - _bend * u * u);
    }
    const double u = _localCoord->GetX(), v = _localCoord->GetY();
    _firstTangent = _frame.x + (2 * _bend * u) * _frame.z;
    _secondTangent = _frame.y;
    if (_isAnalysis || _ownsW)
    {
      *_W = KORMathDirection(_frame.z);
      *_Wu = *_Wv = KORMathVector(0, 0, 0);
    }
    _basePoint = _frame.origin + (u * _frame.x + v * _frame.y + (_bend * u * u) * _frame.z);
    if (!_guideSurfI)
      _traceI = _basePoint;
    return 1;
  }
  long ProjOnKuv0() override { return 0; }

  long SecondDerivFlag() const { return _secondDeriv; }
  double InverseStep4() const { return _inverseStep4; }
  double InverseStep8() const { return _inverseStep8; }
  KORMathVector StencilSum() const
  {
    KORMathVector sum(0, 0, 0);
    for (int k = 0; k < 4; ++k)
      sum += _stencilSteps[k];
    return sum;
  }
  long veryCloseCalls = 0;

private:
  GSDSecondFrame _frame;
  double _bend;
};

KORMathVector GSDSecondApply(const KORMath3x3Matrix& iM, const KORMathVector& iV)
{
  return iM * iV;
}
} // namespace

// Between two bent references, tilted and off the origin, the estimate reproduces the closed-form
// second derivatives 2 (bend' - bend) (X.a)(X.b) Z'; between flat ones (a rigid move) they vanish
// and the images of second and cross derivatives are J.c. J at the point itself is left as it was.
TEST(KORGSDBaseSecondDeriv, StencilGivesTheSecondDerivativesOfTheMap)
{
  const GSDSecondFrame source(0.3, -0.8, 1.2, KORMathPoint(2.5, -1.0, 4.0));
  const GSDSecondFrame target(-1.1, 0.45, 2.0, KORMathPoint(-3.0, 7.5, 0.5));
  struct Case
  {
    double bend, targetBend;
  };
  const Case cases[] = {{0.0, 0.0}, {0.35, 0.0}, {0.2, -0.6}};
  const KORMathVector directions[] = {KORMathVector(1, 0, 0), KORMathVector(0.3, -1.2, 0.7),
                                      KORMathVector(-0.4, 0.1, 2.0)};
  const KORMathVector second(0.25, -0.5, 1.5);
  for (const Case& c : cases)
  {
    GSDSecondBentFrame analysis(source, c.bend), synthesis(target, c.targetBend);
    KORGSDBase* ops[] = {&synthesis};
    analysis.LinkThisAnalysisTo(1, ops);
    analysis.AlsoSecondDeriv(1);
    synthesis.AlsoSecondDeriv(1);
    EXPECT_EQ(analysis.SecondDerivFlag(), 0); // it has a synthesis operator
    ASSERT_EQ(synthesis.SecondDerivFlag(), 1);
    EXPECT_EQ(synthesis.InverseStep4(), 99999.99999999999);
    EXPECT_EQ(synthesis.InverseStep8(), 49999.99999999999);
    const KORMathVector sum = synthesis.StencilSum();
    EXPECT_NEAR((sum - KORMathVector(-2.5e-6, -2.5e-6, 2.5e-6)).Norm(), 0.0, 1e-20);
    analysis.Update();
    const double dBend = c.targetBend - c.bend;
    for (const KORMathPoint& local : {KORMathPoint(0.5, -1.0, 0.25), KORMathPoint(-2.0, 3.0, -1.5),
                                      KORMathPoint(1.75, 0.5, 2.0)})
    {
      KORMathPoint p = source.origin + (local.GetX() * source.x + local.GetY() * source.y + local.GetZ() * source.z);
      analysis.SetPoint(&p);
      ASSERT_EQ(analysis.Run(), 1);
      ASSERT_EQ(synthesis.Run(), 1);
      const double u = local.GetX();
      // J = R + 2 (bend' - bend) u Z' X^T, with R taking the source axes to the target's.
      KORMathPoint moved;
      synthesis.GetPoint(&moved);
      const KORMathPoint expectedMoved =
        target.origin + (local.GetX() * target.x + local.GetY() * target.y + local.GetZ() * target.z) +
        (dBend * u * u) * target.z;
      EXPECT_LT(moved.DistanceTo(expectedMoved), 1e-12);
      const KORMath3x3Matrix& j = synthesis.GetDerivTransform();
      for (const KORMathVector& a : directions)
      {
        const KORMathVector image = (a * source.x) * target.x + (a * source.y) * target.y + (a * source.z) * target.z +
                                    (2 * dBend * u * (a * source.x)) * target.z;
        EXPECT_LT((GSDSecondApply(j, a) - image).Norm(), 1e-12 * (1 + a.Norm()));
        for (const KORMathVector& b : directions)
        {
          KORMathVector ab, ba;
          synthesis.TransformCrossDeriv(const_cast<KORMathVector*>(&a), const_cast<KORMathVector*>(&b),
                                        const_cast<KORMathVector*>(&second), &ab);
          synthesis.TransformCrossDeriv(const_cast<KORMathVector*>(&b), const_cast<KORMathVector*>(&a),
                                        const_cast<KORMathVector*>(&second), &ba);
          const KORMathVector expected = GSDSecondApply(j, second) + (2 * dBend * (a * source.x) * (b * source.x)) * target.z;
          EXPECT_LT((ab - expected).Norm(), 1e-9) << c.bend << " " << c.targetBend;
          EXPECT_LT((ab - ba).Norm(), 1e-15);
        }
        KORMathVector aa, viaCross;
        synthesis.TransformSecondDeriv(const_cast<KORMathVector*>(&a), const_cast<KORMathVector*>(&second), &aa);
        synthesis.TransformCrossDeriv(const_cast<KORMathVector*>(&a), const_cast<KORMathVector*>(&a),
                                      const_cast<KORMathVector*>(&second), &viaCross);
        EXPECT_EQ(aa, viaCross);
      }
    }
    EXPECT_GT(synthesis.veryCloseCalls, 0);
  }
}

// Without the estimate the images of second derivatives are J.c, and switching it off keeps it off.
TEST(KORGSDBaseSecondDeriv, WithoutTheEstimateSecondDerivativesMapByJ)
{
  const GSDSecondFrame source(0.3, -0.8, 1.2, KORMathPoint(2.5, -1.0, 4.0));
  const GSDSecondFrame target(-1.1, 0.45, 2.0, KORMathPoint(-3.0, 7.5, 0.5));
  GSDSecondBentFrame analysis(source, 0.4), synthesis(target, -0.3);
  KORGSDBase* ops[] = {&synthesis};
  analysis.LinkThisAnalysisTo(1, ops);
  synthesis.AlsoSecondDeriv(1);
  synthesis.AlsoSecondDeriv(0);
  EXPECT_EQ(synthesis.SecondDerivFlag(), 0);
  analysis.Update();
  KORMathPoint p = source.origin + (1.5 * source.x - 0.5 * source.y);
  analysis.SetPoint(&p);
  ASSERT_EQ(analysis.Run(), 1);
  ASSERT_EQ(synthesis.Run(), 1);
  EXPECT_EQ(synthesis.veryCloseCalls, 0);
  KORMathVector a(1, 2, 3), c(-1, 0.5, 2), out;
  synthesis.TransformSecondDeriv(&a, &c, &out);
  EXPECT_LT((out - synthesis.GetDerivTransform() * c).Norm(), 1e-15);
}

namespace
{
// A guide surface that is a graph z = f(x, y) over [-3, 3]^2 in a frame's coordinates: x and y are
// linear in the parameters (poles at the Greville abscissae), the heights are arbitrary.
struct GSDSecondGraph
{
  static constexpr long Arcs = 3, Poles = Arcs + 3;
  KORNurbsSurface* surface = nullptr;
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;

  GSDSecondGraph(KORGeoFactory* iFactory, const GSDSecondFrame& iFrame)
  {
    const double greville[Poles] = {0, 1.0 / 9, 1.0 / 3, 2.0 / 3, 8.0 / 9, 1};
    KORMathGridOfPoints grid(Poles, Poles);
    for (long i = 0; i < Poles; ++i)
      for (long j = 0; j < Poles; ++j)
      {
        const double x = -3 + 6 * greville[i], y = -3 + 6 * greville[j];
        const double z = 0.3 * std::sin(1.3 * i + 0.4) * std::cos(0.9 * j - 0.2) + 0.1 * double((i * j) % 3);
        grid.SetPoint(iFrame.origin + (x * iFrame.x + y * iFrame.y + z * iFrame.z), i, j);
      }
    const KORKnotVector knots(3, 0, Arcs, 0.0, 1.0);
    surface = iFactory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
    KORSurLimits limits;
    surface->GetLimits(limits);
    limits.GetExtremities(u0, v0, u1, v1);
  }
  KORSurParam ParamAt(double iX, double iY) const
  {
    return KORSurParam(u0 + (iX + 3) / 6 * (u1 - u0), v0 + (iY + 3) / 6 * (v1 - v0), surface->GetParamReference());
  }
  double Height(double iX, double iY, const GSDSecondFrame& iFrame) const
  {
    return (surface->EvalPoint(ParamAt(iX, iY)) - iFrame.origin) * iFrame.z;
  }
  // The Hessian (fxx, fxy, fyy) of the height.
  void Hessian(double iX, double iY, const GSDSecondFrame& iFrame, double oH[3]) const
  {
    KORMathVector suu, suv, svv;
    surface->EvalSecondDeriv(ParamAt(iX, iY), suu, suv, svv);
    const double ax = 6 / (u1 - u0), ay = 6 / (v1 - v0);
    oH[0] = (suu * iFrame.z) / (ax * ax);
    oH[1] = (suv * iFrame.z) / (ax * ay);
    oH[2] = (svv * iFrame.z) / (ay * ay);
  }
};
} // namespace

// With a curved guide surface the stencil points are answered by the very-close steps of the guide
// projections. Moving a flat reference by t within its plane over a graph z = f(x, y) along the
// normal of the reference gives P' = P + t + (f(x + t) - f(x)) Z, whose second derivatives
// Z (Hf(x + t) - Hf(x)) the estimate must follow to the accuracy of the stencil.
TEST(KORGSDBaseSecondDeriv, GuideSurfaceStencilUsesTheVeryCloseProjections)
{
  KORFrFTestContainer container;
  const GSDSecondFrame source(0.3, -0.8, 1.2, KORMathPoint(2.5, -1.0, 4.0));
  const double tx = 0.6, ty = -0.4;
  GSDSecondFrame target = source;
  target.origin = source.origin + (tx * source.x + ty * source.y);
  const GSDSecondGraph guide(container.Factory(), source);
  GSDSecondBentFrame analysis(source, 0.0, container.Factory()), synthesis(target, 0.0, container.Factory());
  KORGSDBase* ops[] = {&synthesis};
  analysis.LinkThisAnalysisTo(1, ops);
  analysis.SetOneGuideSurf(guide.surface);
  synthesis.SetOneGuideSurf(guide.surface);
  synthesis.AlsoSecondDeriv(1);
  analysis.Update();
  const KORMathVector directions[] = {source.x, KORMathVector(0.3, -1.2, 0.7), source.y + 0.5 * source.z};
  const KORMathVector second(0.25, -0.5, 1.5);
  for (const KORMathPoint& local : {KORMathPoint(-1.2, 0.4, 0.8), KORMathPoint(0.7, -1.6, -0.5),
                                    KORMathPoint(1.1, 1.3, 0.3)})
  {
    const double x = local.GetX(), y = local.GetY();
    KORMathPoint p = source.origin + (x * source.x + y * source.y + local.GetZ() * source.z);
    analysis.SetPoint(&p);
    ASSERT_EQ(analysis.Run(), 1);
    ASSERT_EQ(synthesis.Run(), 1);
    KORMathPoint moved;
    synthesis.GetPoint(&moved);
    const double lift = guide.Height(x + tx, y + ty, source) - guide.Height(x, y, source);
    EXPECT_LT(moved.DistanceTo(p + (tx * source.x + ty * source.y + lift * source.z)), 1e-9);
    double before[3], after[3];
    guide.Hessian(x, y, source, before);
    guide.Hessian(x + tx, y + ty, source, after);
    const double dxx = after[0] - before[0], dxy = after[1] - before[1], dyy = after[2] - before[2];
    for (const KORMathVector& a : directions)
      for (const KORMathVector& b : directions)
      {
        KORMathVector ab;
        synthesis.TransformCrossDeriv(const_cast<KORMathVector*>(&a), const_cast<KORMathVector*>(&b),
                                      const_cast<KORMathVector*>(&second), &ab);
        const double ax = a * source.x, ay = a * source.y, bx = b * source.x, by = b * source.y;
        const double form = dxx * ax * bx + dxy * (ax * by + ay * bx) + dyy * ay * by;
        const KORMathVector expected = synthesis.GetDerivTransform() * second + form * source.z;
        EXPECT_LT((ab - expected).Norm(), 1e-6 * (1 + std::fabs(form))) << x << " " << y;
      }
  }
}

// Two axis references: the move is rigid, so every H vanishes within 1e-9 and both the second and the
// cross derivatives map by J, at points spread around the source axis.
TEST(KORGSDBaseSecondDeriv, RigidMoveBetweenAxesHasNoSecondDerivatives)
{
  KORFrFTestContainer container;
  const GSDSecondFrame from(0.3, -0.8, 1.2, KORMathPoint(2.5, -1.0, 4.0));
  const GSDSecondFrame to(-1.1, 0.45, 2.0, KORMathPoint(-3.0, 7.5, 0.5));
  const KORMathAxis sourceAxis(from.origin, from.x, from.y, from.z), targetAxis(to.origin, to.x, to.y, to.z);
  KORGSDAxis analysis(container.Factory(), &sourceAxis), synthesis(container.Factory(), &targetAxis);
  KORGSDBase* ops[] = {&synthesis};
  analysis.LinkThisAnalysisTo(1, ops);
  synthesis.AlsoSecondDeriv(1);
  analysis.Update();
  KORMathVector a(0.4, -1.3, 0.9), b(-2.0, 0.2, 0.6), c(1.0, 1.5, -0.75);
  for (const KORMathPoint& local : {KORMathPoint(0, 0, 0), KORMathPoint(-20, 35, 12), KORMathPoint(4.5, -0.25, -8)})
  {
    KORMathPoint p = from.origin + (local.GetX() * from.x + local.GetY() * from.y + local.GetZ() * from.z);
    analysis.SetPoint(&p);
    ASSERT_EQ(analysis.Run(), 1);
    ASSERT_EQ(synthesis.Run(), 1);
    const KORMathVector jc = synthesis.GetDerivTransform() * c;
    KORMathVector ab, ba, aa;
    synthesis.TransformCrossDeriv(&a, &b, &c, &ab);
    synthesis.TransformCrossDeriv(&b, &a, &c, &ba);
    synthesis.TransformSecondDeriv(&a, &c, &aa);
    EXPECT_LT((ab - jc).Norm(), 1e-9);
    EXPECT_LT((ba - jc).Norm(), 1e-9);
    EXPECT_LT((aa - jc).Norm(), 1e-9);
    // J is the rotation taking the source axes to the target's.
    const KORMathVector image = (c * from.x) * to.x + (c * from.y) * to.y + (c * from.z) * to.z;
    EXPECT_LT((jc - image).Norm(), 1e-12);
  }
}
