#include "KOROlvRoutines.h"

#include "KOROlvCurveGeometry.h"
#include "KOROlvDerived.h"
#include "KOROlvRoutineSupport.h"
#include "KOROlvSurfaceGeometry.h"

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
    oKnotValuesV[k] = b[layout.atKnotsV + k], oMultiplicitiesV[k] = static_cast<int>(b[layout.atKnotsV + layout.knotsV + k]);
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
