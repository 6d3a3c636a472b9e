#include "KORChamferInitSystem.h"

#include "Connect/Geometry/KORBoxGapSquaredDistance.h"
#include "KORClassNameMacros.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathIntervalND.h"
#include "KORMathNxNFullMatrix.h"

#include <cstring>

namespace
{
void KORChamferStartOffRoot(double* oF)
{
  oF[0] = 1.0;
  oF[1] = 1.0;
  oF[2] = 1.0;
}

// The range of each coordinate of a surface over a box of its parameters.
void KORChamferSurfaceRange(const KORMathFunctionXY* const* iFunctions, const KORMathInterval& iU,
                            const KORMathInterval& iV, double oLow[3], double oHigh[3])
{
  for (int c = 0; c < 3; ++c)
  {
    const KORMathInterval range = iFunctions[c]->Eval(iU, iV);
    oLow[c] = range.GetLow();
    oHigh[c] = range.GetHigh();
  }
}
} // namespace

KORChamferInitSystem::KORChamferInitSystem(const KORMathFunctionXY* const iFirst[3],
                                           const KORMathFunctionXY* const iSecond[3], const KORMathFunctionX* iU,
                                           const KORMathFunctionX* iV, const long& iSide,
                                           std::unique_ptr<KORChamferSection> iSection, const double* iCentre1,
                                           const double* iCentre2)
  : KORMathSystem(3), _supports(iFirst, iSecond), _section(std::move(iSection)), _u(iU), _v(iV), _side(iSide),
    _widthBound(_section->WidthBound())
{
  _supports.SetDomainCenters(iCentre1, iCentre2);
}

KORChamferInitSystem::~KORChamferInitSystem() = default;

void KORChamferInitSystem::SetCurve(const KORMathFunctionX* iU, const KORMathFunctionX* iV)
{
  _u = iU;
  _v = iV;
}

void KORChamferInitSystem::SetCurve(const KORMathFunctionX* iU, const KORMathFunctionX* iV, const long& iSide)
{
  SetCurve(iU, iV);
  _side = iSide;
}

void KORChamferInitSystem::Map(const double* iX, double* oPoint, double* oDerivative) const
{
  const double t = iX[CurveUnknown()];
  // The bound track takes the slots of its surface, the free one the others.
  const long bound = _side == 2 ? 2 : 0;
  const long free = 2 - bound;
  _u->Eval(t, 3, oPoint + bound, oDerivative, nullptr);
  _v->Eval(t, 3, oPoint + bound + 1, oDerivative + 1, nullptr);
  oPoint[free] = iX[FreeUnknown()];
  oPoint[free + 1] = iX[FreeUnknown() + 1];
}

void KORChamferInitSystem::ToTrackPoint(const double* iX, double* oPoint) const
{
  double derivative[2];
  Map(iX, oPoint, derivative);
}

void KORChamferInitSystem::Eval(const double* iX, double* oF) const
{
  double point[4];
  double derivative[2];
  Map(iX, point, derivative);
  KORChamferJet jet;
  if (!_supports.Eval(point, false, jet) || !_section->Value(jet, oF))
    KORChamferStartOffRoot(oF);
}

void KORChamferInitSystem::Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  if (oJacobian->GetDimension() != 3)
    oJacobian->Resize(3);
  double point[4];
  double derivative[2];
  Map(iX, point, derivative);
  KORChamferJet jet;
  double full[3][4];
  double jacobian[3][3] = {};
  if (_supports.Eval(point, true, jet) && _section->ValueAndJacobian(jet, oF, full))
  {
    // The chain rule on the bound track: dF/dt = dF/du u'(t) + dF/dv v'(t).
    const long bound = _side == 2 ? 2 : 0;
    const long free = 2 - bound;
    const long curve = CurveUnknown();
    const long first = FreeUnknown();
    for (int i = 0; i < 3; ++i)
    {
      jacobian[i][curve] = full[i][bound] * derivative[0] + full[i][bound + 1] * derivative[1];
      jacobian[i][first] = full[i][free];
      jacobian[i][first + 1] = full[i][free + 1];
    }
  }
  else
    KORChamferStartOffRoot(oF);
  oJacobian->SetCoefs(0, 8, &jacobian[0][0]);
}

void KORChamferInitSystem::EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const
{
  double values[3];
  Eval(iX, values, oJacobian);
}

bool KORChamferInitSystem::FindRootNearSingularity(const KORMathIntervalND& iBox) const
{
  // Enclosures, not corner samples: a curved patch bulges beyond its corners, and a box discarded
  // wrongly would lose its roots.
  const int freeSurface = _side == 2 ? 0 : 1;
  double low1[3];
  double high1[3];
  KORChamferSurfaceRange(_supports.Functions(freeSurface), iBox.GetInterval(FreeUnknown()),
                         iBox.GetInterval(FreeUnknown() + 1), low1, high1);
  const KORMathInterval t = iBox.GetInterval(CurveUnknown());
  double low2[3];
  double high2[3];
  KORChamferSurfaceRange(_supports.Functions(1 - freeSurface), _u->Eval(t), _v->Eval(t), low2, high2);
  return KORBoxGapSquaredDistance(low1, high1, low2, high2) > _widthBound * _widthBound + 1.0;
}

KORImplementIsA(KORChamferInitSystem, KORMathSystem)
