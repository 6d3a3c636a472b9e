#include "KORNurbsSurfaceOlv.h"

#include "KORCurve.h"
#include "KORDictionary.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"
#include "KORNurbsSurface.h"
#include "KOROlvRoutines.h"
#include "KOROlvSurfaceSupport.h"
#include "KORVABinding.h"
#include "TIE_KORNurbsSurface.h"

#include <vector>

KORImplementClass(KORNurbsSurfaceOlv, CodeExtension, KORGeometryOlv, GeometricObjectsKORVA)
KORImplementTIE(KORNurbsSurface, KORNurbsSurfaceOlv)

namespace
{
const int legacyNurbsSurfaceLateType =
  (KORDictionary::Instance().AddLateTypeExtension("KOR_47_1", KORNurbsSurface::MetaObject(),
                                                  &KORNurbsSurfaceOlv::CreateItself),
   0);

// A legacy NURBS parameter is global and local at once: its patch is the knot span that holds it.
class LegacyNurbsKnotVector : public KORKnotVector
{
public:
  using KORKnotVector::KORKnotVector;
  void ConvertGlobalToLocalParameter(const double& iGlobal, double& oLocal, long& oArc) const override
  {
    oArc = SearchArcFromParameter(iGlobal);
    oLocal = iGlobal;
  }
  void ConvertLocalToGlobalParameter(const double& iLocal, const long&, double& oGlobal) const override
  {
    oGlobal = iLocal;
  }
};

// The whole NURBS form of an element, poles and weights with u running fastest.
struct NurbsForm
{
  int rational = 0, polesU = 0, polesV = 0, degreeU = 0, degreeV = 0, knotsU = 0, knotsV = 0;
  std::vector<double> poles, weights, knotValuesU, knotValuesV;
  std::vector<int> multiplicitiesU, multiplicitiesV;

  size_t At(long iIndexU, long iIndexV) const
  {
    return static_cast<size_t>(iIndexU - 1) + static_cast<size_t>(iIndexV - 1) * static_cast<size_t>(polesU);
  }
};

void ReadSizes(const KORSurfaceOlv& iSurface, int iModel, int iElement, NurbsForm& oForm)
{
  int code = 0;
  gslnbs(iModel, iElement, oForm.rational, oForm.polesU, oForm.polesV, oForm.degreeU, oForm.degreeV, oForm.knotsU,
         oForm.knotsV, code);
  if (code)
    iSurface.RaiseGeometryError(code);
}

void ReadForm(const KORSurfaceOlv& iSurface, int iModel, int iElement, NurbsForm& ioForm)
{
  const size_t poles = static_cast<size_t>(ioForm.polesU) * static_cast<size_t>(ioForm.polesV);
  ioForm.poles.resize(3 * poles);
  ioForm.weights.resize(poles);
  ioForm.knotValuesU.resize(static_cast<size_t>(ioForm.knotsU));
  ioForm.multiplicitiesU.resize(static_cast<size_t>(ioForm.knotsU));
  ioForm.knotValuesV.resize(static_cast<size_t>(ioForm.knotsV));
  ioForm.multiplicitiesV.resize(static_cast<size_t>(ioForm.knotsV));
  int polesU = 0, code = 0;
  girnbs(iModel, iElement, ioForm.polesU, ioForm.polesV, ioForm.knotsU, ioForm.knotsV, ioForm.poles.data(),
         ioForm.weights.data(), ioForm.degreeU, ioForm.knotValuesU.data(), ioForm.multiplicitiesU.data(),
         ioForm.degreeV, ioForm.knotValuesV.data(), ioForm.multiplicitiesV.data(), polesU, code);
  if (code)
    iSurface.RaiseGeometryError(code);
}

// Sizes, then the index checked against them, then the whole form.
NurbsForm FormForIndex(const KORSurfaceOlv& iSurface, int iModel, int iElement, long iIndexU, long iIndexV)
{
  NurbsForm form;
  ReadSizes(iSurface, iModel, iElement, form);
  if (iIndexU < 1 || iIndexU > form.polesU || iIndexV < 1 || iIndexV > form.polesV)
    iSurface.RaiseGeometryError(KOROlvSurfaceSupport::kRefused);
  ReadForm(iSurface, iModel, iElement, form);
  return form;
}

void WriteForm(const KORSurfaceOlv& iSurface, int iModel, int iElement, const NurbsForm& iForm)
{
  int written = 0, code = 0;
  gcwnbs(iModel, 1, iElement, iForm.rational, iForm.degreeU, iForm.degreeV, iForm.polesU, iForm.polesV, iForm.knotsU,
         iForm.knotsV, iForm.knotValuesU.data(), iForm.multiplicitiesU.data(), iForm.knotValuesV.data(),
         iForm.multiplicitiesV.data(), iForm.poles.data(), iForm.weights.data(), written, code);
  if (code)
    iSurface.RaiseGeometryError(code);
}

std::shared_ptr<const KORKnotVector> MakeKnots(int iDegree, const std::vector<double>& iValues,
                                               const std::vector<int>& iMultiplicities)
{
  const std::vector<long> multiplicities(iMultiplicities.begin(), iMultiplicities.end());
  return std::make_shared<const LegacyNurbsKnotVector>(long{iDegree}, 0L, static_cast<long>(iValues.size()),
                                                       iValues.data(), multiplicities.data(), 0L);
}
} // namespace

KORNurbsSurfaceOlv::KORNurbsSurfaceOlv(KORBaseUnknown* iElementObject) : KORSurfaceOlv(iElementObject)
{
  NurbsForm form;
  ReadSizes(*this, GetMnum(), GetJele(), form);
  ReadForm(*this, GetMnum(), GetJele(), form);
  _knotsU = MakeKnots(form.degreeU, form.knotValuesU, form.multiplicitiesU);
  _knotsV = MakeKnots(form.degreeV, form.knotValuesV, form.multiplicitiesV);
}

KORNurbsSurfaceOlv::~KORNurbsSurfaceOlv() = default;

KORExtensionAdapter* KORNurbsSurfaceOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORNurbsSurfaceOlv(iElementObject);
}

int KORNurbsSurfaceOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x6000002 || iTypeCode == 0x6070004 ? 1 : 0;
}

KORMathPoint KORNurbsSurfaceOlv::GetOneControlPoint(long iIndexU, long iIndexV) const
{
  const NurbsForm form = FormForIndex(*this, GetMnum(), GetJele(), iIndexU, iIndexV);
  return KOROlvSurfaceSupport::PointAt(form.poles.data() + 3 * form.At(iIndexU, iIndexV));
}

double KORNurbsSurfaceOlv::GetOneWeight(long iIndexU, long iIndexV) const
{
  const NurbsForm form = FormForIndex(*this, GetMnum(), GetJele(), iIndexU, iIndexV);
  return form.weights[form.At(iIndexU, iIndexV)];
}

void KORNurbsSurfaceOlv::SetOneControlPoint(long iIndexU, long iIndexV, const KORMathPoint& iPoint)
{
  NurbsForm form = FormForIndex(*this, GetMnum(), GetJele(), iIndexU, iIndexV);
  double* pole = form.poles.data() + 3 * form.At(iIndexU, iIndexV);
  pole[0] = iPoint.GetX(), pole[1] = iPoint.GetY(), pole[2] = iPoint.GetZ();
  WriteForm(*this, GetMnum(), GetJele(), form);
}

void KORNurbsSurfaceOlv::SetOneWeight(long iIndexU, long iIndexV, double iWeight)
{
  NurbsForm form = FormForIndex(*this, GetMnum(), GetJele(), iIndexU, iIndexV);
  form.weights[form.At(iIndexU, iIndexV)] = iWeight;
  WriteForm(*this, GetMnum(), GetJele(), form);
}

unsigned char KORNurbsSurfaceOlv::IsRational() const
{
  // The code is not examined: an unreadable element answers its flag as left, 0.
  NurbsForm form;
  int code = 0;
  gslnbs(GetMnum(), GetJele(), form.rational, form.polesU, form.polesV, form.degreeU, form.degreeV, form.knotsU,
         form.knotsV, code);
  return static_cast<unsigned char>(form.rational & 0xff);
}

KORSurParam KORNurbsSurfaceOlv::GetStartLimit() const { return GetSurfaceStartLimit(GetJele(), this); }
KORSurParam KORNurbsSurfaceOlv::GetEndLimit() const { return GetSurfaceEndLimit(GetJele(), this); }

KORSurLimits KORNurbsSurfaceOlv::GetLimits() const
{
  return KORSurLimits(GetStartLimit(), GetEndLimit(), KORVerifyOrder);
}

KORSurLimits KORNurbsSurfaceOlv::GetInternalLimits(long iPatchU, long iPatchV) const
{
  return GetSurfaceInternalLimits(GetJele(), iPatchU, iPatchV, this);
}

KORCurve* KORNurbsSurfaceOlv::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                       KORGeoFactory*) const
{
  const int iso = iIso == KORIsoParameterU ? 1 : 2;
  const double value = iso == 1 ? iParam.GetLocalParamU() : iParam.GetLocalParamV();
  int curve = 0, code = 0;
  gsniso(GetMnum(), GetJele(), iso, value, curve, code);
  if (code)
    RaiseGeometryError(code);
  return static_cast<KORCurve*>(KORVABindInterface(curve, "KORNurbsCurve", 1));
}
