#include "KORContourPCurves.h"
#include "KORMathSetOfPointsNDTwoTangents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace
{
using KORContourPoint = std::array<double, 2>;

// A piece through the given (u, v) of the first surface, sampled on each leg; the second surface's
// (u, v) are the first's moved by (10, 20). End tangents follow the first and last legs.
KORMathSetOfPointsNDTwoTangents ContourPiece(const std::vector<KORContourPoint>& iWaypoints)
{
  KORMathSetOfPointsNDTwoTangents piece(4);
  auto add = [&](double iU, double iV) {
    const double point[4] = {iU, iV, iU + 10., iV + 20.};
    piece.AddPoint(point);
  };
  for (size_t leg = 0; leg + 1 < iWaypoints.size(); ++leg)
    for (int k = 0; k < 4; ++k)
    {
      const double t = k / 4.;
      add(iWaypoints[leg][0] + t * (iWaypoints[leg + 1][0] - iWaypoints[leg][0]),
          iWaypoints[leg][1] + t * (iWaypoints[leg + 1][1] - iWaypoints[leg][1]));
    }
  add(iWaypoints.back()[0], iWaypoints.back()[1]);
  auto tangent = [](const KORContourPoint& iFrom, const KORContourPoint& iTo) {
    const double du = iTo[0] - iFrom[0];
    const double dv = iTo[1] - iFrom[1];
    return std::array<double, 4>{du, dv, du, dv};
  };
  const std::array<double, 4> first = tangent(iWaypoints[0], iWaypoints[1]);
  const std::array<double, 4> last = tangent(iWaypoints[iWaypoints.size() - 2], iWaypoints.back());
  piece.SetFirstTangent(first.data());
  piece.SetLastTangent(last.data());
  return piece;
}

const KORContourPoint P{0., 0.};
const KORContourPoint Q{1., 0.};
const KORContourPoint R{1., 1.};
const KORContourPoint S{0., 1.};

// The chain of a component as text: each piece's name, "+" or "-", then "closed" or "open".
std::string Chain(const KORContourPCurves& iContour, int iComponent,
                  const std::vector<std::pair<std::string, const KORMathSetOfPointsNDTwoTangents*>>& iNames)
{
  int count = 0;
  short* orientations = nullptr;
  KORMathSetOfPointsNDTwoTangents** pieces = iContour.GetList(iComponent, count, &orientations);
  std::string text;
  for (int i = 0; i < count; ++i)
  {
    std::string name = "?";
    for (const auto& [candidate, original] : iNames)
    {
      const long n = original->GetNumberOfPoints();
      if (pieces[i]->GetNumberOfPoints() == n &&
          std::equal(original->GetPoints(), original->GetPoints() + 4 * n, pieces[i]->GetPoints()))
        name = candidate;
    }
    text += name + (orientations[i] > 0 ? "+ " : "- ");
  }
  return text + (iContour.IsClosed(iComponent) ? "closed" : "open");
}
} // namespace

// Pieces chain into components in storage and chain order: continued at either end, reversed where they
// run against the chain, joining two chains (the later one turned round when needed), closing a chain,
// closing on themselves; repeats are dropped, but the two halves of a closed contour between the same
// two points are both kept.
TEST(KORContourPCurves, ComponentsOfInsertedPieces)
{
  const KORMathSetOfPointsNDTwoTangents pq = ContourPiece({P, Q});
  const KORMathSetOfPointsNDTwoTangents qp = ContourPiece({Q, P});
  const KORMathSetOfPointsNDTwoTangents qr = ContourPiece({Q, R});
  const KORMathSetOfPointsNDTwoTangents rq = ContourPiece({R, Q});
  const KORMathSetOfPointsNDTwoTangents rp = ContourPiece({R, P});
  const KORMathSetOfPointsNDTwoTangents rs = ContourPiece({R, S});
  const KORMathSetOfPointsNDTwoTangents sr = ContourPiece({S, R});
  const KORMathSetOfPointsNDTwoTangents loop = ContourPiece({P, Q, R, P});
  const KORMathSetOfPointsNDTwoTangents upper = ContourPiece({P, {0.5, 0.5}, Q});
  const KORMathSetOfPointsNDTwoTangents lower = ContourPiece({P, {0.5, -0.5}, Q});
  const KORMathSetOfPointsNDTwoTangents lowerBack = ContourPiece({Q, {0.5, -0.5}, P});
  const std::vector<std::pair<std::string, const KORMathSetOfPointsNDTwoTangents*>> names = {
    {"PQ", &pq},  {"QP", &qp},     {"QR", &qr},       {"RQ", &rq},       {"RP", &rp},         {"RS", &rs},
    {"SR", &sr},  {"loop", &loop}, {"upper", &upper}, {"lower", &lower}, {"lowerBack", &lowerBack}};

  struct Case
  {
    const char* what;
    std::vector<const KORMathSetOfPointsNDTwoTangents*> inserted;
    std::vector<std::string> components;
  };
  const Case cases[] = {
    {"a triangle in order", {&pq, &qr, &rp}, {"PQ+ QR+ RP+ closed"}},
    {"a piece running against the chain", {&pq, &rq}, {"PQ+ RQ- open"}},
    {"a piece put before the chain", {&qr, &pq}, {"PQ+ QR+ open"}},
    {"two chains apart", {&pq, &rs}, {"PQ+ open", "RS+ open"}},
    {"two chains joined in order", {&pq, &rs, &qr}, {"PQ+ QR+ RS+ open"}},
    {"the later chain turned round", {&pq, &sr, &qr}, {"PQ+ QR+ SR- open"}},
    {"the later chain put before the earlier", {&rs, &pq, &qr}, {"PQ+ QR+ RS+ open"}},
    {"a piece closing on itself", {&loop}, {"loop+ closed"}},
    {"a repeat", {&pq, &pq}, {"PQ+ open"}},
    {"a repeat the other way round", {&pq, &qp}, {"PQ+ open"}},
    {"two halves of a contour", {&upper, &lower}, {"upper+ lower- closed"}},
    {"two halves of a contour, the second reversed", {&upper, &lowerBack}, {"upper+ lowerBack+ closed"}},
    {"a half repeated after the contour closed", {&upper, &lower, &lower}, {"upper+ lower- closed"}},
  };
  for (const Case& c : cases)
  {
    KORContourPCurves contour(1e-6);
    for (const KORMathSetOfPointsNDTwoTangents* piece : c.inserted)
      contour.Insert(piece);
    std::vector<std::string> components;
    for (int k = 0; k < contour.GetNumberOfConnexComponents(); ++k)
      components.push_back(Chain(contour, k, names));
    EXPECT_EQ(components, c.components) << c.what;
  }
}

// Without a tolerance, points touch within the square root of KOREpsg (about 3e-7): 1e-7 apart they do,
// 1e-6 apart they do not.
TEST(KORContourPCurves, DefaultTolerance)
{
  for (const auto& [gap, components] : {std::pair{1e-7, 1}, std::pair{1e-6, 2}})
  {
    KORContourPCurves contour;
    const KORMathSetOfPointsNDTwoTangents first = ContourPiece({P, Q});
    const KORMathSetOfPointsNDTwoTangents second = ContourPiece({{1. + gap, 0.}, R});
    contour.Insert(&first);
    contour.Insert(&second);
    EXPECT_EQ(contour.GetNumberOfConnexComponents(), components) << gap;
  }
}

// The 40 sides of a polygon inserted in shuffled order, some reversed, end as one closed chain: every
// piece's free end touches the next one's free start, all around; the same sides far apart make 40
// components. Both grow the contour's arrays past their inline buffers.
TEST(KORContourPCurves, ShuffledPolygonBecomesOneClosedChain)
{
  constexpr int sides = 40;
  std::vector<KORContourPoint> corners;
  for (int i = 0; i < sides; ++i)
  {
    const double angle = 2. * std::numbers::pi * i / sides;
    corners.push_back({std::cos(angle), std::sin(angle)});
  }
  std::vector<KORMathSetOfPointsNDTwoTangents> pieces;
  for (int i = 0; i < sides; ++i)
  {
    const KORContourPoint& a = corners[i];
    const KORContourPoint& b = corners[(i + 1) % sides];
    pieces.push_back(i % 3 == 0 ? ContourPiece({b, a}) : ContourPiece({a, b}));
  }
  std::vector<int> order(sides);
  for (int i = 0; i < sides; ++i)
    order[i] = i;
  std::mt19937 random(12345);
  std::shuffle(order.begin(), order.end(), random);

  KORContourPCurves contour(1e-9);
  for (int i : order)
    contour.Insert(&pieces[i]);
  ASSERT_EQ(contour.GetNumberOfConnexComponents(), 1);
  EXPECT_EQ(contour.IsClosed(0), 1);
  int count = 0;
  short* orientations = nullptr;
  KORMathSetOfPointsNDTwoTangents** chain = contour.GetList(0, count, &orientations);
  ASSERT_EQ(count, sides);
  EXPECT_EQ(contour.GetNumberOfPCurves(), sides);
  auto freeStart = [&](int k) {
    return orientations[k] > 0 ? chain[k]->GetPoint(0) : chain[k]->GetPoint(chain[k]->GetNumberOfPoints() - 1);
  };
  auto freeEnd = [&](int k) {
    return orientations[k] > 0 ? chain[k]->GetPoint(chain[k]->GetNumberOfPoints() - 1) : chain[k]->GetPoint(0);
  };
  for (int k = 0; k < sides; ++k)
    EXPECT_LT(KORSquareDistanceND(4, freeEnd(k), freeStart((k + 1) % sides)), 1e-18) << k;
  contour.SetOpened(0);
  EXPECT_EQ(contour.IsClosed(0), 0);

  KORContourPCurves apart(1e-9);
  for (int i = 0; i < sides; ++i)
  {
    const double shift = 10. * i;
    const KORMathSetOfPointsNDTwoTangents piece = ContourPiece({{shift, 0.}, {shift + 1., 0.}});
    apart.Insert(&piece);
  }
  EXPECT_EQ(apart.GetNumberOfConnexComponents(), sides);
  EXPECT_EQ(apart.GetComponentSize(sides - 1), 1);
  EXPECT_NE(apart.GetPCurve(sides - 1), nullptr);
  EXPECT_EQ(apart.GetPCurve(sides), nullptr);
  apart.Reset();
  EXPECT_EQ(apart.GetNumberOfConnexComponents(), 0);
  EXPECT_EQ(apart.GetNumberOfPCurves(), 0);
}

// Constant coordinates are reported in the order u1, v1, u2, v2, two at most, with the sense in which
// the other coordinate of that surface runs.
TEST(KORContourPCurves, IsoparametricPieces)
{
  struct Case
  {
    std::vector<std::array<double, 4>> points;
    long hits;
    std::vector<int> iso, offset, increasing;
  };
  const Case cases[] = {
    {{{2., 0., 0., 5.}, {2., 1., 1., 5.}, {2., 3., 2., 5.}}, 2, {1, 2}, {0, 2}, {1, 1}},
    {{{0., 7., 4., 2.}, {1., 7., 4., 1.}, {2., 7., 4., 0.}}, 2, {2, 1}, {0, 2}, {1, 0}},
    {{{3., 1., 0., 0.}, {3., 0.5, 1., 1.}, {3., 0., 2., 2.}}, 1, {1}, {0}, {0}},
    {{{0., 0., 0., 0.}, {1., 1., 1., 1.}, {2., 3., 4., 5.}}, 0, {}, {}, {}},
    {{{0., 0., 0., 0.}, {0., 0., 0., 0.}, {0., 0., 0., 1.}}, 2, {1, 2}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases)
  {
    KORMathSetOfPointsNDTwoTangents piece(4);
    for (const std::array<double, 4>& point : c.points)
      piece.AddPoint(point.data());
    KORIsoParameter iso[2];
    int offset[2];
    int increasing[2];
    ASSERT_EQ(IsAnIsopar(&piece, iso, offset, increasing), c.hits);
    for (long k = 0; k < c.hits; ++k)
    {
      EXPECT_EQ(iso[k], c.iso[k]) << k;
      EXPECT_EQ(offset[k], c.offset[k]) << k;
      EXPECT_EQ(increasing[k], c.increasing[k]) << k;
    }
  }
}
