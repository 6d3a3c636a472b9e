#include "KORSystemTriTangentPCrv2.h"

#include "KORClassNameMacros.h"
#include "KORMathNxNFullMatrix.h"
#include "KORTriTangentContact.h"

#include <cstring>

namespace
{
constexpr int TriTangentPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
} // namespace

KORSystemTriTangentPCrv2::KORSystemTriTangentPCrv2(const KORMathFunctionX* iX1, const KORMathFunctionX* iY1,
                                                   const KORMathFunctionX* iX2, const KORMathFunctionX* iY2,
                                                   const KORMathFunctionX* iX3, const KORMathFunctionX* iY3,
                                                   long iSide1, long iSide2, long iSide3)
  : KORMathSystem(3), _x{iX1, iX2, iX3}, _y{iY1, iY2, iY3}, _side{iSide1, iSide2, iSide3}
{
}

KORSystemTriTangentPCrv2::~KORSystemTriTangentPCrv2()
{
  for (int i = 0; i < 3; ++i)
    _x[i] = _y[i] = nullptr;
}

void KORSystemTriTangentPCrv2::Evaluate(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const
{
  KORTriTangentContact c[3];
  for (int i = 0; i < 3; ++i)
    c[i].Read(_x[i], _y[i], double(_side[i]), iX[i], oJacobian != nullptr);
  if (oJacobian && oJacobian->GetDimension() != 3)
    oJacobian->Resize(3);
  for (int row = 0; row < 3; ++row)
  {
    const KORTriTangentContact& ci = c[TriTangentPairs[row][0]];
    const KORTriTangentContact& cj = c[TriTangentPairs[row][1]];
    const double sumB = ci.s * ci.b + cj.s * cj.b;
    const double sumA = ci.s * ci.a + cj.s * cj.a;
    const double chordX = ci.x - cj.x;
    const double chordY = cj.y - ci.y;
    if (oF)
      oF[row] = sumB * chordX + sumA * chordY;
    if (!oJacobian)
      continue;
    double rowValues[3] = {0.0, 0.0, 0.0};
    rowValues[TriTangentPairs[row][0]] = ci.s * ci.db * chordX + sumB * ci.dx + ci.s * ci.da * chordY - sumA * ci.dy;
    rowValues[TriTangentPairs[row][1]] = cj.s * cj.db * chordX - sumB * cj.dx + cj.s * cj.da * chordY + sumA * cj.dy;
    for (int column = 0; column < 3; ++column)
      oJacobian->SetCoef(row, column, rowValues[column]);
  }
}

void KORSystemTriTangentPCrv2::Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const
{
  Evaluate(iX, oF, oJacobian);
}

void KORSystemTriTangentPCrv2::Eval(const double* iX, double* oF) const { Evaluate(iX, oF, nullptr); }

void KORSystemTriTangentPCrv2::EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const
{
  Evaluate(iX, nullptr, oJacobian);
}

KORImplementIsA(KORSystemTriTangentPCrv2, KORMathSystem)
