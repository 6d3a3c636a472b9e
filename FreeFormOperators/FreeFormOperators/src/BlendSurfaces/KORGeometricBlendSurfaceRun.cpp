#include "KORGeometricBlendSurfaceMk2.h"

#include "BlendSurfaces/KORGeometricBlendSurfaceTools.h"
#include "KORBlendSurfaceResult.h"
#include "KORError.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFGeneralBlextShape.h"
#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMFQuality.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFShapeConstraint.h"
#include "KORGeoFactory.h"
#include "KORGeoOpInError.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORMarchingOperator.h"
#include "KORMathConstants.h"
#include "KORNurbsSurface.h"
#include "Marching/KORMarchingEnvironment.h"

#include <cmath>
#include <memory>

void GeoBlendRaiseNoBlend(const char* iFile, int iLine)
{
  KORGeoOpInError("GeoOpInBlendIntersectingCurves_ERR_3100", "KORGeometricOperators").Throw(iFile, iLine);
}

struct KORGeometricBlendSurfaceMk2::Marched
{
  KORFrFMultiFormResult* result = nullptr;
  long points = 0;
  long method = 5;
  bool report = false;
};

namespace
{
// Removes the marching operator and its result however the run ends.
struct GeoBlendMarchingCleaner
{
  KORGeoFactory* factory;
  KORMarchingOperator*& marching;
  KORFrFMultiFormResult*& result;
  ~GeoBlendMarchingCleaner()
  {
    if (result)
    {
      result->DeletePointedObject(factory);
      delete result;
    }
    result = nullptr;
    Remove(marching);
  }
};

void GeoBlendMidpoint(KORFrFNurbsMultiForm& ioA, long iPoleA, long iFormA, KORFrFNurbsMultiForm& ioB, long iPoleB,
                      long iFormB)
{
  const KORMathPoint a = ioA.GetOneControlPoint(iPoleA, iFormA);
  const KORMathPoint b = ioB.GetOneControlPoint(iPoleB, iFormB);
  const KORMathPoint middle = a + 0.5 * (b - a);
  ioA.SetOneControlPoint(iPoleA, iFormA, middle);
  ioB.SetOneControlPoint(iPoleB, iFormB, middle);
}

bool GeoBlendFinitePoles(const KORNurbsSurface* iSurface)
{
  const long nu = iSurface->GetKnotVectorU()->GetNumberOfControlPoints();
  const long nv = iSurface->GetKnotVectorV()->GetNumberOfControlPoints();
  for (long i = 1; i <= nu; ++i)
    for (long j = 1; j <= nv; ++j)
    {
      KORMathPoint pole;
      iSurface->GetOneControlPoint(i, j, pole);
      if (!std::isfinite(pole.GetX()) || !std::isfinite(pole.GetY()) || !std::isfinite(pole.GetZ()))
        return false;
    }
  return true;
}
} // namespace

void KORGeometricBlendSurfaceMk2::Run()
{
  if (_count == 2 && _contacts > 0)
    AnalyseContacts();
  Remove(_marching);
  Marched marched;
  GeoBlendMarchingCleaner cleaner{_factory, _marching, marched.result};
  const KORFrFGeneratingShape* shapes[1] = {_shape};
  _marching = CreateMarchingOperator(_factory, 1, shapes);
  if (!_highAccuracy)
    _marching->SetBlendMode();
  if (IMethode == 0)
  {
    const long method = KORMarchingInterpolationSwitch();
    IMethode = method == 0 ? 5 : static_cast<int>(method);
  }
  if (VerifPrecis == 0)
    VerifPrecis = KORMarchingVerifIsSet() ? 1 : -1;
  marched.method = IMethode;
  marched.report = VerifPrecis > 0;
  marched.points = _shape->GetNumberOfPoints();
  marched.result = marched.method == 3 ? _marching->GetResult() : _marching->GetQuinticResult();
  // One multiform of whole sections per blend, or no blend at all.
  if (!marched.result || marched.result->GetNumberOfMultiForm() < _blends)
    GeoBlendRaiseNoBlend(__FILE__, __LINE__);
  for (long s = 0; s < _blends; ++s)
  {
    const KORFrFNurbsMultiForm* form = marched.result->GetNurbsMultiForm(s);
    if (!form || form->GetNumberOfForms() < 1 || form->GetNumberOfCPsByForm() != marched.points)
      GeoBlendRaiseNoBlend(__FILE__, __LINE__);
  }
  WeldAndClose(marched);
  _validity = TwistValidity(marched);
  if (_validity != 0)
    MakeSurfaces(marched);
  if (_validity == 0)
    GeoBlendRaiseNoBlend(__FILE__, __LINE__);
}

void KORGeometricBlendSurfaceMk2::WeldAndClose(Marched& ioMarched) const
{
  KORFrFMultiFormResult& result = *ioMarched.result;
  const long p = ioMarched.points;
  for (long k = 0; k + 1 < _blends; ++k)
  {
    KORFrFNurbsMultiForm& a = *result.GetNurbsMultiForm(k);
    KORFrFNurbsMultiForm& b = *result.GetNurbsMultiForm(k + 1);
    for (long i = 1; i <= p; ++i)
      GeoBlendMidpoint(a, i, a.GetNumberOfForms(), b, i, 1);
  }
  KORFrFNurbsMultiForm& first = *result.GetNurbsMultiForm(0);
  KORFrFNurbsMultiForm& last = *result.GetNurbsMultiForm(_blends - 1);
  const long h = _constraints[0]->GetContinuity() / 2;
  if (_curves[0]->GetClosure())
    for (long i = 1; i <= h + 1 && i <= p; ++i)
      GeoBlendMidpoint(first, i, 1, last, i, last.GetNumberOfForms());
  if (_count == 2 && _curves[1]->GetClosure())
    for (long i = h + 2; i <= p; ++i)
      GeoBlendMidpoint(first, i, 1, last, i, last.GetNumberOfForms());
}

long KORGeometricBlendSurfaceMk2::TwistValidity(Marched& ioMarched) const
{
  long validity = 1;
  for (long s = 0; s < _blends; ++s)
  {
    long quality = -1;
    if (ioMarched.points > 2 && _twistTreatment > 0 && _count == 2)
      quality = FrFNurbsMFQuality(_factory, ioMarched.result->GetNurbsMultiForm(s));
    if (quality == 0)
      return 0;
    if (quality != 1)
      validity = -1;
  }
  return validity;
}

KORNurbsSurface* KORGeometricBlendSurfaceMk2::Interpolate(Marched& ioMarched, long iBlend, KORGeoFactory* iFactory,
                                                          KORNurbsSurface* ioTarget) const
{
  KORFrFMultiFormResult& result = *ioMarched.result;
  KORFrFNurbsMultiForm* form = result.GetNurbsMultiForm(iBlend);
  KORMathSetOfPointsND* tangents = result.HasTangents() ? result.GetTang(iBlend) : nullptr;
  // A refused interpolation is a blend that cannot be made, reported as such by the caller.
  try
  {
    if (ioMarched.method == 3)
      return form->InterpolToNurbsSurface(iFactory, nullptr, tangents, ioTarget);
    const bool full = ioMarched.method == 5;
    KORMathSetOfPointsND* parameters = full && result.HasParameters() ? result.GetParam(iBlend) : nullptr;
    KORMathSetOfPointsND* seconds = full && result.HasSecondDerivatives() ? result.GetSecondDeriv(iBlend) : nullptr;
    return form->QuinticInterpolToNurbsSurface(iFactory, parameters, tangents, seconds, ioTarget, 3);
  }
  catch (KORError&)
  {
    return nullptr;
  }
}

void KORGeometricBlendSurfaceMk2::MakeSurfaces(Marched& ioMarched)
{
  if (_preview)
  {
    RemovePreview();
    for (long s = 0; s < _blends; ++s)
      ShowPreview(*ioMarched.result->GetNurbsMultiForm(s));
    return;
  }
  KORBlendSurfaceResult* last = _results;
  while (last && last->Next())
    last = last->Next();
  KORBlendSurfaceResult* const lastBefore = last;
  KORBlendSurfaceResult* target = _computed ? _results : nullptr;
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> pieces;
  for (long s = 0; s < _blends; ++s)
  {
    KORNurbsSurface* surface = Interpolate(ioMarched, s, _factory, target ? target->GetSurface() : nullptr);
    if (surface && !GeoBlendFinitePoles(surface))
    {
      // A new surface of undefined poles leaves the container; a refilled one stays the caller's.
      if (!target)
        _factory->Remove(surface, KORITOVContainer::KORRemoveObjectOnly);
      surface = nullptr;
    }
    if (!surface)
    {
      // What this run added goes with the failure: the caller gets no partial blend.
      KORBlendSurfaceResult* added = lastBefore ? lastBefore->Next() : _results;
      for (KORBlendSurfaceResult* r = added; r; r = r->Next())
        _factory->Remove(r->GetSurface(), KORITOVContainer::KORRemoveObjectOnly);
      Destroy(added);
      if (lastBefore)
        lastBefore->SetNext(nullptr);
      else
        _results = nullptr;
      _current = nullptr;
      _reset = true;
      GeoBlendRaiseNoBlend(__FILE__, __LINE__);
    }
    if (target)
      target = target->Next();
    else
    {
      auto* result = new KORBlendSurfaceResult(surface);
      if (last)
        result->Add(last);
      else
        _results = result;
      last = result;
    }
    if (ioMarched.report)
      if (KORNurbsSurface* test = Interpolate(ioMarched, s, _curvesFactory, nullptr))
        _marching->TestResultSurfacePrecision(test, s, 0);
    if (_multiFormMode)
      pieces.emplace_back(new KORFrFNurbsMultiForm(1, surface, nullptr));
  }
  if (_multiFormMode)
  {
    std::vector<KORFrFNurbsMultiForm*> forms;
    for (auto& piece : pieces)
      forms.push_back(piece.get());
    auto* concatenated = new KORFrFNurbsMultiForm(forms.data(), static_cast<long>(forms.size()), KORSqrtEpsg);
    delete _multiForm;
    _multiForm = concatenated;
  }
  _computed = true;
}
