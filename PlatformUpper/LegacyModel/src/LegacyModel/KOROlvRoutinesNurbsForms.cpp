#include "KOROlvRoutines.h"

#include "KOROlvCurveGeometry.h"
#include "KOROlvDerived.h"
#include "KOROlvRoutineSupport.h"

#include <algorithm>
#include <map>
#include <new>

namespace
{
// The NURBS form of a Bezier or NURBS curve element, read from its block once the model has
// accepted that block (its derived forms made).
struct CurveForm
{
  int degree = 0;
  bool rational = false;
  // Bezier arcs of different degrees have no form.
  bool missing = false;
  std::vector<double> poles;
  std::vector<double> weights;
  std::vector<double> distinct;
  std::vector<int> multiplicities;
};

int ReadCurveForm(const int& iModel, const int& iElement, int iType, CurveForm& oForm)
{
  int code = KOROlvCode::Ok;
  const KOROlvElement* element = KOROlvElementOf(iModel, iElement, code);
  if (!element)
    return code;
  if (KOROlvTypeOf(*element) != iType)
    return KOROlvCode::WrongType;
  if (!KOROlvModel::Instance().GetDerived(*element, code))
    return code;
  const std::vector<double>& block = element->blocks.at(2);
  if (iType == 46)
  {
    const auto count = [&](size_t i) { return static_cast<size_t>(block[i]); };
    oForm.degree = static_cast<int>(block[0]);
    oForm.rational = block[1] != 0.0;
    const size_t poles = count(2), distinct = count(3);
    oForm.distinct.assign(block.begin() + 4, block.begin() + 4 + static_cast<long>(distinct));
    for (size_t i = 0; i < distinct; ++i)
      oForm.multiplicities.push_back(static_cast<int>(block[4 + distinct + i]));
    const size_t polesAt = 4 + 2 * distinct;
    oForm.poles.assign(block.begin() + static_cast<long>(polesAt),
                       block.begin() + static_cast<long>(polesAt + 3 * poles));
    if (oForm.rational)
      oForm.weights.assign(block.begin() + static_cast<long>(polesAt + 3 * poles),
                           block.begin() + static_cast<long>(polesAt + 4 * poles));
    else
      oForm.weights.assign(poles, 1.0);
    return KOROlvCode::Ok;
  }
  // A Bezier curve: arcs of one degree joined at their shared poles; arcs of different degrees only once
  // gscbcv made the form (block 4), raised to the highest degree.
  const size_t arcs = static_cast<size_t>(block[0]);
  size_t at = 1;
  for (size_t arc = 0; arc < arcs; ++arc)
  {
    const int degree = static_cast<int>(block[at]);
    oForm.degree = std::max(oForm.degree, degree);
    oForm.missing = oForm.missing || (arc > 0 && degree != static_cast<int>(block[1]));
    at += 1 + 3 * static_cast<size_t>(degree + 1);
  }
  if (oForm.missing && !element->blocks.count(4))
    return KOROlvCode::Ok;
  oForm.missing = false;
  at = 1;
  for (size_t arc = 0; arc < arcs; ++arc)
  {
    const int degree = static_cast<int>(block[at]);
    const std::vector<double> poles = KOROlvRaisedBezierPoles(block.data() + at + 1, degree, oForm.degree);
    const size_t first = arc == 0 ? 0 : 3;
    oForm.poles.insert(oForm.poles.end(), poles.begin() + static_cast<long>(first), poles.end());
    at += 1 + 3 * static_cast<size_t>(degree + 1);
  }
  for (size_t knot = 0; knot <= arcs; ++knot)
  {
    oForm.distinct.push_back(static_cast<double>(knot));
    oForm.multiplicities.push_back(knot == 0 || knot == arcs ? oForm.degree + 1 : oForm.degree);
  }
  oForm.weights.assign(oForm.poles.size() / 3, 1.0);
  return KOROlvCode::Ok;
}

int CurveFormKnotCount(const CurveForm& iForm)
{
  int count = 0;
  for (int multiplicity : iForm.multiplicities)
    count += multiplicity;
  return count;
}

// Live work arrays and their sizes.
std::map<void*, size_t>& LegacyWorkArrays()
{
  static std::map<void*, size_t> arrays;
  return arrays;
}
} // namespace

void gslncv(const int& iModel, const int& iElement, int& oMissing, int& oPoles, int& oDegree, int& oKnots,
            int& oDistinct, int& oCode)
{
  if (KOROlvInjected("gslncv", oCode))
    return;
  CurveForm form;
  if ((oCode = ReadCurveForm(iModel, iElement, 3, form)))
    return;
  if (form.missing)
  {
    oMissing = 1;
    oCode = KOROlvCode::BadShape;
    return;
  }
  oMissing = 0;
  oPoles = static_cast<int>(form.poles.size() / 3);
  oDegree = form.degree;
  oKnots = CurveFormKnotCount(form);
  oDistinct = static_cast<int>(form.distinct.size());
}

void gscncv(const int& iModel, const int& iElement, const int& iPoles, double* oPoleValues, int& oDegree,
            const int& iDistinct, int* oKnotIndices, const int& iKnots, double* oKnotValues, double& oStart,
            double& oEnd, int& oCode)
{
  if (KOROlvInjected("gscncv", oCode))
    return;
  CurveForm form;
  if ((oCode = ReadCurveForm(iModel, iElement, 3, form)))
    return;
  if (form.missing)
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  const int poles = static_cast<int>(form.poles.size() / 3), distinct = static_cast<int>(form.distinct.size());
  const int knots = CurveFormKnotCount(form);
  if (!oPoleValues || !oKnotIndices || !oKnotValues || iPoles < poles || iDistinct < distinct || iKnots < knots)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  std::copy(form.poles.begin(), form.poles.end(), oPoleValues);
  int index = 0;
  for (int i = 0; i < distinct; ++i)
  {
    for (int copy = 0; copy < form.multiplicities[static_cast<size_t>(i)]; ++copy)
      oKnotValues[index++] = form.distinct[static_cast<size_t>(i)];
    oKnotIndices[i] = index;
  }
  oDegree = form.degree;
  oStart = form.distinct.front();
  oEnd = form.distinct.back();
}

void gslnbc(const int& iModel, const int& iElement, int& oRational, int& oPoles, int& oDegree, int& oDistinct,
            int& oCode)
{
  if (KOROlvInjected("gslnbc", oCode))
    return;
  CurveForm form;
  if ((oCode = ReadCurveForm(iModel, iElement, 46, form)))
    return;
  oRational = form.rational ? 1 : 0;
  oPoles = static_cast<int>(form.weights.size());
  oDegree = form.degree;
  oDistinct = static_cast<int>(form.distinct.size());
}

void girnbc(const int& iModel, const int& iElement, const int& iPoles, double* oPoleValues, double* oWeights,
            const int& iDistinct, int* oMultiplicities, double* oKnots, int& oCode)
{
  if (KOROlvInjected("girnbc", oCode))
    return;
  CurveForm form;
  if ((oCode = ReadCurveForm(iModel, iElement, 46, form)))
    return;
  const int poles = static_cast<int>(form.weights.size()), distinct = static_cast<int>(form.distinct.size());
  if (!oPoleValues || !oWeights || !oMultiplicities || !oKnots || iPoles < poles || iDistinct < distinct)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  std::copy(form.poles.begin(), form.poles.end(), oPoleValues);
  std::copy(form.weights.begin(), form.weights.end(), oWeights);
  std::copy(form.multiplicities.begin(), form.multiplicities.end(), oMultiplicities);
  std::copy(form.distinct.begin(), form.distinct.end(), oKnots);
}

void altes(const int& iWords, void*& oArray, int& ioCode)
{
  oArray = nullptr;
  int injected = 0;
  if (KOROlvInjected("altes", injected))
    return;
  constexpr int kMostWords = 1 << 24;
  if (iWords < 0 || iWords > kMostWords)
    return;
  const size_t bytes = 8 * static_cast<size_t>(std::max(iWords, 1));
  oArray = ::operator new(bytes, std::align_val_t{8});
  LegacyWorkArrays()[oArray] = bytes;
  ioCode = 0;
}

void detes(void*& ioArray)
{
  int injected = 0;
  KOROlvInjected("detes", injected);
  auto found = LegacyWorkArrays().find(ioArray);
  if (!ioArray || found == LegacyWorkArrays().end())
    return;
  LegacyWorkArrays().erase(found);
  ::operator delete(ioArray, std::align_val_t{8});
  ioArray = nullptr;
}

int KOROlvWorkArrayCount() { return static_cast<int>(LegacyWorkArrays().size()); }

void gcwnbc(const int& iModel, const int& iMode, const int& iElement, const int& iRational, const int& iDegree,
            const int& iPoles, const int& iDistinct, const double* iKnots, const int* iMultiplicities,
            const double* iPoleValues, const double* iWeights, int& oElement, int& oCode)
{
  if (KOROlvInjected("gcwnbc", oCode))
    return;
  KOROlvModel& model = KOROlvModel::Instance();
  KOROlvElement* target = nullptr;
  if (iMode == 1)
  {
    if (!(target = KOROlvElementOf(iModel, iElement, oCode)))
      return;
    if (KOROlvTypeOf(*target) != 46)
    {
      oCode = KOROlvCode::WrongType;
      return;
    }
  }
  else if (iMode != 0 || !model.HasModel(iModel))
  {
    oCode = iMode != 0 ? KOROlvCode::BadIndex : KOROlvCode::UnknownModel;
    return;
  }
  constexpr int kMostPoles = 1 << 20;
  if (!iKnots || !iMultiplicities || !iPoleValues || (iRational && !iWeights) || iPoles < 1 || iPoles > kMostPoles ||
      iDistinct < 2 || iDistinct > kMostPoles)
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  KOROlvElement candidate;
  candidate.type = 46;
  candidate.subtype = 1;
  std::vector<double>& block = candidate.blocks[2];
  block = {static_cast<double>(iDegree), iRational ? 1.0 : 0.0, static_cast<double>(iPoles),
           static_cast<double>(iDistinct)};
  block.insert(block.end(), iKnots, iKnots + iDistinct);
  block.insert(block.end(), iMultiplicities, iMultiplicities + iDistinct);
  block.insert(block.end(), iPoleValues, iPoleValues + 3 * static_cast<size_t>(iPoles));
  if (iRational)
    block.insert(block.end(), iWeights, iWeights + iPoles);
  KOROlvDerived derived;
  if ((oCode = KOROlvMakeDerived(candidate, derived)))
    return;
  if (iMode == 0)
  {
    oElement = model.AddElement(iModel, std::move(candidate));
    if (KOROlvElement* made = model.FindElement(oElement))
      made->chains[122] = oElement;
    return;
  }
  auto limits = target->blocks.find(3);
  if (limits != target->blocks.end() &&
      (limits->second.size() < 2 || limits->second[0] < iKnots[0] || limits->second[1] > iKnots[iDistinct - 1]))
    target->blocks.erase(limits);
  target->blocks[2] = std::move(block);
  model.Touch(*target);
  oElement = iElement;
}
