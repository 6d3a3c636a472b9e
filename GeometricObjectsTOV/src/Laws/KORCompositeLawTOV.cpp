#include "KORCompositeLawTOV.h"

#include "KORCompositeLaw.h"
#include "KORGeoThrow.h"
#include "KORLaw.h"
#include "KORMathCombinationXDel.h"
#include "KORMathConstants.h"
#include "KORMathByPartsXDel.h"
#include "KORMathPolynomX.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KORCompositeLaw.h"

#include <algorithm>
#include <cmath>

KORImplementTOVClass(KORCompositeLawTOV, KORLawTOV)
KORImplementTIE(KORCompositeLaw, KORCompositeLawTOV)
KORRegisterTOVType(KORCompositeLawTOV)

namespace
{
using KORCompositePieces = std::vector<std::unique_ptr<KORMathFunctionX>>;

// Ends the use of another law's equations however the extrapolation ends.
class KORCompositeOpenEquations
{
public:
  explicit KORCompositeOpenEquations(KORLaw* iLaw) : _law(iLaw) { _law->OpenEquation(); }
  ~KORCompositeOpenEquations()
  {
    try
    {
      _law->CloseEquation();
    }
    catch (...)
    {
    }
  }
  KORCompositeOpenEquations(const KORCompositeOpenEquations&) = delete;
  KORCompositeOpenEquations& operator=(const KORCompositeOpenEquations&) = delete;

private:
  KORLaw* _law;
};

std::unique_ptr<KORMathFunctionX> KORCompositeDeepCopy(const KORMathFunctionX* iFunction)
{
  if (!iFunction)
    KORGeoThrowInputError(0x20001, "Function pointer");
  std::unique_ptr<KORMathFunctionX> copy(iFunction->DeepDuplicate());
  if (!copy)
    KORGeoThrowInternalError(0x20002, iFunction->IsA());
  return copy;
}

std::unique_ptr<KORMathFunctionX> KORCompositeConstant(double iValue)
{
  return std::make_unique<KORMathPolynomX>(0, &iValue);
}

// The two pieces beyond one end of a law: a transition and the constant it settles on, or, at a flat
// end, the constant of the end value over unit lengths.
struct KORCompositeEnd
{
  std::unique_ptr<KORMathFunctionX> transition;
  std::unique_ptr<KORMathFunctionX> constant;
  double length = 1.0;
};

KORCompositeEnd KORCompositeExtension(const KORLaw& iLaw, double iEnd, const double* iRange, long iSide,
                                      std::unique_ptr<KORMathPolynomX> (*iTransition)(const double*, const double*,
                                                                                       long, double&))
{
  double conditions[3] = {0.0, 0.0, 0.0};
  iLaw.Eval(&iEnd, 1, 7, &conditions[0], &conditions[1], &conditions[2], nullptr);
  KORCompositeEnd end;
  if (std::fabs(conditions[1]) < 1e-8 && std::fabs(conditions[2]) < 1e-8)
  {
    end.transition = KORCompositeConstant(conditions[0]);
    end.constant = KORCompositeConstant(conditions[0]);
    return end;
  }
  std::unique_ptr<KORMathPolynomX> transition = iTransition(conditions, iRange, iSide, end.length);
  if (!transition)
    KORGeoThrowInputError(0x20002);
  end.constant = KORCompositeConstant(transition->Eval(iSide > 0 ? end.length : 0.0));
  end.transition = std::move(transition);
  return end;
}
} // namespace

KORCompositeLawTOV::KORCompositeLawTOV() { BindInterfaceInPlace<TIEKORCompositeLaw<KORCompositeLawTOV>>(this); }

KORCompositeLawTOV::~KORCompositeLawTOV() = default;

int KORCompositeLawTOV::GetType() const { return KORCompositeLawTOVConstants.typeNumber; }

// --- Setting -------------------------------------------------------------------------------------

void KORCompositeLawTOV::Commit(std::vector<double>&& iBorders, std::vector<std::unique_ptr<KORMathFunctionX>>&& iPieces)
{
  CheckParameters(iBorders, 1);
  std::vector<const KORMathFunctionX*> pieces;
  for (const std::unique_ptr<KORMathFunctionX>& piece : iPieces)
    pieces.push_back(piece.get());
  const long count = static_cast<long>(pieces.size());
  auto piecewise = std::make_unique<KORMathPiecewiseXDel>(count, iBorders.data(), pieces.data());
  for (std::unique_ptr<KORMathFunctionX>& piece : iPieces)
    piece.release();
  ResetBuffer();
  _parameters = std::move(iBorders);
  _piecewise = std::move(piecewise);
  _data.count = count;
}

void KORCompositeLawTOV::Set(long iCount, const double* iParameters, const KORMathFunctionX** iFunctions,
                             short iModification)
{
  if (iCount < 1)
    KORGeoThrowInputError(0x20005, "Number of Functions", 0);
  if (!iParameters || !iFunctions)
    KORGeoThrowInputError(0x20001, iParameters ? "Function pointer" : "Parameters");
  std::vector<double> borders(iParameters, iParameters + iCount + 1);
  CheckParameters(borders, 1);
  KORCompositePieces pieces;
  for (long i = 0; i < iCount; ++i)
    pieces.push_back(KORCompositeDeepCopy(iFunctions[i]));
  Commit(std::move(borders), std::move(pieces));
  _scaling = 1.0;
  if (iModification)
    IsModified();
}

void KORCompositeLawTOV::SetExtrapol(const KORLaw* iLaw, double iMinValue, double iMaxValue, long iMode,
                                     short iModification)
{
  if (!iLaw)
    KORGeoThrowInputError(0x20001, "Law pointer");
  if (iMode < 0 || iMode > 2)
    KORGeoThrowInputError(0x20006, "Extrapolation Mode", 0, 2);
  KORLaw* law = const_cast<KORLaw*>(iLaw);
  long count = 0;
  const std::unique_ptr<double[]> constraints(law->GetConstraintParameters(count));
  if (count < 2)
    KORGeoThrowInputError(0x20005, "Number of Constraints", 1);
  const std::vector<double> t(constraints.get(), constraints.get() + count);
  const double range[2] = {iMinValue, iMaxValue};
  const KORCompositeOpenEquations open(law);

  std::vector<double> borders;
  KORCompositePieces pieces;
  if (iMode != 2)
  {
    KORCompositeEnd start = KORCompositeExtension(*law, t.front(), range, -1, &CalculateExtrapolTransition);
    borders = {t.front() - 2.0 * start.length, t.front() - start.length};
    pieces.push_back(std::move(start.constant));
    pieces.push_back(std::move(start.transition));
  }
  for (long arc = 1; arc < count; ++arc)
  {
    const KORMathFunctionX* equation = nullptr;
    law->GetEquation(arc, equation);
    pieces.push_back(KORCompositeDeepCopy(equation));
  }
  borders.insert(borders.end(), t.begin(), t.end());
  if (iMode != 1)
  {
    KORCompositeEnd end = KORCompositeExtension(*law, t.back(), range, 1, &CalculateExtrapolTransition);
    borders.push_back(t.back() + end.length);
    borders.push_back(t.back() + 2.0 * end.length);
    pieces.push_back(std::move(end.transition));
    pieces.push_back(std::move(end.constant));
  }
  Commit(std::move(borders), std::move(pieces));
  _scaling = 1.0;
  if (iModification)
    IsModified();
}

void KORCompositeLawTOV::InsertFunction(long iCount, const double* iParameters, const KORMathFunctionX** iFunctions)
{
  if (iCount < 1)
    KORGeoThrowInputError(0x20005, "Number of Functions", 0);
  if (!iParameters || !iFunctions)
    KORGeoThrowInputError(0x20001, iParameters ? "Function pointer" : "Parameters");
  const std::vector<double>& b = _parameters;
  const long last = _data.count;
  const double first = iParameters[0];
  const double end = iParameters[iCount];
  if (first - KOREpsg > b.back() || end + KOREpsg < b.front())
    KORGeoThrowInputError(0x20008, "The last value", "The first value");
  for (long i = 1; i <= iCount; ++i)
  {
    if (!(iParameters[i] - iParameters[i - 1] >= KOREpsg))
      KORGeoThrowInputError(0x20007, "Previous Parameter", "Following Parameter", iParameters[i - 1], iParameters[i]);
  }
  // The new pieces run from a border to a border, or from a border past the end.
  long from = 0;
  while (from <= last && std::fabs(b[static_cast<std::size_t>(from)] - first) > KOREpsg)
    ++from;
  long to = from + 1;
  if (end > b.back() + KOREpsg)
    to = last;
  else
    while (to <= last && std::fabs(b[static_cast<std::size_t>(to)] - end) > KOREpsg)
      ++to;
  if (from > last || to > last)
    KORGeoThrowInputError(0x20002);

  std::vector<double> borders(b.begin(), b.begin() + from);
  borders.insert(borders.end(), iParameters, iParameters + iCount);
  borders.insert(borders.end(), b.begin() + to, b.end() - 1);
  borders.push_back(std::max(b.back(), end));
  KORCompositePieces pieces;
  for (long i = 0; i < from; ++i)
    pieces.push_back(KORCompositeDeepCopy(&Piece(i)));
  for (long i = 0; i < iCount; ++i)
    pieces.push_back(KORCompositeDeepCopy(iFunctions[i]));
  for (long i = to; i < last; ++i)
    pieces.push_back(KORCompositeDeepCopy(&Piece(i)));
  Commit(std::move(borders), std::move(pieces));
  IsModified();
}

void KORCompositeLawTOV::CalculateBuffer()
{
  // The piecewise function keeps borders of its own, which a mapped definition interval moves.
  if (!_piecewise || static_cast<long>(_parameters.size()) != _data.count + 1 ||
      std::equal(_parameters.begin(), _parameters.end(), _piecewise->GetBreakPoints()))
    return;
  KORCompositePieces pieces;
  for (long i = 0; i < _data.count; ++i)
    pieces.push_back(KORCompositeDeepCopy(&Piece(i)));
  Commit(std::vector<double>(_parameters), std::move(pieces));
}

// --- Queries and evaluation ----------------------------------------------------------------------

const KORMathFunctionX& KORCompositeLawTOV::Piece(long iIndex) const { return *_piecewise->GetFunction(iIndex); }

void KORCompositeLawTOV::GetExtremums(double& oMin, double& oMax) const
{
  oMin = KORdoubleMax;
  oMax = -KORdoubleMax;
  for (long i = 0; i < _data.count; ++i)
  {
    const auto at = static_cast<std::size_t>(i);
    UpdateExtremums(Piece(i), _parameters[at + 1] - _parameters[at], _scaling, oMin, oMax);
  }
}

long KORCompositeLawTOV::GetConstraintContinuity(long iIndex) const
{
  CheckIndex(iIndex);
  if (iIndex == 0 || iIndex == GetNumberOfConstraintParameters() - 1)
    return 10;
  const double border = _parameters[static_cast<std::size_t>(iIndex)];
  double before[4];
  double after[4];
  EvalSubLaw(iIndex, 15, 1, &border, before);
  EvalSubLaw(iIndex + 1, 15, 1, &border, after);
  for (int order = 0; order < 4; ++order)
  {
    if (std::fabs(before[order] - after[order]) > KOREpsg)
      return order - 1;
  }
  return 3;
}

long KORCompositeLawTOV::GetGlobalContinuity() const
{
  long continuity = 10;
  for (long i = 1; i < _data.count; ++i)
    continuity = std::min(continuity, GetConstraintContinuity(i));
  return continuity;
}

void KORCompositeLawTOV::EvalLaw(long iMask, long iCount, const double* iParameters, double* oResults) const
{
  for (long i = 0; i < iCount; ++i)
  {
    double t = iParameters[i];
    const long arc = LocateFoldedArc(t);
    StoreFunctionOrders(Piece(arc - 1), t - _parameters[static_cast<std::size_t>(arc - 1)], iMask, _scaling,
                        oResults);
  }
}

void KORCompositeLawTOV::EvalSubLaw(long iArc, long iMask, long iCount, const double* iParameters,
                                    double* oResults) const
{
  const KORMathFunctionX& piece = Piece(iArc - 1);
  const double start = _parameters[static_cast<std::size_t>(iArc - 1)];
  for (long i = 0; i < iCount; ++i)
    StoreFunctionOrders(piece, iParameters[i] - start, iMask, _scaling, oResults);
}

KORMathFunctionX* KORCompositeLawTOV::CreateArcEquation(long iArc) const
{
  std::unique_ptr<KORMathFunctionX> copy = KORCompositeDeepCopy(&Piece(iArc - 1));
  if (_scaling == 1.0)
    return copy.release();
  const KORMathFunctionX* scaled = copy.get();
  auto* combination = new KORMathCombinationXDel(1, &scaled, &_scaling, 0.0);
  copy.release();
  return combination;
}
