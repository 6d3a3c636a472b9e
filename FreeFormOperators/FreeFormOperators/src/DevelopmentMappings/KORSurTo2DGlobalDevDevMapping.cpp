#include "KORSurTo2DGlobalDevDevMapping.h"

#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFDistanceMinPtCcv.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORPoint.h"
#include "KORSurTo2DDevDevMapping.h"
#include "KORVertex.h"

KORSurTo2DGlobalDevDevMapping::KORSurTo2DGlobalDevDevMapping(KORGeoFactory* iFactory, KORFrFCompositeCurve* iSpine,
                                                             unsigned char iReverse, double iScale,
                                                             KORVertex* iVertex, const KORMathLine& iAxis)
  : KORSurTo2DGlobalMapping(iFactory), _scale(iScale), _axis(iAxis)
{
  KORPoint* point = iVertex ? iVertex->GetPoint() : nullptr;
  if (!iFactory || !iSpine || !point)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSurTo2DGlobalDevDevMapping");
  point->GetMathPoint(_vertexPoint);
  _spineMapping = CreateCompositeCurveMapping(iSpine);
  if (!_spineMapping)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "Due to GlobalMapping KORSurTo2GlobalDDevDevMapping");
  // The spine is taken only once the mapping stands, so that a refused creation leaves it to the caller.
  _spine = iSpine;
  long index = 0;
  KORCrvParam param;
  ComputeDistanceMinPtCcv(iFactory, _spine, _vertexPoint, index, param);
  const double normalised = _spineMapping->InvEval(index, &param);
  _vertexPosition = normalised * _spineMapping->GetTotalLength();
  const KORMathVector tangent = _spineMapping->EvalFirstDeriv(normalised);
  _orientation = tangent * KORMathVector(iAxis.GetDirection()) >= 0.0 ? 1.0 : -1.0;
  if (iReverse)
    _orientation = -_orientation;
}

KORSurTo2DGlobalDevDevMapping::~KORSurTo2DGlobalDevDevMapping()
{
  Remove(_spineMapping);
  if (!_spine)
    return;
  const long count = _spine->GetNumberOfCurves();
  for (long k = 0; k < count; ++k)
    if (KORCurve* curve = _spine->GetOneCurve(k))
      _factory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
  Remove(_spine);
}

KORSurTo2DMapping* KORSurTo2DGlobalDevDevMapping::CreateLocalMapping(KORSurface* iSurface, const double& iFactor,
                                                                     const KORSurLimits& iLimits) const
{
  if (!iSurface)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORSurTo2DDevDevMapping");
  return new KORSurTo2DDevDevMapping(_factory, iSurface, iLimits, _vertexPoint, _axis, _spine, _spineMapping,
                                     _orientation, _scale, iFactor, _vertexPosition);
}
