#include "KORGSDBase.h"
#include "KORMath3x3Matrix.h"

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
  GSDSecondBentFrame(const GSDSecondFrame& iFrame, double iBend) : KORGSDBase(nullptr), _frame(iFrame), _bend(iBend) {}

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
