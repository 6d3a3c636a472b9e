#include "Homotopies/KORSystem6x6s.h"

#include "Homotopies/KOROffsetRoots.h"

KORSystem6x6s::KORSystem6x6s(const KORSurface* iSurface1, const KORSurface* iSurface2, const KORSurface* iSurface3,
                             const double& iOffset1, const double& iOffset2, const double& iOffset3)
  : KORMathSystem(6), _points{KOROffsetSystem(iSurface1, iOffset1), KOROffsetSystem(iSurface2, iOffset2),
                              KOROffsetSystem(iSurface3, iOffset3)}
{
}

void KORSystem6x6s::SetRadius(double iOffset1, double iOffset2, double iOffset3)
{
  _points[0].SetRadius(iOffset1);
  _points[1].SetRadius(iOffset2);
  _points[2].SetRadius(iOffset3);
}

void KORSystem6x6s::Set(const KORSurface* iSurface1, const KORSurface* iSurface2, const KORSurface* iSurface3)
{
  _points[0].SetSurface(iSurface1);
  _points[1].SetSurface(iSurface2);
  _points[2].SetSurface(iSurface3);
}

void KORSystem6x6s::Eval(const double* iX, double* oF) const
{
  double p[3][3];
  for (int i = 0; i < 3; ++i)
    _points[i].EvalPoint(iX[2 * i], iX[2 * i + 1], p[i], nullptr, nullptr);
  for (int c = 0; c < 3; ++c)
  {
    oF[c] = p[1][c] - p[0][c];
    oF[3 + c] = p[2][c] - p[0][c];
  }
}

void KORSystem6x6s::Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  double p[3][3];
  double du[3][3];
  double dv[3][3];
  for (int i = 0; i < 3; ++i)
    _points[i].EvalPoint(iX[2 * i], iX[2 * i + 1], p[i], du[i], dv[i]);
  KOROffsetSizeJacobian(*oJacobian, 6);
  for (long c = 0; c < 3; ++c)
  {
    oF[c] = p[1][c] - p[0][c];
    oF[3 + c] = p[2][c] - p[0][c];
    for (long block = 0; block < 2; ++block)
    {
      const long row = 3 * block + c;
      const int other = static_cast<int>(block) + 1;
      oJacobian->SetCoef(row, 0, -du[0][c]);
      oJacobian->SetCoef(row, 1, -dv[0][c]);
      oJacobian->SetCoef(row, 2, other == 1 ? du[1][c] : 0.);
      oJacobian->SetCoef(row, 3, other == 1 ? dv[1][c] : 0.);
      oJacobian->SetCoef(row, 4, other == 2 ? du[2][c] : 0.);
      oJacobian->SetCoef(row, 5, other == 2 ? dv[2][c] : 0.);
    }
  }
}

bool KORSystem6x6s::IsRoot(const double* iX, const double* iF, double& oNorm,
                           const KORMathNxNFullMatrix* iJacobian) const
{
  return KOROffsetIsRoot(6, iX, iF, oNorm, iJacobian);
}

bool KORSystem6x6s::IsNull(const double* iX, const double* iF, double& oNorm, const KORMathNxNFullMatrix*) const
{
  return IsNull(iX, iF, oNorm);
}

bool KORSystem6x6s::IsNull(const double*, const double* iF, double& oNorm) const
{
  return KOROffsetIsNull(6, iF, oNorm);
}
