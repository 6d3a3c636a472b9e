#include "KORBezierCurveOlv.h"

#include "KORBezierCurve.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORDictionary.h"
#include "KORLifeCycleObject.h"
#include "KORMathCircle.h"
#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPoints.h"
#include "KOROlvKnotSupport.h"
#include "KOROlvRoutines.h"
#include "KORVABinding.h"
#include "KORVAEntity.h"
#include "TIE_KORBezierCurve.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

KORImplementClass(KORBezierCurveOlv, CodeExtension, KORGeometryOlv, GeometricObjectsKORVA)
KORImplementTIE(KORBezierCurve, KORBezierCurveOlv)

namespace
{
const int legacyBezierCurveLateTypes =
  (KORDictionary::Instance().AddLateTypeExtension("KOR_3_1", KORBezierCurve::MetaObject(),
                                                  &KORBezierCurveOlv::CreateItself),
   KORDictionary::Instance().AddLateTypeExtension("KOR_3_2", KORBezierCurve::MetaObject(),
                                                  &KORBezierCurveOlv::CreateItself),
   0);

constexpr int kRefusedBezierChange = 4812;
constexpr int kBezierCurveNotTangent = 2391;
// Points of one legacy arc: arcs of degree up to 15.
constexpr int kBezierCurveArcPoints = 16;
constexpr int kMostBezierCurveArcs = 100000;
// The sine of the angle above which a junction is not tangent.
constexpr double kBezierCurveTangentSine = 0.001;

// The poles of one arc as the legacy model gives them.
struct BezierCurveArc
{
  std::array<double, 3 * kBezierCurveArcPoints> values{};
  int count = 0;

  KORMathPoint Point(long iIndex) const
  {
    const double* p = values.data() + 3 * iIndex;
    return KORMathPoint(p[0], p[1], p[2]);
  }
};

// gsdicv's dimensions of a Bezier curve: the arcs of its current limits, its arc count.
struct BezierCurveDimensions
{
  int first = 0, last = 0, arcs = 0, limited = 0;
};

BezierCurveDimensions ReadBezierCurveDimensions(int iModel, int iElement)
{
  BezierCurveDimensions dimensions;
  int code = 0;
  gsdicv(iModel, iElement, dimensions.first, dimensions.last, dimensions.arcs, dimensions.limited, code);
  if (code)
    RaiseGeometricObjectsError(code);
  return dimensions;
}

BezierCurveArc ReadBezierCurveArc(int iModel, int iElement, int iArc)
{
  BezierCurveArc arc;
  int code = 0;
  gsoima(iModel, iElement, iArc, arc.values.data(), arc.count, code);
  if (!code && (arc.count < 2 || arc.count > kBezierCurveArcPoints))
    code = kRefusedBezierChange;
  if (code)
    RaiseGeometricObjectsError(code);
  return arc;
}

// The arcs of the current limits, in order: those the control points are counted over.
std::vector<BezierCurveArc> ReadBezierCurveLimitedArcs(int iModel, int iElement)
{
  const BezierCurveDimensions dimensions = ReadBezierCurveDimensions(iModel, iElement);
  const int used = dimensions.limited ? dimensions.last - dimensions.first + 1 : dimensions.arcs;
  std::vector<BezierCurveArc> arcs;
  for (int k = 0; k < used; ++k)
    arcs.push_back(ReadBezierCurveArc(iModel, iElement, dimensions.first + k));
  return arcs;
}

// Erases an element through its life cycle; the model's own erasure when it is not bound.
void EraseBezierCurvePart(int iModel, int iElement)
{
  if (KORBaseUnknown* object = KORVABindInterface(iElement, "LifeCycleObject", 1))
  {
    static_cast<KORLifeCycleObject*>(object)->remove(0);
    object->Release();
    return;
  }
  int code = 0;
  gieras(iModel, iElement, code);
}

void EraseBezierCurveParts(int iModel, const std::vector<int>& iElements)
{
  for (int element : iElements)
    EraseBezierCurvePart(iModel, element);
}

// A Bezier curve of the arcs (each its points in order) joined; 0 with the legacy code when the model
// refuses, nothing left behind. The arc elements never stay.
int BuildBezierCurve(int iModel, const std::vector<std::vector<double>>& iArcs, int& oCode)
{
  std::vector<int> elements;
  for (const std::vector<double>& arc : iArcs)
  {
    int element = 0;
    const int count = static_cast<int>(arc.size() / 3);
    gsmcpb(iModel, arc.data(), count, element, oCode);
    if (oCode)
    {
      EraseBezierCurveParts(iModel, elements);
      return 0;
    }
    elements.push_back(element);
  }
  if (elements.size() == 1)
    return elements.front();
  int curve = 0;
  const int arcs = static_cast<int>(elements.size());
  gscccv(iModel, arcs, elements.data(), curve, oCode);
  EraseBezierCurveParts(iModel, elements);
  return oCode ? 0 : curve;
}

// The element that holds a legacy element's description (its chain 122).
KORVAEntity BezierCurveDescriptionEntity(const KORGeometryOlv& iCurve, int iElement)
{
  int address = 0, type = 0, subtype = 0, model = 0, code = 0;
  giucnv(iElement, address, type, subtype, model, code);
  if (code)
    iCurve.RaiseGeometryError(code);
  int work = 0, chain = 0;
  lecchn(122, address, work, chain);
  return KORVAEntity(chain);
}

void AppendBezierCurvePoint(std::vector<double>& ioValues, const KORMathPoint& iPoint)
{
  ioValues.insert(ioValues.end(), {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()});
}

bool IsFiniteBezierCurvePoint(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}

// The NURBS form of the element (gslncv sizes, gscncv values).
struct BezierCurveNurbsForm
{
  int poles = 0, degree = 0, knots = 0, distinct = 0;
  std::vector<double> poleValues, knotValues;
  std::vector<int> indices;
  double start = 0.0, end = 0.0;
};

BezierCurveNurbsForm ReadBezierCurveNurbsForm(const KORGeometryOlv& iCurve, int iModel, int iElement, bool iBuild)
{
  BezierCurveNurbsForm form;
  int missing = 0, code = 0;
  autfon();
  gslncv(iModel, iElement, missing, form.poles, form.degree, form.knots, form.distinct, code);
  if (missing && iBuild)
  {
    gscbcv(iModel, iElement, 1, 0, code);
    if (!code)
      gslncv(iModel, iElement, missing, form.poles, form.degree, form.knots, form.distinct, code);
  }
  if (!code)
  {
    form.poleValues.resize(3 * static_cast<size_t>(form.poles));
    form.indices.resize(static_cast<size_t>(form.distinct));
    form.knotValues.resize(static_cast<size_t>(form.knots));
    gscncv(iModel, iElement, form.poles, form.poleValues.data(), form.degree, form.distinct, form.indices.data(),
           form.knots, form.knotValues.data(), form.start, form.end, code);
  }
  autfof();
  if (code)
    iCurve.RaiseGeometryError(code);
  return form;
}
} // namespace

KORBezierCurveOlv::KORBezierCurveOlv(KORBaseUnknown* iElementObject) : KORCurveOlv(iElementObject)
{
  const BezierCurveNurbsForm form = ReadBezierCurveNurbsForm(*this, GetMnum(), GetJele(), true);
  _knots = KOROlvDistinctKnots(*this, form.degree, form.knotValues, form.indices);
  _degree = form.degree;
  _nurbsStart = form.start, _nurbsEnd = form.end;
}

KORBezierCurveOlv::~KORBezierCurveOlv() = default;

KORExtensionAdapter* KORBezierCurveOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORBezierCurveOlv(iElementObject);
}

int KORBezierCurveOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x3000002 || iTypeCode == 0x3200003 || iTypeCode == 0x3210004 ? 1 : 0;
}

long KORBezierCurveOlv::GetNumberOfControlPoints() const
{
  return GetNumberOfBezierControlPoints(GetMnum(), GetJele());
}

KORMathPoint KORBezierCurveOlv::GetOneControlPoint(long iIndex) const
{
  long first = 1;
  for (const BezierCurveArc& arc : ReadBezierCurveLimitedArcs(GetMnum(), GetJele()))
  {
    if (iIndex >= first && iIndex < first + arc.count)
      return arc.Point(iIndex - first);
    first += arc.count - 1;
  }
  return KORMathPoint(0, 0, 0);
}

KORMathSetOfPoints* KORBezierCurveOlv::GetControlPoints() const
{
  const std::vector<BezierCurveArc> arcs = ReadBezierCurveLimitedArcs(GetMnum(), GetJele());
  auto* points = new KORMathSetOfPoints();
  for (size_t k = 0; k < arcs.size(); ++k)
    for (long i = k == 0 ? 0 : 1; i < arcs[k].count; ++i)
      points->AddPoint(arcs[k].Point(i));
  return points;
}

KORMathSetOfPoints* KORBezierCurveOlv::GetNurbsControlPoints()
{
  const BezierCurveNurbsForm form = ReadBezierCurveNurbsForm(*this, GetMnum(), GetJele(), false);
  auto* points = new KORMathSetOfPoints(form.poles);
  for (long i = 0; i < form.poles; ++i)
  {
    const double* pole = form.poleValues.data() + 3 * i;
    points->SetPoint(KORMathPoint(pole[0], pole[1], pole[2]), i);
  }
  _nurbsStart = form.start, _nurbsEnd = form.end;
  return points;
}

long KORBezierCurveOlv::GetDegreeOfOneArc(long iArc) const
{
  if (iArc < 1 || iArc > std::numeric_limits<int>::max())
    RaiseGeometryError(kRefusedBezierChange);
  return ReadBezierCurveArc(GetMnum(), GetJele(), static_cast<int>(iArc)).count - 1;
}

void KORBezierCurveOlv::SetOneControlPoint(long iIndex, const KORMathPoint& iPoint)
{
  const int model = GetMnum(), element = GetJele();
  if (iIndex < 1 || iIndex > GetNumberOfBezierControlPoints(model, element) || !IsFiniteBezierCurvePoint(iPoint))
    RaiseGeometryError(kRefusedBezierChange);
  // Every arc of the element is rebuilt, those outside the current limits too, so that nothing beyond
  // the limits is lost; indices count from the start of the first arc within the limits.
  const BezierCurveDimensions dimensions = ReadBezierCurveDimensions(model, element);
  std::vector<BezierCurveArc> arcs;
  for (int arc = 1; arc <= dimensions.arcs; ++arc)
    arcs.push_back(ReadBezierCurveArc(model, element, arc));
  std::vector<long> firstIndex(arcs.size());
  const size_t firstLimited = static_cast<size_t>(dimensions.first - 1);
  firstIndex[firstLimited] = 1;
  for (size_t k = firstLimited + 1; k < arcs.size(); ++k)
    firstIndex[k] = firstIndex[k - 1] + arcs[k - 1].count - 1;
  for (size_t k = firstLimited; k-- > 0;)
    firstIndex[k] = firstIndex[k + 1] - (arcs[k].count - 1);

  std::vector<std::vector<double>> rebuilt;
  for (size_t k = 0; k < arcs.size(); ++k)
  {
    std::vector<double> points;
    for (long i = 0; i < arcs[k].count; ++i)
      AppendBezierCurvePoint(points, firstIndex[k] + i == iIndex ? iPoint : arcs[k].Point(i));
    rebuilt.push_back(std::move(points));
  }
  int code = 0;
  const int built = BuildBezierCurve(model, rebuilt, code);
  if (code)
    RaiseGeometryError(code);
  TakeDescriptionOf(built);
}

void KORBezierCurveOlv::ModifyControlPoints(long iArcs, const KORMathSetOfLongs* iDegrees,
                                            const KORMathSetOfPoints* iPoints)
{
  if (!iDegrees || !iPoints || iArcs < 1 || iArcs > kMostBezierCurveArcs || iDegrees->GetNumberOfLongs() < iArcs ||
      iPoints->GetNumberOfPoints() > std::numeric_limits<int>::max())
    RaiseGeometryError(kRefusedBezierChange);
  std::vector<int> degrees;
  for (long k = 0; k < iArcs; ++k)
  {
    const long degree = iDegrees->GetLong(k);
    if (degree < 1 || degree >= kBezierCurveArcPoints)
      RaiseGeometryError(kRefusedBezierChange);
    degrees.push_back(static_cast<int>(degree));
  }
  const int model = GetMnum(), pointCount = static_cast<int>(iPoints->GetNumberOfPoints());
  const int arcs = static_cast<int>(iArcs);
  const int built = KORCreateBezierCurve(model, pointCount, arcs, degrees.data(), iPoints->GetPoints());
  if (!built)
    RaiseGeometryError(kRefusedBezierChange);
  TakeDescriptionOf(built);
}

void KORBezierCurveOlv::TakeDescriptionOf(int iBuilt)
{
  const int model = GetMnum();
  int length = 0, code = 0;
  std::vector<double> values;
  ypulon(iBuilt, 2, length, code);
  if (!code && length < 1)
    code = kRefusedBezierChange;
  if (!code)
  {
    values.resize(static_cast<size_t>(length));
    ymrdes(iBuilt, 2, length, values.data(), code);
  }
  if (!code)
  {
    try
    {
      BezierCurveDescriptionEntity(*this, GetJele()).DataDefine(2, length, values.data(), code, '1');
    }
    catch (...)
    {
      EraseBezierCurvePart(model, iBuilt);
      throw;
    }
  }
  int erased = 0;
  gieras(model, iBuilt, erased);
  if (code || erased)
    RaiseGeometryError(code ? code : erased);
  // The arcs may have changed in number or degree: the NURBS form is read again.
  const BezierCurveNurbsForm form = ReadBezierCurveNurbsForm(*this, model, GetJele(), true);
  _knots = KOROlvDistinctKnots(*this, form.degree, form.knotValues, form.indices);
  _degree = form.degree;
  _nurbsStart = form.start, _nurbsEnd = form.end;
}

void KORBezierCurveOlv::SetLimits(const KORCrvLimits& iLimits)
{
  const double values[4] = {static_cast<double>(iLimits.GetLowArcNumber()), iLimits.GetLowLocalParam(),
                            static_cast<double>(iLimits.GetHighArcNumber()), iLimits.GetHighLocalParam()};
  int code = 0;
  BezierCurveDescriptionEntity(*this, GetJele()).DataDefine(3, 4, values, code, '1');
  if (code)
    RaiseGeometryError(code);
  delete GetNurbsControlPoints();
}

KORMathCurve* KORBezierCurveOlv::GetMathCurve() const
{
  const int model = GetMnum(), element = GetJele();
  const KORCrvParam start = GetStartLimit(), end = GetEndLimit();
  const KORMathPoint a = EvalPoint(start), b = EvalPoint(end);
  const KORMathVector ab = b - a;
  const double length = ab.Norm();
  int identical = 0, code = 0, probe = 0;
  if (length > 0.0)
  {
    const KORMathVector unit = (1.0 / length) * ab;
    const double line[8] = {0.0, length, unit.GetX(), unit.GetY(), unit.GetZ(), a.GetX(), a.GetY(), a.GetZ()};
    giwln(model, line, probe, code);
    if (code)
      RaiseGeometryError(code);
    gsdie2(model, element, probe, 4, identical, code);
    EraseBezierCurvePart(model, probe);
    if (code)
      RaiseGeometryError(code);
    if (identical)
    {
      auto* mathLine = new KORMathLine(a, b);
      mathLine->SetLength(length);
      return mathLine;
    }
  }
  // The circle through the ends and the middle of the limits, turning from A through M to B.
  const KORMathPoint m = EvalPoint(CreateParam(0.5 * (start.GetParam() + end.GetParam())));
  const KORMathVector u = m - a, v = b - a, w = u ^ v;
  const double w2 = w * w;
  if (!(w2 > 0.0))
    return nullptr;
  const KORMathVector toCentre = (0.5 / w2) * ((u * u) * (v ^ w) + (v * v) * (w ^ u));
  const KORMathPoint centre = a + toCentre;
  const double radius = toCentre.Norm();
  const KORMathVector d1 = (-1.0 / radius) * toCentre, d2 = (1.0 / std::sqrt(w2)) * (w ^ d1);
  const KORMathVector toB = b - centre;
  double sweep = std::atan2(toB * d2, toB * d1);
  if (sweep <= 0.0)
    sweep += 2.0 * std::numbers::pi;
  const double placement[9] = {centre.GetX(), d1.GetX(), d2.GetX(), centre.GetY(), d1.GetY(),
                               d2.GetY(),     centre.GetZ(), d1.GetZ(), d2.GetZ()};
  const double origin[3] = {centre.GetX(), centre.GetY(), centre.GetZ()};
  giwcir(model, placement, origin, radius, 0.0, sweep * 180.0 / std::numbers::pi, probe, code);
  if (code)
    RaiseGeometryError(code);
  gsdie2(model, element, probe, 4, identical, code);
  EraseBezierCurvePart(model, probe);
  if (code)
    RaiseGeometryError(code);
  return identical ? new KORMathCircle(centre, d1, d2, radius) : nullptr;
}

long GetNumberOfBezierControlPoints(const int& iModel, const int& iElement)
{
  ReadBezierCurveDimensions(iModel, iElement);
  int first = 0, last = 0, code = 0;
  double start = 0.0, end = 0.0;
  yprlel(iElement, first, start, last, end, code);
  if (code)
    RaiseGeometricObjectsError(code);
  long count = 1;
  for (int arc = first; arc <= last; ++arc)
    count += ReadBezierCurveArc(iModel, iElement, arc).count - 1;
  return count;
}

int KORCreateBezierCurve(const int& iModel, const int& iPointCount, const int& iArcs, const int* iDegrees,
                         const KORMathPoint* iPoints)
{
  // Every arc and the points it reads are checked before anything is made.
  if (!iDegrees || !iPoints || iArcs < 1 || iArcs > kMostBezierCurveArcs)
    RaiseGeometricObjectsError(kRefusedBezierChange);
  long long needed = 1;
  for (int k = 0; k < iArcs; ++k)
  {
    if (iDegrees[k] < 1 || iDegrees[k] >= kBezierCurveArcPoints)
      RaiseGeometricObjectsError(kRefusedBezierChange);
    needed += iDegrees[k];
  }
  if (needed > iPointCount)
    RaiseGeometricObjectsError(kRefusedBezierChange);
  long m = 0;
  for (int k = 0; k + 1 < iArcs; ++k)
  {
    m += iDegrees[k];
    const KORMathVector in = iPoints[m] - iPoints[m - 1], out = iPoints[m + 1] - iPoints[m];
    const double u[3] = {in.GetX(), in.GetY(), in.GetZ()}, v[3] = {out.GetX(), out.GetY(), out.GetZ()};
    double sine = 0.0;
    int code = 0;
    ynvrvv(3, u, v, sine, code);
    if (code)
      RaiseGeometricObjectsError(code);
    if (std::fabs(sine) > kBezierCurveTangentSine)
      RaiseGeometricObjectsError(kBezierCurveNotTangent);
  }
  std::vector<std::vector<double>> arcs;
  long at = 0;
  for (int k = 0; k < iArcs; ++k)
  {
    std::vector<double> points;
    for (long i = 0; i <= iDegrees[k]; ++i)
      AppendBezierCurvePoint(points, iPoints[at + i]);
    at += iDegrees[k];
    arcs.push_back(std::move(points));
  }
  int code = 0;
  return BuildBezierCurve(iModel, arcs, code);
}
