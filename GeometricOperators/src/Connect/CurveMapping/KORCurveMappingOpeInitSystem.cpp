#include "KORCurveMappingOpeInitSystem.h"

#include "KORCurveMappingImage.h"
#include "KORMathFunctionX.h"

KORCurveMappingOpeInitSystem::KORCurveMappingOpeInitSystem(const KORMathFunctionX* iUIn, const KORMathFunctionX* iVIn,
                                                           const KORCurveMappingOpeTool* iTool)
  : _uIn(iUIn), _vIn(iVIn), _tool(iTool)
{
}

void KORCurveMappingOpeInitSystem::SetTarget(const KORMathFunctionX* iU, const KORMathFunctionX* iV)
{
  _uTarget = iU;
  _vTarget = iV;
  _cached = false;
}

void KORCurveMappingOpeInitSystem::Evaluate(double iX, double iY, double* oValues) const
{
  if (!_cached || iX != _point[0] || iY != _point[1])
  {
    ++_evaluations;
    const KORCurveMappingImage image = KORCurveMappingImageAt(_uIn, _vIn, *_tool, iX);
    double ut = 0.0;
    double vt = 0.0;
    double dut = 0.0;
    double dvt = 0.0;
    _uTarget->Eval(iY, 3, &ut, &dut, nullptr);
    _vTarget->Eval(iY, 3, &vt, &dvt, nullptr);
    const double values[6] = {image.u - ut, image.du, -dut, image.v - vt, image.dv, -dvt};
    for (int k = 0; k < 6; ++k)
      _values[k] = values[k];
    _point[0] = iX;
    _point[1] = iY;
    _cached = true;
  }
  for (int k = 0; k < 6; ++k)
    oValues[k] = _values[k];
}
