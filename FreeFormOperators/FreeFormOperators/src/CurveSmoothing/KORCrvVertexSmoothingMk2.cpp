#include "KORCrvVertexSmoothingMk2.h"

#include "KORCloneManager.h"
#include "KORFrFCurvePoles.h"
#include "KORFrFDistanceMaxCrvCrv.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFUtiMonopar.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMathMxNFullMatrix.h"

#include <cmath>
#include <vector>

namespace
{
void SmoothingCheckValue(double iValue)
{
  if (!std::isfinite(iValue))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "SmoothValue");
}

KORCurve* SmoothingReferenceCopy(KORGeoFactory* iFactory, KORCurve* iCurve)
{
  KORCloneManager manager(iFactory, KORCloneManager::KORCloneShareInvariant);
  manager.Add(iCurve, nullptr);
  manager.Run();
  auto* image = dynamic_cast<KORCurve*>(manager.ReadImage(iCurve));
  return image == iCurve ? nullptr : image;
}
} // namespace

KORCrvVertexSmoothingMk2::KORCrvVertexSmoothingMk2(KORNurbsCurve* iCurve, KORPNurbs* iPCurve, double iSmoothValue,
                                                   KORMathMxNFullMatrix* iWeights)
    : _curve(iCurve), _pcurve(iPCurve), _dimension(iCurve ? 3 : 2), _weights(iWeights)
{
  if (!_curve && !_pcurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORVertexSmoothing", "KORNurbsCurve or KORPNurbs");
  SetSmoothValue(iSmoothValue);
  const KORFrFCurvePoles access(_curve, _pcurve);
  _knots = access.Knots();
  const long n = access.Count();
  if (_weights && n > 2 && _weights->GetNumberOfRows() != n && _weights->GetNumberOfRows() != n - 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Weights");
  _support = _pcurve ? _pcurve->GetSurface() : nullptr;
  _initialPoles = KORMathSetOfPoints(n);
  for (long i = 0; i < n; ++i)
    _initialPoles.SetPoint(access.Get(i + 1), i);
  KORCurve* curve = _curve ? static_cast<KORCurve*>(_curve) : _pcurve;
  KORGeoFactory* container = curve->GetContainer();
  _factory = container ? container->GetImplicitGeoFactory() : nullptr;
  if (_factory)
    _reference = SmoothingReferenceCopy(_factory, curve);
}

KORCrvVertexSmoothingMk2::~KORCrvVertexSmoothingMk2()
{
  if (_factory && _reference)
    _factory->Remove(_reference, KORITOVContainer::KORRemoveObjectOnly);
}

void KORCrvVertexSmoothingMk2::SetSmoothValue(double iValue)
{
  SmoothingCheckValue(iValue);
  _smoothing = 0.1 * iValue;
}

void KORCrvVertexSmoothingMk2::InnerWeights(long iCount, double* oWeights) const
{
  // A matrix of one row per pole skips the end rows.
  const long offset = _weights && _weights->GetNumberOfRows() == iCount + 2 ? 1 : 0;
  for (long i = 0; i < iCount; ++i)
    oWeights[i] = _weights ? _weights->GetCoef(i + offset, 0) : 1.0;
}

void KORCrvVertexSmoothingMk2::Run()
{
  const KORFrFCurvePoles access(_curve, _pcurve);
  const long n = _initialPoles.GetNumberOfPoints();
  if (n <= 2)
    return;
  if (access.Count() != n)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NumberOfControlPoints");
  KORMathSetOfPoints poles(_initialPoles);
  std::vector<double> weights(static_cast<size_t>(n - 2));
  InnerWeights(n - 2, weights.data());
  const double smoothing = _pcurve ? 2.0 * _smoothing : _smoothing;
  ComputeVertexSmoothing(poles, _knots, smoothing, weights.data(), _dimension);
  for (long i = 1; i + 1 < n; ++i)
    if (!KORFrFIsFinitePoint(poles.GetPoint(i)))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "SmoothValue");
  // Setting pole by pole keeps the knot vector and the weights as they are.
  for (long i = 1; i + 1 < n; ++i)
    access.Set(i + 1, poles.GetPoint(i));
}

double KORCrvVertexSmoothingMk2::GetMaxDeviation()
{
  if (!_factory || !_reference)
    return 0.0;
  const KORCurve* curve = _curve ? static_cast<const KORCurve*>(_curve) : _pcurve;
  KORCrvLimits limits, referenceLimits;
  curve->GetLimits(limits);
  _reference->GetLimits(referenceLimits);
  KORFrFDistanceMaxCrvCrv distance(_factory, _reference, curve, referenceLimits, limits, ADVANCED);
  distance.SetNbOfDiscretizedPoints(100);
  distance.Run();
  return distance.GetMaxDistance();
}

KORCrvVertexSmoothing* CreateCrvVertexSmoothing(KORNurbsCurve* iCurve, double iSmoothValue,
                                                KORMathMxNFullMatrix* iWeights, KORSkillValue iSkill)
{
  return KORFrFRunIfBasic(new KORCrvVertexSmoothingMk2(iCurve, nullptr, iSmoothValue, iWeights), iSkill);
}

KORCrvVertexSmoothing* CreateCrvVertexSmoothing(KORPNurbs* iCurve, double iSmoothValue,
                                                KORMathMxNFullMatrix* iWeights, KORSkillValue iSkill)
{
  return KORFrFRunIfBasic(new KORCrvVertexSmoothingMk2(nullptr, iCurve, iSmoothValue, iWeights), iSkill);
}

void Remove(KORCrvVertexSmoothing*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
