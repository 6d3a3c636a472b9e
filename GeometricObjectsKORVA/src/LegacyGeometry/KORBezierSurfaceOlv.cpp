#include "KORBezierSurfaceOlv.h"

#include "KORBezierSurface.h"
#include "KORDictionary.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KOROlvKnotSupport.h"
#include "KOROlvRoutines.h"
#include "KOROlvSurfaceSupport.h"
#include "TIE_KORBezierSurface.h"

#include <vector>

KORImplementClass(KORBezierSurfaceOlv, CodeExtension, KORGeometryOlv, GeometricObjectsKORVA)
KORImplementTIE(KORBezierSurface, KORBezierSurfaceOlv)

namespace
{
const int legacyBezierSurfaceLateTypes =
  (KORDictionary::Instance().AddLateTypeExtension("KOR_5_1", KORBezierSurface::MetaObject(),
                                                  &KOROlvSurfaceSupport::CreateWhereSupported<&KORBezierSurfaceOlv::CreateItself, KORBezierSurface>),
   KORDictionary::Instance().AddLateTypeExtension("KOR_5_2", KORBezierSurface::MetaObject(),
                                                  &KOROlvSurfaceSupport::CreateWhereSupported<&KORBezierSurfaceOlv::CreateItself, KORBezierSurface>),
   0);

// Points per direction of a legacy patch buffer.
constexpr int kPatchSide = 16;

// The sizes and the data of a Bezier grid's NURBS form.
struct BezierForm
{
  int missing = 0, polesU = 0, polesV = 0, degreeU = 0, knotsU = 0, distinctU = 0, degreeV = 0, knotsV = 0,
      distinctV = 0;
  std::vector<double> poles, knotValuesU, knotValuesV;
  std::vector<int> indicesU, indicesV;
};

void ReadBezierSizes(const KORSurfaceOlv& iSurface, int iModel, int iElement, bool iBuild, BezierForm& oForm)
{
  int code = 0;
  autfon();
  gslnsf(iModel, iElement, oForm.missing, oForm.polesU, oForm.polesV, oForm.degreeU, oForm.knotsU, oForm.distinctU,
         oForm.degreeV, oForm.knotsV, oForm.distinctV, code);
  if (!code && oForm.missing && iBuild)
  {
    gssbsf(iModel, iElement, 1, 0, code);
    if (!code)
      gslnsf(iModel, iElement, oForm.missing, oForm.polesU, oForm.polesV, oForm.degreeU, oForm.knotsU,
             oForm.distinctU, oForm.degreeV, oForm.knotsV, oForm.distinctV, code);
  }
  autfof();
  if (code)
    iSurface.RaiseGeometryError(code);
}

void ReadBezierForm(const KORSurfaceOlv& iSurface, int iModel, int iElement, BezierForm& ioForm)
{
  ioForm.poles.resize(3 * static_cast<size_t>(ioForm.polesU) * static_cast<size_t>(ioForm.polesV));
  ioForm.knotValuesU.resize(static_cast<size_t>(ioForm.knotsU));
  ioForm.knotValuesV.resize(static_cast<size_t>(ioForm.knotsV));
  ioForm.indicesU.resize(static_cast<size_t>(ioForm.distinctU));
  ioForm.indicesV.resize(static_cast<size_t>(ioForm.distinctV));
  int code = 0;
  autfon();
  gssnsf(iModel, iElement, ioForm.polesU, ioForm.polesV, ioForm.knotsU, ioForm.distinctU, ioForm.knotsV,
         ioForm.distinctV, ioForm.poles.data(), ioForm.knotValuesU.data(), ioForm.indicesU.data(),
         ioForm.knotValuesV.data(), ioForm.indicesV.data(), code);
  autfof();
  if (code)
    iSurface.RaiseGeometryError(code);
}

// The patches of the current limits in u and v.
void PatchCounts(const KORSurfaceOlv& iSurface, int iElement, long& oPatchesU, long& oPatchesV)
{
  int startPatches[2], endPatches[2], code = 0;
  double start[2], end[2];
  yprlel(iElement, startPatches, start, endPatches, end, code);
  if (code)
    iSurface.RaiseGeometryError(code);
  oPatchesU = endPatches[0] - startPatches[0] + 1, oPatchesV = endPatches[1] - startPatches[1] + 1;
}

// The poles of patch (i, j) from the element's first patch into a buffer of 16 x 16 points.
void ReadPatch(const KORSurfaceOlv& iSurface, int iModel, int iElement, long iPatchU, long iPatchV, double* oPoints,
               int& oCountU, int& oCountV)
{
  int code = 0;
  const int patchU = static_cast<int>(iPatchU), patchV = static_cast<int>(iPatchV);
  gsoimh(iModel, iElement, patchU, patchV, oPoints, oCountU, oCountV, code);
  if (!code && (oCountU < 1 || oCountU > kPatchSide || oCountV < 1 || oCountV > kPatchSide))
    code = KOROlvSurfaceSupport::kRefused;
  if (code)
    iSurface.RaiseGeometryError(code);
}
} // namespace

KORBezierSurfaceOlv::KORBezierSurfaceOlv(KORBaseUnknown* iElementObject) : KORSurfaceOlv(iElementObject)
{
  BezierForm form;
  ReadBezierSizes(*this, GetMnum(), GetJele(), true, form);
  ReadBezierForm(*this, GetMnum(), GetJele(), form);
  _knotsU = KOROlvDistinctKnots(*this, form.degreeU, form.knotValuesU, form.indicesU);
  _knotsV = KOROlvDistinctKnots(*this, form.degreeV, form.knotValuesV, form.indicesV);
  _degreeU = form.degreeU, _degreeV = form.degreeV;
}

KORBezierSurfaceOlv::~KORBezierSurfaceOlv() = default;

KORExtensionAdapter* KORBezierSurfaceOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORBezierSurfaceOlv(iElementObject);
}

int KORBezierSurfaceOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x6000002 || iTypeCode == 0x6020004 || iTypeCode == 0x6021005 ? 1 : 0;
}

KORMathGridOfPoints* KORBezierSurfaceOlv::GetNurbsControlPoints() const
{
  BezierForm form;
  ReadBezierSizes(*this, GetMnum(), GetJele(), false, form);
  ReadBezierForm(*this, GetMnum(), GetJele(), form);
  auto* grid = new KORMathGridOfPoints(form.polesU, form.polesV);
  for (int b = 0; b < form.polesV; ++b)
    for (int a = 0; a < form.polesU; ++a)
      grid->SetPoint(KOROlvSurfaceSupport::PointAt(form.poles.data() + 3 * (b * form.polesU + a)), a, b);
  return grid;
}

void KORBezierSurfaceOlv::GetNumberOfControlPoints(long& oNbPointsU, long& oNbPointsV) const
{
  const int model = GetMnum(), element = GetJele();
  long patchesU = 0, patchesV = 0;
  PatchCounts(*this, element, patchesU, patchesV);
  long countU = 0, countV = 0, patchU = 1, patchV = 1;
  bool doneU = false, doneV = false;
  double points[3 * kPatchSide * kPatchSide];
  autfon();
  // Along the diagonal, then along the last row or column: each patch column and row counted once.
  while (!doneU || !doneV)
  {
    int pointsU = 0, pointsV = 0;
    try
    {
      ReadPatch(*this, model, element, patchU, patchV, points, pointsU, pointsV);
    }
    catch (...)
    {
      autfof();
      throw;
    }
    if (!doneU)
    {
      countU += pointsU - 1;
      patchU < patchesU ? void(++patchU) : void(doneU = true);
    }
    if (!doneV)
    {
      countV += pointsV - 1;
      patchV < patchesV ? void(++patchV) : void(doneV = true);
    }
  }
  autfof();
  oNbPointsU = countU + 1, oNbPointsV = countV + 1;
}

KORMathPoint KORBezierSurfaceOlv::GetOneControlPoint(long iIndexU, long iIndexV) const
{
  long countU = 0, countV = 0;
  GetNumberOfControlPoints(countU, countV);
  if (iIndexU < 1 || iIndexU > countU || iIndexV < 1 || iIndexV > countV)
    RaiseGeometryError(KOROlvSurfaceSupport::kRefused);
  const int model = GetMnum(), element = GetJele();
  long patchU = 1, patchV = 1, firstU = 1, firstV = 1;
  double points[3 * kPatchSide * kPatchSide];
  for (;;)
  {
    int pointsU = 0, pointsV = 0;
    ReadPatch(*this, model, element, patchU, patchV, points, pointsU, pointsV);
    const bool foundU = iIndexU <= firstU + pointsU - 1, foundV = iIndexV <= firstV + pointsV - 1;
    if (foundU && foundV)
      return KOROlvSurfaceSupport::PointAt(points + 3 * ((iIndexU - firstU) + kPatchSide * (iIndexV - firstV)));
    if (!foundU)
      firstU += pointsU - 1, ++patchU;
    if (!foundV)
      firstV += pointsV - 1, ++patchV;
  }
}

void KORBezierSurfaceOlv::GetDegree(long& oDegreeU, long& oDegreeV) const
{
  double points[3 * kPatchSide * kPatchSide];
  int pointsU = 0, pointsV = 0;
  autfon();
  try
  {
    ReadPatch(*this, GetMnum(), GetJele(), 1, 1, points, pointsU, pointsV);
  }
  catch (...)
  {
    autfof();
    throw;
  }
  autfof();
  oDegreeU = pointsU - 1, oDegreeV = pointsV - 1;
}

KORSurParam KORBezierSurfaceOlv::GetStartLimit() const { return GetSurfaceStartLimit(GetJele(), this); }
KORSurParam KORBezierSurfaceOlv::GetEndLimit() const { return GetSurfaceEndLimit(GetJele(), this); }

KORSurLimits KORBezierSurfaceOlv::GetLimits() const
{
  return KORSurLimits(GetStartLimit(), GetEndLimit(), KORVerifyOrder);
}

KORSurLimits KORBezierSurfaceOlv::GetInternalLimits(long iPatchU, long iPatchV) const
{
  return GetSurfaceInternalLimits(GetJele(), iPatchU, iPatchV, this);
}

const KORSurface* KORBezierSurfaceOlv::GetGeometricRep() const { return QuerySurface(KORBezierSurface::ClassId()); }

KORCurve* KORBezierSurfaceOlv::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                         KORGeoFactory*) const
{
  const int direction = iIso == KORIsoParameterU ? 0 : 1;
  const int patch = static_cast<int>(direction == 0 ? iParam.GetPatchNumberU() : iParam.GetPatchNumberV());
  const double value = direction == 0 ? iParam.GetLocalParamU() : iParam.GetLocalParamV();
  int curve = 0, code = 0;
  autfon();
  gsctis(GetMnum(), GetJele(), direction, patch, value, curve, code);
  autfof();
  if (code)
    RaiseGeometryError(code);
  return KOROlvSurfaceSupport::BindNewBezierCurve(GetMnum(), curve);
}
