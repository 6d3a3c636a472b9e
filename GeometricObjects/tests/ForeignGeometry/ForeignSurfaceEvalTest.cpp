#include "Support/BaseImplTestGeometry.h"

#include "KORComputeSurfaceBox.h"
#include "KORForeignSurfaceData.h"
#include "KORIForeignSurface.h"
#include "KORKnotVector.h"
#include "KORMathBox.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathPolynomXY.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurEvalResult.h"
#include "KORSurLimits.h"
#include "TIE_KORIForeignSurface.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

namespace
{
// The paraboloid with a cubic term S(u, v) = (u, v, z), z = (u - 1.2)^2 + (v - 0.7)^2 + 0.05 u^2 v
// - 0.02 v^3, over [0, 3] x [0, 3] in 3 x 3 patches of unit side; the minimum of z lies inside.
// Coefficients K[k][l] of u^k v^l at 4 k + l.
const double kZ[] = {1.93, -1.4, 1.0, -0.02, -2.4, 0.0, 0.0, 0.0, 1.0, 0.05, 0.0, 0.0};

KORMathPoint S(double u, double v)
{
  return KORMathPoint(u, v, (u - 1.2) * (u - 1.2) + (v - 0.7) * (v - 0.7) + 0.05 * u * u * v - 0.02 * v * v * v);
}
// The partials of S: (1, 0, zu), (0, 1, zv), then those of z alone.
KORMathVector Su(double u, double v) { return KORMathVector(1.0, 0.0, 2.0 * (u - 1.2) + 0.1 * u * v); }
KORMathVector Sv(double u, double v) { return KORMathVector(0.0, 1.0, 2.0 * (v - 0.7) + 0.05 * u * u - 0.06 * v * v); }
KORMathVector Z(double iZ) { return KORMathVector(0.0, 0.0, iZ); }

using Polynomials = std::array<std::unique_ptr<KORMathPolynomXY>, 3>;

// The three coordinates in parameters local to (u0, v0): Taylor coefficients of the global ones.
Polynomials Shifted(double iU0, double iV0)
{
  const double x[] = {0.0, 1.0}, y[] = {0.0, 1.0};
  const KORMathPolynomXY global[3] = {KORMathPolynomXY(1, 0, x), KORMathPolynomXY(0, 1, y), KORMathPolynomXY(2, 3, kZ)};
  Polynomials local;
  for (int c = 0; c < 3; ++c)
  {
    const KORMathPolynomXY& g = global[c];
    std::vector<double> coefficients;
    double factorialP = 1.0;
    for (long p = 0; p <= g.GetDegreeX(); factorialP *= static_cast<double>(++p))
    {
      double factorialQ = 1.0;
      for (long q = 0; q <= g.GetDegreeY(); factorialQ *= static_cast<double>(++q))
        coefficients.push_back(g.Derivative(p, q).Eval(iU0, iV0) / (factorialP * factorialQ));
    }
    local[static_cast<std::size_t>(c)] =
        std::make_unique<KORMathPolynomXY>(g.GetDegreeX(), g.GetDegreeY(), coefficients.data());
  }
  return local;
}

KORMathBox BoxOf(const Polynomials& iF, double iUHigh, double iVHigh)
{
  KORMathInterval sides[3];
  for (int c = 0; c < 3; ++c)
    sides[c] = iF[static_cast<std::size_t>(c)]->ComputeOptimalImage(KORMathInterval(0.0, iUHigh),
                                                                  KORMathInterval(0.0, iVHigh));
  return KORMathBox(sides[0].GetLow(), sides[1].GetLow(), sides[2].GetLow(), sides[0].GetHigh(), sides[1].GetHigh(),
                    sides[2].GetHigh());
}
} // namespace

// A test-only foreign data of the patch: patch (a, b) covers [a - 1, a] x [b - 1, b].
class ParaboloidData : public KORForeignSurfaceData
{
public:
  ParaboloidData()
    : _knots(2, 0, 3, 0.0, 1.0)
  {
  }

  void Stream(KORTOVStream&) const override {}
  void UnStream(KORTOVStream&) override {}
  KORForeignGeometryData* Clone(KORCloneManager&) const override { return nullptr; }
  void Move3D(KORTransfoManager&) override {}
  void SetLimits(const KORSurLimits&) override {}
  void GetLimits(KORSurLimits& oLimits) const override { oLimits.SetExtremities(0, 0, 3, 3, GetParamReference()); }
  void GetMaxLimits(KORSurLimits& oLimits) const override { GetLimits(oLimits); }
  unsigned char Extrapolate(const KORMathVector2D&, KORMathVector2D*) override { return 0; }
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override
  {
    oLimits.SetExtremities(iPatchU - 1.0, iPatchV - 1.0, iPatchU, iPatchV, GetParamReference());
  }
  const KORKnotVector* GetKnotVectorU() const override { return &_knots; }
  const KORKnotVector* GetKnotVectorV() const override { return &_knots; }
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) override
  {
    Polynomials local = Shifted(iPatchU - 1.0, iPatchV - 1.0);
    oX = local[0].release();
    oY = local[1].release();
    oZ = local[2].release();
  }
  unsigned char IsConfused(const KORMathTransformation&, const KORSurface*, KORMathTransformation2D*) const override
  {
    return 0;
  }
  unsigned char IsClosedU() const override { return 0; }
  unsigned char IsClosedV() const override { return 0; }

private:
  KORKnotVector _knots;
};

// A test-only foreign surface: keeps the equations its data creates and counts its locks.
class ParaboloidSurface : public KORSurfaceImpl
{
  KORDeclareClass

public:
  explicit ParaboloidSurface(ParaboloidData* iData)
    : _data(iData)
    , _global(Shifted(0.0, 0.0))
  {
  }

  int IsATypeOf(unsigned int iType) const override { return iType == 1 || iType == 0x6000002; }
  KORForeignSurfaceData* GetData() const { return _data.get(); }
  unsigned char Extrapolate(const KORMathVector2D& iExtension, KORMathVector2D* ioReached)
  {
    return _data->Extrapolate(iExtension, ioReached);
  }
  const KORKnotVector* GetKnotVectorU() const override { return _data->GetKnotVectorU(); }
  const KORKnotVector* GetKnotVectorV() const override { return _data->GetKnotVectorV(); }
  using KORSurfaceImpl::GetLimits;
  void GetLimits(KORSurLimits& oLimits) const override { _data->GetLimits(oLimits); }
  using KORSurfaceImpl::GetInternalMaxLimits;
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override
  {
    _data->GetInternalMaxLimits(iPatchU, iPatchV, oLimits);
  }
  void Lock() override { ++locks; }
  void Unlock() override { ++unlocks; }
  void GetEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                   const KORMathFunctionXY*& oZ) const override
  {
    readOutsideLock = readOutsideLock || locks == unlocks;
    auto found = _equations.find({iPatchU, iPatchV});
    if (found == _equations.end())
    {
      std::array<const KORMathFunctionXY*, 3> created{};
      _data->CreateLocalEquation(iPatchU, iPatchV, created[0], created[1], created[2]);
      Polynomials owned;
      for (int c = 0; c < 3; ++c)
        owned[static_cast<std::size_t>(c)].reset(
            static_cast<KORMathPolynomXY*>(const_cast<KORMathFunctionXY*>(created[static_cast<std::size_t>(c)])));
      found = _equations.emplace(std::make_pair(iPatchU, iPatchV), std::move(owned)).first;
    }
    oX = found->second[0].get();
    oY = found->second[1].get();
    oZ = found->second[2].get();
  }
  void GetGlobalEquation(const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                         const KORMathFunctionXY*& oZ) const override
  {
    oX = _global[0].get();
    oY = _global[1].get();
    oZ = _global[2].get();
  }
  using KORSurfaceImpl::GetInternalMaxBoundingBox;
  void GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const override
  {
    ++innerBoxes;
    const Polynomials local = Shifted(iPatchU - 1.0, iPatchV - 1.0);
    oBox = BoxOf(local, 1.0, 1.0);
  }
  using KORSurfaceImpl::GetBoundingBox;
  void GetBoundingBox(KORMathBox& oBox) const override { oBox = BoxOf(_global, 3.0, 3.0); }

  int locks = 0;
  int unlocks = 0;
  mutable bool readOutsideLock = false;
  mutable int innerBoxes = 0;

private:
  std::unique_ptr<ParaboloidData> _data;
  Polynomials _global;
  mutable std::map<std::pair<long, long>, Polynomials> _equations;
};

KORImplementClass(ParaboloidSurface, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORIForeignSurface, ParaboloidSurface)

namespace
{
struct Paraboloid
{
  Paraboloid()
  {
    ParaboloidData* data = new ParaboloidData;
    implementation = new ParaboloidSurface(data);
    surface = BaseImplInterfaceOf<KORIForeignSurface>(implementation);
    data->SetOwningObject(surface);
  }
  Paraboloid(const Paraboloid&) = delete;
  Paraboloid& operator=(const Paraboloid&) = delete;
  ~Paraboloid() { surface->Release(); }

  const KORForeignSurfaceData& Data() const { return *surface->GetData(); }
  KORSurParam Param(double u, double v) const { return KORSurParam(u, v, Data().GetParamReference()); }
  KORSurLimits Limits(double u0, double v0, double u1, double v1) const
  {
    KORSurLimits limits;
    limits.SetExtremities(u0, v0, u1, v1, Data().GetParamReference());
    return limits;
  }

  KORIForeignSurface* surface = nullptr;
  ParaboloidSurface* implementation = nullptr;
};

void ExpectNear(const KORMathVector& iActual, const KORMathVector& iExpected, const char* iWhat)
{
  EXPECT_LT((iActual - iExpected).Norm(), 1e-12) << iWhat;
}
} // namespace

TEST(ForeignSurfaceEval, PointsAndDerivativesMatchTheClosedForm)
{
  const Paraboloid paraboloid;
  const KORForeignSurfaceData& data = paraboloid.Data();
  for (auto [u, v] : {std::pair{0.3, 0.4}, std::pair{1.5, 2.2}, std::pair{2.9, 1.0}})
  {
    SCOPED_TRACE(testing::Message() << u << ", " << v);
    const KORSurParam param = paraboloid.Param(u, v);
    KORMathPoint point;
    data.EvalPoint(param, point);
    EXPECT_LT(point.DistanceTo(S(u, v)), 1e-12);
    KORMathVector du, dv, duu, duv, dvv, duuu, duuv, duvv, dvvv;
    data.EvalFirstDeriv(param, du, dv);
    data.EvalSecondDeriv(param, duu, duv, dvv);
    data.EvalThirdDeriv(param, duuu, duuv, duvv, dvvv);
    ExpectNear(du, Su(u, v), "du");
    ExpectNear(dv, Sv(u, v), "dv");
    ExpectNear(duu, Z(2.0 + 0.1 * v), "duu");
    ExpectNear(duv, Z(0.1 * u), "duv");
    ExpectNear(dvv, Z(2.0 - 0.12 * v), "dvv");
    ExpectNear(duuu, Z(0.0), "duuu");
    ExpectNear(duuv, Z(0.1), "duuv");
    ExpectNear(duvv, Z(0.0), "duvv");
    ExpectNear(dvvv, Z(-0.12), "dvvv");

    // The local record: everything but the third derivatives, or the normal alone.
    const KORMathVector normal = (Su(u, v) ^ Sv(u, v)) / (Su(u, v) ^ Sv(u, v)).Norm();
    KORSurEvalCommand all;
    all.OrderEvalFirstDeriv();
    all.OrderEvalNormal();
    all.OrderEvalSecondDeriv();
    KORSurEvalLocal local;
    data.EvalLocal(param, all, local);
    KORMathPoint localPoint;
    KORMathVector localDv, localDuv, localNormal;
    local.GetPoint(localPoint);
    local.GetFirstDerivV(localDv);
    local.GetSecondDerivUV(localDuv);
    local.GetNormal(localNormal);
    EXPECT_LT(localPoint.DistanceTo(S(u, v)), 1e-12);
    ExpectNear(localDv, Sv(u, v), "local dv");
    ExpectNear(localDuv, Z(0.1 * u), "local duv");
    ExpectNear(localNormal, normal, "local normal");
    KORSurEvalCommand normalOnly;
    normalOnly.Reset();
    normalOnly.OrderEvalNormal();
    KORSurEvalLocal alone;
    data.EvalLocal(param, normalOnly, alone);
    alone.GetNormal(localNormal);
    ExpectNear(localNormal, normal, "normal alone");
  }
}

TEST(ForeignSurfaceEval, EvalMultipleLaysTheGridOutByRows)
{
  const Paraboloid paraboloid;
  KORSurEvalCommand command;
  command.OrderEvalFirstDeriv();
  command.OrderEvalNormal();
  command.OrderEvalSecondDeriv();
  KORSurEvalResult result;
  paraboloid.Data().EvalMultiple(paraboloid.Limits(0.5, 0.25, 2.5, 2.75), 2, 3, command, result);
  ASSERT_EQ(result.GetPoints().GetNumberOfRows(), 2);
  ASSERT_EQ(result.GetPoints().GetNumberOfColumns(), 3);
  for (long i = 0; i < 2; ++i)
    for (long j = 0; j < 3; ++j)
    {
      SCOPED_TRACE(testing::Message() << i << ", " << j);
      const double u = 0.5 + 2.0 * i, v = 0.25 + 1.25 * j;
      EXPECT_LT(result.GetPoints().GetPoint(i, j).DistanceTo(S(u, v)), 1e-12);
      ExpectNear(result.GetFirstDerivU().GetVector(i, j), Su(u, v), "du");
      ExpectNear(result.GetFirstDerivV().GetVector(i, j), Sv(u, v), "dv");
      ExpectNear(result.GetSecondDerivV2().GetVector(i, j), Z(2.0 - 0.12 * v), "dvv");
      const KORMathVector normal = Su(u, v) ^ Sv(u, v);
      ExpectNear(result.GetNormals().GetVector(i, j), normal / normal.Norm(), "normal");
    }
}

TEST(ForeignSurfaceEval, BoxHoldsDenseSamplesPatchByPatch)
{
  const Paraboloid paraboloid;
  struct Case
  {
    const char* name;
    double u0, v0, u1, v1;
    int innerBoxes;
  } cases[] = {{"inside one patch", 1.1, 0.2, 1.9, 0.9, 0},
               {"across every patch", 0.2, 0.1, 2.8, 2.9, 1},
               {"border patches only", 0.5, 0.3, 2.5, 1.6, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    paraboloid.implementation->innerBoxes = 0;
    KORMathBox box;
    paraboloid.Data().GetBox(paraboloid.Limits(c.u0, c.v0, c.u1, c.v1), box);
    EXPECT_EQ(paraboloid.implementation->innerBoxes, c.innerBoxes);
    KORMathBox sampled;
    const int n = 80;
    for (int i = 0; i <= n; ++i)
      for (int j = 0; j <= n; ++j)
      {
        const KORMathPoint p = S(c.u0 + (c.u1 - c.u0) * i / n, c.v0 + (c.v1 - c.v0) * j / n);
        sampled.AddInside(p);
        ASSERT_TRUE(box.IsContaining(p, 0.0)) << i << ", " << j;
      }
    // Tight: the sampled box up to the sampling step (the inner patch's box is its whole extent).
    double b[6], s[6];
    box.GetExtremities(b[0], b[1], b[2], b[3], b[4], b[5]);
    sampled.GetExtremities(s[0], s[1], s[2], s[3], s[4], s[5]);
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(b[k], s[k], 1e-3) << k;
  }
  // The surface's own limits give its bounding box; equations were read under lock only.
  KORMathBox whole, expected;
  paraboloid.Data().GetBox(paraboloid.Limits(0.0, 0.0, 3.0, 3.0), whole);
  paraboloid.implementation->GetBoundingBox(expected);
  EXPECT_EQ(whole.GetLow(), expected.GetLow());
  EXPECT_EQ(whole.GetHigh(), expected.GetHigh());
  EXPECT_GT(paraboloid.implementation->locks, 0);
  EXPECT_EQ(paraboloid.implementation->locks, paraboloid.implementation->unlocks);
  EXPECT_FALSE(paraboloid.implementation->readOutsideLock);
}
