#include "KORTriTangentFilletEquation.h"

#include "KORClassNameMacros.h"
#include "KORMathMxNFullMatrix.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"
#include "KORTriTangentSectionNormals.h"

#include <cstring>

namespace
{
void KORTriTangentWarnUndefinedNormal()
{
  KORTOVOutput::_std_out << "KORTriTangentFilletEquation::Eval : Warning, evaluation at a point where the normal is "
                            "not defined."
                         << KORTOVOutput::endl;
}

void KORTriTangentSetColumn(KORMathMxNFullMatrix& ioJacobian, long iColumn, const KORMathVector& iTop,
                            const KORMathVector& iBottom)
{
  const double values[6] = {iTop.GetX(), iTop.GetY(), iTop.GetZ(), iBottom.GetX(), iBottom.GetY(), iBottom.GetZ()};
  for (long row = 0; row < 6; ++row)
    ioJacobian.SetCoef(row, iColumn, values[row]);
}
} // namespace

KORTriTangentFilletEquation::KORTriTangentFilletEquation(KORSurface* iSurface1, const long* iOrientation1,
                                                         KORSurface* iSurface2, const long* iOrientation2,
                                                         KORSurface* iSurface3, const long* iOrientation3)
  : KORMathImplicitSystem(7)
{
  KORSurface* surfaces[3] = {iSurface1, iSurface2, iSurface3};
  const long* orientations[3] = {iOrientation1, iOrientation2, iOrientation3};
  for (int i = 0; i < 3; ++i)
  {
    _supports[i] = std::make_unique<KORFilletSupportEquation>(surfaces[i], true);
    _orientations[i] = orientations[i] ? *orientations[i] : 1;
  }
}

KORTriTangentFilletEquation::~KORTriTangentFilletEquation() = default;

KORImplementIsA(KORTriTangentFilletEquation, KORMathImplicitSystem)

void KORTriTangentFilletEquation::Eval(const double* iX, double* oF) const { Eval(iX, oF, nullptr); }

void KORTriTangentFilletEquation::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  double f[6];
  Eval(iX, f, oJacobian);
}

void KORTriTangentFilletEquation::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  const int order = oJacobian ? 1 : 0;
  KORFilletSupportEquation::Jet jets[3];
  KORMathVector normals[3];
  for (int i = 0; i < 3; ++i)
  {
    if (!_supports[i]->Eval(iX[2 * i], iX[2 * i + 1], order, jets[i]))
      KORTriTangentWarnUndefinedNormal();
    normals[i] = static_cast<double>(_orientations[i]) * jets[i].normal;
  }
  const double r = iX[6];
  const KORTriTangentSectionNormals section(normals[0], normals[1], normals[2]);
  const KORMathPoint c2 = jets[1].point + r * normals[1];
  const KORMathVector first = (jets[0].point + r * section.Unit(0)) - c2;
  const KORMathVector second = (jets[2].point + r * section.Unit(1)) - c2;
  const double values[6] = {first.GetX(), first.GetY(), first.GetZ(), second.GetX(), second.GetY(), second.GetZ()};
  std::memcpy(oF, values, sizeof(values));
  if (!oJacobian)
    return;
  if (oJacobian->GetNumberOfRows() != 6 || oJacobian->GetNumberOfColumns() != 7)
    oJacobian->Resize(6, 7);
  for (long j = 0; j < 6; ++j)
  {
    const int s = static_cast<int>(j / 2);
    const bool alongV = (j % 2) != 0;
    const KORFilletSupportEquation::Jet& jet = jets[s];
    const KORMathVector dPoint = alongV ? jet.sv : jet.su;
    const KORMathVector dNormal = static_cast<double>(_orientations[s]) * (alongV ? jet.nv : jet.nu);
    KORMathVector changes[3];
    changes[s] = dNormal;
    KORMathVector dUnit[2];
    section.Derivatives(changes[0], changes[1], changes[2], dUnit);
    const KORMathVector dC1 = (s == 0 ? dPoint : KORMathVector()) + r * dUnit[0];
    const KORMathVector dC3 = (s == 2 ? dPoint : KORMathVector()) + r * dUnit[1];
    const KORMathVector dC2 = s == 1 ? dPoint + r * dNormal : KORMathVector();
    KORTriTangentSetColumn(*oJacobian, j, dC1 - dC2, dC3 - dC2);
  }
  KORTriTangentSetColumn(*oJacobian, 6, section.Unit(0) - normals[1], section.Unit(1) - normals[1]);
}

long KORTriTangentFilletEquation::GetTangentOrientation(long iMode, const double* iX, const double* iTangent) const
{
  KORFilletSupportEquation::Jet jets[3];
  KORMathVector velocity;
  for (int i = 0; i < 3; ++i)
  {
    _supports[i]->Eval(iX[2 * i], iX[2 * i + 1], 0, jets[i]);
    velocity += iTangent[2 * i] * jets[i].su + iTangent[2 * i + 1] * jets[i].sv;
  }
  const double s = velocity * (jets[1].normal ^ (jets[0].normal - jets[2].normal));
  if ((s > 0.0 && iMode == 1) || (s < 0.0 && iMode == -1))
    return -1;
  return 1;
}
