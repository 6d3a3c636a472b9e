#ifndef KORFilletSurfaceTestSupport_h
#define KORFilletSurfaceTestSupport_h

#include "KORGenericFilletTestSupport.h"

#include "KORMathConstants.h"
#include "KORMathSetOfPointsND.h"

#include <array>
#include <cmath>
#include <vector>

// Sections of closed-form rolling-ball fillets, laid out as the generic fillet rows (contact 1 at 0,
// contact 2 at 3, centre at 6, sector angle at 9), with exact derivatives. A corner of two planes along
// a line gives a cylinder: KORGenericFilletCorner.

// A ball of radius 1 rolling over [0, iTurn] about the z axis in the corner of the floor z = 0 and the
// inside of the wall of radius 4 about the z axis: its centre runs on the circle of radius 3 at height 1
// (a torus of radii 3 and 1).
inline KORGenericFilletRows KORFilletInsideWall(double iTurn, int iCount = 7)
{
  KORGenericFilletRows rows;
  for (int k = 0; k < iCount; ++k)
  {
    const double t = iTurn * k / (iCount - 1);
    const double c = std::cos(t);
    const double s = std::sin(t);
    rows.Add(t, {3 * c, 3 * s, 0.0, 4 * c, 4 * s, 1.0, 3 * c, 3 * s, 1.0, KORPI / 2.0},
             {-3 * s, 3 * c, 0.0, -4 * s, 4 * c, 0.0, -3 * s, 3 * c, 0.0, 0.0},
             {-3 * c, -3 * s, 0.0, -4 * c, -4 * s, 0.0, -3 * c, -3 * s, 0.0, 0.0});
  }
  return rows;
}

// A ball of radius iRadius at the origin turning over [0, iTurn] about the z axis: the moving contact
// runs on its equator from the x axis, the fixed contact stays at its pole (0, 0, iRadius). With iSwap
// the moving contact is contact 2 (configuration 2), else contact 1 (configuration 4).
inline KORGenericFilletRows KORFilletAtPole(double iRadius, double iTurn, bool iSwap = false, int iCount = 5)
{
  KORGenericFilletRows rows;
  for (int k = 0; k < iCount; ++k)
  {
    const double t = iTurn * k / (iCount - 1);
    const double c = std::cos(t);
    const double s = std::sin(t);
    std::array<double, 10> value = {iRadius * c, iRadius * s, 0.0, 0.0, 0.0, iRadius, 0.0, 0.0, 0.0, KORPI / 2.0};
    std::array<double, 10> first = {-iRadius * s, iRadius * c, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    std::array<double, 10> second = {-iRadius * c, -iRadius * s, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    if (iSwap)
      for (auto* row : {&value, &first, &second})
        for (int i = 0; i < 3; ++i)
          std::swap((*row)[i], (*row)[3 + i]);
    rows.Add(t, value, first, second);
  }
  return rows;
}

// A ball of radius 1 at the origin whose contacts run over [0, iEnd] on two great circles: contact 1 on
// the equator from the x axis, contact 2 on the circle of (cos b, 0, sin b) and (0, 1, 0).
inline KORGenericFilletRows KORFilletOnGreatCircles(double iB, double iEnd, int iCount = 5)
{
  KORGenericFilletRows rows;
  const double cb = std::cos(iB);
  const double sb = std::sin(iB);
  for (int k = 0; k < iCount; ++k)
  {
    const double t = iEnd * k / (iCount - 1);
    const double c = std::cos(t);
    const double s = std::sin(t);
    rows.Add(t, {c, s, 0.0, c * cb, s, c * sb, 0.0, 0.0, 0.0, iB}, {-s, c, 0.0, -s * cb, c, -s * sb, 0.0, 0.0, 0.0, 0.0},
             {-c, -s, 0.0, -c * cb, -s, -c * sb, 0.0, 0.0, 0.0, 0.0});
  }
  return rows;
}

// The four sets of rows, each row followed by iExtra zero components (a tri-tangent fillet reads
// component 10 of the first derivatives).
struct KORFilletSets
{
  KORMathSetOfPointsND parameters{1};
  KORMathSetOfPointsND values;
  KORMathSetOfPointsND first;
  KORMathSetOfPointsND second;

  explicit KORFilletSets(const KORGenericFilletRows& iRows, long iExtra = 0)
    : values(10 + iExtra), first(10 + iExtra), second(10 + iExtra)
  {
    for (std::size_t k = 0; k < iRows.parameters.size(); ++k)
    {
      parameters.AddPoint(&iRows.parameters[k]);
      for (auto [set, row] : {std::pair{&values, &iRows.values[k]}, std::pair{&first, &iRows.first[k]},
                              std::pair{&second, &iRows.second[k]}})
      {
        std::vector<double> padded(row->begin(), row->end());
        padded.resize(static_cast<std::size_t>(10 + iExtra), 0.0);
        set->AddPoint(padded.data());
      }
    }
  }
};

#endif
