#include "KORMathByPartsX.h"

#include "KORClassNameMacros.h"
#include "KORMathByPartsXDel.h"
#include "KORMathSetOfPointsND.h"
#include "Solvers/KORRootSearch.h"
#include "KORMathStream.h"

#include <algorithm>
#include <cmath>

KORMathPiecewiseX::KORMathPiecewiseX(long iCount, const double* iBreakPoints, const KORMathFunctionX* const* iPieces)
{
  if (iCount <= 0)
    return;
  _breakPoints.assign(iBreakPoints, iBreakPoints + iCount + 1);
  _pieces.assign(iPieces, iPieces + iCount);
}

KORImplementIsA(KORMathPiecewiseX, KORMathFunctionX)

int KORMathPiecewiseX::IsOption(long iMask) const
{
  return std::all_of(_pieces.begin(), _pieces.end(),
                     [iMask](const KORMathFunctionX* iPiece) { return iPiece->IsOption(iMask); });
}

long KORMathPiecewiseX::LocatePiece(double iT) const
{
  const long count = GetNumberOfPieces();
  if (count <= 1 || iT >= _breakPoints[static_cast<std::size_t>(count) - 1])
    return std::max(count - 1, 0L);
  // Most breakpoints are evenly spread (uniform knots): the piece at t's share of the range, or a
  // neighbour, checked against its breakpoints; the search where both miss. A NaN fails the checks.
  const double* b = _breakPoints.data();
  const double share = (iT - b[0]) / (b[count] - b[0]) * static_cast<double>(count);
  if (share >= 0.0 && share < static_cast<double>(count - 1))
  {
    const long k = static_cast<long>(share);
    if (iT < b[k + 1])
    {
      if (b[k] <= iT)
        return k;
      if (k > 0 && b[k - 1] <= iT)
        return k - 1;
    }
    else if (iT < b[k + 2])
      return k + 1;
  }
  const auto first = _breakPoints.begin() + 1;
  return static_cast<long>(std::upper_bound(first, _breakPoints.begin() + count, iT) - first);
}

void KORMathPiecewiseX::Extrapol(long iCount, const double* iBreakPoints, const KORMathFunctionX* const* iPieces)
{
  if (iCount <= 0)
    return;
  if (_pieces.empty())
  {
    _breakPoints.assign(iBreakPoints, iBreakPoints + iCount + 1);
    _pieces.assign(iPieces, iPieces + iCount);
    return;
  }
  const double newLow = iBreakPoints[0];
  const double newHigh = iBreakPoints[iCount];
  const double tolerance = KOREpsg * (1.0 + std::fmax(std::fabs(newLow), std::fabs(newHigh)));
  std::vector<double> breakPoints;
  std::vector<const KORMathFunctionX*> pieces;
  std::vector<const KORMathFunctionX*> dropped;
  // Old pieces starting before the new range (the one across its start ends there).
  for (std::size_t i = 0; i < _pieces.size(); ++i)
    if (_breakPoints[i] < newLow - tolerance)
    {
      breakPoints.push_back(_breakPoints[i]);
      pieces.push_back(_pieces[i]);
    }
  breakPoints.insert(breakPoints.end(), iBreakPoints, iBreakPoints + iCount);
  pieces.insert(pieces.end(), iPieces, iPieces + iCount);
  double end = newHigh;
  // Old pieces starting at or after the end of the new range.
  for (std::size_t i = 0; i < _pieces.size(); ++i)
  {
    const bool before = _breakPoints[i] < newLow - tolerance;
    const bool after = _breakPoints[i] >= newHigh - tolerance && _breakPoints[i + 1] > newHigh + tolerance;
    if (after)
    {
      breakPoints.push_back(_breakPoints[i]);
      pieces.push_back(_pieces[i]);
      end = _breakPoints[i + 1];
    }
    else if (!before)
      dropped.push_back(_pieces[i]);
  }
  // The first old piece kept after the new range starts where the new range ends.
  breakPoints.push_back(end);
  _breakPoints = std::move(breakPoints);
  _pieces = std::move(pieces);
  for (const KORMathFunctionX* piece : dropped)
    if (std::find(_pieces.begin(), _pieces.end(), piece) == _pieces.end())
      DropPiece(piece);
}

void KORMathPiecewiseX::DropPiece(const KORMathFunctionX*) {}

std::vector<KORMathPiecewiseX::Part> KORMathPiecewiseX::PartsOf(const KORMathInterval& iDomain) const
{
  std::vector<Part> parts;
  if (_pieces.empty() || iDomain.IsEmpty())
    return parts;
  const long first = LocatePiece(iDomain.GetLow());
  const long last = LocatePiece(iDomain.GetHigh());
  for (long f = first; f <= last; ++f)
  {
    const std::size_t k = static_cast<std::size_t>(f);
    parts.push_back(
        {f, f == first ? iDomain.GetLow() : _breakPoints[k], f == last ? iDomain.GetHigh() : _breakPoints[k + 1]});
  }
  return parts;
}

bool KORMathPiecewiseX::JumpsAt(long iBreakPoint, int iOrder) const
{
  const std::size_t k = static_cast<std::size_t>(iBreakPoint);
  const KORMathFunctionX* before = _pieces[k - 1];
  const KORMathFunctionX* after = _pieces[k];
  const double end = _breakPoints[k] - _breakPoints[k - 1];
  for (int order = 0; order < iOrder; ++order)
  {
    const double left = order == 0 ? before->Eval(end) : before->EvalFirstDeriv(end);
    const double right = order == 0 ? after->Eval(0.0) : after->EvalFirstDeriv(0.0);
    if (left != right)
      return true;
  }
  return false;
}

KORMathInterval KORMathPiecewiseX::PiecesOn(const KORMathInterval& iDomain, int iOrder) const
{
  const std::vector<Part> parts = PartsOf(iDomain);
  if (parts.empty())
    return KORMathInterval(0.0);
  KORMathInterval range = KORMathInterval::Empty();
  for (const Part& part : parts)
  {
    const std::size_t k = static_cast<std::size_t>(part.piece);
    if (iOrder > 0 && part.piece > parts.front().piece && JumpsAt(part.piece, iOrder))
      return KORMathInterval::WholeLine();
    const KORMathInterval local = KORMathInterval(part.low, part.high) - KORMathInterval(_breakPoints[k]);
    const KORMathFunctionX* piece = _pieces[k];
    const KORMathInterval image = iOrder == 0   ? piece->Eval(local)
                                  : iOrder == 1 ? piece->EvalFirstDeriv(local)
                                                : piece->EvalSecondDeriv(local);
    range = range.IsEmpty() ? image : range.Hull(image);
  }
  return range;
}

KORMathInterval KORMathPiecewiseX::ComputeOptimalImage(const KORMathInterval& iDomain) const
{
  const std::vector<Part> parts = PartsOf(iDomain);
  if (parts.empty())
    return iDomain.IsEmpty() ? iDomain : KORMathInterval(0.0);
  KORMathInterval range = KORMathInterval::Empty();
  for (const Part& part : parts)
  {
    const double origin = _breakPoints[static_cast<std::size_t>(part.piece)];
    const KORMathInterval local = KORMathInterval(part.low, part.high) - KORMathInterval(origin);
    const KORMathInterval image = _pieces[static_cast<std::size_t>(part.piece)]->ComputeOptimalImage(local);
    range = range.IsEmpty() ? image : range.Hull(image);
  }
  return range;
}

KORMathDiagnostic KORMathPiecewiseX::Solve(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioRoots,
                                           const KORMathAttrList* iOptions) const
{
  const std::vector<Part> parts = PartsOf(iDomain);
  std::vector<double> roots;
  std::size_t vanishing = 0;
  for (const Part& part : parts)
  {
    const double origin = _breakPoints[static_cast<std::size_t>(part.piece)];
    KORMathSetOfPointsND local(1);
    const KORMathDiagnostic diagnostic = _pieces[static_cast<std::size_t>(part.piece)]->Solve(
        KORMathInterval(part.low - origin, part.high - origin), local, iOptions);
    if (diagnostic == 1)
    {
      ++vanishing;
      roots.push_back(part.low);
      roots.push_back(part.high);
      continue;
    }
    for (long i = 0; i < local.GetNumberOfPoints(); ++i)
      roots.push_back(std::clamp(local.GetPoint(i)[0] + origin, part.low, part.high));
  }
  if (!parts.empty() && vanishing == parts.size())
    return 1;
  KORAppendDistinctRoots(roots, 1e-12 * (iDomain.Width() + 1.0), ioRoots);
  return 0;
}

void KORMathPiecewiseX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  if (_pieces.empty())
    return;
  const std::size_t k = static_cast<std::size_t>(LocatePiece(iT));
  _pieces[k]->Eval(iT - _breakPoints[k], iMask, oF, oD1, oD2);
}

double KORMathPiecewiseX::Eval(const double& iT) const
{
  if (_pieces.empty())
    return 0.0;
  const std::size_t k = static_cast<std::size_t>(LocatePiece(iT));
  return _pieces[k]->Eval(iT - _breakPoints[k]);
}

double KORMathPiecewiseX::EvalFirstDeriv(const double& iT) const
{
  if (_pieces.empty())
    return 0.0;
  const std::size_t k = static_cast<std::size_t>(LocatePiece(iT));
  return _pieces[k]->EvalFirstDeriv(iT - _breakPoints[k]);
}

double KORMathPiecewiseX::EvalSecondDeriv(const double& iT) const
{
  if (_pieces.empty())
    return 0.0;
  const std::size_t k = static_cast<std::size_t>(LocatePiece(iT));
  return _pieces[k]->EvalSecondDeriv(iT - _breakPoints[k]);
}

double KORMathPiecewiseX::EvalThirdDeriv(const double& iT) const
{
  if (_pieces.empty())
    return 0.0;
  const std::size_t k = static_cast<std::size_t>(LocatePiece(iT));
  return _pieces[k]->EvalThirdDeriv(iT - _breakPoints[k]);
}

KORMathInterval KORMathPiecewiseX::Eval(const KORMathInterval& iDomain) const
{
  return PiecesOn(iDomain, 0);
}

KORMathInterval KORMathPiecewiseX::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  return PiecesOn(iDomain, 1);
}

KORMathInterval KORMathPiecewiseX::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  return PiecesOn(iDomain, 2);
}

KORMathFunctionX* KORMathPiecewiseX::Duplicate() const
{
  return new KORMathPiecewiseX(*this);
}

KORMathFunctionX* KORMathPiecewiseX::DeepDuplicate() const
{
  std::vector<const KORMathFunctionX*> copies;
  copies.reserve(_pieces.size());
  for (const KORMathFunctionX* piece : _pieces)
    copies.push_back(piece->DeepDuplicate());
  return new KORMathPiecewiseXDel(GetNumberOfPieces(), _breakPoints.data(), copies.data());
}

short KORMathPiecewiseX::GetStreamType() const
{
  return 5;
}

void KORMathPiecewiseX::Stream(KORMathStream& ioStream) const
{
  ioStream.WriteShort(GetStreamType());
  ioStream.WriteLong(GetNumberOfPieces());
  for (double breakPoint : _breakPoints)
    ioStream.WriteDouble(breakPoint);
  for (const KORMathFunctionX* piece : _pieces)
    StreamFunction(ioStream, piece);
}

int KORMathPiecewiseX::GetSize() const
{
  return static_cast<int>(sizeof(KORMathPiecewiseX) + _breakPoints.size() * sizeof(double) +
                          _pieces.size() * sizeof(void*));
}

KORMathPiecewiseXDel::KORMathPiecewiseXDel(long iCount, const double* iBreakPoints,
                                           const KORMathFunctionX* const* iPieces)
  : KORMathPiecewiseX(iCount, iBreakPoints, iPieces)
{
}

KORMathPiecewiseXDel::~KORMathPiecewiseXDel()
{
  for (const KORMathFunctionX* piece : _pieces)
    delete piece;
}

KORImplementIsA(KORMathPiecewiseXDel, KORMathPiecewiseX)

KORMathFunctionX* KORMathPiecewiseXDel::Duplicate() const
{
  return DeepDuplicate();
}

int KORMathPiecewiseXDel::GetSize() const
{
  int size = static_cast<int>(sizeof(KORMathPiecewiseXDel) + _breakPoints.size() * sizeof(double) +
                              _pieces.size() * sizeof(void*));
  for (const KORMathFunctionX* piece : _pieces)
    size += piece->GetSize();
  return size;
}

void KORMathPiecewiseXDel::DropPiece(const KORMathFunctionX* iPiece)
{
  delete iPiece;
}
