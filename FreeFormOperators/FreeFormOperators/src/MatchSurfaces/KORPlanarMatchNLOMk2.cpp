#include "KORPlanarMatchNLOMk2.h"

#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFUtiMonopar.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMatchFormWriter.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathNurbsBipar.h"
#include "KORMathPoint.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <cmath>

KORPlanarMatchNLOMk2::KORPlanarMatchNLOMk2(long iCount, KORGeoFactory* iFactory, long iMode, KORMathDirection* iMove,
                                           long iSampleCount, KORFrFCompositeCurve* iReference,
                                           KORFrFCCvParam* iReferenceParams, KORMathPoint* iReferencePoints,
                                           KORMathDirection* iReferenceNormals, double* iSpare,
                                           KORMathNurbsBipar* iForm, KORNurbsSurface* iSurface, long iSide,
                                           long iRowDirection, double* iRange)
  : KORMathFunctionRN(iCount)
  , _factory(iFactory)
  , _mode(iMode)
  , _move(iMove)
  , _sampleCount(iSampleCount)
  , _reference(iReference)
  , _referenceParams(iReferenceParams)
  , _referencePoints(iReferencePoints)
  , _referenceNormals(iReferenceNormals)
  , _spare(iSpare)
  , _form(iForm)
  , _surface(iSurface)
  , _side(iSide)
  , _rowDirection(iRowDirection)
  , _range(iRange)
{
}

KORPlanarMatchNLOMk2::KORPlanarMatchNLOMk2(const KORPlanarMatchNLOMk2& iOther)
  : KORMathFunctionRN(iOther)
  , _factory(iOther._factory)
  , _mode(iOther._mode)
  , _move(iOther._move)
  , _sampleCount(iOther._sampleCount)
  , _reference(iOther._reference)
  , _referenceParams(iOther._referenceParams)
  , _referencePoints(iOther._referencePoints)
  , _referenceNormals(iOther._referenceNormals)
  , _spare(iOther._spare)
  , _form(iOther._form)
  , _surface(iOther._surface)
  , _side(iOther._side)
  , _rowDirection(iOther._rowDirection)
  , _range(iOther._range)
{
}

KORPlanarMatchNLOMk2& KORPlanarMatchNLOMk2::operator=(const KORPlanarMatchNLOMk2& iOther)
{
  if (this == &iOther)
    return *this;
  ReleaseWorkingData();
  KORMathFunctionRN::operator=(iOther);
  _factory = iOther._factory;
  _mode = iOther._mode;
  _move = iOther._move;
  _sampleCount = iOther._sampleCount;
  _reference = iOther._reference;
  _referenceParams = iOther._referenceParams;
  _referencePoints = iOther._referencePoints;
  _referenceNormals = iOther._referenceNormals;
  _spare = iOther._spare;
  _form = iOther._form;
  _surface = iOther._surface;
  _side = iOther._side;
  _rowDirection = iOther._rowDirection;
  _range = iOther._range;
  return *this;
}

KORPlanarMatchNLOMk2::~KORPlanarMatchNLOMk2() { ReleaseWorkingData(); }

KORMathFunctionRN* KORPlanarMatchNLOMk2::Duplicate() const { return nullptr; }

const char* KORPlanarMatchNLOMk2::IsA() const { return "KORPlanarMatchNLO"; }

double KORPlanarMatchNLOMk2::Eval(const double* iX) const { return MonEval(iX); }

void KORPlanarMatchNLOMk2::ReleaseWorkingData() const
{
  if (_coupling)
    Remove(_coupling);
  if (_borderCurve)
    Remove(_borderCurve);
  if (_border && _factory)
    _factory->Remove(_border, KORITOVContainer::KORRemoveObjectOnly);
  _border = nullptr;
  delete[] _curveParams;
  _curveParams = nullptr;
  delete[] _surfaceParams;
  _surfaceParams = nullptr;
}

bool KORPlanarMatchNLOMk2::RebuildWorkingData() const
{
  ReleaseWorkingData();
  _border = KORMatchCreateBorderLine(_factory, _surface, _side);
  if (!_border)
    return false;
  _borderCurve = CreateCompositeCurve(_border);
  KORFrFCompositeCurve* curves[2] = {_reference, _borderCurve};
  _coupling = CreateImposedPointsCoupling(_factory, 2, curves, nullptr, nullptr);
  if (!_coupling)
    return false;
  const long first = _reference->GetOneCrvOrientation(0);
  const long relative = RelativeCurveOrientation(_reference->GetOneCurve(0), _reference->GetOneCrvLimits(0), _border,
                                                 _border->GetLimits());
  _coupling->SetCurveOrientation(0, 1);
  _coupling->SetCurveOrientation(1, relative * first < 0 ? -1 : 1);
  _curveParams = new double[static_cast<std::size_t>(_sampleCount > 0 ? _sampleCount : 1)];
  _surfaceParams = new KORSurParam[static_cast<std::size_t>(_sampleCount > 0 ? _sampleCount : 1)];
  for (long j = 0; j < _sampleCount; ++j)
  {
    KORFrFCCvParam onReference(_referenceParams[j]);
    _coupling->InvEvalCouplingParameters(0, onReference);
    KORFrFCCvParam onBorderPair[2];
    _coupling->EvalCouplingParameters(onReference.GetParameter(), onBorderPair);
    const KORFrFCCvParam onBorder = onBorderPair[1];
    const KORCrvParam param = onBorder.GetCrvParam();
    _curveParams[j] = param.GetParam();
    _surfaceParams[j] = _border->EvalPointUV(param);
  }
  return true;
}

double KORPlanarMatchNLOMk2::MonEval(const double* iX) const
{
  if ((_mode != 0 && _mode != 1) || !_form || !_surface || !_factory || !_reference || !iX)
    return 0.0;
  KORMatchWriteMovedRow(*_form, _side, _mode, GetDimension(), iX, _move, 0, _rowDirection, _range, _surface);
  if (!RebuildWorkingData())
    return 0.0;
  double value = 0.0;
  for (long j = 0; j < _sampleCount; ++j)
  {
    if (_mode == 0)
    {
      KORCrvParam param;
      _border->CreateParam(_curveParams[j], param);
      value += _referencePoints[j].DistanceTo(_border->EvalPoint(param));
      continue;
    }
    KORMathDirection normal;
    _surface->EvalNormal(_surfaceParams[j], normal);
    if (normal * _referenceNormals[j] < 0.0)
      normal = -normal;
    value += normal.GetAngleTo(_referenceNormals[j]);
  }
  return _mode == 1 ? value * KORRadianToDegree : value;
}
