#include "KOROlvRoutines.h"

#include "KOROlvCurveGeometry.h"
#include "KOROlvDerived.h"
#include "KOROlvRoutineSupport.h"
#include "KOROlvSurfaceGeometry.h"

#include <cmath>
#include <vector>

namespace
{
// Block 2 of a NURBS surface: degrees, rational flag, pole counts, distinct knot counts, knots and
// multiplicities of u then of v, poles (pole (i, j) at i * poles in v + j), weights when rational.
struct NurbsSurfaceLayout
{
  int degreeU = 0, degreeV = 0, rational = 0, polesU = 0, polesV = 0, knotsU = 0, knotsV = 0;
  size_t atKnotsV = 0;
  size_t atPoles = 0;
};

// The layout of a NURBS surface element whose form the model accepts; 0 or the refusal.
int ReadLayout(const KOROlvElement& iElement, NurbsSurfaceLayout& oLayout)
{
  if (KOROlvTypeOf(iElement) != 47)
    return KOROlvCode::WrongType;
  int code = KOROlvCode::Ok;
  if (!KOROlvModel::Instance().GetDerived(iElement, code))
    return code;
  const std::vector<double>& b = iElement.blocks.at(2);
  oLayout.degreeU = static_cast<int>(b[0]), oLayout.degreeV = static_cast<int>(b[1]);
  oLayout.rational = static_cast<int>(b[2]);
  oLayout.polesU = static_cast<int>(b[3]), oLayout.polesV = static_cast<int>(b[4]);
  oLayout.knotsU = static_cast<int>(b[5]), oLayout.knotsV = static_cast<int>(b[6]);
  oLayout.atKnotsV = 7 + 2 * static_cast<size_t>(oLayout.knotsU);
  oLayout.atPoles = oLayout.atKnotsV + 2 * static_cast<size_t>(oLayout.knotsV);
  return KOROlvCode::Ok;
}
} // namespace

void gslnbs(const int& iModel, const int& iElement, int& oRational, int& oPolesU, int& oPolesV, int& oDegreeU,
            int& oDegreeV, int& oKnotsU, int& oKnotsV, int& oCode)
{
  if (KOROlvInjected("gslnbs", oCode))
    return;
  const KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return;
  NurbsSurfaceLayout layout;
  if ((oCode = ReadLayout(*element, layout)))
    return;
  oRational = layout.rational, oPolesU = layout.polesU, oPolesV = layout.polesV;
  oDegreeU = layout.degreeU, oDegreeV = layout.degreeV, oKnotsU = layout.knotsU, oKnotsV = layout.knotsV;
}

void girnbs(const int& iModel, const int& iElement, const int& iPolesU, const int& iPolesV, const int& iKnotsU,
            const int& iKnotsV, double* oPoles, double* oWeights, int& oDegreeU, double* oKnotValuesU,
            int* oMultiplicitiesU, int& oDegreeV, double* oKnotValuesV, int* oMultiplicitiesV, int& oPolesU,
            int& oCode)
{
  if (KOROlvInjected("girnbs", oCode))
    return;
  const KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return;
  NurbsSurfaceLayout layout;
  if ((oCode = ReadLayout(*element, layout)))
    return;
  if (iPolesU != layout.polesU || iPolesV != layout.polesV || iKnotsU != layout.knotsU || iKnotsV != layout.knotsV ||
      !oPoles || !oWeights || !oKnotValuesU || !oMultiplicitiesU || !oKnotValuesV || !oMultiplicitiesV)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  const std::vector<double>& b = element->blocks.at(2);
  for (int k = 0; k < layout.knotsU; ++k)
    oKnotValuesU[k] = b[7 + k], oMultiplicitiesU[k] = static_cast<int>(b[7 + layout.knotsU + k]);
  for (int k = 0; k < layout.knotsV; ++k)
    oKnotValuesV[k] = b[layout.atKnotsV + k],
    oMultiplicitiesV[k] = static_cast<int>(b[layout.atKnotsV + layout.knotsV + k]);
  const size_t poles = static_cast<size_t>(layout.polesU) * static_cast<size_t>(layout.polesV);
  for (int i = 0; i < layout.polesU; ++i)
    for (int j = 0; j < layout.polesV; ++j)
    {
      const size_t from = static_cast<size_t>(i) * static_cast<size_t>(layout.polesV) + static_cast<size_t>(j);
      const size_t to = static_cast<size_t>(i) + static_cast<size_t>(j) * static_cast<size_t>(layout.polesU);
      for (int c = 0; c < 3; ++c)
        oPoles[3 * to + c] = b[layout.atPoles + 3 * from + c];
      oWeights[to] = layout.rational ? b[layout.atPoles + 3 * poles + from] : 1.0;
    }
  oDegreeU = layout.degreeU, oDegreeV = layout.degreeV, oPolesU = layout.polesU;
}

void gcwnbs(const int& iModel, const int& iRewrite, const int& iElement, const int& iRational, const int& iDegreeU,
            const int& iDegreeV, const int& iPolesU, const int& iPolesV, const int& iKnotsU, const int& iKnotsV,
            const double* iKnotValuesU, const int* iMultiplicitiesU, const double* iKnotValuesV,
            const int* iMultiplicitiesV, const double* iPoles, const double* iWeights, int& oElement, int& oCode)
{
  if (KOROlvInjected("gcwnbs", oCode))
    return;
  KOROlvModel& model = KOROlvModel::Instance();
  if (!model.HasModel(iModel))
  {
    oCode = KOROlvCode::UnknownModel;
    return;
  }
  KOROlvElement* target = nullptr;
  if (iRewrite == 1)
  {
    if (!(target = KOROlvElementOf(iModel, iElement, oCode)))
      return;
    if (KOROlvTypeOf(*target) != 47)
    {
      oCode = KOROlvCode::WrongType;
      return;
    }
  }
  else if (iRewrite != 0)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  if (iPolesU < 1 || iPolesV < 1 || iKnotsU < 2 || iKnotsV < 2 || iPolesU > 100000 || iPolesV > 100000 ||
      iKnotsU > 100000 || iKnotsV > 100000 || !iKnotValuesU || !iMultiplicitiesU || !iKnotValuesV ||
      !iMultiplicitiesV || !iPoles || (iRational && !iWeights))
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  const size_t poles = static_cast<size_t>(iPolesU) * static_cast<size_t>(iPolesV);
  std::vector<double> block{double(iDegreeU), double(iDegreeV), iRational ? 1.0 : 0.0, double(iPolesU),
                            double(iPolesV), double(iKnotsU), double(iKnotsV)};
  block.insert(block.end(), iKnotValuesU, iKnotValuesU + iKnotsU);
  block.insert(block.end(), iMultiplicitiesU, iMultiplicitiesU + iKnotsU);
  block.insert(block.end(), iKnotValuesV, iKnotValuesV + iKnotsV);
  block.insert(block.end(), iMultiplicitiesV, iMultiplicitiesV + iKnotsV);
  const size_t atPoles = block.size();
  block.resize(atPoles + (iRational ? 4 : 3) * poles);
  for (int i = 0; i < iPolesU; ++i)
    for (int j = 0; j < iPolesV; ++j)
    {
      const size_t to = static_cast<size_t>(i) * static_cast<size_t>(iPolesV) + static_cast<size_t>(j);
      const size_t from = static_cast<size_t>(i) + static_cast<size_t>(j) * static_cast<size_t>(iPolesU);
      for (int c = 0; c < 3; ++c)
        block[atPoles + 3 * to + c] = iPoles[3 * from + c];
      if (iRational)
        block[atPoles + 3 * poles + to] = iWeights[from];
    }
  if (!KOROlvFinite(block.data(), static_cast<long long>(block.size())))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  // The whole form, with the element's limits, is checked on a copy before anything changes.
  KOROlvElement candidate = target ? *target : KOROlvElement{};
  candidate.type = 47, candidate.subtype = 1;
  candidate.blocks[2] = block;
  ++candidate.revision;
  KOROlvDerived derived;
  if ((oCode = KOROlvMakeDerived(candidate, derived)))
    return;
  if (target)
  {
    // The element's limits must still lie on the new knots.
    int startPatches[2], endPatches[2];
    double start[2], end[2];
    if ((oCode = KOROlvSurfaceLimits(candidate, startPatches, start, endPatches, end)))
      return;
    target->blocks[2] = std::move(block);
    model.Touch(*target);
    oElement = target->number;
    return;
  }
  const int created = model.AddElement(iModel, std::move(candidate));
  if (!created)
  {
    oCode = KOROlvCode::UnknownModel;
    return;
  }
  oElement = created;
}

namespace
{
// The B-spline basis functions at t of distinct knots with their multiplicities (Cox-de Boor); at the
// last knot the last non-empty span holds t.
std::vector<double> IsoBasis(const double* iKnots, const double* iMultiplicities, int iCount, int iDegree, double iT)
{
  std::vector<double> flat;
  for (int k = 0; k < iCount; ++k)
    flat.insert(flat.end(), static_cast<size_t>(iMultiplicities[k]), iKnots[k]);
  const size_t spans = flat.size() - 1;
  std::vector<double> n(spans, 0.0);
  size_t span = 0;
  for (size_t i = 0; i < spans; ++i)
    if (flat[i] < flat[i + 1] && (flat[i] <= iT || i == 0))
      span = i;
  n[span] = 1.0;
  for (int d = 1; d <= iDegree; ++d)
    for (size_t i = 0; i + static_cast<size_t>(d) < spans; ++i)
    {
      const double left = flat[i + d] - flat[i], right = flat[i + d + 1] - flat[i + 1];
      n[i] = (left > 0 ? (iT - flat[i]) / left * n[i] : 0.0) +
             (right > 0 ? (flat[i + d + 1] - iT) / right * n[i + 1] : 0.0);
    }
  n.resize(flat.size() - static_cast<size_t>(iDegree) - 1);
  return n;
}
} // namespace

void gsniso(const int& iModel, const int& iElement, const int& iIso, const double& iValue, int& oCurve, int& oCode)
{
  if (KOROlvInjected("gsniso", oCode))
    return;
  const KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return;
  NurbsSurfaceLayout layout;
  if ((oCode = ReadLayout(*element, layout)))
    return;
  const std::vector<double>& b = element->blocks.at(2);
  const bool alongV = iIso == 1;
  const double* knots = alongV ? b.data() + 7 : b.data() + layout.atKnotsV;
  const int count = alongV ? layout.knotsU : layout.knotsV;
  if (!std::isfinite(iValue) || iValue < knots[0] || iValue > knots[count - 1])
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  const std::vector<double> basis =
    IsoBasis(knots, knots + count, count, alongV ? layout.degreeU : layout.degreeV, iValue);
  // The curve runs along the other direction: its knots, degree and poles.
  const int poles = alongV ? layout.polesV : layout.polesU;
  const int other = alongV ? layout.polesU : layout.polesV;
  const int curveCount = alongV ? layout.knotsV : layout.knotsU;
  const double* curveKnots = alongV ? b.data() + layout.atKnotsV : b.data() + 7;
  const size_t all = static_cast<size_t>(layout.polesU) * static_cast<size_t>(layout.polesV);
  std::vector<double> description{double(alongV ? layout.degreeV : layout.degreeU), double(layout.rational),
                                  double(poles), double(curveCount)};
  description.insert(description.end(), curveKnots, curveKnots + 2 * curveCount);
  std::vector<double> weights(static_cast<size_t>(poles), 0.0);
  std::vector<double> points(3 * static_cast<size_t>(poles), 0.0);
  for (int k = 0; k < poles; ++k)
    for (int m = 0; m < other; ++m)
    {
      const int i = alongV ? m : k, j = alongV ? k : m;
      const size_t at = static_cast<size_t>(i) * static_cast<size_t>(layout.polesV) + static_cast<size_t>(j);
      const double w = layout.rational ? b[layout.atPoles + 3 * all + at] : 1.0;
      const double weight = basis[static_cast<size_t>(m)] * w;
      weights[static_cast<size_t>(k)] += weight;
      for (int c = 0; c < 3; ++c)
        points[3 * static_cast<size_t>(k) + c] += weight * b[layout.atPoles + 3 * at + c];
    }
  for (int k = 0; k < poles; ++k)
    for (int c = 0; c < 3; ++c)
      points[3 * static_cast<size_t>(k) + c] /= weights[static_cast<size_t>(k)];
  description.insert(description.end(), points.begin(), points.end());
  if (layout.rational)
    description.insert(description.end(), weights.begin(), weights.end());
  KOROlvElement curve;
  curve.type = 46, curve.subtype = 1;
  curve.blocks[2] = std::move(description);
  KOROlvDerived derived;
  if ((oCode = KOROlvMakeDerived(curve, derived)))
    return;
  const int created = KOROlvModel::Instance().AddElement(iModel, std::move(curve));
  if (!created)
  {
    oCode = KOROlvCode::UnknownModel;
    return;
  }
  oCurve = created;
}
