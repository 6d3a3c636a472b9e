#include "KORSurfaceOlv.h"

#include "KORBSplineSurface.h"
#include "KORBezierSurface.h"
#include "KORBoundedSurface.h"
#include "KORCone.h"
#include "KORCylinder.h"
#include "KORElementarySurface.h"
#include "KORKnotVector.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathPoint.h"
#include "KORMathSetOfLongs.h"
#include "KORMathVector.h"
#include "KOROlvCodes.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"
#include "KOROlvSurfaceSupport.h"
#include "KORRevolutionSurface.h"
#include "KORSphere.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"
#include "KORVAEntity.h"

#include <initializer_list>
#include <vector>

using KOROlvSurfaceSupport::kNotOffered;
using KOROlvSurfaceSupport::VectorAt;

namespace
{
// Stores a vector at a linear index of a grid; an index outside the grid is not written.
void SetGridVector(KORMathGridOfVectors* ioGrid, long iIndex, const double* iValues)
{
  if (!ioGrid)
    return;
  const long columns = ioGrid->GetNumberOfColumns();
  if (columns <= 0 || iIndex < 0 || iIndex >= ioGrid->GetNumberOfRows() * columns)
    return;
  ioGrid->SetVector(VectorAt(iValues), iIndex / columns, iIndex % columns);
}

// The current box of one patch in one direction; an element with no patch structure there (4577)
// takes the given range.
struct PatchRange
{
  double low;
  double high;
};

// Samples of one direction from (start, first patch) to (end, last patch), equally spaced along the
// summed patch lengths; the last sample is the end exactly. A legacy code is answered, else 0.
int WalkDirection(int iElement, int iDirection, int iOtherPatch, const KORParamData& iStart, const KORParamData& iEnd,
                  long iCount, std::vector<KORParamData>& oSamples)
{
  const long first = iStart.arcNumber, last = iEnd.arcNumber;
  if (last < first)
    return KOROlvCode::BadIndex;
  std::vector<PatchRange> ranges(static_cast<size_t>(last - first + 1));
  for (long patch = first; patch <= last; ++patch)
  {
    int patches[2];
    patches[iDirection] = static_cast<int>(patch);
    patches[1 - iDirection] = iOtherPatch;
    double low[2] = {0, 0}, high[2] = {0, 0};
    int code = 0;
    yprlim(iElement, patches, low, high, code);
    PatchRange& range = ranges[static_cast<size_t>(patch - first)];
    if (code == KOROlvCode::Unbounded)
      range = {iStart.localParam, iEnd.localParam};
    else if (code)
      return code;
    else
      range = {low[iDirection], high[iDirection]};
  }
  double total = 0.0;
  if (first == last)
    total = iEnd.localParam - iStart.localParam;
  else
  {
    total = ranges.front().high - iStart.localParam + iEnd.localParam - ranges.back().low;
    for (size_t k = 1; k + 1 < ranges.size(); ++k)
      total += ranges[k].high - ranges[k].low;
  }
  oSamples.assign(static_cast<size_t>(iCount), iEnd);
  if (iCount < 2)
    return 0;
  const double step = total / static_cast<double>(iCount - 1);
  long patch = first;
  double current = iStart.localParam;
  oSamples[0] = iStart;
  for (long k = 1; k + 1 < iCount; ++k)
  {
    double left = step;
    while (patch < last && left > ranges[static_cast<size_t>(patch - first)].high - current)
    {
      left -= ranges[static_cast<size_t>(patch - first)].high - current;
      ++patch;
      current = ranges[static_cast<size_t>(patch - first)].low;
    }
    current += left;
    oSamples[static_cast<size_t>(k)] = {current, patch};
  }
  return 0;
}
} // namespace

void KORSurfaceOlv::Evaluate(const KORSurParam& iParam, int iMask, double* oValues) const
{
  const int element = GetJele();
  const int patches[2] = {static_cast<int>(iParam.GetPatchNumberU()), static_cast<int>(iParam.GetPatchNumberV())};
  const double uv[2] = {iParam.GetLocalParamU(), iParam.GetLocalParamV()};
  int code = 0;
  ypreva(element, patches, 1, uv, iMask, oValues, code);
  if (code)
    RaiseGeometryError(code);
}

KORMathPoint KORSurfaceOlv::EvalPoint(const KORSurParam& iParam) const
{
  double values[3];
  Evaluate(iParam, 1, values);
  return KORMathPoint(values[0], values[1], values[2]);
}

void KORSurfaceOlv::EvalPoint(const KORSurParam&, KORMathPoint&) const { RaiseGeometryError(kNotOffered); }

void KORSurfaceOlv::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  double values[6];
  Evaluate(iParam, 2, values);
  oDu = VectorAt(values), oDv = VectorAt(values + 3);
}

void KORSurfaceOlv::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                    KORMathVector& oDvv) const
{
  double values[9];
  Evaluate(iParam, 4, values);
  oDuu = VectorAt(values), oDuv = VectorAt(values + 3), oDvv = VectorAt(values + 6);
}

void KORSurfaceOlv::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                   KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  double values[12];
  Evaluate(iParam, 8, values);
  oDuuu = VectorAt(values), oDuuv = VectorAt(values + 3), oDuvv = VectorAt(values + 6), oDvvv = VectorAt(values + 9);
}

KORMathDirection KORSurfaceOlv::EvalNormal(const KORSurParam& iParam) const
{
  KORMathVector du, dv;
  EvalFirstDeriv(iParam, du, dv);
  return KORMathDirection(du ^ dv);
}

void KORSurfaceOlv::EvalNormal(const KORSurParam&, KORMathDirection&) const { RaiseGeometryError(kNotOffered); }

void KORSurfaceOlv::Eval(const KORSurLimits& iLimits, long iMask, KORMathGridOfPoints* oPoints,
                         KORMathGridOfVectors* oFirst, KORMathGridOfVectors* oSecond) const
{
  if (!oPoints)
    return;
  const long rows = oPoints->GetNumberOfRows(), columns = oPoints->GetNumberOfColumns();
  if (rows < 1 || columns < 1)
    return;
  const KORSurParam start = iLimits.GetStartParam(), end = iLimits.GetEndParam();
  const int element = GetJele();
  std::vector<KORParamData> samplesU, samplesV;
  int code = WalkDirection(element, 0, static_cast<int>(start.GetPatchNumberV()), start.GetParamDataU(),
                           end.GetParamDataU(), rows, samplesU);
  if (!code)
    code = WalkDirection(element, 1, static_cast<int>(start.GetPatchNumberU()), start.GetParamDataV(),
                         end.GetParamDataV(), columns, samplesV);
  if (code)
    RaiseGeometryError(code);
  const int mask = static_cast<int>(iMask & 7);
  if (!mask)
    return;
  for (long j = 0; j < columns; ++j)
    for (long i = 0; i < rows; ++i)
    {
      const KORParamData& u = samplesU[static_cast<size_t>(i)];
      const KORParamData& v = samplesV[static_cast<size_t>(j)];
      const int patches[2] = {static_cast<int>(u.arcNumber), static_cast<int>(v.arcNumber)};
      const double uv[2] = {u.localParam, v.localParam};
      double values[18];
      ypreva(element, patches, 1, uv, mask, values, code);
      if (code)
        RaiseGeometryError(code);
      const long k = j * rows + i;
      const double* next = values;
      if (mask & 1)
        oPoints->SetPoint(KORMathPoint(next[0], next[1], next[2]), i, j), next += 3;
      if (mask & 2)
        SetGridVector(oFirst, 2 * k, next), SetGridVector(oFirst, 2 * k + 1, next + 3), next += 6;
      if (mask & 4)
        for (long d = 0; d < 3; ++d)
          SetGridVector(oSecond, 3 * k + d, next + 3 * d);
    }
}

void KORSurfaceOlv::EvalMultiple(const KORSurLimits&, long, long, const KORSurEvalCommand&, KORSurEvalResult&) const
{
  RaiseGeometryError(kNotOffered);
}

void KORSurfaceOlv::EvalLocal(const KORSurParam&, const KORSurEvalCommand&, KORSurEvalLocal&) const
{
  RaiseGeometryError(kNotOffered);
}

void KORSurfaceOlv::GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const
{
  // The counts are used as the routine leaves them.
  int counts[2] = {0, 0}, code = 0;
  ysrsel(GetJele(), counts, code);
  oNbPatchesU = counts[0], oNbPatchesV = counts[1];
}

KORMathSetOfLongs* KORSurfaceOlv::GetNumberOfComponent() const
{
  long counts[2] = {0, 0};
  GetNumberOfComponent(counts[0], counts[1]);
  return new KORMathSetOfLongs(2, counts);
}

namespace
{
int ClosureKind(const KORSurfaceOlv& iSurface, int iElement)
{
  int kind = 0, code = 0;
  surclo(iElement, kind, code);
  if (code)
    iSurface.RaiseGeometryError(code);
  return kind;
}
} // namespace

unsigned char KORSurfaceOlv::IsClosedU() const
{
  const int kind = ClosureKind(*this, GetJele());
  return kind == 1 || kind == 3 ? 1 : 0;
}

unsigned char KORSurfaceOlv::IsClosedV() const
{
  const int kind = ClosureKind(*this, GetJele());
  return kind == 2 || kind == 3 ? 1 : 0;
}

void KORSurfaceOlv::GetStartLimit(KORSurParam&) const { RaiseGeometryError(kNotOffered); }
void KORSurfaceOlv::GetEndLimit(KORSurParam&) const { RaiseGeometryError(kNotOffered); }
void KORSurfaceOlv::GetLimits(KORSurLimits&) const { RaiseGeometryError(kNotOffered); }
void KORSurfaceOlv::GetInternalLimits(long, long, KORSurLimits&) const { RaiseGeometryError(kNotOffered); }

KORSurLimits KORSurfaceOlv::GetMaxLimits() const
{
  long nbU = 0, nbV = 0;
  GetNumberOfComponent(nbU, nbV);
  const int element = GetJele();
  const int first[2] = {1, 1}, last[2] = {static_cast<int>(nbU), static_cast<int>(nbV)};
  double low[2] = {0, 0}, high[2] = {0, 0}, unused[2] = {0, 0};
  int code = 0;
  // The boxes are used as the routine leaves them.
  yprdef(element, first, low, unused, code);
  yprdef(element, last, unused, high, code);
  return KORSurLimits({low[0], 1}, {low[1], 1}, {high[0], nbU}, {high[1], nbV}, this, KORVerifyOrder);
}

void KORSurfaceOlv::GetMaxLimits(KORSurLimits&) const { RaiseGeometryError(kNotOffered); }

KORSurLimits KORSurfaceOlv::GetInternalMaxLimits(long, long) const { RaiseGeometryError(kNotOffered); }
void KORSurfaceOlv::GetInternalMaxLimits(long, long, KORSurLimits&) const { RaiseGeometryError(kNotOffered); }
void KORSurfaceOlv::SetLimits(const KORSurLimits&) { RaiseGeometryError(kNotOffered); }

const KORKnotVector* KORSurfaceOlv::GetKnotVectorU() const { return nullptr; }
const KORKnotVector* KORSurfaceOlv::GetKnotVectorV() const { return nullptr; }
const KORSurParamReference* KORSurfaceOlv::GetParamReference() const { return this; }

namespace
{
KORParamData LocalOf(const KORKnotVector* iKnots, double iGlobal)
{
  KORParamData data{iGlobal, 1};
  if (iKnots)
    iKnots->ConvertGlobalToLocalParameter(iGlobal, data.localParam, data.arcNumber);
  return data;
}

double GlobalOf(const KORKnotVector* iKnots, const KORParamData& iParam)
{
  double global = iParam.localParam;
  if (iKnots)
    iKnots->ConvertLocalToGlobalParameter(iParam.localParam, iParam.arcNumber, global);
  return global;
}
} // namespace

KORSurParam KORSurfaceOlv::CreateParam(const double& iGlobalU, const double& iGlobalV) const
{
  return KORSurParam(LocalOf(GetKnotVectorU(), iGlobalU), LocalOf(GetKnotVectorV(), iGlobalV), this);
}

KORSurParam KORSurfaceOlv::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                       const long& iPatchV) const
{
  return KORSurParam(iPatchU, iLocalU, iPatchV, iLocalV, this);
}

void KORSurfaceOlv::CreateParam(const double&, const double&, KORSurParam&) const { RaiseGeometryError(kNotOffered); }

void KORSurfaceOlv::CreateParam(const double&, const long&, const double&, const long&, KORSurParam&) const
{
  RaiseGeometryError(kNotOffered);
}

double KORSurfaceOlv::ComputeGlobalParamU(const KORParamData& iParam) const
{
  return GlobalOf(GetKnotVectorU(), iParam);
}
double KORSurfaceOlv::ComputeGlobalParamV(const KORParamData& iParam) const
{
  return GlobalOf(GetKnotVectorV(), iParam);
}

void KORSurfaceOlv::ComputeLocalPositionU(double iGlobal, KORParamData& oParam) const
{
  oParam = LocalOf(GetKnotVectorU(), iGlobal);
}

void KORSurfaceOlv::ComputeLocalPositionV(double iGlobal, KORParamData& oParam) const
{
  oParam = LocalOf(GetKnotVectorV(), iGlobal);
}

KORCurve* KORSurfaceOlv::ExtractIsoParametricCurve(KORIsoParameter, const KORSurParam&, KORGeoFactory*) const
{
  return nullptr;
}

const KORSurface* KORSurfaceOlv::QuerySurface(const IID& iInterface) const
{
  // Borrowed by the caller, as the modeler's surfaces answer it.
  return static_cast<const KORSurface*>(KeptInterface(iInterface));
}

const KORSurface* KORSurfaceOlv::GetGeometricRep() const { return QuerySurface(KORSurface::ClassId()); }

unsigned char KORSurfaceOlv::IsInvariant(const KORMathTransformation&, KORMathTransformation2D*) const { return 0; }
short KORSurfaceOlv::GetOrientation() const { return 1; }
void KORSurfaceOlv::SetOrientation(short) { RaiseGeometryError(kNotOffered); }
KORIsoParameter KORSurfaceOlv::IsLinear() const { return KORIsoParameterU; }
KORIsoParameter KORSurfaceOlv::IsCircular() const { return KORIsoParameterU; }
KORMathFunctionRN* KORSurfaceOlv::GetImplicitEquation() const { return nullptr; }

void KORSurfaceOlv::GetBox(const KORSurLimits&, KORMathBox&) const { RaiseGeometryError(kNotOffered); }
void KORSurfaceOlv::GetMappingU(KORMathTransformation1D&) const { RaiseGeometryError(kNotOffered); }
void KORSurfaceOlv::GetMappingV(KORMathTransformation1D&) const { RaiseGeometryError(kNotOffered); }
unsigned char KORSurfaceOlv::IsConfused(const KORMathTransformation&, const KORSurface*, KORMathTransformation2D*) const
{
  RaiseGeometryError(kNotOffered);
}
void KORSurfaceOlv::Lock() { RaiseGeometryError(kNotOffered); }
void KORSurfaceOlv::Unlock() { RaiseGeometryError(kNotOffered); }
void KORSurfaceOlv::OpenEquation() { RaiseGeometryError(kNotOffered); }
void KORSurfaceOlv::CloseEquation() const { RaiseGeometryError(kNotOffered); }
void KORSurfaceOlv::GetEquation(long, long, const KORMathFunctionXY*&, const KORMathFunctionXY*&,
                                const KORMathFunctionXY*&) const
{
  RaiseGeometryError(kNotOffered);
}
void KORSurfaceOlv::GetGlobalEquation(const KORMathFunctionXY*&, const KORMathFunctionXY*&,
                                      const KORMathFunctionXY*&) const
{
  RaiseGeometryError(kNotOffered);
}
unsigned char KORSurfaceOlv::HasImplicitEquation() const { RaiseGeometryError(kNotOffered); }
KORMathCurve* KORSurfaceOlv::GetMathCurve(KORIsoParameter, const KORSurParam&) const
{
  RaiseGeometryError(kNotOffered);
}
unsigned char KORSurfaceOlv::HasMathCurve(KORIsoParameter, const KORSurParam&) const
{
  RaiseGeometryError(kNotOffered);
}
KORMathBox KORSurfaceOlv::GetInternalBoundingBox(long, long) const { RaiseGeometryError(kNotOffered); }
void KORSurfaceOlv::GetInternalBoundingBox(long, long, KORMathBox&) const { RaiseGeometryError(kNotOffered); }
KORMathBox KORSurfaceOlv::GetInternalMaxBoundingBox(long, long) const { RaiseGeometryError(kNotOffered); }
void KORSurfaceOlv::GetInternalMaxBoundingBox(long, long, KORMathBox&) const { RaiseGeometryError(kNotOffered); }
void KORSurfaceOlv::GetDirBox(KORMathDirBox&) const { RaiseGeometryError(kNotOffered); }
void KORSurfaceOlv::GetInternalDirBox(long, long, KORMathDirBox&) const { RaiseGeometryError(kNotOffered); }
KORSurface::KORSolutionDiagnostic KORSurfaceOlv::GetParam(const KORMathPoint&, KORSurParam&,
                                                          const KORSurLimits&) const
{
  RaiseGeometryError(kNotOffered);
}
KORSurface::KORSolutionDiagnostic KORSurfaceOlv::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const
{
  return GetParam(iPoint, oParam, GetLimits());
}
KORSurface::KORSolutionDiagnostic KORSurfaceOlv::GetParamOnIsopar(const KORMathPoint&, const KORIsoParameter&,
                                                                  const KORSurParam&, const KORSurParam&,
                                                                  double&) const
{
  RaiseGeometryError(kNotOffered);
}
unsigned char KORSurfaceOlv::Compare(const KORSurParam&, const KORSurParam&) const { RaiseGeometryError(kNotOffered); }
KORSurface* KORSurfaceOlv::CreateOffset(KORGeoFactory*, const double&, const KORSurLimits&,
                                        KORMathTransformation2D*&) const
{
  RaiseGeometryError(kNotOffered);
}

namespace
{
void CurrentLimits(const int& iElement, int* oStartPatches, double* oStart, int* oEndPatches, double* oEnd)
{
  int code = 0;
  yprlel(iElement, oStartPatches, oStart, oEndPatches, oEnd, code);
  if (code)
    RaiseGeometricObjectsError(code);
}
} // namespace

KORSurParam GetSurfaceStartLimit(const int& iElement, const KORSurfaceOlv* iSurface)
{
  int startPatches[2], endPatches[2];
  double start[2], end[2];
  CurrentLimits(iElement, startPatches, start, endPatches, end);
  return iSurface->CreateParam(start[0], long{startPatches[0]}, start[1], long{startPatches[1]});
}

KORSurParam GetSurfaceEndLimit(const int& iElement, const KORSurfaceOlv* iSurface)
{
  int startPatches[2], endPatches[2];
  double start[2], end[2];
  CurrentLimits(iElement, startPatches, start, endPatches, end);
  return iSurface->CreateParam(end[0], long{endPatches[0]}, end[1], long{endPatches[1]});
}

KORSurLimits GetSurfaceInternalLimits(const int& iElement, const long& iPatchU, const long& iPatchV,
                                      const KORSurfaceOlv* iSurface)
{
  const int patches[2] = {static_cast<int>(iPatchU), static_cast<int>(iPatchV)};
  double low[2] = {0, 0}, high[2] = {0, 0};
  int code = 0;
  yprlim(iElement, patches, low, high, code);
  if (code)
    RaiseGeometricObjectsError(code);
  return KORSurLimits(iSurface->CreateParam(low[0], iPatchU, low[1], iPatchV),
                      iSurface->CreateParam(high[0], iPatchU, high[1], iPatchV), KORVerifyOrder);
}

namespace
{
// The surface kind of an element: its canonical block's kind, else the legacy kind of a free-form
// surface; -1 when it has none.
int SurfaceKind(int iElement)
{
  int offset = 0, length = 0;
  adresc(iElement, 51, offset, length);
  const KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  const long long at = static_cast<long long>(areas.decale[8]) + offset - 1;
  if (offset != 0 && length > 0 && at >= 0 && at < static_cast<long long>(areas.data.size()))
  {
    switch (static_cast<int>(areas.data[static_cast<size_t>(at)]))
    {
    case 5:
      return 1;
    case 7:
      return 2;
    case 9:
      return 3;
    case 11:
      return 4;
    case 6:
      return 5;
    default:
      return -1;
    }
  }
  int kind = -1, code = 0;
  autfon();
  gstisf(1, iElement, kind, code);
  autfof();
  return code ? -1 : kind;
}

bool AnyOf(const IID& iInterface, std::initializer_list<const IID*> iAccepted)
{
  for (const IID* accepted : iAccepted)
    if (*accepted == iInterface)
      return true;
  return false;
}
} // namespace

int KORSurfacePreCondOlv(KORBaseUnknown* iPlug, const IID& iInterface)
{
  if (!iPlug)
    return 0;
  const int element = GetKORVAEntity(iPlug).GetJele();
  const int kind = SurfaceKind(element);
  const IID& bspline = KORBSplineSurface::ClassId();
  const IID& bounded = KORBoundedSurface::ClassId();
  const IID& surface = KORSurface::ClassId();
  const IID& geometry = KORGeometry::ClassId();
  const IID& bezier = KORBezierSurface::ClassId();
  const IID& elementary = KORElementarySurface::ClassId();
  switch (kind)
  {
  case 0:
  case 10:
    return AnyOf(iInterface, {&bspline, &bounded, &surface, &geometry, &bezier});
  case 1:
    return AnyOf(iInterface, {&KORSphere::ClassId(), &elementary, &bounded, &surface, &geometry, &bezier});
  case 2:
  case 3:
  case 4:
  {
    const IID& own = kind == 2 ? KORCylinder::ClassId() : kind == 3 ? KORCone::ClassId() : KORTorus::ClassId();
    return AnyOf(iInterface, {&own, &elementary, &bounded, &surface, &geometry, &bezier});
  }
  case 5:
    return AnyOf(iInterface, {&KORRevolutionSurface::ClassId(), &elementary, &bspline, &bounded, &surface, &geometry,
                              &bezier});
  case 6:
    return AnyOf(iInterface, {&KORTabulatedCylinder::ClassId(), &bspline, &bounded, &surface, &geometry, &bezier});
  case 7:
    return AnyOf(iInterface, {&bspline, &bounded, &KORTabulatedCylinder::ClassId(), &surface, &geometry, &bezier});
  default:
    return 0;
  }
}
