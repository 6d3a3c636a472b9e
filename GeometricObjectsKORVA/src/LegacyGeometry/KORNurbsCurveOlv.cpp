#include "KORNurbsCurveOlv.h"

#include "KORCrvLimits.h"
#include "KORDictionary.h"
#include "KORError.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KOROlvRoutines.h"
#include "TIE_KORNurbsCurve.h"

#include <cmath>

KORImplementClass(KORNurbsCurveOlv, CodeExtension, KORGeometryOlv, GeometricObjectsKORVA)
KORImplementTIE(KORNurbsCurve, KORNurbsCurveOlv)

namespace
{
const int legacyNurbsCurveLateType = (KORDictionary::Instance().AddLateTypeExtension(
                                        "KOR_46_1", KORNurbsCurve::MetaObject(), &KORNurbsCurveOlv::CreateItself),
                                      0);

constexpr int kRefusedNurbsChange = 4812;
constexpr int kNotOnLegacyNurbs = 4818;
} // namespace

KORNurbsCurveOlv::KORNurbsCurveOlv(KORBaseUnknown* iElementObject) : KORCurveOlv(iElementObject)
{
  try
  {
    const Data data = Read();
    std::vector<long> multiplicities(data.multiplicities.begin(), data.multiplicities.end());
    const long degree = data.degree, distinct = data.distinct;
    _knots = std::make_unique<KORKnotVectorOlv>(degree, 0L, distinct, data.knots.data(), multiplicities.data(), 0L);
    _degree = data.degree;
  }
  catch (const KORError&)
  {
    // Served without a knot vector: every read raises the element's code again.
    _knots.reset();
  }
}

KORNurbsCurveOlv::~KORNurbsCurveOlv() = default;

KORExtensionAdapter* KORNurbsCurveOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORNurbsCurveOlv(iElementObject);
}

int KORNurbsCurveOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x3000002 || iTypeCode == 0x3600003 ? 1 : 0;
}

KORNurbsCurveOlv::Data KORNurbsCurveOlv::Read() const
{
  const int model = GetMnum(), element = GetJele();
  Data data;
  int code = 0;
  autfon();
  gslnbc(model, element, data.rational, data.poles, data.degree, data.distinct, code);
  if (!code)
  {
    data.poleValues.resize(3 * static_cast<size_t>(data.poles));
    data.weights.resize(static_cast<size_t>(data.poles));
    data.multiplicities.resize(static_cast<size_t>(data.distinct));
    data.knots.resize(static_cast<size_t>(data.distinct));
    girnbc(model, element, data.poles, data.poleValues.data(), data.weights.data(), data.distinct,
           data.multiplicities.data(), data.knots.data(), code);
  }
  autfof();
  if (code)
    RaiseGeometryError(code);
  return data;
}

void KORNurbsCurveOlv::Write(const Data& iData)
{
  const int model = GetMnum(), element = GetJele(), mode = 1;
  int written = 0, code = 0;
  gcwnbc(model, mode, element, iData.rational, iData.degree, iData.poles, iData.distinct, iData.knots.data(),
         iData.multiplicities.data(), iData.poleValues.data(), iData.weights.data(), written, code);
  if (code)
    RaiseGeometryError(code);
}

void KORNurbsCurveOlv::CheckIndex(long iIndex, const Data& iData) const
{
  if (iIndex < 1 || iIndex > iData.poles)
    RaiseGeometryError(kRefusedNurbsChange);
}

long KORNurbsCurveOlv::GetNumberOfControlPoints() const { return Read().poles; }

long KORNurbsCurveOlv::GetDegree() const { return Read().degree; }

KORMathPoint KORNurbsCurveOlv::GetOneControlPoint(long iIndex) const
{
  const Data data = Read();
  CheckIndex(iIndex, data);
  const double* pole = data.poleValues.data() + 3 * (iIndex - 1);
  return KORMathPoint(pole[0], pole[1], pole[2]);
}

void KORNurbsCurveOlv::GetOneControlPoint(long iIndex, KORMathPoint& oPoint) const
{
  oPoint = GetOneControlPoint(iIndex);
}

KORMathSetOfPoints* KORNurbsCurveOlv::GetControlPoints() const
{
  const Data data = Read();
  auto* points = new KORMathSetOfPoints(data.poles);
  for (long i = 0; i < data.poles; ++i)
  {
    const double* pole = data.poleValues.data() + 3 * i;
    points->SetPoint(KORMathPoint(pole[0], pole[1], pole[2]), i);
  }
  return points;
}

void KORNurbsCurveOlv::SetOneControlPoint(long iIndex, const KORMathPoint& iPoint)
{
  Data data = Read();
  CheckIndex(iIndex, data);
  double* pole = data.poleValues.data() + 3 * (iIndex - 1);
  pole[0] = iPoint.GetX(), pole[1] = iPoint.GetY(), pole[2] = iPoint.GetZ();
  Write(data);
}

double KORNurbsCurveOlv::GetOneWeight(long iIndex) const
{
  const Data data = Read();
  CheckIndex(iIndex, data);
  return data.weights[static_cast<size_t>(iIndex - 1)];
}

void KORNurbsCurveOlv::SetOneWeight(long iIndex, double iWeight)
{
  Data data = Read();
  CheckIndex(iIndex, data);
  if (!(iWeight > 0.0) || !std::isfinite(iWeight))
    RaiseGeometryError(kRefusedNurbsChange);
  data.weights[static_cast<size_t>(iIndex - 1)] = iWeight;
  // A weight other than 1 makes the curve rational.
  if (iWeight != 1.0)
    data.rational = 1;
  Write(data);
}

unsigned char KORNurbsCurveOlv::IsRational() const
{
  int rational = 0, poles = 0, degree = 0, distinct = 0, code = 0;
  gslnbc(GetMnum(), GetJele(), rational, poles, degree, distinct, code);
  return static_cast<unsigned char>(rational);
}

void KORNurbsCurveOlv::SetLimits(const KORCrvLimits& iLimits)
{
  const int element = GetJele();
  const int startArc = static_cast<int>(iLimits.GetLowArcNumber());
  const int endArc = static_cast<int>(iLimits.GetHighArcNumber());
  const double start = iLimits.GetLowLocalParam(), end = iLimits.GetHighLocalParam();
  int code = 0;
  ymicgm(code);
  if (code)
    RaiseGeometryError(code);
  int work = 0;
  ymiopt(element, work, code);
  if (!code)
  {
    ysmlim(work, startArc, endArc, start, end, code);
    if (!code)
      ymeele(work, element, code);
    // The working copy never stays in the model, whatever failed.
    int erased = 0;
    ymeras(work, erased);
    if (!code)
      code = erased;
  }
  int closed = 0;
  ymikgm(closed);
  if (code || closed)
    RaiseGeometryError(code ? code : closed);
}

void KORNurbsCurveOlv::Set(const KORKnotVector&, const long&, const KORMathSetOfPoints&, const double*)
{
  RaiseGeometryError(kNotOnLegacyNurbs);
}

void KORNurbsCurveOlv::Extrapol(const KORKnotVector&, const long&, const KORMathSetOfPoints&, const double*)
{
  RaiseGeometryError(kNotOnLegacyNurbs);
}

void KORNurbsCurveOlv::GetOriginalParametrisationDATA(double& oCoefficient, double& oShift) const
{
  oCoefficient = 1.0, oShift = 0.0;
}
