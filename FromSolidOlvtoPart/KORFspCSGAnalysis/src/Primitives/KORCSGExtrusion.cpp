#include "KORCSGExtrusion.h"

#include "KORCSGError.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORIPrism.h"
#include "KORIPrtContainer.h"
#include "KORIPrtFactory.h"
#include "KORIPrtPart.h"
#include "KORIQEFPlane.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvConversionServices.h"
#include "KOROlvNuvReport.h"
#include "KORProcCompServices.h"

#include <cmath>
#include <memory>

KORImplementClass(KORCSGExtrusion, DataExtension, KORCSGPrimitive, FromSolidOlvtoPart)

namespace
{
// The cap faces of an extruded primitive.
constexpr int KORExtrusionCapType = 10;

// A feature answered with one reference for the caller, held.
KORISpecObject_var KORExtrusionHeld(KORISpecObject* iMade)
{
  KORISpecObject_var held(iMade);
  if (iMade)
    iMade->Release();
  return held;
}

// Ends the migration report KO when the migration leaves by an error.
class KORExtrusionReportGuard
{
public:
  explicit KORExtrusionReportGuard(KOROlvNuvReport& ioReport) : _report(ioReport) {}
  KORExtrusionReportGuard(const KORExtrusionReportGuard&) = delete;
  KORExtrusionReportGuard& operator=(const KORExtrusionReportGuard&) = delete;
  ~KORExtrusionReportGuard()
  {
    if (!_done)
      _report.EndTransaction(KOROlvNuvTransactionStatus::KO, nullptr);
  }
  void Done() { _done = true; }

private:
  KOROlvNuvReport& _report;
  bool _done = false;
};
} // namespace

KORCSGExtrusion::KORCSGExtrusion(int iJele, KORCSGSolid* iSolid) : KORCSGPrimitive(iJele, iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("<----> KORCSGExtrusion::KORCSGExtrusion\n");
}

KORCSGExtrusion::~KORCSGExtrusion()
{
  delete[] _startPlane;
  delete[] _endPlane;
}

void KORCSGExtrusion::SetPlaneCoefficients(double* iStart, double* iEnd)
{
  delete[] _startPlane;
  delete[] _endPlane;
  _startPlane = iStart;
  _endPlane = iEnd;
}

int KORCSGExtrusion::Migre(int iPolarity)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGExtrusion::Migre \n");
  int rc = MigreExtr(iPolarity, 1);
  if (rc != 0 && SeveralSketchNeeded() == 1)
    rc = MigreExtr(-iPolarity, 2);
  GetSolid()->Increment();
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGExtrusion::Migre rc %d\n", rc);
  return rc;
}

int KORCSGExtrusion::IsNecessaryToHaveARoot() const { return _nbDomains > 1 ? 1 : 0; }

int KORCSGExtrusion::MigreExtr(int iPolarity, int iSketchNumber)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGExtrusion::MigreExtr Polarite=%d\n", iPolarity);
  KORCSGSolid* solid = GetSolid();
  int model = solid->GetModel();
  SetCurrentModelOnNuv(&model);
  KOROlvNuvReport report(GetAddressOlv(), model);
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  KORExtrusionReportGuard guard(report);

  _undrawnCurves = KORRawCollint();
  const KORISketch_var sketch = CreateSketch(iSketchNumber);
  if (sketch == nullptr)
    KORCSGRaiseImpossible();
  const KORISpecObject_var profile(sketch);
  KORIPrtFactory_var factory = solid->GetPrtFactory();
  if (factory == nullptr || profile == nullptr)
    KORCSGRaiseImpossible();

  KORISpecObject_var feature;
  if (IsOffset() == 1)
  {
    double end = 0.0, start = 0.0;
    GetOffset(end, start);
    start = -start;
    const KORMathVector direction = GetDirection();
    const double axis[3] = {direction.GetX(), direction.GetY(), direction.GetZ()};
    if (CSGTraceOn)
      CSGTrace.TraPrint("     KORCSGExtrusion::MigreExtr offset1 (end) : %g offset2 (start) : %g\n", end, start);
    feature = KORExtrusionHeld(iPolarity == 1 ? factory->CreatePad(profile, end, start, axis)
                                              : factory->CreatePocket(profile, end, start, axis));
    ProcCompAnalysis(feature, GetAddressOlv(), model, 0);
  }
  else
  {
    const KORISpecObject_var plane1 = GetLimitPlane(1);
    const KORISpecObject_var plane2 = GetLimitPlane(2);
    const KORMathVector direction = GetDirection();
    const double axis[3] = {direction.GetX(), direction.GetY(), direction.GetZ()};
    if (CSGTraceOn)
      CSGTrace.TraPrint("    KORCSGExtrusion::MigreExtr avec Plans Limitants  Direction = %g %g %g\n", axis[0],
                        axis[1], axis[2]);
    if (iPolarity == 1)
      feature = KORExtrusionHeld(factory->CreatePadOnSketch(profile));
    else if (iPolarity == -1)
      feature = KORExtrusionHeld(factory->CreatePocketOnSketch(profile));
    ProcCompAnalysis(feature, GetAddressOlv(), model, 0);
    KORIPrism_var prism(feature);
    if (prism == nullptr)
      KORCSGRaiseImpossible();
    prism->SetStartLimitType(4);
    prism->SetStartLimitObject(plane2);
    prism->SetEndLimitType(4);
    prism->SetEndLimitObject(plane1);
    prism->SetDirection(axis);
  }
  PutResult(feature);
  KORListValKORISpecObject_var features;
  features.Append(feature);
  report.SetCorrespondingFeatures(&features);
  guard.Done();
  EndMigration(report, feature);
  report.SetCorrespondingFeatures(nullptr);
  if (CSGTraceOn)
    CSGTrace.TraPrint("<---- KORCSGExtrusion::MigreExtr \n");
  return 1;
}

KORMathVector KORCSGExtrusion::GetDirection()
{
  KORMathVector direction = GetOlvDirection(1);
  if (GetITra() != 0)
    direction = KORMathTransformation(GetTraValues()) * direction;
  // A null direction sweeps nothing.
  if (!(direction.Norm() > KOREpsilon))
    KORCSGRaiseImpossible();
  direction.Normalize();
  if (CSGTraceOn)
    CSGTrace.TraPrint("     KORCSGExtrusion::GetDirection = %g %g %g\n", direction.GetX(), direction.GetY(),
                      direction.GetZ());
  return direction;
}

KORISpecObject_var KORCSGExtrusion::GetLimitPlane(int iN)
{
  double* coefficients = iN == 1 ? _startPlane : _endPlane;
  if (coefficients == nullptr)
    KORCSGRaiseImpossible();
  std::unique_ptr<double[]> frame(KORCSGComputePlane(coefficients, 1, GetTraValues(), GetITra()));
  // The origin goes onto the extrusion axis, where the prism meets the plane.
  const KORMathPoint origin(frame[0], frame[3], frame[6]);
  const KORMathVector first(frame[1], frame[4], frame[7]);
  const KORMathVector second(frame[2], frame[5], frame[8]);
  const KORMathVector normal = first ^ second;
  double point[3];
  GetReferencePoint(point);
  const KORMathPoint reference(point[0], point[1], point[2]);
  const KORMathVector direction = GetDirection();
  const double along = normal * direction;
  if (std::fabs(along) > KORSqrtEpsg * normal.Norm())
  {
    const KORMathPoint onAxis = reference + ((normal * (origin - reference)) / along) * direction;
    frame[0] = onAxis.GetX();
    frame[3] = onAxis.GetY();
    frame[6] = onAxis.GetZ();
  }
  return CreatePlanSpec(frame.get(), 0, nullptr, 0);
}

KORUnicodeString KORCSGExtrusion::BuildEtiquette(int iItysur, int iNumsur)
{
  const char* key = MfKeyExtrudedFrom;
  KORUnicodeString sketchLabel;
  if (iItysur == KORExtrusionCapType)
    key = iNumsur == 2 ? MfKeyBottom : MfKeyTop;
  else
    KORBuildSketchEtiquette(GetSketchElement(iNumsur), KORUnicodeString(), sketchLabel);
  const KORISpecObject_var result = GetResult();
  if (result == nullptr)
    KORCSGRaiseImpossible();
  const int code = KORMfSyntaxeFsur(result, key);
  KORUnicodeString label;
  KORBuildPrismEtiquette(result, code, sketchLabel, label);
  return label;
}

int KORCSGExtrusion::GetNbDomains() const { return _nbDomains; }

void KORCSGExtrusion::SetNbDomains(int iCount) { _nbDomains = iCount; }

void KORCSGExtrusion::AddUndrawnContour(const int* iCurves, int iCount)
{
  for (int i = 0; iCurves && i < iCount; ++i)
    _undrawnCurves.Append(iCurves[i]);
}

void KORCSGExtrusion::EndMigration(KOROlvNuvReport& ioReport, const KORISpecObject_var& iFeature)
{
  if (_undrawnCurves.Size() == 0)
  {
    ioReport.EndTransaction(KOROlvNuvTransactionStatus::OK, nullptr);
    return;
  }
  ioReport.EndTransaction(KOROlvNuvTransactionStatus::Partial, " a contour of the profile was not drawn ");
  KORCSGSolid* solid = GetSolid();
  const KORIPrtContainer_var container = solid->GetPrtContainer();
  const KORIPrtPart_var part(container ? container->GetPart() : nullptr);
  // What cannot be told leaves the report partial all the same.
  try
  {
    GenerateOutputOlvNuv(solid->GetModel(), part, iFeature, GetAddressOlv(), _undrawnCurves, 0, 2);
  }
  catch (const KORError&)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" KORCSGExtrusion::EndMigration the undrawn contour could not be told\n");
  }
}

void KORCSGExtrusion::AddDomainCurveCount(int iCount) { _domainCurveCounts.Append(iCount); }

int KORCSGExtrusion::GetDomainOfFace(int iNumsur) const
{
  int sum = 0;
  for (int domain = 1; domain <= _domainCurveCounts.Size(); ++domain)
  {
    sum += _domainCurveCounts[domain];
    if (sum >= iNumsur)
      return domain;
  }
  return 0;
}

int KORCSGExtrusion::IsOffset() { return 1; }

int KORCSGExtrusion::SeveralSketchNeeded() { return 0; }

KORIPrism_var KORCSGExtrusion::ResultPrism() const
{
  KORIPrism_var prism(GetResult());
  if (prism == nullptr)
    KORCSGRaiseImpossible();
  return prism;
}

KORIPrism_var KORCSGExtrusion::ResultPrism(int iLimit) const
{
  KORIPrism_var prism(GetResult(iLimit));
  if (prism == nullptr)
    KORCSGRaiseImpossible();
  return prism;
}

int KORCSGExtrusion::GetNbLimits() const { return GetNbResult(); }

int KORCSGExtrusion::IsOwnCap(int iFace, int& oStart) const
{
  const InfoPath info = KORCSGGetInfoFsur(GetSolid(), iFace);
  if (info.Jfc != GetAddressOlv() || info.itysur != KORExtrusionCapType)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint("KORCSGExtrusion::UntilModification -> ko : corrupted csg definition \n");
    return 0;
  }
  oStart = (info.numsur == 2 && IsAKindOf("KORCSGPrisme")) || (info.numsur == 1 && IsAKindOf("KORCSGCylinderP"));
  return 1;
}

int KORCSGExtrusion::UntilModification(const KORRawCollint& iObjectsToSwap, int iTypeRelim, int iLimit)
{
  if (iTypeRelim != 5 && iTypeRelim != 6)
    KORCSGRaiseImpossible();
  if (iLimit < 1 || iLimit > GetNbLimits())
    return 0;
  const int mode = iTypeRelim == 5 ? 1 : 2;
  const KORIPrism_var prism = ResultPrism(iLimit);
  for (int i = 1; i <= iObjectsToSwap.Size(); ++i)
  {
    int start = 0;
    if (!IsOwnCap(iObjectsToSwap[i], start))
      return 0;
    if (start)
      prism->SetStartLimitType(mode);
    else
      prism->SetEndLimitType(mode);
  }
  return 1;
}

int KORCSGExtrusion::UntilModification(const KORRawCollint& iObjectsToSwap,
                                       const KORListValKORISpecObject_var& iSwapping, int)
{
  const int count = iObjectsToSwap.Size();
  // Lists of different sizes only for one face limited by the first of several objects; an empty
  // swapping list gives nothing to limit by.
  if (count != iSwapping.Size() && (count != 1 || iSwapping.Size() == 0))
    return 0;
  const KORIPrism_var prism = ResultPrism();
  for (int i = 1; i <= count; ++i)
  {
    int start = 0;
    if (!IsOwnCap(iObjectsToSwap[i], start))
      return 0;
    const KORISpecObject_var swapping = iSwapping[i];
    if (swapping == nullptr)
      KORCSGRaiseImpossible();
    const int mode = KORIQEFPlane_var(swapping) == nullptr ? 4 : 3;
    if (start)
    {
      prism->SetStartLimitType(mode);
      prism->SetStartLimitObject(swapping);
    }
    else
    {
      prism->SetEndLimitType(mode);
      prism->SetEndLimitObject(swapping);
    }
  }
  return 1;
}

int KORCSGExtrusion::UntilModif(int iObjectToSwap, const KORISpecObject_var& iSwapping, int iPlaneFlag, int iLimit)
{
  if (iSwapping == nullptr)
    KORCSGRaiseImpossible();
  if (iLimit < 1 || iLimit > GetNbLimits())
    return 0;
  int start = 0;
  if (!IsOwnCap(iObjectToSwap, start))
    return 0;
  const int mode = iPlaneFlag == 0 ? 3 : 4;
  const KORIPrism_var prism = ResultPrism(iLimit);
  if (start)
  {
    prism->SetStartLimitType(mode);
    prism->SetStartLimitObject(iSwapping);
  }
  else
  {
    prism->SetEndLimitType(mode);
    prism->SetEndLimitObject(iSwapping);
  }
  return 1;
}
