#include "KORExtrapolNurbsSurface.h"

#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathVector2D.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace
{
struct ExtrapolSurfaceJet
{
  std::array<KORMathVector, 5> derivatives; // Su, Sv, Suu, Suv, Svv
  KORMathPoint point;
};

ExtrapolSurfaceJet ExtrapolSurfaceJetAt(const KORSurface* iSurface, const KORSurParam& iParam)
{
  ExtrapolSurfaceJet jet;
  iSurface->EvalPoint(iParam, jet.point);
  iSurface->EvalFirstDeriv(iParam, jet.derivatives[0], jet.derivatives[1]);
  iSurface->EvalSecondDeriv(iParam, jet.derivatives[2], jet.derivatives[3], jet.derivatives[4]);
  return jet;
}

KORMathPoint ExtrapolSurfacePointAt(const KORSurface* iSurface, double iU, double iV)
{
  KORMathPoint point;
  iSurface->EvalPoint(KORTestSurParamAt(iSurface, iU, iV), point);
  return point;
}

std::array<double, 4> ExtrapolMaxLimitsOf(const KORSurface* iSurface)
{
  KORSurLimits limits;
  iSurface->GetMaxLimits(limits);
  std::array<double, 4> box{};
  limits.GetExtremities(box[0], box[1], box[2], box[3]);
  return box;
}

// The parameter at a knot of one direction (1 u, 2 v), on the patch that ends there (iBefore) or the
// one that starts there, at the global value iOther in the other direction.
KORSurParam ExtrapolAtKnot(const KORSurface* iSurface, int iDirection, double iKnot, double iOther, bool iBefore)
{
  const KORKnotVector& vector = iDirection == 1 ? *iSurface->GetKnotVectorU() : *iSurface->GetKnotVectorV();
  const double* knots = nullptr;
  vector.GetKnots(knots);
  long rank = 0;
  while (std::fabs(knots[rank] - iKnot) > 1e-12)
    ++rank;
  const long arc = (iBefore ? rank : rank + 1) - vector.GetIndexOffset();
  const double local = iBefore ? knots[rank] - knots[rank - 1] : 0.0;
  const KORSurParam other = KORTestSurParamAt(iSurface, iDirection == 1 ? iKnot : iOther, iDirection == 1 ? iOther : iKnot);
  if (iDirection == 1)
    return KORSurParam(arc, local, other.GetPatchNumberV(), other.GetLocalParamV(), iSurface->GetParamReference());
  return KORSurParam(other.GetPatchNumberU(), other.GetLocalParamU(), arc, local, iSurface->GetParamReference());
}

// Value and derivatives to the second order agree from both sides of the iso-line at the knot.
void ExtrapolExpectC2AcrossKnot(const KORSurface* iSurface, int iDirection, double iKnot, double iOther)
{
  const ExtrapolSurfaceJet left = ExtrapolSurfaceJetAt(iSurface, ExtrapolAtKnot(iSurface, iDirection, iKnot, iOther, true));
  const ExtrapolSurfaceJet right = ExtrapolSurfaceJetAt(iSurface, ExtrapolAtKnot(iSurface, iDirection, iKnot, iOther, false));
  const std::string where = (iDirection == 1 ? "u = " : "v = ") + std::to_string(iKnot) + " at " + std::to_string(iOther);
  EXPECT_LE(left.point.DistanceTo(right.point), 1e-9) << where;
  for (size_t k = 0; k < 5; ++k)
    EXPECT_LE((left.derivatives[k] - right.derivatives[k]).Norm(), 1e-9 * std::max(1.0, left.derivatives[k].Norm()))
      << where << " derivative " << k;
}

// A bicubic graph over [0, 4] x [0, 3] with uneven knots (its U arcs numbered from 1 - iIndexOffsetU), or a
// rational biquadratic bump over [0, 2] x [0, 2].
KORNurbsSurface* ExtrapolMakeSurface(KORGeoFactory* iFactory, bool iRational, long iIndexOffsetU = 0)
{
  if (!iRational)
  {
    const double knotsU[] = {0.0, 1.0, 2.5, 4.0};
    const double knotsV[] = {0.0, 0.8, 3.0};
    const long multiplicitiesU[] = {4, 1, 1, 4};
    const long multiplicitiesV[] = {4, 1, 4};
    const KORKnotVector vectorU(3, 0, 4, knotsU, multiplicitiesU, iIndexOffsetU);
    const KORKnotVector vectorV(3, 0, 3, knotsV, multiplicitiesV);
    KORMathGridOfPoints grid(6, 5);
    for (long i = 0; i < 6; ++i)
      for (long j = 0; j < 5; ++j)
        grid.SetPoint(KORMathPoint(0.8 * i, 0.75 * j + 0.1 * i, std::sin(0.7 * i) * std::cos(0.5 * j)), i, j);
    return iFactory->CreateNurbsSurface(vectorU, vectorV, 0, grid, nullptr, KORParameterizationAsGiven);
  }
  const double knots[] = {0.0, 1.0, 2.0};
  const long multiplicities[] = {3, 2, 3};
  const KORKnotVector vector(2, 0, 3, knots, multiplicities);
  KORMathGridOfPoints grid(5, 5);
  std::vector<double> weights;
  for (long i = 0; i < 5; ++i)
    for (long j = 0; j < 5; ++j)
    {
      grid.SetPoint(KORMathPoint(0.5 * i, 0.5 * j, 0.3 * ((i % 2) + (j % 2)) + 0.1 * i * j), i, j);
      weights.push_back((i % 2 ? 0.8 : 1.0) * (j % 2 ? 0.7 : 1.0));
    }
  return iFactory->CreateNurbsSurface(vector, vector, 1, grid, weights.data(), KORParameterizationAsGiven);
}

// Global knot values of a direction within [iLow, iHigh].
std::vector<double> ExtrapolKnotsOf(const KORKnotVector& iVector)
{
  const double* knots = nullptr;
  iVector.GetKnots(knots);
  return std::vector<double>(knots, knots + iVector.GetNumberOfKnots());
}
// A translation surface a(u) + b(v): poles A_i + B_j, weights w_i constant along v, one cubic arc in u
// over [0, 1] and two in v over [0, 2]. Every row is the curve a(u) moved by b(v), every column b(v)
// moved by a(u), so each side's strip is the curve extension of one strand, moved along the border.
KORNurbsSurface* ExtrapolTranslationSurface(KORGeoFactory* iFactory, bool iRational, const double iWeightsU[4])
{
  const double knotsU[] = {0.0, 1.0};
  const long multiplicitiesU[] = {4, 4};
  const double knotsV[] = {0.0, 1.0, 2.0};
  const long multiplicitiesV[] = {4, 1, 4};
  const KORKnotVector vectorU(3, 0, 2, knotsU, multiplicitiesU);
  const KORKnotVector vectorV(3, 0, 3, knotsV, multiplicitiesV);
  const KORMathPoint a[4] = {{0.0, 0.0, 0.0}, {1.0, 0.3, 0.5}, {2.0, -0.2, 1.2}, {2.2, -0.25, 1.3}};
  const KORMathVector b[5] = {{0.0, 0.0, 0.0}, {-0.1, 0.3, 0.2}, {-0.7, 2.7, 1.5}, {-0.4, 3.5, 1.8}, {0.0, 4.2, 1.6}};
  KORMathGridOfPoints grid(4, 5);
  std::vector<double> weights;
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 5; ++j)
    {
      grid.SetPoint(a[i] + b[j], i, j);
      weights.push_back(iWeightsU[i]);
    }
  return iFactory->CreateNurbsSurface(vectorU, vectorV, iRational ? 1 : 0, grid, iRational ? weights.data() : nullptr,
                                      KORParameterizationAsGiven);
}

// The point at iT in [0, d + L] of the extension beyond a strand's end, built from the strand's point
// C, outward derivatives C' and C'' and weight function w, w', w'' there: the quintic over [0, d] whose
// homogeneous poles P0 = H, P1 = P0 + d/5 H', P2 = 2 P1 - P0 + d^2/20 H'' start it with the strand's
// derivatives, then P2 + k A (k = 1, 2, 3) at P2's weight, A = (s / 2) times the unit last leg of the
// Cartesian P0, P1, P2 with s the length of their two legs; then the line from P5 to P5 + 5 (L / d) A.
KORMathPoint ExtrapolPartExtension(const KORMathPoint& iC, const KORMathVector& iC1, const KORMathVector& iC2,
                                   const double iW[3], double iD, double iL, double iT, double* oLegOverHalfS = nullptr)
{
  using H = std::array<double, 4>;
  const KORMathVector c(iC - KORMathPoint());
  const KORMathVector h1 = iW[1] * c + iW[0] * iC1;
  const KORMathVector h2 = iW[2] * c + 2.0 * iW[1] * iC1 + iW[0] * iC2;
  const KORMathVector h0 = iW[0] * c;
  const auto make = [](const KORMathVector& iV, double iWeight) { return H{iV.GetX(), iV.GetY(), iV.GetZ(), iWeight}; };
  std::array<H, 7> p;
  p[0] = make(h0, iW[0]);
  p[1] = make(h0 + (iD / 5.0) * h1, iW[0] + iD / 5.0 * iW[1]);
  const KORMathVector p1(p[1][0], p[1][1], p[1][2]);
  p[2] = make(2.0 * p1 - h0 + (iD * iD / 20.0) * h2, 2.0 * p[1][3] - iW[0] + iD * iD / 20.0 * iW[2]);
  const auto cartesian = [](const H& iH) { return KORMathPoint(iH[0] / iH[3], iH[1] / iH[3], iH[2] / iH[3]); };
  const KORMathPoint c0 = cartesian(p[0]), c1 = cartesian(p[1]), c2 = cartesian(p[2]);
  const double s = c0.DistanceTo(c1) + c1.DistanceTo(c2);
  const KORMathVector a = (0.5 * s / c1.DistanceTo(c2)) * (c2 - c1);
  if (oLegOverHalfS)
    *oLegOverHalfS = c1.DistanceTo(c2) / (0.5 * s);
  const double w2 = p[2][3];
  const double ks[4] = {1.0, 2.0, 3.0, 3.0 + 5.0 * iL / iD};
  for (int k = 0; k < 4; ++k)
    p[static_cast<size_t>(3 + k)] = make(w2 * ((c2 + ks[k] * a) - KORMathPoint()), w2);
  if (iT > iD)
  {
    const double r = (iT - iD) / iL;
    H line{};
    for (int c = 0; c < 4; ++c)
      line[static_cast<size_t>(c)] = (1.0 - r) * p[5][static_cast<size_t>(c)] + r * p[6][static_cast<size_t>(c)];
    return cartesian(line);
  }
  std::array<H, 6> q;
  std::copy_n(p.begin(), 6, q.begin());
  const double r = iT / iD;
  for (int level = 5; level > 0; --level)
    for (int k = 0; k < level; ++k)
      for (int c = 0; c < 4; ++c)
        q[static_cast<size_t>(k)][static_cast<size_t>(c)] =
          (1.0 - r) * q[static_cast<size_t>(k)][static_cast<size_t>(c)] + r * q[static_cast<size_t>(k + 1)][static_cast<size_t>(c)];
  return cartesian(q[0]);
}
} // namespace

// The first extension with lengths (0, 2): every side and corner extended by 2 beyond a quintic strip,
// the old domain unchanged, C2 across every junction iso-line, straight strips without curvature.
TEST(KORExtrapolNurbsSurfaceTest, FirstExtensionCoversAllSidesAndCornersWithC2Strips)
{
  for (bool rational : {false, true})
  {
    SCOPED_TRACE(rational ? "rational" : "polynomial");
    KOROperatorTestContainer container;
    KORNurbsSurface* surface = ExtrapolMakeSurface(container.Factory(), rational);
    const std::array<double, 4> box = ExtrapolMaxLimitsOf(surface);
    std::vector<KORMathPoint> before;
    for (int i = 0; i <= 8; ++i)
      for (int j = 0; j <= 8; ++j)
        before.push_back(ExtrapolSurfacePointAt(surface, box[0] + (box[2] - box[0]) * i / 8.0, box[1] + (box[3] - box[1]) * j / 8.0));
    const KORKnotVector oldU(*surface->GetKnotVectorU());
    const KORKnotVector oldV(*surface->GetKnotVectorV());

    KORExtrapolNurbsSurface* extension =
      CreateExtrapolation(container.Factory(), surface, KORMathVector2D(0.0, 2.0), KORTestSurParamAt(surface, box[0], box[1]));
    ASSERT_TRUE(extension->ExtendsBothDirections());
    EXPECT_EQ(extension->GetLengthU(), 2.0);
    EXPECT_EQ(extension->GetLengthV(), 2.0);
    Remove(extension);

    // Half the end arcs, then 2 more, on each side (low V, high U, high V, low U).
    const std::vector<double> ku = ExtrapolKnotsOf(oldU);
    const std::vector<double> kv = ExtrapolKnotsOf(oldV);
    const double d[4] = {(kv[1] - kv[0]) / 2, (ku.back() - ku[ku.size() - 2]) / 2, (kv.back() - kv[kv.size() - 2]) / 2,
                         (ku[1] - ku[0]) / 2};
    double quintic[4];
    double straight[4];
    surface->GetExtrapolationData(quintic, straight);
    for (int side = 0; side < 4; ++side)
    {
      EXPECT_NEAR(quintic[side], d[side], 1e-15);
      EXPECT_NEAR(straight[side], d[side] + 2.0, 1e-15);
    }
    const std::array<double, 4> extended = ExtrapolMaxLimitsOf(surface);
    EXPECT_NEAR(extended[0], box[0] - d[3] - 2.0, 1e-12);
    EXPECT_NEAR(extended[1], box[1] - d[0] - 2.0, 1e-12);
    EXPECT_NEAR(extended[2], box[2] + d[1] + 2.0, 1e-12);
    EXPECT_NEAR(extended[3], box[3] + d[2] + 2.0, 1e-12);

    // Degree 5, four arcs more, two of them before: the old arcs keep their numbers.
    const KORKnotVector& newU = *surface->GetKnotVectorU();
    const KORKnotVector& newV = *surface->GetKnotVectorV();
    EXPECT_EQ(newU.GetDegree(), 5);
    EXPECT_EQ(newV.GetDegree(), 5);
    EXPECT_EQ(newU.GetNumberOfArcs(), oldU.GetNumberOfArcs() + 4);
    EXPECT_EQ(newV.GetNumberOfArcs(), oldV.GetNumberOfArcs() + 4);
    EXPECT_EQ(newU.GetIndexOffset(), 2);
    EXPECT_EQ(newV.GetIndexOffset(), 2);

    size_t k = 0;
    for (int i = 0; i <= 8; ++i)
      for (int j = 0; j <= 8; ++j, ++k)
        EXPECT_LE(ExtrapolSurfacePointAt(surface, box[0] + (box[2] - box[0]) * i / 8.0, box[1] + (box[3] - box[1]) * j / 8.0)
                    .DistanceTo(before[k]),
                  1e-12);

    const double junctionsU[4] = {box[0] - d[3], box[0], box[2], box[2] + d[1]};
    const double junctionsV[4] = {box[1] - d[0], box[1], box[3], box[3] + d[2]};
    const double acrossU[5] = {extended[1] + 0.3, box[1] - d[0] + 0.01, box[1] + 0.4, box[3] + 0.2, extended[3] - 0.1};
    const double acrossV[5] = {extended[0] + 0.3, box[0] - d[3] + 0.01, box[0] + 0.4, box[2] + 0.2, extended[2] - 0.1};
    for (double junction : junctionsU)
      for (double v : acrossU)
        ExtrapolExpectC2AcrossKnot(surface, 1, junction, v);
    for (double junction : junctionsV)
      for (double u : acrossV)
        ExtrapolExpectC2AcrossKnot(surface, 2, junction, u);

    // The straight strips are ruled along their direction: no second derivative there, corners included.
    for (double v : acrossU)
    {
      KORMathVector duu;
      KORMathVector duv;
      KORMathVector dvv;
      surface->EvalSecondDeriv(KORTestSurParamAt(surface, extended[2] - 0.5, v), duu, duv, dvv);
      EXPECT_LE(duu.Norm(), 1e-9) << v;
      surface->EvalSecondDeriv(KORTestSurParamAt(surface, extended[0] + 0.5, v), duu, duv, dvv);
      EXPECT_LE(duu.Norm(), 1e-9) << v;
    }
  }
}

// A surface extended once: a parameter on one border lengthens that straight strip only; a low side
// moves its own direction's index offset, so parameters given by patch keep their place.
TEST(KORExtrapolNurbsSurfaceTest, LaterExtensionsLengthenOnlyTheStripsAtTheParameter)
{
  struct Case
  {
    const char* name;
    int corner; // 0 high U, 1 low U, 2 low U and low V
    double lengthU;
    double lengthV;
    int mask;
    long moreArcsU;
    long moreArcsV;
    long offsetU;
    long offsetV;
  };
  const Case cases[] = {
    {"high U", 0, 1.5, 0.0, KORExtrapolNurbsSurface::HighU, 1, 0, 2, 2},
    {"low U", 1, 1.5, 0.0, KORExtrapolNurbsSurface::LowU, 1, 0, 3, 2},
    {"low-low corner", 2, 1.0, 1.0, KORExtrapolNurbsSurface::LowU | KORExtrapolNurbsSurface::LowV, 1, 1, 3, 3},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KOROperatorTestContainer container;
    KORNurbsSurface* surface = ExtrapolMakeSurface(container.Factory(), false);
    const std::array<double, 4> box = ExtrapolMaxLimitsOf(surface);
    Remove(CreateExtrapolation(container.Factory(), surface, KORMathVector2D(2.0, 2.0), KORTestSurParamAt(surface, box[0], box[1])));
    const std::array<double, 4> first = ExtrapolMaxLimitsOf(surface);
    const long arcsU = surface->GetKnotVectorU()->GetNumberOfArcs();
    const long arcsV = surface->GetKnotVectorV()->GetNumberOfArcs();
    std::vector<KORSurParam> byPatch;
    std::vector<KORMathPoint> before;
    for (int i = 0; i <= 6; ++i)
      for (int j = 0; j <= 6; ++j)
      {
        byPatch.push_back(KORTestSurParamAt(surface, first[0] + (first[2] - first[0]) * i / 6.0, first[1] + (first[3] - first[1]) * j / 6.0));
        KORMathPoint point;
        surface->EvalPoint(byPatch.back(), point);
        before.push_back(point);
      }

    const double u = c.corner == 0 ? first[2] : first[0];
    const double v = c.corner == 2 ? first[1] : 0.5 * (first[1] + first[3]);
    KORExtrapolNurbsSurface* extension =
      CreateExtrapolation(container.Factory(), surface, KORMathVector2D(c.lengthU, c.lengthV), KORTestSurParamAt(surface, u, v));
    EXPECT_FALSE(extension->ExtendsBothDirections());
    EXPECT_EQ(extension->GetSidesToLengthen(), c.mask);
    Remove(extension);

    const std::array<double, 4> second = ExtrapolMaxLimitsOf(surface);
    EXPECT_NEAR(second[0], first[0] - (c.mask & KORExtrapolNurbsSurface::LowU ? c.lengthU : 0.0), 1e-12);
    EXPECT_NEAR(second[1], first[1] - (c.mask & KORExtrapolNurbsSurface::LowV ? c.lengthV : 0.0), 1e-12);
    EXPECT_NEAR(second[2], first[2] + (c.mask & KORExtrapolNurbsSurface::HighU ? c.lengthU : 0.0), 1e-12);
    EXPECT_NEAR(second[3], first[3], 1e-12);
    EXPECT_EQ(surface->GetKnotVectorU()->GetNumberOfArcs(), arcsU + c.moreArcsU);
    EXPECT_EQ(surface->GetKnotVectorV()->GetNumberOfArcs(), arcsV + c.moreArcsV);
    EXPECT_EQ(surface->GetKnotVectorU()->GetIndexOffset(), c.offsetU);
    EXPECT_EQ(surface->GetKnotVectorV()->GetIndexOffset(), c.offsetV);
    for (size_t k = 0; k < byPatch.size(); ++k)
    {
      KORMathPoint point;
      surface->EvalPoint(byPatch[k], point);
      EXPECT_LE(point.DistanceTo(before[k]), 1e-12) << k;
    }
    const double junctionU = c.corner == 0 ? first[2] : first[0];
    for (double across : {second[1] + 0.2, 0.5 * (first[1] + first[3]), second[3] - 0.2})
      ExtrapolExpectC2AcrossKnot(surface, 1, junctionU, across);
    if (c.mask & KORExtrapolNurbsSurface::LowV)
      for (double across : {second[0] + 0.2, 0.5 * (first[0] + first[2])})
        ExtrapolExpectC2AcrossKnot(surface, 2, first[1], across);
  }
}

// The strips that the first extension adds beyond the high U and the low V sides of a translation
// surface, polynomial or rational, against the extension of the strand built apart: its quintic from the
// strand's derivatives, leaving along the last leg by half the length of the first two legs, then the
// straight strip. The surface's strands do not leave by their last leg itself.
TEST(KORExtrapolNurbsSurfaceTest, TheStripsLeaveByHalfTheFirstTwoLegsAlongTheLastLeg)
{
  const double polynomial[4] = {1.0, 1.0, 1.0, 1.0};
  const double rational[4] = {1.0, 0.8, 1.2, 1.0};
  for (const double* weightsU : {polynomial, rational})
  {
    const bool isRational = weightsU == rational;
    SCOPED_TRACE(isRational ? "rational" : "polynomial");
    KOROperatorTestContainer container;
    KORNurbsSurface* surface = ExtrapolTranslationSurface(container.Factory(), isRational, weightsU);
    // The weight function along u at u = 1 and its derivatives (a Bezier arc); constant along v.
    const double wu[3] = {weightsU[3], 3.0 * (weightsU[3] - weightsU[2]),
                          6.0 * (weightsU[3] - 2.0 * weightsU[2] + weightsU[1])};
    const double L = 1.5;
    struct Side
    {
      const char* what;
      int direction;
      double border;
      double outwards;
      double d;
      double across;
    };
    // Half the end arcs: 0.5 beyond u = 1, 0.5 before v = 0; at v = 1.3 and u = 0.4.
    const Side sides[] = {{"high U", 1, 1.0, 1.0, 0.5, 1.3}, {"low V", 2, 0.0, -1.0, 0.5, 0.4}};
    std::vector<ExtrapolSurfaceJet> jets;
    for (const Side& side : sides)
      jets.push_back(ExtrapolSurfaceJetAt(surface, side.direction == 1 ? KORTestSurParamAt(surface, side.border, side.across)
                                                                       : KORTestSurParamAt(surface, side.across, side.border)));
    Remove(CreateExtrapolation(container.Factory(), surface, KORMathVector2D(0.0, L), KORTestSurParamAt(surface, 0.0, 0.0)));

    for (size_t k = 0; k < 2; ++k)
    {
      const Side& side = sides[k];
      const ExtrapolSurfaceJet& jet = jets[k];
      const KORMathVector first = side.outwards * jet.derivatives[side.direction == 1 ? 0 : 1];
      const KORMathVector second = jet.derivatives[side.direction == 1 ? 2 : 4];
      double w[3] = {1.0, 0.0, 0.0};
      if (isRational)
      {
        // Along v the weight of a column is constant: the weight function of u at the column's u.
        if (side.direction == 1)
          std::copy_n(wu, 3, w);
        else
        {
          const double t = side.across;
          const double b[4] = {(1 - t) * (1 - t) * (1 - t), 3 * t * (1 - t) * (1 - t), 3 * t * t * (1 - t), t * t * t};
          w[0] = b[0] * weightsU[0] + b[1] * weightsU[1] + b[2] * weightsU[2] + b[3] * weightsU[3];
        }
      }
      double legOverHalfS = 0.0;
      ExtrapolPartExtension(jet.point, first, second, w, side.d, L, 0.0, &legOverHalfS);
      EXPECT_GT(std::fabs(legOverHalfS - 1.0), 0.2) << side.what << ": the last leg is not half the two legs " << legOverHalfS;
      for (int i = 1; i <= 8; ++i)
      {
        const double t = i * (side.d + L) / 8.0;
        const double at = side.border + side.outwards * t;
        const KORMathPoint expected = ExtrapolPartExtension(jet.point, first, second, w, side.d, L, t);
        const KORMathPoint point = side.direction == 1 ? ExtrapolSurfacePointAt(surface, at, side.across)
                                                       : ExtrapolSurfacePointAt(surface, side.across, at);
        EXPECT_LE(point.DistanceTo(expected), 1e-10) << side.what << " at " << t;
      }
    }
  }
}

// A rational surface of degrees (3, 2) on uneven knots, one knot double: its first extension, at the
// centre of each of the 25 pieces, keeps the points recorded from it (the inner piece's is the surface's
// own). Any change in the order of the steps that is not exact shows here.
TEST(KORExtrapolNurbsSurfaceTest, FirstExtensionOfARationalUnevenSurfaceKeepsItsRecordedPoints)
{
  KOROperatorTestContainer container;
  const double knotsU[] = {0.0, 0.6, 1.7, 2.0, 3.5};
  const long multiplicitiesU[] = {4, 1, 2, 1, 4};
  const double knotsV[] = {0.0, 1.2, 1.5, 3.0};
  const long multiplicitiesV[] = {3, 1, 1, 3};
  const KORKnotVector vectorU(3, 0, 5, knotsU, multiplicitiesU);
  const KORKnotVector vectorV(2, 0, 4, knotsV, multiplicitiesV);
  const long countU = vectorU.GetNumberOfControlPoints();
  const long countV = vectorV.GetNumberOfControlPoints();
  KORMathGridOfPoints grid(countU, countV);
  std::vector<double> weights;
  for (long i = 0; i < countU; ++i)
    for (long j = 0; j < countV; ++j)
    {
      grid.SetPoint(KORMathPoint(0.5 * i + 0.05 * j * j, 0.7 * j - 0.04 * i, std::sin(0.9 * i) * std::cos(0.6 * j)), i, j);
      weights.push_back(1.0 + 0.3 * std::sin(1.3 * i + 0.7 * j));
    }
  KORNurbsSurface* surface =
    container.Factory()->CreateNurbsSurface(vectorU, vectorV, 1, grid, weights.data(), KORParameterizationAsGiven);
  Remove(CreateExtrapolation(container.Factory(), surface, KORMathVector2D(1.5, -0.7), KORTestSurParamAt(surface, 3.5, 1.0)));

  double quintic[4];
  double straight[4];
  surface->GetExtrapolationData(quintic, straight);
  // Low straight, low quintic, inside, high quintic, high straight (sides low V, high U, high V, low U).
  const double us[5] = {-quintic[3] - (straight[3] - quintic[3]) / 2, -quintic[3] / 2, 1.3, 3.5 + quintic[1] / 2,
                        3.5 + quintic[1] + (straight[1] - quintic[1]) / 2};
  const double vs[5] = {-quintic[0] - (straight[0] - quintic[0]) / 2, -quintic[0] / 2, 1.35, 3.0 + quintic[2] / 2,
                        3.0 + quintic[2] + (straight[2] - quintic[2]) / 2};
  const double expected[25][3] = {
    {-5.7172796349129476, -4.4939533829418465, -12.198823722945399},
    {-5.4011649423064156, -0.60770350830112974, -9.4694192172011427},
    {-2.1325430793329772, 1.6372676733517266, -1.4064542129939601},
    {-0.44938518700455976, 3.2589638097077578, 2.6151521085333438},
    {0.70172559609332585, 4.2503949293871566, 4.435295529330209},
    {-0.97534454764481116, -2.5859531734923986, -1.77189222733572},
    {-0.77476086661744892, -0.5171538073599401, -1.2940261076551498},
    {-0.1319324825173761, 1.4310115693541083, -0.19951456750984431},
    {0.79245086518212426, 3.2265916049672803, 0.38202965801647348},
    {1.4703451201756226, 4.4597408028219858, 0.69556550512332072},
    {1.3057033494120103, -1.5436813720202724, 0.61674876517436794},
    {1.397474959060875, -0.43238522781908556, 0.47420061375760786},
    {1.7231828867001417, 1.2780921888829322, 0.10965198460768824},
    {2.4903354639254909, 2.9744711108222561, -0.2807207905854886},
    {2.9405979956813724, 3.8618157700377083, -0.46729971298445372},
    {3.9101654288434995, -1.2921117303502783, 1.0595495960842003},
    {3.9754600290880897, -0.53915112677772292, 0.90078400783380608},
    {4.3973189662522083, 1.0569133714715526, 0.45684076383478817},
    {4.6342804534349424, 2.7158918872358648, -0.45610686786834953},
    {4.8700303494279922, 3.3488665567902283, -0.75095659798303982},
    {5.6040855397411118, -0.86017586703785709, 4.6654884426949561},
    {5.4784007438687841, -0.54389273869855082, 3.6751649717681554},
    {6.5747491035984416, 0.90722872350586459, 1.9386523734863734},
    {5.1499228764541618, 2.4977906821152462, -1.7794930007508969},
    {4.8316872923164489, 2.6032538258539177, -2.8941436792098778}
  };
  for (int a = 0; a < 5; ++a)
    for (int b = 0; b < 5; ++b)
    {
      const double* x = expected[a * 5 + b];
      EXPECT_LE(ExtrapolSurfacePointAt(surface, us[a], vs[b]).DistanceTo(KORMathPoint(x[0], x[1], x[2])), 1e-12)
        << a << " " << b;
    }
}

// The model size caps the extension: a surface as large as the model is left as it is.
TEST(KORExtrapolNurbsSurfaceTest, ModelSizeCapsTheExtension)
{
  KOROperatorTestContainer container;
  KORNurbsSurface* surface = ExtrapolMakeSurface(container.Factory(), false);
  const long arcs = surface->GetKnotVectorU()->GetNumberOfArcs();
  container.Factory()->SetModelSize(4.0);
  KORExtrapolNurbsSurface* extension =
    CreateExtrapolation(container.Factory(), surface, KORMathVector2D(1.0, 1.0), KORTestSurParamAt(surface, 0.0, 0.0));
  EXPECT_FALSE(extension->ExtendsBothDirections());
  EXPECT_EQ(surface->GetKnotVectorU()->GetNumberOfArcs(), arcs);
  Remove(extension);

  // Room for less than asked: a twentieth of it.
  container.Factory()->SetModelSize(24.0);
  extension = CreateExtrapolation(container.Factory(), surface, KORMathVector2D(3.0, 0.0), KORTestSurParamAt(surface, 0.0, 0.0));
  EXPECT_DOUBLE_EQ(extension->GetLengthU(), 1.0);
  EXPECT_EQ(surface->GetKnotVectorU()->GetNumberOfArcs(), arcs + 4);
  Remove(extension);
}

// A surface extended before in U only: the first extension builds both directions, U with the strips it
// recorded; a low-V lengthening after it keeps every point of the domain it had.
TEST(KORExtrapolNurbsSurfaceTest, DirectionExtendedBeforeKeepsItsStripsAndLaterLengtheningKeepsTheDomain)
{
  KOROperatorTestContainer container;
  KORNurbsSurface* surface = ExtrapolMakeSurface(container.Factory(), false, 2);
  double quintic[4] = {0.0, 0.3, 0.0, 0.4}; // low V, high U, high V, low U
  double straight[4] = {0.0, 1.3, 0.0, 1.9};
  surface->SetExtrapolationData(quintic, straight, 1, 0);
  const std::array<double, 4> box = ExtrapolMaxLimitsOf(surface);
  const auto gridOn = [&](const std::array<double, 4>& iBox, int iCount) {
    std::vector<KORSurParam> params;
    for (int i = 0; i <= iCount; ++i)
      for (int j = 0; j <= iCount; ++j)
        params.push_back(KORTestSurParamAt(surface, iBox[0] + (iBox[2] - iBox[0]) * i / iCount,
                                           iBox[1] + (iBox[3] - iBox[1]) * j / iCount));
    return params;
  };
  const auto pointsAt = [&](const std::vector<KORSurParam>& iParams) {
    std::vector<KORMathPoint> points(iParams.size());
    for (size_t k = 0; k < iParams.size(); ++k)
      surface->EvalPoint(iParams[k], points[k]);
    return points;
  };
  std::vector<KORMathPoint> before = pointsAt(gridOn(box, 8));

  KORExtrapolNurbsSurface* extension =
    CreateExtrapolation(container.Factory(), surface, KORMathVector2D(0.0, 2.0), KORTestSurParamAt(surface, box[0], box[1]));
  ASSERT_TRUE(extension->ExtendsBothDirections());
  Remove(extension);
  // U: the recorded quintic lengths and straight ends; V: half its end arcs (0.8 and 2.2), then 2.
  const std::array<double, 4> extended = ExtrapolMaxLimitsOf(surface);
  EXPECT_NEAR(extended[0], box[0] - 1.9, 1e-12);
  EXPECT_NEAR(extended[1], box[1] - 0.4 - 2.0, 1e-12);
  EXPECT_NEAR(extended[2], box[2] + 1.3, 1e-12);
  EXPECT_NEAR(extended[3], box[3] + 1.1 + 2.0, 1e-12);
  EXPECT_EQ(surface->GetKnotVectorU()->GetIndexOffset(), 4);
  EXPECT_EQ(surface->GetKnotVectorV()->GetIndexOffset(), 2);
  std::vector<KORMathPoint> after = pointsAt(gridOn(box, 8));
  for (size_t k = 0; k < before.size(); ++k)
    EXPECT_LE(after[k].DistanceTo(before[k]), 1e-12) << k;
  for (double junction : {box[0] - 0.4, box[0], box[2], box[2] + 0.3})
    for (double v : {extended[1] + 0.3, box[1] + 0.4, extended[3] - 0.1})
      ExtrapolExpectC2AcrossKnot(surface, 1, junction, v);
  for (double junction : {box[1] - 0.4, box[1], box[3], box[3] + 1.1})
    for (double u : {extended[0] + 0.3, box[0] + 0.4, extended[2] - 0.1})
      ExtrapolExpectC2AcrossKnot(surface, 2, junction, u);

  // Parameters given by patch must keep their place when the low V side moves the V arc numbers.
  const std::vector<KORSurParam> byPatch = gridOn(extended, 6);
  before = pointsAt(byPatch);
  extension = CreateExtrapolation(container.Factory(), surface, KORMathVector2D(0.0, 1.5),
                                  KORTestSurParamAt(surface, 0.5 * (extended[0] + extended[2]), extended[1]));
  EXPECT_EQ(extension->GetSidesToLengthen(), KORExtrapolNurbsSurface::LowV);
  Remove(extension);
  const std::array<double, 4> second = ExtrapolMaxLimitsOf(surface);
  EXPECT_NEAR(second[0], extended[0], 1e-12);
  EXPECT_NEAR(second[1], extended[1] - 1.5, 1e-12);
  EXPECT_NEAR(second[2], extended[2], 1e-12);
  EXPECT_NEAR(second[3], extended[3], 1e-12);
  EXPECT_EQ(surface->GetKnotVectorU()->GetIndexOffset(), 4);
  EXPECT_EQ(surface->GetKnotVectorV()->GetIndexOffset(), 3);
  after = pointsAt(byPatch);
  for (size_t k = 0; k < before.size(); ++k)
    EXPECT_LE(after[k].DistanceTo(before[k]), 1e-12) << k;
  for (double u : {second[0] + 0.2, 0.5 * (box[0] + box[2]), second[2] - 0.2})
    ExtrapolExpectC2AcrossKnot(surface, 2, extended[1], u);
}

// A rational surface of degree 5 in u whose weights rise steeply inwards from a U side: continued in
// homogeneous coordinates over half the end arc, the quintic strip's second or third row of poles would
// get a weight of zero or below. The first extension keeps every weight positive and every point finite,
// the old domain unchanged and every junction C2.
TEST(KORExtrapolNurbsSurfaceTest, SteepEndWeightsKeepTheStripsPositiveAndC2)
{
  struct Case
  {
    const char* what;
    double weightsU[6];
  };
  const Case cases[] = {
    {"second weight 3 times the first: a zero weight", {1.0, 3.0, 2.0, 2.0, 1.5, 1.0}},
    {"second weight 4 times the first: a negative one", {1.0, 4.0, 2.0, 2.0, 1.5, 1.0}},
    {"the third pole's weight below zero", {1.0, 2.5, 1.0, 1.0, 1.2, 1.0}},
    {"steep at the high side", {1.0, 1.2, 1.2, 2.0, 3.5, 1.0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    KOROperatorTestContainer container;
    const double knotsU[] = {0.0, 1.0};
    const long multiplicitiesU[] = {6, 6};
    const double knotsV[] = {0.0, 1.0, 2.0};
    const long multiplicitiesV[] = {4, 1, 4};
    const KORKnotVector vectorU(5, 0, 2, knotsU, multiplicitiesU);
    const KORKnotVector vectorV(3, 0, 3, knotsV, multiplicitiesV);
    KORMathGridOfPoints grid(6, 5);
    std::vector<double> weights;
    for (long i = 0; i < 6; ++i)
      for (long j = 0; j < 5; ++j)
      {
        grid.SetPoint(KORMathPoint(0.7 * i, 0.8 * j + 0.1 * i, 0.3 * std::sin(1.1 * i + 0.6 * j)), i, j);
        weights.push_back(c.weightsU[i] * (1.0 + 0.1 * j));
      }
    KORNurbsSurface* surface =
      container.Factory()->CreateNurbsSurface(vectorU, vectorV, 1, grid, weights.data(), KORParameterizationAsGiven);
    const std::array<double, 4> box = ExtrapolMaxLimitsOf(surface);
    std::vector<KORMathPoint> before;
    for (int i = 0; i <= 8; ++i)
      for (int j = 0; j <= 8; ++j)
        before.push_back(ExtrapolSurfacePointAt(surface, i / 8.0, 2.0 * j / 8.0));

    Remove(CreateExtrapolation(container.Factory(), surface, KORMathVector2D(0.0, 1.0), KORTestSurParamAt(surface, 0.0, 0.0)));

    const long countU = surface->GetKnotVectorU()->GetNumberOfControlPoints();
    const long countV = surface->GetKnotVectorV()->GetNumberOfControlPoints();
    for (long i = 1; i <= countU; ++i)
      for (long j = 1; j <= countV; ++j)
        EXPECT_GT(surface->GetOneWeight(i, j), 0.0) << i << " " << j;
    size_t k = 0;
    for (int i = 0; i <= 8; ++i)
      for (int j = 0; j <= 8; ++j, ++k)
        EXPECT_LE(ExtrapolSurfacePointAt(surface, i / 8.0, 2.0 * j / 8.0).DistanceTo(before[k]), 1e-12) << i << " " << j;
    const std::array<double, 4> extended = ExtrapolMaxLimitsOf(surface);
    for (int i = 0; i <= 12; ++i)
      for (int j = 0; j <= 12; ++j)
      {
        const KORMathPoint point = ExtrapolSurfacePointAt(surface, extended[0] + (extended[2] - extended[0]) * i / 12.0,
                                                          extended[1] + (extended[3] - extended[1]) * j / 12.0);
        EXPECT_TRUE(std::isfinite(point.GetX()) && std::isfinite(point.GetY()) && std::isfinite(point.GetZ()))
          << i << " " << j;
      }
    double quintic[4];
    double straight[4];
    surface->GetExtrapolationData(quintic, straight);
    const double junctionsU[4] = {box[0] - quintic[3], box[0], box[2], box[2] + quintic[1]};
    const double junctionsV[4] = {box[1] - quintic[0], box[1], box[3], box[3] + quintic[2]};
    for (double junction : junctionsU)
      for (double v : {extended[1] + 0.3, box[1] + 0.4, extended[3] - 0.1})
        ExtrapolExpectC2AcrossKnot(surface, 1, junction, v);
    for (double junction : junctionsV)
      for (double u : {extended[0] + 0.05, box[0] + 0.4, extended[2] - 0.05})
        ExtrapolExpectC2AcrossKnot(surface, 2, junction, u);
  }
}

namespace
{
// The poles (and weights, 1 when polynomial) of a surface's first extension, in U-major order.
std::vector<double> ExtrapolExtendedNet(KORGeoFactory* iFactory, bool iRational)
{
  KORNurbsSurface* surface = ExtrapolMakeSurface(iFactory, iRational);
  const std::array<double, 4> box = ExtrapolMaxLimitsOf(surface);
  Remove(CreateExtrapolation(iFactory, surface, KORMathVector2D(1.5, 1.5), KORTestSurParamAt(surface, box[0], box[1])));
  std::vector<double> net;
  const long countU = surface->GetKnotVectorU()->GetNumberOfControlPoints();
  const long countV = surface->GetKnotVectorV()->GetNumberOfControlPoints();
  KORMathPoint pole;
  for (long i = 1; i <= countU; ++i)
    for (long j = 1; j <= countV; ++j)
    {
      surface->GetOneControlPoint(i, j, pole);
      net.insert(net.end(), {pole.GetX(), pole.GetY(), pole.GetZ(), iRational ? surface->GetOneWeight(i, j) : 1.0});
    }
  return net;
}
} // namespace

// The work rows and grid a thread keeps between extensions: an extension after others of other sizes
// and strides gives, bit for bit, what it gives on a thread that never extended anything.
TEST(KORExtrapolNurbsSurfaceTest, WorkRowsKeptBetweenExtensionsChangeNoPole)
{
  KOROperatorTestContainer container;
  std::vector<double> fresh[2];
  std::thread([&] {
    fresh[0] = ExtrapolExtendedNet(container.Factory(), false);
  }).join();
  std::thread([&] {
    fresh[1] = ExtrapolExtendedNet(container.Factory(), true);
  }).join();
  for (int pass = 0; pass < 2; ++pass)
    for (bool rational : {true, false})
    {
      SCOPED_TRACE(rational ? "rational" : "polynomial");
      EXPECT_EQ(ExtrapolExtendedNet(container.Factory(), rational), fresh[rational ? 1 : 0]);
    }
}
