#include "KORFrFOpeInputError.h"
#include "BlextShapes/KORFrFStylingFilletShapeMk2.h"
#include "KORKnotVector.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORNurbsBasisMatrices.h"
#include "KORRaisedId.h"
#include "KORStylingFilletTestSupport.h"
#include "BlextShapes/KORStylingFilletSection.h"
#include "BlextShapes/KORStylingFilletSectionEval.h"
#include "BlextShapes/KORStylingFilletShape.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <algorithm>
#include <limits>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Polygon = std::array<double, 21>;
namespace Bz = KORStylingFilletBezier;

struct StylingGram
{
  KORMathNxNFullSymMatrix m1{7};
  KORMathNxNFullSymMatrix m2{7};
  KORMathNxNFullSymMatrix m3{7};
  StylingGram()
  {
    const KORKnotVector bezier(6);
    L2NormForCrv(&bezier, nullptr, &m1, &m2, &m3);
  }
};

// A tilted orthonormal frame off the origin.
struct StylingFrame
{
  KORMathVector origin{3.0, -2.0, 5.0};
  KORMathVector x;
  KORMathVector y;
  KORMathVector z;
  StylingFrame()
  {
    x = KORMathVector(0.6, 0.7, 0.3);
    x.Normalize();
    KORMathVector helper(-0.2, 0.4, 0.9);
    z = x ^ helper;
    z.Normalize();
    y = z ^ x;
  }
  KORMathVector Map(double iX, double iY, double iZ) const { return origin + iX * x + iY * y + iZ * z; }
};

// A fillet polygon symmetric about the bisector of its chord [0, 2a] in the plane z = 0: first legs of
// length l at the angle alpha to the chord, curvature points at the signed constant k (along Z x T)
// with a tangential excess e, the middle point at height h; all scaled by s and mapped into the frame.
Polygon StylingSymmetricPolygon(const StylingFrame& iFrame, double iScale, double iAlpha = 0.9, double iK = -0.8)
{
  const double a = 1.0, l = 0.5, e = 0.1, h = 0.9;
  const double c = std::cos(iAlpha), s = std::sin(iAlpha);
  const double local[4][2] = {
      {0.0, 0.0}, {l * c, l * s}, {(l + e) * c - iK * l * l * s, (l + e) * s + iK * l * l * c}, {a, h}};
  Polygon p{};
  for (int i = 0; i < 7; ++i)
  {
    const int k = i <= 3 ? i : 6 - i;
    const double xl = i <= 3 ? local[k][0] : 2.0 * a - local[k][0];
    iFrame.Map(iScale * xl, iScale * local[k][1], 0.0).GetCoord(p.data() + 3 * i);
  }
  return p;
}

// The plane normal the styling-fillet shape hands to the solver.
std::array<double, 3> StylingPlaneNormal(const Polygon& iP)
{
  const KORMathVector p0(iP.data()), p6(iP.data() + 18);
  KORMathVector v = (p6 - p0) ^ (KORMathVector(iP.data() + 3) + KORMathVector(iP.data() + 15) - p0 - p6);
  v.Normalize();
  return {v.GetX(), v.GetY(), v.GetZ()};
}

void StylingSolve(const StylingGram& iGram, Polygon& ioP, const std::array<double, 3>& iNormal, double iRmin,
                  double iWeight = 0.0)
{
  KORStylingFilletSection section(5.0, &iGram.m1, &iGram.m2, &iGram.m3);
  section.EvalSFSection(ioP.data(), nullptr, nullptr, nullptr, nullptr, 0.0, 0.0, iNormal.data(), iRmin, 1.0, 1.0,
                        0.0, iWeight);
}

KORMathVector StylingPoint(const Polygon& iP, int iIndex) { return KORMathVector(iP.data() + 3 * iIndex); }

// The trace lines of one solve: iteration numbers 1, 2, ... and distances; false on any other text.
bool StylingParseTrace(const std::string& iText, std::vector<double>& oDistances, int& oDivergences)
{
  static const std::regex line(R"( ==== (iteration|Divergeance)  et Dist (\d+)  ([-+0-9.eE]+|inf|nan)\n)");
  oDistances.clear();
  oDivergences = 0;
  auto begin = iText.cbegin();
  std::smatch match;
  while (begin != iText.cend())
  {
    if (!std::regex_search(begin, iText.cend(), match, line, std::regex_constants::match_continuous))
      return false;
    if (match[1] == "Divergeance")
      ++oDivergences;
    else
    {
      if (std::stoi(match[2]) != static_cast<int>(oDistances.size()) + 1)
        return false;
      oDistances.push_back(std::stod(match[3]));
    }
    begin = match[0].second;
  }
  return true;
}
} // namespace

TEST(KORStylingFilletSection, SymmetricSectionReachesTheRadiusAndKeepsItsEnds)
{
  const StylingGram gram;
  const StylingFrame frame;
  struct Case
  {
    double scale, alpha, k, rmin, weight;
  };
  // Small sections stop after one step (the change of y3 is below 0.3 at once), large ones iterate.
  const Case cases[] = {{1.0, 0.9, -0.8, 0.8, 0.0}, {60.0, 0.9, -0.8, 40.0, 0.0}, {60.0, 0.6, 0.0, 25.0, 0.0},
                        {40.0, 1.2, -1.5, 30.0, 0.01}, {3.0, 0.7, -0.3, 1.2, 1.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.scale);
    SCOPED_TRACE(c.rmin);
    const Polygon input = StylingSymmetricPolygon(frame, c.scale, c.alpha, c.k);
    Polygon p = input;
    KORStylingFilletOutput capture;
    StylingSolve(gram, p, StylingPlaneNormal(input), c.rmin, c.weight);
    const double tol = 1e-9 * c.scale;

    // The ends never move, the first legs keep their directions and the ends their curvature.
    for (int k : {0, 1, 2, 18, 19, 20})
      EXPECT_EQ(p[k], input[k]);
    for (int e : {0, 1})
    {
      const int end = e == 0 ? 0 : 6, leg = e == 0 ? 1 : 5;
      KORMathVector before = StylingPoint(input, leg) - StylingPoint(input, end);
      KORMathVector after = StylingPoint(p, leg) - StylingPoint(p, end);
      before.Normalize();
      after.Normalize();
      EXPECT_NEAR((before - after).Norm(), 0.0, 1e-12);
      const double t = e == 0 ? 0.0 : 1.0;
      const double kappa = Bz::Curvature(input.data(), 7, t);
      EXPECT_NEAR(Bz::Curvature(p.data(), 7, t), kappa, 1e-9 * (kappa + 1.0 / c.scale)) << e;
    }
    // Planar, symmetric about the bisecting plane, and of radius Rmin at its middle.
    const KORMathVector middle = 0.5 * (StylingPoint(input, 0) + StylingPoint(input, 6));
    for (int i = 0; i < 7; ++i)
    {
      const KORMathVector q = StylingPoint(p, i);
      EXPECT_NEAR((q - frame.origin) * frame.z, 0.0, tol) << i;
      const KORMathVector mirrored = q - (2.0 * ((q - middle) * frame.x)) * frame.x;
      EXPECT_NEAR((mirrored - StylingPoint(p, 6 - i)).Norm(), 0.0, tol) << i;
    }
    EXPECT_NEAR(Bz::Curvature(p.data(), 7, 0.5) * c.rmin, 1.0, 1e-9);
    // Bending away from the side the section bulges to.
    KORMathVector d1, d2;
    Bz::Derivatives(Bz::Points(p.data(), 7), 0.5, d1, d2);
    EXPECT_LT(d2 * frame.y, 0.0);

    std::vector<double> distances;
    int divergences = 0;
    ASSERT_TRUE(StylingParseTrace(capture.Text(), distances, divergences)) << capture.Text();
    ASSERT_FALSE(distances.empty());
    EXPECT_LE(distances.size(), 5u);
    EXPECT_LE(divergences, 1);
    EXPECT_TRUE(distances.back() <= 0.3 || distances.size() == 5u) << capture.Text();
  }
}

TEST(KORStylingFilletSection, AsymmetricNoisySectionStaysNearTheRadius)
{
  const StylingGram gram;
  const StylingFrame frame;
  unsigned state = 12345u;
  const auto noise = [&state] {
    state = state * 1103515245u + 12345u;
    return ((state >> 8) % 2001u) / 1000.0 - 1.0;
  };
  for (double scale : {1.0, 20.0, 80.0})
  {
    SCOPED_TRACE(scale);
    Polygon input = StylingSymmetricPolygon(frame, scale, 0.8, -0.6);
    // Noise in the plane (the solver's plane is the one the shape computes from the legs).
    for (int i = 1; i < 6; ++i)
    {
      const KORMathVector moved =
          StylingPoint(input, i) + (0.05 * scale * noise()) * frame.x + (0.05 * scale * noise()) * frame.y;
      moved.GetCoord(input.data() + 3 * i);
    }
    Polygon p = input;
    const double rmin = 0.9 * scale;
    KORStylingFilletOutput capture;
    StylingSolve(gram, p, StylingPlaneNormal(input), rmin);
    for (int k : {0, 1, 2, 18, 19, 20})
      EXPECT_EQ(p[k], input[k]);
    for (double t : {0.0, 1.0})
    {
      const double kappa = Bz::Curvature(input.data(), 7, t);
      EXPECT_NEAR(Bz::Curvature(p.data(), 7, t), kappa, 1e-9 * (kappa + 1.0 / scale)) << t;
    }
    // y'' = -x'^2 / Rmin holds exactly in the section plane; the curvature differs from 1/Rmin only
    // through the slope y' / x' that the asymmetry leaves at the middle.
    KORMathVector d1, d2;
    Bz::Derivatives(Bz::Points(p.data(), 7), 0.5, d1, d2);
    const double x1 = d1 * frame.x, y1 = d1 * frame.y, x2 = d2 * frame.x, y2 = d2 * frame.y;
    EXPECT_NEAR(y2, -x1 * x1 / rmin, 1e-9 * x1 * x1 / rmin);
    const double slope = std::fabs(y1 / x1);
    const double curvature = Bz::Curvature(p.data(), 7, 0.5);
    const double expected = std::fabs(x1 * y2 - y1 * x2) / std::pow(x1 * x1 + y1 * y1, 1.5);
    EXPECT_NEAR(curvature, expected, 1e-9 * expected);
    EXPECT_LT(slope, 0.1);
    EXPECT_NEAR(curvature * rmin, 1.0, 0.02) << "slope " << slope;
  }
}

// A wavy section on which the step that makes the change of y3 grow ends the solve: that step is kept.
TEST(KORStylingFilletSection, DivergenceEndsTheSolveOnItsIteration)
{
  const StylingGram gram;
  const StylingFrame frame;
  const double local[7][2] = {{0.0, 0.0},
                              {26.849341874666663, 8.9451754040000004},
                              {39.582805885333329, 70.425298063999989},
                              {67.801678295999992, 25.576351460000001},
                              {82.477302394666665, 72.830494748000007},
                              {115.41096039733334, 8.7353977040000004},
                              {127.13799999999999, 0.0}};
  Polygon input{};
  for (int i = 0; i < 7; ++i)
    frame.Map(local[i][0], local[i][1], 0.0).GetCoord(input.data() + 3 * i);
  const double rmin = 173.95529712000001;
  Polygon p = input;
  KORStylingFilletOutput capture;
  StylingSolve(gram, p, {frame.z.GetX(), frame.z.GetY(), frame.z.GetZ()}, rmin);
  const std::string trace = capture.Text();
  std::vector<double> distances;
  int divergences = 0;
  ASSERT_TRUE(StylingParseTrace(trace, distances, divergences)) << trace;
  ASSERT_EQ(divergences, 1) << trace;
  ASSERT_EQ(distances.size(), 3u) << trace;
  EXPECT_GT(distances[1], 0.3);
  EXPECT_EQ(distances[2], 0.0);
  const std::string divergence = " ==== Divergeance  et Dist 3  ";
  const std::size_t at = trace.find(divergence);
  ASSERT_NE(at, std::string::npos) << trace;
  EXPECT_GT(std::stod(trace.substr(at + divergence.size())), distances[1]);
  const std::string last = " ==== iteration  et Dist 3  0\n";
  ASSERT_GE(trace.size(), last.size());
  EXPECT_EQ(trace.substr(trace.size() - last.size()), last);

  // The kept polygon is that of the third step: the middle condition and the ends hold.
  for (int k : {0, 1, 2, 18, 19, 20})
    EXPECT_EQ(p[k], input[k]);
  for (double t : {0.0, 1.0})
    EXPECT_NEAR(Bz::Curvature(p.data(), 7, t), Bz::Curvature(input.data(), 7, t), 1e-12) << t;
  KORMathVector d1, d2;
  Bz::Derivatives(Bz::Points(p.data(), 7), 0.5, d1, d2);
  const double x1 = d1 * frame.x;
  EXPECT_NEAR(d2 * frame.y, -x1 * x1 / rmin, 1e-9 * x1 * x1 / rmin);
}

TEST(KORStylingFilletSection, DegenerateInputIsRefusedUntouched)
{
  const StylingGram gram;
  const StylingFrame frame;
  const Polygon good = StylingSymmetricPolygon(frame, 2.0);
  const std::array<double, 3> normal = StylingPlaneNormal(good);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Polygon closed = good;
  for (int k = 0; k < 3; ++k)
    closed[18 + k] = closed[k];
  Polygon noLeg = good;
  for (int k = 0; k < 3; ++k)
    noLeg[3 + k] = noLeg[k];
  Polygon notFinite = good;
  notFinite[10] = nan;
  const KORMathVector chord = StylingPoint(good, 6) - StylingPoint(good, 0);
  struct Case
  {
    const char* name;
    Polygon points;
    std::array<double, 3> normal;
    double rmin;
  };
  const Case cases[] = {
      {"zero plane normal", good, {0.0, 0.0, 0.0}, 1.0},
      {"plane normal along the chord", good, {chord.GetX(), chord.GetY(), chord.GetZ()}, 1.0},
      {"not-a-number plane normal", good, {nan, 0.0, 1.0}, 1.0},
      {"coincident ends", closed, normal, 1.0},
      {"zero first leg", noLeg, normal, 1.0},
      {"point not finite", notFinite, normal, 1.0},
      {"zero radius", good, normal, 0.0},
      {"not-a-number radius", good, normal, nan},
  };
  for (const Case& c : cases)
  {
    Polygon p = c.points;
    KORStylingFilletOutput capture;
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { StylingSolve(gram, p, c.normal, c.rmin); }), 0x20008u)
        << c.name;
    for (int k = 0; k < 21; ++k)
      EXPECT_TRUE(p[k] == c.points[k] || (std::isnan(p[k]) && std::isnan(c.points[k]))) << c.name << " " << k;
    EXPECT_TRUE(capture.Text().empty()) << c.name;
  }
  Polygon p = good;
  KORStylingFilletSection section(5.0, &gram.m1, &gram.m2, &gram.m3);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] {
              section.EvalSFSection(p.data(), nullptr, nullptr, nullptr, nullptr, 0.0, 0.0, nullptr, 1.0, 1.0, 1.0,
                                    0.0, 0.0);
            }),
            0x20008u);
}

TEST(KORStylingFilletShape, LegChangesKeepTheEndCurvatures)
{
  // A planar, asymmetric 7-point polygon in the local frame (z = 0).
  const Polygon q = {0, 0, 0, 0.4, 0.5, 0, 0.6, 1.0, 0, 1.1, 1.2, 0, 1.7, 0.9, 0, 2.0, 0.4, 0, 2.3, 0, 0};
  KORStylingFilletShape shape(q.data(), 3.0);
  KORMathVector t0, t1, n0, n1;
  double k0 = 0.0, k1 = 0.0, rmin = 0.0, l0 = 0.0, l1 = 0.0, e0 = 0.0, e1 = 0.0;
  shape.GetConstant(t0, t1, n0, n1, k0, k1, rmin);
  shape.GetTension(l0, l1, e0, e1);
  EXPECT_EQ(rmin, 3.0);
  EXPECT_NEAR(l0, std::hypot(0.4, 0.5), 1e-15);
  // Curvature of a degree-6 end is 5/6 of |k|; k is signed along Z x T.
  EXPECT_NEAR(Bz::Curvature(q.data(), 7, 0.0), 5.0 / 6.0 * std::fabs(k0), 1e-12);
  EXPECT_NEAR(Bz::Curvature(q.data(), 7, 1.0), 5.0 / 6.0 * std::fabs(k1), 1e-12);
  const KORMathVector leg2 = KORMathVector(0.6, 1.0, 0.0);
  EXPECT_NEAR(e0, leg2 * t0 - l0, 1e-15);
  // Q2 lies left of T0 (along Z x T0), Q4 right of T1.
  EXPECT_GT(k0, 0.0);
  EXPECT_LT(k1, 0.0);

  // New legs and square curvature legs: same end tangents and curvatures.
  shape.SetTgTension(0.9, 0.3);
  shape.SetCbTension(0.0, 0.0);
  Polygon r{};
  shape.GetShape(r.data());
  for (double t : {0.0, 1.0})
    EXPECT_NEAR(Bz::Curvature(r.data(), 7, t), Bz::Curvature(q.data(), 7, t), 1e-12) << t;
  EXPECT_NEAR((StylingPoint(r, 1) - StylingPoint(r, 0)).Norm(), 0.9, 1e-14);
  EXPECT_NEAR((StylingPoint(r, 2) - StylingPoint(r, 0)) * t0, 0.9, 1e-14);
  EXPECT_NEAR((StylingPoint(r, 4) - StylingPoint(r, 6)) * t1, 0.3, 1e-14);

  // Moving the first legs drags the curvature points: the offset k l^2 grows at the rate 2 k l.
  const double h = 1e-6;
  for (double lambda : {0.3, 0.55, 1.4})
  {
    Polygon x = r;
    (StylingPoint(q, 0) + lambda * t0).GetCoord(x.data() + 3);
    double g0 = 0.0, g1 = 0.0;
    shape.AppliqueG2Contraintes(x.data(), g0, g1);
    Polygon a{};
    shape.GetShape(a.data());
    EXPECT_NEAR(Bz::Curvature(a.data(), 7, 0.0), Bz::Curvature(q.data(), 7, 0.0), 1e-12) << lambda;
    EXPECT_NEAR((StylingPoint(a, 2) - StylingPoint(a, 0)) * t0, 0.9, 1e-14);
    (StylingPoint(q, 0) + (lambda + h) * t0).GetCoord(x.data() + 3);
    double unused0 = 0.0, unused1 = 0.0;
    shape.AppliqueG2Contraintes(x.data(), unused0, unused1);
    Polygon b{};
    shape.GetShape(b.data());
    const double rate = ((StylingPoint(b, 2) - StylingPoint(a, 2)) * n0) / h;
    EXPECT_NEAR(rate, g0, 1e-5) << lambda;
    EXPECT_NEAR(g0, 2.0 * k0 * lambda, 1e-12);
  }

  KORStylingFilletOutput capture;
  shape.DumpShape();
  const std::string dump = capture.Text();
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 7);
  EXPECT_EQ(dump.rfind("0 x= 0 y= 0  z= 0\n", 0), 0u) << dump;
}

TEST(KORStylingFilletSection, StartPolygonKeepsTheBlendEndCurvatures)
{
  // Six points of a degree-5 section, not planar, off the origin.
  const double blend[18] = {1, 2, 3, 1.5, 2.8, 3.1, 2.3, 3.3, 3.0, 3.6, 3.2, 3.4, 4.2, 2.5, 3.2, 4.5, 1.9, 3.0};
  double p[21];
  StylingFilletStartPolygon(blend, p);
  for (int k = 0; k < 6; ++k)
  {
    EXPECT_EQ(p[k], blend[k]);
    EXPECT_EQ(p[15 + k], blend[12 + k]);
  }
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(p[9 + k], 0.5 * (blend[6 + k] + blend[9 + k]), 1e-15);
  EXPECT_NEAR(Bz::Curvature(p, 7, 0.0), Bz::Curvature(blend, 6, 0.0), 1e-12);
  EXPECT_NEAR(Bz::Curvature(p, 7, 1.0), Bz::Curvature(blend, 6, 1.0), 1e-12);
  // The curvature points keep their tangential part.
  const KORMathVector t0 = KORMathVector(blend + 3) - KORMathVector(blend);
  EXPECT_NEAR((KORMathVector(p + 6) - KORMathVector(blend + 6)) * t0, 0.0, 1e-14);
}

TEST(KORStylingFilletSectionEval, TraceAndDuplicate)
{
  const StylingGram gram;
  const KORMathVector tn[4] = {{0.6, 0.8, 0.0}, {-0.6, 0.8, 0.0}, {-0.8, 0.6, 0.0}, {-0.8, -0.6, 0.0}};
  const double legs[4] = {0.5, 0.5, 0.0, 0.0};
  // The symmetric polygon of the solver test in its own local frame, scaled up so that it iterates.
  const double s = 50.0;
  Polygon q{};
  // q2 square to its leg at the curvature constant -0.8: q2 = q0 + l T0 - 0.8 l^2 N0.
  const double l = 0.5, k = -0.8;
  const double local[7][2] = {{0, 0},
                              {l * 0.6, l * 0.8},
                              {l * 0.6 + k * l * l * -0.8, l * 0.8 + k * l * l * 0.6},
                              {1.0, 0.9},
                              {2.0 - (l * 0.6 + k * l * l * -0.8), l * 0.8 + k * l * l * 0.6},
                              {2.0 - l * 0.6, l * 0.8},
                              {2.0, 0.0}};
  for (int i = 0; i < 7; ++i)
  {
    q[3 * i] = s * local[i][0];
    q[3 * i + 1] = s * local[i][1];
  }
  KORStylingFilletShape shape(q.data(), 1.0);
  KORMathVector t0, t1, n0, n1;
  double k0 = 0.0, k1 = 0.0, rmin = 0.0;
  shape.GetConstant(t0, t1, n0, n1, k0, k1, rmin);
  const KORMathVector constants[4] = {t0, t1, n0, n1};
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR((constants[i] - tn[i]).Norm(), 0.0, 1e-12) << i;

  KORStylingFilletSectionEval eval(constants, KORMathVector(), KORMathVector(q.data() + 18), k0, k1, legs, &gram.m1,
                                   &gram.m2, &gram.m3);
  EXPECT_STREQ(eval.IsA(), "KORStylingFilletSectionEval");
  EXPECT_TRUE(eval.IsAKindOf("KORMathFunctionX"));
  eval.SetRefShape(q.data());
  const double weights[4] = {1.0, 1.0, 100.0, 0.0};
  eval.ConstrucAllMatrice(weights);
  eval.SetRmin(30.0);
  Polygon first{};
  double distance = 0.0;
  std::string trace;
  {
    KORStylingFilletOutput capture;
    distance = eval.EvalShape(0.0, first.data());
    trace = capture.Text();
  }
  std::vector<double> distances;
  int divergences = 0;
  ASSERT_TRUE(StylingParseTrace(trace, distances, divergences)) << trace;
  ASSERT_GE(distances.size(), 2u) << trace;
  EXPECT_NEAR(distances.back(), distance, 1e-5 * (1.0 + distance));
  EXPECT_NEAR(Bz::Curvature(first.data(), 7, 0.5) * 30.0, 1.0, 1e-9);

  // A duplicate runs the same solve and writes the same trace, every time it is evaluated.
  std::unique_ptr<KORMathFunctionX> copy(eval.Duplicate());
  for (int run = 0; run < 2; ++run)
  {
    KORStylingFilletOutput capture;
    EXPECT_EQ(copy->Eval(0.0), distance);
    EXPECT_EQ(capture.Text(), trace);
  }
}
