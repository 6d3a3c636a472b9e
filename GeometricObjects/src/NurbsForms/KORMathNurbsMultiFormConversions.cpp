#include "KORMathNurbsMultiForm.h"

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeometryKind.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORPNurbs.h"
#include "KORParameterizationOption.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "NurbsForms/KORKnotVectorWithOffset.h"

#include <algorithm>
#include <cmath>

namespace
{
// (u, v) pairs of poles iFirst, iFirst + iStride ..., snapped onto the surface's limits when they lie
// outside by at most 10 KORSqrtEpsg.
std::vector<double> PlaneControlPoints(const std::vector<KORMathPoint>& iPoles, size_t iFirst, size_t iStride,
                                       size_t iCount, const KORSurface* iSnapSurface)
{
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  if (iSnapSurface)
  {
    KORSurLimits limits;
    iSnapSurface->GetMaxLimits(limits);
    limits.GetExtremities(uMin, vMin, uMax, vMax);
  }
  auto snap = [iSnapSurface](double iValue, double iLow, double iHigh) {
    const double gap = 10.0 * KORSqrtEpsg;
    if (!iSnapSurface)
      return iValue;
    if (iValue < iLow && iLow - iValue <= gap)
      return iLow;
    if (iValue > iHigh && iValue - iHigh <= gap)
      return iHigh;
    return iValue;
  };
  std::vector<double> pairs;
  for (size_t k = 0; k < iCount; ++k)
  {
    const KORMathPoint& pole = iPoles[iFirst + k * iStride];
    pairs.push_back(snap(pole.GetX(), uMin, uMax));
    pairs.push_back(snap(pole.GetY(), vMin, vMax));
  }
  return pairs;
}
} // namespace

KORMathNurbsMultiForm::KORMathNurbsMultiForm(const KORCurve* iCurve, const KORCrvLimits* iLimits)
{
  if (!iCurve)
    Refuse(__FILE__, __LINE__);
  KORCurve* curve = const_cast<KORCurve*>(iCurve);
  // A curve that says it is a NURBS curve is taken as one without the interface queries, and the
  // p-NURBS reading is then never used.
  auto* kindNurbs = const_cast<KORNurbsCurve*>(KORKindCast<KORNurbsCurve>(iCurve));
  const KORNurbsCurve_var nurbs = kindNurbs ? KORNurbsCurve_var(kindNurbs) : KORNurbsCurve_var(curve);
  const KORPNurbs_var planeNurbs = kindNurbs ? KORPNurbs_var(nullptr) : KORPNurbs_var(curve);
  if (!nurbs && !planeNurbs)
    Refuse(__FILE__, __LINE__);
  const KORKnotVector* knotVector = iCurve->GetKnotVector();
  if (!knotVector)
    Refuse(__FILE__, __LINE__);
  const long nbPoles = knotVector->GetNumberOfControlPoints();
  const long isRational = nurbs ? nurbs->IsRational() : planeNurbs->IsRational();
  std::vector<KORMathPoint> poles(static_cast<size_t>(nbPoles));
  std::vector<double> weights(isRational ? poles.size() : 0);
  for (long rank = 1; rank <= nbPoles; ++rank)
  {
    const size_t index = static_cast<size_t>(rank - 1);
    if (nurbs)
      nurbs->GetOneControlPoint(rank, poles[index]);
    else
    {
      KORSurParam param;
      planeNurbs->GetOneControlPoint(rank, param);
      poles[index] = KORMathPoint(param.GetParamU(), param.GetParamV(), 0.0);
    }
    if (isRational)
      weights[index] = nurbs ? nurbs->GetOneWeight(rank) : planeNurbs->GetOneWeight(rank);
  }
  Fill(poles.data(), isRational, *knotVector, nurbs ? 3 : 2, 1, isRational ? weights.data() : nullptr);
  if (_knotVector->IsPeriodic())
    RemovePeriodicity();
  if (iLimits)
  {
    double domain[2] = {0.0, 0.0};
    iLimits->GetExtremities(domain[0], domain[1]);
    ActiveSplit(domain);
  }
}

KORMathNurbsMultiForm::KORMathNurbsMultiForm(const long& iDirection, const KORNurbsSurface* iSurface,
                                             const KORSurLimits*)
{
  if (!iSurface || (iDirection != 1 && iDirection != 2))
    Refuse(__FILE__, __LINE__);
  const KORKnotVector* knotVectorU = iSurface->GetKnotVectorU();
  const KORKnotVector* knotVectorV = iSurface->GetKnotVectorV();
  if (!knotVectorU || !knotVectorV)
    Refuse(__FILE__, __LINE__);
  const KORKnotVector& along = iDirection == 1 ? *knotVectorU : *knotVectorV;
  const long nbPoles = along.GetNumberOfControlPoints();
  const long nbForms = (iDirection == 1 ? *knotVectorV : *knotVectorU).GetNumberOfControlPoints();
  const long isRational = iSurface->IsRational();
  std::vector<KORMathPoint> poles(static_cast<size_t>(nbPoles) * static_cast<size_t>(nbForms));
  std::vector<double> weights(isRational ? poles.size() : 0);
  for (long pole = 1; pole <= nbPoles; ++pole)
    for (long form = 1; form <= nbForms; ++form)
    {
      const long u = iDirection == 1 ? pole : form;
      const long v = iDirection == 1 ? form : pole;
      const size_t index = static_cast<size_t>(pole - 1) * static_cast<size_t>(nbForms) + static_cast<size_t>(form - 1);
      iSurface->GetOneControlPoint(u, v, poles[index]);
      if (isRational)
        weights[index] = iSurface->GetOneWeight(u, v);
    }
  Fill(poles.data(), isRational, along, 3, nbForms, isRational ? weights.data() : nullptr);
  if (_knotVector->IsPeriodic())
    RemovePeriodicity();
}

double KORMathNurbsMultiForm::Get3DPolygonLength(double iStart, double iEnd, KORSurface* iSurface) const
{
  KORMathNurbsMultiForm copy(*this);
  const double domain[2] = {iStart, iEnd};
  copy.ActiveSplit(domain);
  if (_dimension == 3 || !iSurface)
    return copy.GetPolygonLength();
  const KORSurParamReference* reference = iSurface->GetParamReference();
  const size_t nbForms = static_cast<size_t>(_nbForms);
  double length = 0.0;
  KORMathPoint previous;
  for (size_t k = 0; k < copy._poles.size(); k += nbForms)
  {
    KORMathPoint image;
    iSurface->EvalPoint(KORSurParam(copy._poles[k].GetX(), copy._poles[k].GetY(), reference), image);
    if (k > 0)
      length += image.DistanceTo(previous);
    previous = image;
  }
  return length;
}

void KORMathNurbsMultiForm::Relimit(KORCurve* ioCurve) const
{
  KORCrvLimits limits;
  ioCurve->GetLimits(limits);
  limits.SetExtremities(_limitStart, _limitEnd, ioCurve->GetParamReference());
  ioCurve->SetLimits(limits);
}

std::vector<double> KORMathNurbsMultiForm::FirstFormWeights() const
{
  std::vector<double> weights;
  if (_isRational)
    for (size_t k = 0; k < _weights.size(); k += static_cast<size_t>(_nbForms))
      weights.push_back(_weights[k]);
  return weights;
}

KORNurbsCurve* KORMathNurbsMultiForm::ConvertToNurbsCurve(KORGeoFactory* iFactory) const
{
  return ConvertToNthNurbsCurve(iFactory, 0);
}

KORNurbsCurve* KORMathNurbsMultiForm::ConvertToNthNurbsCurve(KORGeoFactory* iFactory, int iForm) const
{
  if (!iFactory || !_knotVector || iForm < 0 || iForm >= _nbForms)
    Refuse(__FILE__, __LINE__);
  const size_t nbPoles = static_cast<size_t>(GetNumberOfCPsByForm());
  const size_t stride = static_cast<size_t>(_nbForms);
  KORMathSetOfPoints points;
  std::vector<double> weights;
  for (size_t k = 0; k < nbPoles; ++k)
  {
    points.AddPoint(_poles[static_cast<size_t>(iForm) + k * stride]);
    if (_isRational)
      weights.push_back(_weights[static_cast<size_t>(iForm) + k * stride]);
  }
  const KORKnotVector knotVector = KORKnotVectorWithOffset(*_knotVector, _indexOffset);
  KORNurbsCurve* curve = iFactory->CreateNurbsCurve(knotVector, _isRational, points,
                                                    _isRational ? weights.data() : nullptr,
                                                    KORParameterizationAsGiven);
  if (curve && _isLimited == 1)
    Relimit(curve);
  return curve;
}

void KORMathNurbsMultiForm::SetGlobalNurbsCurve(KORNurbsCurve* ioCurve) const
{
  if (!ioCurve || !_knotVector)
    Refuse(__FILE__, __LINE__);
  const size_t nbPoles = static_cast<size_t>(GetNumberOfCPsByForm());
  const size_t stride = static_cast<size_t>(_nbForms);
  KORMathSetOfPoints points;
  std::vector<double> weights;
  for (size_t k = 0; k < nbPoles; ++k)
  {
    points.AddPoint(_poles[k * stride]);
    if (_isRational)
      weights.push_back(_weights[k * stride]);
  }
  const KORKnotVector knotVector = KORKnotVectorWithOffset(*_knotVector, _indexOffset);
  ioCurve->Set(knotVector, _isRational, points, _isRational ? weights.data() : nullptr);
  if (_isLimited == 1)
    Relimit(ioCurve);
}

KORPNurbs* KORMathNurbsMultiForm::ConvertToPNurbs(KORGeoFactory* iFactory, KORSurface* iSurface) const
{
  if (!iFactory || !_knotVector)
    Refuse(__FILE__, __LINE__);
  const size_t nbPoles = static_cast<size_t>(GetNumberOfCPsByForm());
  const std::vector<double> pairs = PlaneControlPoints(_poles, 0, static_cast<size_t>(_nbForms), nbPoles, iSurface);
  const std::vector<double> weights = FirstFormWeights();
  KORKnotVector knotVector = KORKnotVectorWithOffset(*_knotVector, _indexOffset);
  KORPNurbs* curve = iFactory->CreatePNurbs(knotVector, _isRational, pairs.data(),
                                            _isRational ? weights.data() : nullptr, iSurface,
                                            KORParameterizationAsGiven);
  if (curve && _isLimited == 1)
    Relimit(curve);
  return curve;
}

void KORMathNurbsMultiForm::SetGlobalPNurbs(KORPNurbs* ioCurve) const
{
  if (!ioCurve || !_knotVector)
    Refuse(__FILE__, __LINE__);
  const size_t nbPoles = static_cast<size_t>(GetNumberOfCPsByForm());
  const std::vector<double> pairs = PlaneControlPoints(_poles, 0, static_cast<size_t>(_nbForms), nbPoles, nullptr);
  const std::vector<double> weights = FirstFormWeights();
  KORKnotVector knotVector = KORKnotVectorWithOffset(*_knotVector, _indexOffset);
  ioCurve->Set(knotVector, _isRational, pairs.data(), _isRational ? weights.data() : nullptr, ioCurve->GetSurface());
  if (_isLimited == 1)
    Relimit(ioCurve);
}
