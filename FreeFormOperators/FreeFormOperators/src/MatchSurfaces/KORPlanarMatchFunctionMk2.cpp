#include "KORPlanarMatchFunctionMk2.h"

#include "KORFrFNormalCurvature.h"
#include "KORMatchFormWriter.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathNurbsBipar.h"
#include "KORMathPoint.h"
#include "KORNurbsSurface.h"
#include "KORSurParam.h"

#include <cmath>

KORPlanarMatchFunctionMk2::KORPlanarMatchFunctionMk2(KORGeoFactory* iFactory, long iCount, long iMode,
                                                     KORMathDirection* iMoves, long iSampleCount, KORSurParam* iParams,
                                                     KORMathDirection* iNormals, KORMathDirection* iCrossDirections,
                                                     double* iCurvatures, KORMathNurbsBipar* iForm,
                                                     KORNurbsSurface* iSurface, long iSide, long iRowDirection,
                                                     double* iRange)
  : KORMathFunctionRN(iCount)
  , _factory(iFactory)
  , _mode(iMode)
  , _moves(iMoves)
  , _sampleCount(iSampleCount)
  , _params(iParams)
  , _normals(iNormals)
  , _crossDirections(iCrossDirections)
  , _curvatures(iCurvatures)
  , _form(iForm)
  , _surface(iSurface)
  , _side(iSide)
  , _rowDirection(iRowDirection)
  , _range(iRange)
{
}

KORMathFunctionRN* KORPlanarMatchFunctionMk2::Duplicate() const { return nullptr; }

const char* KORPlanarMatchFunctionMk2::IsA() const { return "KORPlanarMatchNLO"; }

double KORPlanarMatchFunctionMk2::Eval(const double* iX) const { return MonEval(iX); }

double KORPlanarMatchFunctionMk2::MonEval(const double* iX) const
{
  if ((_mode != 1 && _mode != 2) || !_form || !_surface || !iX)
    return 0.0;
  KORMatchWriteMovedRow(*_form, _side, _mode, GetDimension(), iX, _moves, 1, _rowDirection, _range, _surface);
  double value = 0.0;
  for (long j = 0; j < _sampleCount; ++j)
  {
    KORMathDirection normal;
    _surface->EvalNormal(_params[j], normal);
    if (_mode == 1)
    {
      const double cosine = normal * _normals[j];
      value += 1.0 - cosine * cosine;
      continue;
    }
    KORMathDirection across(KORMathDirection(normal ^ _crossDirections[j]) ^ normal);
    double k = EvalNormalCurvature(_surface, _params[j], &across);
    if (_normals[j] * normal < 0.0)
      k = -k;
    const double reference = _curvatures[j];
    const double size = std::fabs(k) + std::fabs(reference);
    if (size >= KOREpsg)
      value += 2.0 * std::fabs(reference - k) / size;
  }
  return value;
}
