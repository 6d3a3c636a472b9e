#include "KOROlvCurveGeometry.h"

#include "KORCrvEvalCommand.h"
#include "KOROlvCodes.h"
#include "KOROlvDerived.h"
#include "KOROlvElement.h"
#include "KOROlvModel.h"
#include "KOROlvSurfaceGeometry.h"
#include "KOROlvVector.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace
{
constexpr double kConicDefinedEnd = 4.0 * std::numbers::pi;
constexpr double kUnboundedLineEnd = 100000.0;
// Below this sine of their angle, a conic's plane directions are parallel.
constexpr double kParallelSine = 1e-12;

const std::vector<double>* BlockOf(const KOROlvElement& iElement, int iKind)
{
  auto found = iElement.blocks.find(iKind);
  return found == iElement.blocks.end() ? nullptr : &found->second;
}

bool AllFinite(const double* iValues, size_t iCount)
{
  for (size_t i = 0; i < iCount; ++i)
    if (!std::isfinite(iValues[i]))
      return false;
  return true;
}

// A block of at least iCount finite values, else the code that refuses it.
int CheckedBlock(const KOROlvElement& iElement, int iKind, size_t iCount, const std::vector<double>*& oBlock)
{
  oBlock = BlockOf(iElement, iKind);
  if (!oBlock || oBlock->size() < iCount)
    return KOROlvCode::BadBlock;
  if (!AllFinite(oBlock->data(), iCount))
    return KOROlvCode::NotFinite;
  return KOROlvCode::Ok;
}


void Put(KOROlvVec iValue, int iFlag, int iSelection, double*& ioOut)
{
  if (!(iSelection & iFlag))
    return;
  ioOut[0] = iValue.x;
  ioOut[1] = iValue.y;
  ioOut[2] = iValue.z;
  ioOut += 3;
}

bool FiniteVec(KOROlvVec iV) { return std::isfinite(iV.x) && std::isfinite(iV.y) && std::isfinite(iV.z); }

// Writes the selected ones of a point and its three derivatives, all or none: a value that overflowed
// refuses the evaluation.
int PutJet(const KOROlvVec (&iJet)[4], int iSelection, double* oValues)
{
  for (int q = 0; q < 4; ++q)
    if ((iSelection & (1 << q)) && !FiniteVec(iJet[q]))
      return KOROlvCode::NotFinite;
  for (int q = 0; q < 4; ++q)
    Put(iJet[q], 1 << q, iSelection, oValues);
  return KOROlvCode::Ok;
}

int EvalLine(const KOROlvElement& iElement, double iT, int iSelection, double* oValues)
{
  const std::vector<double>* block = nullptr;
  if (int code = CheckedBlock(iElement, 2, 6, block))
    return code;
  const KOROlvVec direction = KOROlvAt(block->data());
  const double length = KOROlvNorm(direction);
  if (!(length > 0.0))
    return KOROlvCode::BadShape;
  const KOROlvVec unit = (1.0 / length) * direction;
  const KOROlvVec jet[4] = {KOROlvAt(block->data() + 3) + iT * unit, unit, {0, 0, 0}, {0, 0, 0}};
  return PutJet(jet, iSelection, oValues);
}

// What a stored conic must be to be a curve: plane directions of some length and not parallel, a size
// above 0 (a parabola's focal distance only not 0: below 0 it opens the other way), an eccentricity of
// its kind.
int ConicShape(int iType, const double* iBlock)
{
  const KOROlvVec d1 = KOROlvAt(iBlock), d2 = KOROlvAt(iBlock + 3);
  const double n1 = KOROlvNorm(d1), n2 = KOROlvNorm(d2);
  if (!(n1 > 0.0) || !(n2 > 0.0) || !(KOROlvNorm(KOROlvCross(d1, d2)) > kParallelSine * n1 * n2))
    return KOROlvCode::BadShape;
  const double e = iBlock[9], a = iBlock[10];
  if (!(iType == 22 ? a != 0.0 : a > 0.0))
    return KOROlvCode::BadShape;
  switch (iType)
  {
  case 21:
    return e >= 0.0 && e < 1.0 ? KOROlvCode::Ok : KOROlvCode::BadShape;
  case 22:
    return std::isfinite(1.0 / (4.0 * a)) ? KOROlvCode::Ok : KOROlvCode::BadShape;
  case 23:
    return e > 1.0 && std::isfinite((e * e - 1.0) * a) ? KOROlvCode::Ok : KOROlvCode::BadShape;
  default:
    return KOROlvCode::Ok;
  }
}

int EvalConic(const KOROlvElement& iElement, int iType, double iT, int iSelection, double* oValues)
{
  const std::vector<double>* block = nullptr;
  if (int code = CheckedBlock(iElement, 2, 14, block))
    return code;
  const double* b = block->data();
  if (int code = ConicShape(iType, b))
    return code;
  const KOROlvVec d1 = (1.0 / KOROlvNorm(KOROlvAt(b))) * KOROlvAt(b);
  const KOROlvVec d2 = (1.0 / KOROlvNorm(KOROlvAt(b + 3))) * KOROlvAt(b + 3);
  const double e = b[9], a = b[10], c1 = b[11], c2 = b[12], theta = b[13];
  const KOROlvVec e1 = std::cos(theta) * d1 + std::sin(theta) * d2;
  const KOROlvVec e2 = (-std::sin(theta)) * d1 + std::cos(theta) * d2;
  const KOROlvVec centre = KOROlvAt(b + 6) + c1 * d1 + c2 * d2;
  // Coefficients of E1 and E2 and their three derivatives.
  double u[4], v[4];
  switch (iType)
  {
  case 20:
  case 21:
  {
    const double minor = iType == 20 ? a : a * std::sqrt(1.0 - e * e);
    const double c = std::cos(iT), s = std::sin(iT);
    u[0] = a * c, u[1] = -a * s, u[2] = -a * c, u[3] = a * s;
    v[0] = minor * s, v[1] = minor * c, v[2] = -minor * s, v[3] = -minor * c;
    break;
  }
  case 23:
  {
    // The stored e gives the minor semi-axis (e^2 - 1) a, not a sqrt(e^2 - 1).
    const double minor = (e * e - 1.0) * a;
    const double c = std::cosh(iT), s = std::sinh(iT);
    u[0] = a * c, u[1] = a * s, u[2] = a * c, u[3] = a * s;
    v[0] = minor * s, v[1] = minor * c, v[2] = minor * s, v[3] = minor * c;
    break;
  }
  default:
  {
    const double k = 1.0 / (4.0 * a);
    u[0] = k * iT * iT, u[1] = 2.0 * k * iT, u[2] = 2.0 * k, u[3] = 0.0;
    v[0] = iT, v[1] = 1.0, v[2] = 0.0, v[3] = 0.0;
    break;
  }
  }
  const KOROlvVec jet[4] = {centre + u[0] * e1 + v[0] * e2, u[1] * e1 + v[1] * e2, u[2] * e1 + v[2] * e2,
                            u[3] * e1 + v[3] * e2};
  return PutJet(jet, iSelection, oValues);
}

// Limits of a line or conic: in order, and the curve's points and derivatives at both finite.
int CheckAnalyticLimits(const KOROlvElement& iElement, int iType, double iStart, double iEnd)
{
  if (!std::isfinite(iStart) || !std::isfinite(iEnd))
    return KOROlvCode::NotFinite;
  if (iStart > iEnd)
    return KOROlvCode::BadShape;
  double values[12];
  for (double t : {iStart, iEnd})
    if (int code = iType == 2 ? EvalLine(iElement, t, 15, values) : EvalConic(iElement, iType, t, 15, values))
      return code;
  return KOROlvCode::Ok;
}

// A form's point and derivatives (iMask: 1 point, 2 first, 4 second) at a local parameter of one of its
// arcs; only what the mask asks is computed and written.
void EvalForm(const KORMathNurbsMultiForm& iForm, double iLocal, long iArc, int iMask, double* oPoint, double* oD1,
              double* oD2)
{
  iForm.Eval(iLocal, iArc, 1, KORCrvEvalCommand(iMask & 7), oPoint, oD1, oD2);
}

int EvalFormSelection(const KORMathNurbsMultiForm& iForm, double iLocal, long iArc, double iLow, double iHigh,
                      int iSelection, double* oValues)
{
  if (iSelection == 1)
  {
    // The point alone, the usual request, straight into the caller's values.
    EvalForm(iForm, iLocal, iArc, 1, oValues, nullptr, nullptr);
    return KOROlvCode::Ok;
  }
  double p[3] = {}, d1[3] = {}, d2[3] = {};
  if (iSelection & 7)
    EvalForm(iForm, iLocal, iArc, iSelection & 7, p, d1, d2);
  Put(KOROlvAt(p), 1, iSelection, oValues);
  Put(KOROlvAt(d1), 2, iSelection, oValues);
  Put(KOROlvAt(d2), 4, iSelection, oValues);
  if (iSelection & 8)
  {
    // The third derivative by a central difference of the second, inside the arc.
    const double h = 1e-4 * std::max(iHigh - iLow, 1e-12);
    const double lo = std::max(iLow, iLocal - h), hi = std::min(iHigh, iLocal + h);
    double pa[3], da[3], sa[3], pb[3], db[3], sb[3];
    EvalForm(iForm, lo, iArc, 4, pa, da, sa);
    EvalForm(iForm, hi, iArc, 4, pb, db, sb);
    const double span = hi - lo;
    Put({(sb[0] - sa[0]) / span, (sb[1] - sa[1]) / span, (sb[2] - sa[2]) / span}, 8, iSelection, oValues);
  }
  return KOROlvCode::Ok;
}

// The header of a curve on a surface: support, curve, arcs, order, with the block long enough for them.
int PCurveHeader(const KOROlvElement& iElement, const std::vector<double>*& oBlock, int& oArcs, int& oOrder)
{
  oBlock = BlockOf(iElement, 2);
  if (!oBlock || oBlock->size() < 4 || !AllFinite(oBlock->data(), 4))
    return KOROlvCode::BadBlock;
  const std::vector<double>& b = *oBlock;
  if (b[2] != std::floor(b[2]) || b[2] < 1 || b[2] > 100000 || b[3] != std::floor(b[3]) || b[3] < 1 || b[3] > 26)
    return KOROlvCode::BadBlock;
  oArcs = static_cast<int>(b[2]);
  oOrder = static_cast<int>(b[3]);
  const size_t needed = 4 + 2 * static_cast<size_t>(oArcs) * static_cast<size_t>(oOrder);
  if (b.size() < needed)
    return KOROlvCode::BadBlock;
  if (!AllFinite(b.data() + 4, needed - 4))
    return KOROlvCode::NotFinite;
  return KOROlvCode::Ok;
}

// (u, v) and their derivatives up to 3 at a local parameter of an arc: oJet[q][0..1].
int PCurveUV(const KOROlvElement& iElement, int iArc, double iT, double oJet[4][2])
{
  int order = 0;
  const double* u = nullptr;
  const double* v = nullptr;
  if (int code = KOROlvPCurveArc(iElement, iArc, order, u, v))
    return code;
  const double* coefficients[2] = {u, v};
  for (int c = 0; c < 2; ++c)
    for (int q = 0; q < 4; ++q)
    {
      double value = 0.0;
      for (int m = order - 1; m >= q; --m)
      {
        double factor = 1.0;
        for (int f = 0; f < q; ++f)
          factor *= m - f;
        value += coefficients[c][m] * factor * std::pow(iT, m - q);
      }
      oJet[q][c] = value;
    }
  return KOROlvCode::Ok;
}

// A point of a curve on a surface in space: the support at (u(t), v(t)), derivatives by the chain rule.
int EvalPCurve(const KOROlvElement& iElement, int iArc, double iT, int iSelection, double* oValues)
{
  double uv[4][2];
  if (int code = PCurveUV(iElement, iArc, iT, uv))
    return code;
  if (iSelection & 32)
  {
    for (int q = 0; q < 4; ++q)
      if (iSelection & (1 << q))
      {
        oValues[0] = uv[q][0], oValues[1] = uv[q][1];
        oValues += 2;
      }
    return KOROlvCode::Ok;
  }
  int support = 0, curve = 0;
  if (int code = KOROlvPCurveLinks(iElement, support, curve))
    return code;
  const KOROlvElement* surface = KOROlvModel::Instance().FindElement(support);
  if (!surface || surface->model != iElement.model)
    return KOROlvCode::DanglingReference;
  int patches[2];
  double local[2];
  if (int code = KOROlvSurfaceAt(*surface, uv[0][0], uv[0][1], patches, local))
    return code;
  double s[30];
  if (int code = KOROlvEvalSurface(*surface, patches[0], patches[1], local[0], local[1], 15, s))
    return code;
  auto vec = [&](int k) { return KOROlvAt(s + 3 * k); };
  const KOROlvVec su = vec(1), sv = vec(2), suu = vec(3), suv = vec(4), svv = vec(5);
  const double u1 = uv[1][0], v1 = uv[1][1], u2 = uv[2][0], v2 = uv[2][1], u3 = uv[3][0], v3 = uv[3][1];
  Put(vec(0), 1, iSelection, oValues);
  Put(u1 * su + v1 * sv, 2, iSelection, oValues);
  Put((u1 * u1) * suu + (2 * u1 * v1) * suv + (v1 * v1) * svv + u2 * su + v2 * sv, 4, iSelection, oValues);
  Put((u1 * u1 * u1) * vec(6) + (3 * u1 * u1 * v1) * vec(7) + (3 * u1 * v1 * v1) * vec(8) + (v1 * v1 * v1) * vec(9) +
        (3 * u1 * u2) * suu + (3 * (u2 * v1 + u1 * v2)) * suv + (3 * v1 * v2) * svv + u3 * su + v3 * sv,
      8, iSelection, oValues);
  return KOROlvCode::Ok;
}

int EvalFreeForm(const KOROlvElement& iElement, int iType, int iArc, double iParameter, int iSelection,
                 double* oValues)
{
  int code = KOROlvCode::Ok;
  const KOROlvDerived* derived = KOROlvModel::Instance().GetDerived(iElement, code);
  if (!derived)
    return code;
  if (iType == 3)
  {
    if (iArc < 1 || iArc > static_cast<int>(derived->forms.size()))
      return KOROlvCode::BadIndex;
    return EvalFormSelection(*derived->forms[iArc - 1], iParameter, 1, 0.0, 1.0, iSelection, oValues);
  }
  const int arcs = static_cast<int>(derived->knots.size()) - 1;
  if (iArc < 1 || iArc > arcs)
    return KOROlvCode::BadIndex;
  const double low = derived->knots[iArc - 1], high = derived->knots[iArc];
  return EvalFormSelection(*derived->forms[0], iParameter - low, iArc, 0.0, high - low, iSelection, oValues);
}
} // namespace

int KOROlvTypeOf(const KOROlvElement& iElement) { return iElement.type == 232 ? iElement.subtype : iElement.type; }

bool KOROlvIsCurveType(int iType)
{
  return iType == 2 || iType == 3 || iType == 12 || iType == 46 || (iType >= 20 && iType <= 23);
}

int KOROlvPCurveLinks(const KOROlvElement& iElement, int& oSupport, int& oCurve)
{
  if (KOROlvTypeOf(iElement) != 12)
    return KOROlvCode::WrongType;
  const std::vector<double>* block = nullptr;
  int arcs = 0, order = 0;
  if (int code = PCurveHeader(iElement, block, arcs, order))
    return code;
  int support = 0, curve = 0;
  if (!KOROlvWhole((*block)[0], 1, std::numeric_limits<int>::max(), support) ||
      !KOROlvWhole((*block)[1], 0, std::numeric_limits<int>::max(), curve))
    return KOROlvCode::BadBlock;
  oSupport = support;
  oCurve = curve;
  return KOROlvCode::Ok;
}

int KOROlvPCurveArc(const KOROlvElement& iElement, int iArc, int& oOrder, const double*& oU, const double*& oV)
{
  if (KOROlvTypeOf(iElement) != 12)
    return KOROlvCode::WrongType;
  const std::vector<double>* block = nullptr;
  int arcs = 0, order = 0;
  if (int code = PCurveHeader(iElement, block, arcs, order))
    return code;
  if (iArc < 1 || iArc > arcs)
    return KOROlvCode::BadIndex;
  const double* at = block->data() + 4 + 2 * static_cast<size_t>(iArc - 1) * static_cast<size_t>(order);
  oOrder = order;
  oU = at;
  oV = at + order;
  return KOROlvCode::Ok;
}

int KOROlvCurveArcs(const KOROlvElement& iElement, int& oArcs)
{
  const int type = KOROlvTypeOf(iElement);
  if (!KOROlvIsCurveType(type))
    return KOROlvCode::WrongType;
  if (type == 12)
  {
    const std::vector<double>* block = nullptr;
    int order = 0;
    return PCurveHeader(iElement, block, oArcs, order);
  }
  if (type != 3 && type != 46)
  {
    oArcs = 1;
    return KOROlvCode::Ok;
  }
  int code = KOROlvCode::Ok;
  const KOROlvDerived* derived = KOROlvModel::Instance().GetDerived(iElement, code);
  if (!derived)
    return code;
  oArcs = type == 3 ? static_cast<int>(derived->forms.size()) : static_cast<int>(derived->knots.size()) - 1;
  return KOROlvCode::Ok;
}

int KOROlvCurveLimits(const KOROlvElement& iElement, int& oFirstArc, double& oStart, int& oLastArc, double& oEnd)
{
  int arcs = 0;
  if (int code = KOROlvCurveArcs(iElement, arcs))
    return code;
  const int type = KOROlvTypeOf(iElement);
  const std::vector<double>* limits = BlockOf(iElement, 3);
  switch (type)
  {
  case 2:
    oFirstArc = oLastArc = 1;
    if (!limits)
    {
      // Unbounded: valid arcs and the conventional range come with the code.
      oStart = -kUnboundedLineEnd;
      oEnd = kUnboundedLineEnd;
      return KOROlvCode::Unbounded;
    }
    if (limits->size() < 2)
      return KOROlvCode::BadBlock;
    if (int code = CheckAnalyticLimits(iElement, type, (*limits)[0], (*limits)[1]))
      return code;
    oStart = (*limits)[0], oEnd = (*limits)[1];
    return KOROlvCode::Ok;
  case 3:
  case 12:
    if (!limits)
    {
      oFirstArc = 1, oStart = 0.0, oLastArc = arcs, oEnd = 1.0;
      return KOROlvCode::Ok;
    }
    if (limits->size() < 4)
      return KOROlvCode::BadBlock;
    if (!AllFinite(limits->data(), 4))
      return KOROlvCode::NotFinite;
  {
    int firstArc = 0, lastArc = 0;
    if (!KOROlvWhole((*limits)[0], 1, arcs, firstArc) || !KOROlvWhole((*limits)[2], firstArc, arcs, lastArc))
      return KOROlvCode::BadIndex;
    oFirstArc = firstArc, oStart = (*limits)[1];
    oLastArc = lastArc, oEnd = (*limits)[3];
    return KOROlvCode::Ok;
  }
  case 46:
  {
    int code = KOROlvCode::Ok;
    const KOROlvDerived* derived = KOROlvModel::Instance().GetDerived(iElement, code);
    if (!derived)
      return code;
    const std::vector<double>& knots = derived->knots;
    double start = knots.front(), end = knots.back();
    if (limits)
    {
      if (limits->size() < 2)
        return KOROlvCode::BadBlock;
      start = (*limits)[0], end = (*limits)[1];
    }
    if (!std::isfinite(start) || !std::isfinite(end))
      return KOROlvCode::NotFinite;
    if (start < knots.front() || end > knots.back() || start > end)
      return KOROlvCode::BadIndex;
    // The arcs holding the limits: the start on the arc that begins at or before it, the end on the
    // arc that ends at or after it.
    oFirstArc = 1;
    while (oFirstArc < arcs && start >= knots[oFirstArc])
      ++oFirstArc;
    oLastArc = arcs;
    while (oLastArc > 1 && end <= knots[oLastArc - 1])
      --oLastArc;
    oStart = start, oEnd = end;
    return KOROlvCode::Ok;
  }
  default:
    oFirstArc = oLastArc = 1;
    if (!limits || limits->size() < 3)
      return KOROlvCode::BadBlock;
    if (int code = CheckAnalyticLimits(iElement, type, (*limits)[1], (*limits)[2]))
      return code;
    oStart = (*limits)[1], oEnd = (*limits)[2];
    return KOROlvCode::Ok;
  }
}

int KOROlvArcRange(const KOROlvElement& iElement, int iArc, bool iDefined, double& oLow, double& oHigh)
{
  int arcs = 0;
  if (int code = KOROlvCurveArcs(iElement, arcs))
    return code;
  if (iArc < 1 || iArc > arcs)
    return KOROlvCode::BadIndex;
  const int type = KOROlvTypeOf(iElement);
  double low = 0.0, high = 1.0;
  if (type == 46)
  {
    int code = KOROlvCode::Ok;
    const KOROlvDerived* derived = KOROlvModel::Instance().GetDerived(iElement, code);
    if (!derived)
      return code;
    low = derived->knots[iArc - 1], high = derived->knots[iArc];
  }
  else if (type == 20 || type == 21)
  {
    if (iDefined)
    {
      oLow = 0.0, oHigh = kConicDefinedEnd;
      return KOROlvCode::Ok;
    }
  }
  else if (type == 2 && iDefined)
  {
    oLow = -kUnboundedLineEnd, oHigh = kUnboundedLineEnd;
    return KOROlvCode::Ok;
  }
  if (iDefined && type != 22 && type != 23)
  {
    oLow = low, oHigh = high;
    return KOROlvCode::Ok;
  }
  // The current range: the whole-curve limits cut to the arc.
  int firstArc = 0, lastArc = 0;
  double start = 0.0, end = 0.0;
  const int code = KOROlvCurveLimits(iElement, firstArc, start, lastArc, end);
  if (code && code != KOROlvCode::Unbounded)
    return code;
  if (code == KOROlvCode::Unbounded)
  {
    oLow = start, oHigh = end;
    return code;
  }
  if (type != 3 && type != 12 && type != 46)
  {
    oLow = start, oHigh = end;
    return KOROlvCode::Ok;
  }
  oLow = iArc == firstArc ? start : low;
  oHigh = iArc == lastArc ? end : high;
  return KOROlvCode::Ok;
}

int KOROlvEvalCurve(const KOROlvElement& iElement, int iArc, double iParameter, int iSelection, double* oValues)
{
  if (!std::isfinite(iParameter))
    return KOROlvCode::NotFinite;
  const int type = KOROlvTypeOf(iElement);
  if (!KOROlvIsCurveType(type))
    return KOROlvCode::WrongType;
  if (type == 12)
    return EvalPCurve(iElement, iArc, iParameter, iSelection, oValues);
  if ((iSelection & 32) != 0)
    return KOROlvCode::WrongType;
  if (type == 3 || type == 46)
    return EvalFreeForm(iElement, type, iArc, iParameter, iSelection, oValues);
  if (iArc != 1)
    return KOROlvCode::BadIndex;
  if (type == 2)
    return EvalLine(iElement, iParameter, iSelection, oValues);
  return EvalConic(iElement, type, iParameter, iSelection, oValues);
}
