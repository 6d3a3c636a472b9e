#include "KORCSGPrisme.h"

#include "KORCSGError.h"
#include "Services/KORCSGLegacyBlocks.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORI2DWFFactory.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"
#include "KOROlvSolidBlocks.h"

#include <cmath>
#include <memory>

KORImplementClass(KORCSGPrisme, DataExtension, KORCSGExtrusion, FromSolidOlvtoPart)

namespace
{
// The length in 8-byte words of a data block of an element (0: none).
int KORPrismeBlockLength(int iElement, int iKind) { return KORCSGLocateBlock(iElement, iKind).length; }
} // namespace

KORCSGPrisme::KORCSGPrisme(int iJele, KORCSGSolid* iSolid) : KORCSGExtrusion(iJele, iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("<----> KORCSGPrisme::KORCSGPrisme\n");
}

KORCSGPrisme::~KORCSGPrisme()
{
  delete[] _sketchPlane;
  delete[] _contourElements;
}

void KORCSGPrisme::InitInternalValues()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGPrisme::InitInternalValues\n");
  KORCSGMigrationFrame("KORCSGPrisme::InitInternalValues", [&] {
    KORCSGSolid* solid = GetSolid();
    int model = solid->GetModel();
    SetCurrentModelOnNuv(&model);
    const int element = GetAddressOlv();
    // Contour count, domain count and the plane's four numbers.
    if (KORPrismeBlockLength(element, KOROlvBlock::Profile) < 6)
      KORCSGRaiseImpossible();
    int contours = 0, domains = 0;
    std::unique_ptr<double[]> plane(KORCSGReadPrimitive(solid, element, &contours, &domains));
    delete[] _sketchPlane;
    _sketchPlane = plane.release();
    SetNbDomains(domains);
    std::unique_ptr<double[]> start(GetOlvPlane(1));
    std::unique_ptr<double[]> end(GetOlvPlane(2));
    SetPlaneCoefficients(start.release(), end.release());
    if (contours < 1)
    {
      solid->PutError(GetId());
      KORCSGRaiseImpossible();
    }
    // The curve elements are the prism's parents: exactly as many as the profile counts.
    int parents = 0, code = 0;
    lectp0(element, parents, code);
    if (code != 0 || parents != contours)
      KORCSGRaiseImpossible();
    std::unique_ptr<int[]> curves(new int[static_cast<size_t>(contours)]());
    lectp1(element, contours, curves.get(), code);
    if (code != 0)
      KORCSGRaiseImpossible();
    delete[] _contourElements;
    _contourElements = curves.release();
    _ContourNumber = contours;
    // Everything the migration reads is checked now, so that a prism whose data do not hold together
    // is refused before any sketch is drawn or curve re-typed.
    ReadDomainCurveCounts();
    CheckPlanes();
    if (CSGTraceOn)
      CSGTrace.TraPrint("      KORCSGPrisme::InitInternalValues  DomainsNumber = %d _ContourNumber = %d\n", domains,
                        contours);
  });
}

void KORCSGPrisme::CheckPlanes()
{
  const KORMathPlane profile = PlaneFromAxis(_sketchPlane, 1, Tra(), GetITra());
  PlaneFromAxis(GetStartPlaneCoefficients(), 1, Tra(), GetITra());
  PlaneFromAxis(GetEndPlaneCoefficients(), 1, Tra(), GetITra());
  // A direction along the profile's plane sweeps no volume.
  if (!(std::fabs(profile.GetNormal() * GetDirection()) > KORSqrtEpsg))
    KORCSGRaiseImpossible();
}

double* KORCSGPrisme::GetOlvPlane(int iI)
{
  int model = GetSolid()->GetModel();
  SetCurrentModelOnNuv(&model);
  const int element = GetAddressOlv();
  if (iI < 1 || KORPrismeBlockLength(element, KOROlvBlock::PlaneEquations) < 4 * iI)
    KORCSGRaiseImpossible();
  std::unique_ptr<double[]> equation(new double[4]());
  int code = 0;
  soclpt(element, 3, iI, equation.get(), code);
  if (code != 0)
    KORCSGRaiseImpossible();
  return equation.release();
}

std::vector<int> KORCSGPrisme::ReadDomainCurveCounts()
{
  const int domains = GetNbDomains();
  if (domains < 1 || domains > _ContourNumber)
    KORCSGRaiseImpossible();
  const int element = GetAddressOlv();
  const int length = KORPrismeBlockLength(element, KOROlvBlock::DomainCurves);
  if (length < domains)
    KORCSGRaiseImpossible();
  std::vector<int> counts(static_cast<size_t>(length), 0);
  int code = 0;
  soclto(element, length, counts.data(), code);
  if (code != 0)
    KORCSGRaiseImpossible();
  counts.resize(static_cast<size_t>(domains));
  // Each domain takes the next curves of the profile: none may be empty or reach past the last.
  long total = 0;
  for (int count : counts)
  {
    if (count < 1)
      KORCSGRaiseImpossible();
    total += count;
  }
  if (total > _ContourNumber)
    KORCSGRaiseImpossible();
  return counts;
}

int KORCSGPrisme::ModifySketchOffset(int iMode)
{
  _sketchOffset = iMode;
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <----> KORCSGPrisme::ModifySketchOffset \n");
  return 1;
}

int KORCSGPrisme::IsSketchOffset()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <----> KORCSGPrisme::IsSketchOffset = %d\n", _sketchOffset);
  return _sketchOffset;
}

int KORCSGPrisme::IsOffset()
{
  return KORCSGMigrationFrame("KORCSGPrisme::GetOffset 3", [&] {
    const KORMathPlane sketch = PlaneFromAxis(_sketchPlane, 1, Tra(), GetITra());
    const KORMathPlane first = PlaneFromAxis(GetStartPlaneCoefficients(), 1, Tra(), GetITra());
    const KORMathPlane second = PlaneFromAxis(GetEndPlaneCoefficients(), 1, Tra(), GetITra());
    const KORMathVector normal = sketch.GetNormal();
    const int answer = 1.0 - std::fabs(normal * first.GetNormal()) < KORSqrtEpsg &&
                       1.0 - std::fabs(normal * second.GetNormal()) < KORSqrtEpsg;
    if (CSGTraceOn)
      CSGTrace.TraPrint(" <----> KORCSGPrisme::IsOffset : %d\n", answer);
    return answer;
  }, [&](const KORError&) {
    return 0;
  });
}

double KORCSGPrisme::AxisParameter(int iPlane)
{
  double* coefficients = iPlane == 1 ? GetStartPlaneCoefficients() : GetEndPlaneCoefficients();
  const KORMathPlane plane = PlaneFromAxis(coefficients, 1, Tra(), GetITra());
  double point[3];
  GetReferencePoint(point);
  const KORMathPoint reference(point[0], point[1], point[2]);
  const KORMathVector direction = GetDirection();
  const KORMathVector normal = plane.GetNormal();
  const double along = normal * direction;
  // An axis along the plane never meets it.
  if (!(std::fabs(along) > KORSqrtEpsg))
    KORCSGRaiseImpossible();
  return (normal * (plane.GetOrigin() - reference)) / along;
}

void KORCSGPrisme::GetOffset(double& oOffset1, double& oOffset2)
{
  KORCSGMigrationFrame("KORCSGPrisme::GetOffset 2", [&] {
    if (!_offsetsComputed)
    {
      const double offset1 = AxisParameter(1);
      _offset2 = AxisParameter(2);
      _offset1 = offset1;
      _offsetsComputed = 1;
    }
    oOffset1 = _offset1;
    oOffset2 = _offset2;
  });
}

double KORCSGPrisme::GetOffset(int iNum)
{
  return KORCSGMigrationFrame("KORCSGPrisme::GetOffset 1", [&] {
    if (iNum == 1 || iNum == 2)
    {
      double offset1 = 0.0, offset2 = 0.0;
      GetOffset(offset1, offset2);
      return iNum == 1 ? offset1 : offset2;
    }
    const KORMathPlane sketch = PlaneFromAxis(_sketchPlane, 1, Tra(), GetITra());
    const KORMathPlane limit =
      PlaneFromAxis(GetStartPlaneCoefficients(), 1, Tra(), GetITra());
    const KORMathVector between = limit.GetOrigin() - sketch.GetOrigin();
    const double distance = between.Norm();
    if (!(distance > KORSqrtEpsg))
      return 0.0;
    const double cosine = std::cos(GetDirection().AngleTo(between) * KORDegreeToRadian);
    // Across the direction the limit plane is never reached.
    if (!(std::fabs(cosine) > KORSqrtEpsg))
      KORCSGRaiseImpossible();
    const double offset = distance / cosine;
    if (CSGTraceOn)
      CSGTrace.TraPrint(" <----> KORCSGPrisme::GetOffset (pour UpToNext) Num :%d Offset :%g\n", iNum, offset);
    return offset;
  });
}

KORISketch_var KORCSGPrisme::CreateSketch(int)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGPrisme::CreateSketch Jfc =%d Nombre de domaines a creer dans le Sketch : %d\n",
                      GetAddressOlv(), GetNbDomains());
  return KORCSGMigrationFrame("KORCSGPrisme::CreateSketch", [&] {
    int model = GetSolid()->GetModel();
    SetCurrentModelOnNuv(&model);
    const std::vector<int> counts = ReadDomainCurveCounts();
    KORMathPlane plane = PlaneFromAxis(_sketchPlane, 1, Tra(), GetITra());
    double moved[12];
    double* curveTransformation = GetITrap() != 0 ? const_cast<double*>(GetTraSurCrv()) : nullptr;
    int curveMoving = GetITrap();
    if (IsSketchOffset() != 0)
    {
      // The profile goes onto the first limit plane, its curves with it.
      const KORMathTransformation shift(GetOffset(0) * GetDirection());
      plane = shift * plane;
      const KORMathTransformation curves =
        GetITrap() != 0 ? shift * KORMathTransformation(GetTraSurCrv()) : shift;
      curves.GetCoef(moved);
      curveTransformation = moved;
      curveMoving = 1;
    }
    KORISketch_var sketch = CreateNewSketch(plane);
    if (sketch == nullptr)
      return sketch;
    sketch->OpenEdition();
    int first = 0;
    bool anyDrawn = false;
    for (int count : counts)
    {
      int drawn = count;
      if (CreateContour(sketch, drawn, _contourElements + first, curveTransformation, curveMoving, nullptr, 1))
        anyDrawn = true;
      else
        AddUndrawnContour(_contourElements + first, count);
      AddDomainCurveCount(GetNbContourCurves());
      first += count;
    }
    // The profile is complete: marked after its last contour, before the edition closes.
    KORI2DWFFactory_var wires(sketch);
    if (wires != nullptr)
      if (KORISpecObject* mark = wires->MarkProfile(nullptr, 255, 1))
        mark->Release();
    sketch->CloseEdition(0);
    // A profile of which no contour could be drawn has nothing to extrude.
    if (!anyDrawn)
      KORCSGRaiseImpossible();
    if (CSGTraceOn)
      CSGTrace.TraPrint("<---- KORCSGPrisme::CreateSketch\n");
    return sketch;
  });
}
