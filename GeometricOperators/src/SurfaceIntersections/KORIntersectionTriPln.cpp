#include "KORIntersectionTriPln.h"

#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathNxNMatrix.h"
#include "KORMathTransformation1D.h"
#include "KORPlane.h"

#include <cmath>

KORIntersectionTriPln::KORIntersectionTriPln(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                             KORSurface* iSurface3)
  : KORIntersectionTriSurImp(iFactory, iSurface1, iSurface2, iSurface3)
{
  for (int j = 0; j < 3; ++j)
  {
    const auto& plane = dynamic_cast<const KORPlane&>(*_representations[j]);
    KORMathTransformation1D mapping;
    double coef[2];
    plane.GetMappingU(mapping);
    mapping.GetCoef(coef);
    _scaleU[j] = coef[0];
    plane.GetMappingV(mapping);
    mapping.GetCoef(coef);
    _scaleV[j] = coef[0];
    KORMathDirection first;
    KORMathDirection second;
    plane.GetAxis(_origins[j], first, second);
    _firsts[j] = first;
    _seconds[j] = second;
    _normals[j] = _firsts[j] ^ _seconds[j];
  }
}

int KORIntersectionTriPln::AreStrictlyParallelOrConfused() const
{
  constexpr int pairs[3][2] = {{0, 1}, {1, 2}, {0, 2}};
  int confused = 0;
  for (const auto& pair : pairs)
  {
    const int a = pair[0];
    const int b = pair[1];
    if (!_normals[a].IsParallel(_normals[b]))
      continue;
    if (std::fabs((_origins[a] - _origins[b]) * _normals[a]) > KOREpsg)
      return -1;
    ++confused;
  }
  return confused;
}

int KORIntersectionTriPln::Run()
{
  Reset();
  const int confused = AreStrictlyParallelOrConfused();
  if (confused < 0)
    return 0;
  if (confused > 0)
  {
    RunGeneral();
    BeginningPoint();
    return 1;
  }
  // O0 + a0 D0 + b0 E0 = Oj + aj Dj + bj Ej for j = 1, 2, row by row.
  double coords[3][4][3];
  for (int j = 0; j < 3; ++j)
  {
    _firsts[j].GetCoord(coords[j][0]);
    _seconds[j].GetCoord(coords[j][1]);
    _origins[j].GetCoord(coords[j][2]);
  }
  double coefficients[36] = {};
  double rhs[6];
  for (int j = 1; j <= 2; ++j)
  {
    for (int c = 0; c < 3; ++c)
    {
      double* row = coefficients + 6 * (3 * (j - 1) + c);
      row[0] = -coords[0][0][c];
      row[1] = -coords[0][1][c];
      row[2 * j] = coords[j][0][c];
      row[2 * j + 1] = coords[j][1][c];
      rhs[3 * (j - 1) + c] = coords[0][2][c] - coords[j][2][c];
    }
  }
  const KORMathNxNMatrix matrix(6, coefficients);
  double x[6];
  if (matrix.Solve(rhs, x) == 0)
  {
    Triple triple;
    for (int j = 0; j < 3; ++j)
      _surfaces[j]->CreateParam(x[2 * j] / _scaleU[j], x[2 * j + 1] / _scaleV[j], triple[j]);
    StorePointSolution(triple);
  }
  BeginningPoint();
  return 1;
}
