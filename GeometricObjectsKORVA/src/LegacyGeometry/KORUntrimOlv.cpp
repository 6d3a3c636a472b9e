#include "KORUntrimOlv.h"

#include "KORGeometry.h"
#include "KORGeometryOlv.h"
#include "KOROlvCodes.h"
#include "KOROlvRoutines.h"
#include "KORVABinding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
enum class UntrimKind
{
  Line,
  Conic,
  Nurbs,
  Other
};

// The current limits of a curve element; an unbounded one keeps the arcs the model left.
struct UntrimLimits
{
  int firstArc = 1;
  int lastArc = 1;
  double start = 0.0;
  double end = 0.0;
  bool unbounded = false;
};

void RaiseIf(int iCode)
{
  if (iCode)
    RaiseGeometricObjectsError(iCode);
}

int CurrentModel()
{
  int model = 0;
  giunum(model);
  return model;
}

int ReadUntrimType(int iModel, int iElement)
{
  int type = 0, subtype = 0, third = 0, code = 0;
  autfon();
  girtps(iModel, iElement, type, subtype, third, code);
  autfof();
  RaiseIf(code);
  return type;
}

UntrimKind KindOfType(int iType)
{
  switch (iType)
  {
  case 2:
    return UntrimKind::Line;
  case 20:
  case 21:
    return UntrimKind::Conic;
  case 46:
    return UntrimKind::Nurbs;
  default:
    return UntrimKind::Other;
  }
}

UntrimLimits ReadUntrimLimits(int iElement)
{
  UntrimLimits limits;
  int code = 0;
  yprlel(iElement, limits.firstArc, limits.start, limits.lastArc, limits.end, code);
  limits.unbounded = code == KOROlvCode::Unbounded;
  if (!limits.unbounded)
    RaiseIf(code);
  return limits;
}

bool SameEnd(double iValue, double iEnd, double iSpan)
{
  return std::fabs(iValue - iEnd) <= 1e-12 * std::max(1.0, iSpan);
}

// Whether the limits cover the defined range of the whole curve.
bool CoversDefinedRange(int iElement, const UntrimLimits& iLimits, UntrimKind iKind)
{
  int arcs = 0, code = 0;
  ysrsel(iElement, arcs, code);
  RaiseIf(code);
  if (iLimits.firstArc != 1 || iLimits.lastArc != arcs)
    return false;
  double low = 0.0, high = 0.0, unused = 0.0;
  yprdef(iElement, 1, low, unused, code);
  RaiseIf(code);
  yprdef(iElement, arcs, unused, high, code);
  RaiseIf(code);
  // Circles and ellipses are defined over two turns.
  const double factor = iKind == UntrimKind::Conic ? 2.0 : 1.0;
  const double span = std::fabs(high - low);
  return SameEnd(factor * iLimits.start, low, span) && SameEnd(factor * iLimits.end, high, span);
}

bool IsUntrimmed(int iElement, UntrimKind iKind)
{
  const UntrimLimits limits = ReadUntrimLimits(iElement);
  if (iKind == UntrimKind::Line && limits.unbounded)
    return true;
  return CoversDefinedRange(iElement, limits, iKind);
}

// A new NURBS curve made of the whole form of one; 0 when it cannot be written.
int RebuildWholeNurbs(int iModel, int iElement)
{
  int rational = 0, poles = 0, degree = 0, distinct = 0, code = 0;
  gslnbc(iModel, iElement, rational, poles, degree, distinct, code);
  RaiseIf(code);
  std::vector<double> poleValues(3 * static_cast<size_t>(std::max(poles, 0)));
  std::vector<double> weights(static_cast<size_t>(std::max(poles, 0)));
  std::vector<double> knots(static_cast<size_t>(std::max(distinct, 0)));
  std::vector<int> multiplicities(knots.size());
  girnbc(iModel, iElement, poles, poleValues.data(), weights.data(), distinct, multiplicities.data(), knots.data(),
         code);
  RaiseIf(code);
  int result = 0;
  gcwnbc(iModel, 0, 0, rational, degree, poles, distinct, knots.data(), multiplicities.data(), poleValues.data(),
         weights.data(), result, code);
  if (code)
    return 0;
  // From the first knot to the last; a curve that cannot be limited is not left behind.
  nbclim(result, 1, 2, 0.0, 0.0, code);
  if (code)
  {
    int erased = 0;
    gieras(iModel, result, erased);
    RaiseGeometricObjectsError(code);
  }
  return result;
}

int Untrim(int iModel, int iElement, UntrimKind iKind, int& oCreated)
{
  oCreated = 0;
  if (IsUntrimmed(iElement, iKind))
    return iElement;
  if (iKind == UntrimKind::Nurbs)
  {
    const int result = RebuildWholeNurbs(iModel, iElement);
    oCreated = result ? 1 : 0;
    return result;
  }
  int result = 0, code = 0;
  gsmlm1(iModel, iElement, 0, result, code);
  RaiseIf(code);
  oCreated = 1;
  return result;
}

UntrimKind KindOfClass(const KORGeometry& iCurve)
{
  if (iCurve.IsAKindOf("KORLine"))
    return UntrimKind::Line;
  if (iCurve.IsAKindOf("KORCircle") || iCurve.IsAKindOf("KOREllipse"))
    return UntrimKind::Conic;
  if (iCurve.IsAKindOf("KORNurbsCurve"))
    return UntrimKind::Nurbs;
  return UntrimKind::Other;
}
} // namespace

int KORUntrimOlv(int& ioElement, int& oCreated)
{
  oCreated = 0;
  const int model = CurrentModel();
  return Untrim(model, ioElement, KindOfType(ReadUntrimType(model, ioElement)), oCreated);
}

int KORUntrimOlv(KORGeometry* iCurve, int& oCreated)
{
  oCreated = 0;
  if (!iCurve)
    return 0;
  const int element = GetKORVAJele(iCurve);
  if (!iCurve->IsAKindOf("KORCurve") || iCurve->IsAKindOf("KORTrimmedCurve") || !element)
    return element;
  return Untrim(GetKORVAMnum(iCurve), element, KindOfClass(*iCurve), oCreated);
}

void KORUntrimOlv(int& ioElement, int& oIsCurve, int& oIsTrimmed)
{
  oIsCurve = 0;
  oIsTrimmed = 1;
  const int type = ReadUntrimType(CurrentModel(), ioElement);
  if (type != 2 && type != 3 && type != 20 && type != 21 && type != 46)
  {
    oIsTrimmed = 0;
    return;
  }
  oIsCurve = 1;
  if (IsUntrimmed(ioElement, KindOfType(type)))
    oIsTrimmed = 0;
}

KORCrvLimits KORUntrimOlv(int& ioElement)
{
  // The element is read in the current model, the one its caller works in.
  const int model = CurrentModel();
  const UntrimLimits limits = ReadUntrimLimits(ioElement);
  const int type = ReadUntrimType(model, ioElement);
  if (type == 2 && limits.unbounded)
  {
    double matrix[8] = {};
    int count = 8, code = 0;
    autfon();
    girmat(model, ioElement, count, matrix, code);
    autfof();
    RaiseIf(code);
    return KORCrvLimits(KORParamData{matrix[0], 1}, KORParamData{matrix[1], 1}, nullptr, KORNoVerification);
  }
  const double scale = KindOfType(type) == UntrimKind::Conic ? 180.0 / std::numbers::pi : 1.0;
  return KORCrvLimits(KORParamData{scale * limits.start, limits.firstArc},
                      KORParamData{scale * limits.end, limits.lastArc}, nullptr, KORNoVerification);
}
