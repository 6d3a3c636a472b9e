#ifndef KORGenericFilletTestSupport_h
#define KORGenericFilletTestSupport_h

#include "KORLawTestSupport.h"
#include "KORSurfaceTestSupport.h"

#include "KORGenericFillet.h"
#include "KORGenericFilletTOV.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint2D.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurParam.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

// The data of a generic fillet: rows of ten values (trace 1, trace 2, centre, sector angle) with
// their first and second derivatives, at increasing parameters.
struct KORGenericFilletRows
{
  std::vector<double> parameters;
  std::vector<std::array<double, 10>> values;
  std::vector<std::array<double, 10>> first;
  std::vector<std::array<double, 10>> second;

  void Add(double iU, const std::array<double, 10>& iValue, const std::array<double, 10>& iFirst,
           const std::array<double, 10>& iSecond)
  {
    parameters.push_back(iU);
    values.push_back(iValue);
    first.push_back(iFirst);
    second.push_back(iSecond);
  }
};

// A ball of radius r rolling along y in the corner of the planes z = 0 and x = 0: centre (r, u, r),
// trace 1 (r, u, 0) on the floor, trace 2 (0, u, r) on the wall, a quarter circle (sector pi / 2).
// iSwap exchanges the traces (the other orientation).
inline KORGenericFilletRows KORGenericFilletCorner(const std::vector<double>& iParameters, double iRadius,
                                                   bool iSwap = false)
{
  KORGenericFilletRows rows;
  for (double u : iParameters)
  {
    std::array<double, 3> floor = {iRadius, u, 0.0};
    std::array<double, 3> wall = {0.0, u, iRadius};
    if (iSwap)
      std::swap(floor, wall);
    rows.Add(u, {floor[0], floor[1], floor[2], wall[0], wall[1], wall[2], iRadius, u, iRadius, KORPI / 2.0},
             {0, 1, 0, 0, 1, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  }
  return rows;
}

// A curved fillet whose radius and sector angle change along u: the centre runs on a helix, the
// traces at radius r(u) = 1 + 0.2 u, the sector s(u) = 1 + 0.3 u; values and derivatives exact.
inline KORGenericFilletRows KORGenericFilletTwisted(const std::vector<double>& iParameters)
{
  KORGenericFilletRows rows;
  for (double u : iParameters)
  {
    const double c = std::cos(u);
    const double s = std::sin(u);
    const double r = 1.0 + 0.2 * u;
    const double a = 1.0 + 0.3 * u;
    // Centre (3 cos u, 3 sin u, 0.5 u); trace 1 = C + r e(u), e = (cos u, sin u, 0) (outwards);
    // trace 2 = C + r (cos a e + sin a k).
    std::array<double, 10> value{};
    std::array<double, 10> first{};
    std::array<double, 10> second{};
    const double centre[3][3] = {{3 * c, 3 * s, 0.5 * u}, {-3 * s, 3 * c, 0.5}, {-3 * c, -3 * s, 0.0}};
    // e and its derivatives.
    const double e[3][3] = {{c, s, 0.0}, {-s, c, 0.0}, {-c, -s, 0.0}};
    const double rr[3] = {r, 0.2, 0.0};
    const double ca[3] = {std::cos(a), -0.3 * std::sin(a), -0.09 * std::cos(a)};
    const double sa[3] = {std::sin(a), 0.3 * std::cos(a), -0.09 * std::sin(a)};
    for (int k = 0; k < 3; ++k)
    {
      // Trace 1: C + r e; its derivatives by Leibniz.
      const double t1[3] = {centre[0][k] + rr[0] * e[0][k], centre[1][k] + rr[1] * e[0][k] + rr[0] * e[1][k],
                            centre[2][k] + rr[2] * e[0][k] + 2 * rr[1] * e[1][k] + rr[0] * e[2][k]};
      // Trace 2: C + (r cos a) e + (r sin a) k.
      const double kz = k == 2 ? 1.0 : 0.0;
      const double p[3] = {rr[0] * ca[0], rr[1] * ca[0] + rr[0] * ca[1],
                           rr[2] * ca[0] + 2 * rr[1] * ca[1] + rr[0] * ca[2]};
      const double q[3] = {rr[0] * sa[0], rr[1] * sa[0] + rr[0] * sa[1],
                           rr[2] * sa[0] + 2 * rr[1] * sa[1] + rr[0] * sa[2]};
      const double t2[3] = {centre[0][k] + p[0] * e[0][k] + q[0] * kz,
                            centre[1][k] + p[1] * e[0][k] + p[0] * e[1][k] + q[1] * kz,
                            centre[2][k] + p[2] * e[0][k] + 2 * p[1] * e[1][k] + p[0] * e[2][k] + q[2] * kz};
      value[k] = t1[0];
      first[k] = t1[1];
      second[k] = t1[2];
      value[3 + k] = t2[0];
      first[3 + k] = t2[1];
      second[3 + k] = t2[2];
      value[6 + k] = centre[0][k];
      first[6 + k] = centre[1][k];
      second[6 + k] = centre[2][k];
    }
    value[9] = a;
    first[9] = 0.3;
    second[9] = 0.0;
    rows.Add(u, value, first, second);
  }
  return rows;
}

class KORGenericFilletTest : public KORLawTest
{
protected:
  // The four sets of the rows, with the values of each point laid out as given, after iPadding
  // leading coordinates.
  struct Sets
  {
    KORMathSetOfPointsND parameters{1};
    KORMathSetOfPointsND values{10};
    KORMathSetOfPointsND first{10};
    KORMathSetOfPointsND second{10};
  };
  static Sets SetsOf(const KORGenericFilletRows& iRows)
  {
    Sets sets;
    for (std::size_t k = 0; k < iRows.parameters.size(); ++k)
    {
      sets.parameters.AddPoint(&iRows.parameters[k]);
      sets.values.AddPoint(iRows.values[k].data());
      sets.first.AddPoint(iRows.first[k].data());
      sets.second.AddPoint(iRows.second[k].data());
    }
    return sets;
  }
  KORGenericFillet* NewFillet(const KORGenericFilletRows& iRows, KORGeoFactory* iFactory = nullptr) const
  {
    const Sets sets = SetsOf(iRows);
    return (iFactory ? iFactory : Factory())
      ->CreateGenericFillet(&sets.parameters, &sets.values, &sets.first, &sets.second, 0, 3, 6, 9);
  }
  static KORGenericFilletTOV* Impl(const KORSurface* iFillet) { return KORImplOf<KORGenericFilletTOV>(iFillet); }
};

#endif
