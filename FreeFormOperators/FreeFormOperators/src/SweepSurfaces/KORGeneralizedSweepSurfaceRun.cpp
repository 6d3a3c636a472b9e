#include "KORGeneralizedSweepSurfaceMk2.h"

#include "KORExtrudedSweepSurface.h"
#include "KORExtrudedSweepSurfaceResult.h"
#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFSweepShape.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMarchingOperator.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORNurbsSurface.h"
#include "KORSweepSurface.h"
#include "KORSweepSurfaceResult.h"
#include "Marching/KORMarchingEnvironment.h"
#include "SweepSurfaces/KORSweepSurfacesMarchedRun.h"
#include "Utilities/KORFrFFactoryTools.h"

#include <cmath>
#include <memory>
#include <vector>

struct KORGeneralizedSweepSurfaceMk2::RunContext
{
  KORMarchingOperator* marching = nullptr;
  KORFrFMultiFormResult* result = nullptr;
  bool cubic = false;
  long next = 0;
};

namespace
{
// The degree switch: read once, then -3 and -5 swap at every run. 1 for the cubic path.
bool SweepSurfacesCubicPath(int& ioDegree)
{
  if (ioDegree == 0)
  {
    const long value = KORMarchingInterpolationSwitch();
    ioDegree = value == 0 ? 5 : static_cast<int>(value);
  }
  if (ioDegree == -3)
    ioDegree = -5;
  else if (ioDegree == -5)
    ioDegree = -3;
  return ioDegree == 3 || ioDegree == -3;
}

bool SweepSurfacesPrecisionReport(int& ioSwitch)
{
  if (ioSwitch == 0)
    ioSwitch = KORMarchingVerifIsSet() ? 123 : -1;
  return ioSwitch == 123;
}

struct SweepSurfacesMarchingCleaner
{
  KORGeoFactory* factory;
  KORMarchingOperator*& marching;
  KORFrFMultiFormResult*& result;
  ~SweepSurfacesMarchingCleaner()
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
} // namespace

std::unique_ptr<KORKnotVector> KORSweepSurfacesCubicKnots(KORFrFNurbsMultiForm* const* iForms, long iCount)
{
  if (iCount <= 0 || !iForms || !iForms[0])
    return nullptr;
  const long m = iForms[0]->GetNumberOfForms();
  long width = 0;
  for (long q = 0; q < iCount; ++q)
    width += 3 * iForms[q]->GetNumberOfCPsByForm();
  if (m < 2 || width <= 0)
    return nullptr;
  KORMathSetOfPointsNDTwoTangents sections(width, m);
  std::vector<double> row(static_cast<std::size_t>(width));
  for (long s = 0; s < m; ++s)
  {
    std::size_t at = 0;
    for (long q = 0; q < iCount; ++q)
    {
      const KORFrFNurbsMultiForm* form = iForms[q];
      const KORMathPoint* poles = form->GetControlPoints();
      const long forms = form->GetNumberOfForms();
      for (long l = 0; l < form->GetNumberOfCPsByForm(); ++l)
      {
        const KORMathPoint& pole = poles[l * forms + (s < forms ? s : forms - 1)];
        row[at++] = pole.GetX();
        row[at++] = pole.GetY();
        row[at++] = pole.GetZ();
      }
    }
    sections.AddPoint(row.data());
  }
  std::vector<double> parameters(static_cast<std::size_t>(m));
  sections.InitializeParameters(parameters.data());
  return std::make_unique<KORKnotVector>(0, m, parameters.data(), 2, 0);
}

KORSweepSurface* KORSweepSurfacesWrap(KORGeoFactory* iFactory, KORNurbsSurface* iSurface)
{
  if (!iSurface)
    return nullptr;
  // Degenerate sections must not reach the container as a surface of undefined poles.
  if (!KORFrFHasFinitePoles(iSurface))
  {
    iFactory->Remove(iSurface, KORITOVContainer::KORRemoveObjectOnly);
    KORFrFRaise(0x20008, __FILE__, __LINE__, "interpolated sweep surface");
  }
  KORSweepSurface* sweep = iFactory->CreateSweepSurface(iSurface);
  iFactory->Remove(iSurface, KORITOVContainer::KORRemoveObjectOnly);
  return sweep;
}

void KORGeneralizedSweepSurfaceMk2::RunMarched(long iShapeCount, KORFrFSweepShape** iShapes)
{
  RunContext context;
  SweepSurfacesMarchingCleaner cleaner{_factory, context.marching, context.result};
  std::vector<const KORFrFGeneratingShape*> generating(iShapes, iShapes + iShapeCount);
  context.marching = CreateMarchingOperator(_factory, iShapeCount, generating.data());
  context.cubic = SweepSurfacesCubicPath(_NurbsDegree);
  context.result = context.cubic ? context.marching->GetResult() : context.marching->GetQuinticResult();
  ClearSweepResults();
  if (_multiShape)
    InterpolateExtruded(context);
  else
    InterpolatePlain(context, iShapeCount, iShapes);
}

namespace
{
// The interpolated sweep surface of multi-form k of the result; null when the result has none there.
KORSweepSurface* SweepSurfacesInterpolate(KORGeoFactory* iFactory, KORMarchingOperator* iMarching,
                                          KORFrFMultiFormResult& ioResult, long iK, bool iCubic,
                                          KORKnotVector* iKnots, bool iReport, long iI, long iJ)
{
  if (iK >= ioResult.GetNumberOfMultiForm())
    return nullptr;
  KORFrFNurbsMultiForm* form = ioResult.GetNurbsMultiForm(iK);
  if (!form)
    return nullptr;
  KORNurbsSurface* nurbs = nullptr;
  KORMathSetOfPointsND* tangents = ioResult.HasTangents() ? ioResult.GetTang(iK) : nullptr;
  if (iCubic)
    nurbs = tangents ? form->InterpolToNurbsSurface(iFactory, iKnots, tangents, nullptr)
                     : form->InterpolToNurbsSurface(iFactory, iKnots, nullptr);
  else if (ioResult.HasParameters() && ioResult.HasSecondDerivatives() && tangents)
  {
    KORMathSetOfPointsND* parameters = ioResult.GetParam(iK);
    KORMathSetOfPointsND* seconds = ioResult.GetSecondDeriv(iK);
    const int values = tangents->GetDimension() == 3 * form->GetNumberOfCPsByForm() ? 3 : 4;
    nurbs = form->QuinticInterpolToNurbsSurface(iFactory, parameters, tangents, seconds, nullptr, values);
  }
  if (nurbs && iReport)
    iMarching->TestResultSurfacePrecision(nurbs, iI, iJ);
  return KORSweepSurfacesWrap(iFactory, nurbs);
}
} // namespace

void KORGeneralizedSweepSurfaceMk2::InterpolateExtruded(RunContext& ioContext)
{
  const bool report = SweepSurfacesPrecisionReport(_DebugVerifPrecis);
  long i = 0;
  for (KORExtrudedSweepSurfaceResult* sweep = _extruded; sweep; sweep = sweep->Next(), ++i)
  {
    const long c = sweep->GetNumberOfCrossSurfaces();
    KORExtrudedSweepSurface** pieces = sweep->GetSurfaces();
    if (_canonicFlags && _canonicFlags[i])
    {
      for (long j = 0; j < c; ++j)
        pieces[j]->GetResult();
      // The marching ran over every domain: the exact row's sections are skipped, not given to the next row.
      ioContext.next += c;
      continue;
    }
    std::unique_ptr<KORKnotVector> knots;
    const long available = ioContext.result->GetNumberOfMultiForm() - ioContext.next;
    if (ioContext.cubic && available >= c)
      knots = KORSweepSurfacesCubicKnots(ioContext.result->GetNurbsMultiForm() + ioContext.next, c);
    for (long j = 0; j < c; ++j)
      pieces[j]->SetSweepSurface(SweepSurfacesInterpolate(_factory, ioContext.marching, *ioContext.result,
                                                          ioContext.next + j, ioContext.cubic, knots.get(), report, i,
                                                          j));
    ioContext.next += c;
  }
}

void KORGeneralizedSweepSurfaceMk2::InterpolatePlain(RunContext& ioContext, long iShapeCount,
                                                     KORFrFSweepShape** iShapes)
{
  const bool report = SweepSurfacesPrecisionReport(_DebugVerifPrecis);
  for (long i = 0; i < iShapeCount; ++i)
  {
    const long c = iShapes[i] ? iShapes[i]->GetNumberOfSurfaces() : 0;
    auto surfaces = std::make_unique<KORSweepSurface*[]>(static_cast<std::size_t>(c > 0 ? c : 0));
    std::unique_ptr<KORKnotVector> knots;
    const long available = ioContext.result->GetNumberOfMultiForm() - ioContext.next;
    if (ioContext.cubic && available >= c)
      knots = KORSweepSurfacesCubicKnots(ioContext.result->GetNurbsMultiForm() + ioContext.next, c);
    // The result joins the list before it is filled, so that a failing interpolation leaves every
    // surface made so far in the list that the next run removes.
    auto* result = new KORSweepSurfaceResult(surfaces.release(), c);
    _results = _results ? _results->Add(result) : result;
    for (long j = 0; j < c; ++j)
      result->GetSurfaces()[j] = SweepSurfacesInterpolate(_factory, ioContext.marching, *ioContext.result,
                                                          ioContext.next + j, ioContext.cubic, knots.get(), report, i,
                                                          j);
    ioContext.next += c;
  }
}
