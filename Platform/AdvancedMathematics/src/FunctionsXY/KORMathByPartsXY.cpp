#include "KORMathByPartsXY.h"
#include "KORClassNameMacros.h"
#include "KORMathByPartsXYDel.h"

#include "KORMathStream.h"

#include <algorithm>
#include <cstddef>

namespace
{
// The piece of one variable that serves t: the last one from the start of the last piece on, else
// the first whose end lies beyond t.
long LocateOnBreakPoints(const std::vector<double>& iBreakPoints, double iT)
{
  const long count = static_cast<long>(iBreakPoints.size()) - 1;
  if (count <= 1 || iT >= iBreakPoints[static_cast<std::size_t>(count) - 1])
    return std::max(count - 1, 0L);
  const auto first = iBreakPoints.begin() + 1;
  return static_cast<long>(std::upper_bound(first, iBreakPoints.begin() + count, iT) - first);
}

// LocateOnBreakPoints, first trying the piece found last: piece k serves t when it is the first or
// starts at or before t, and is the last or ends beyond t.
long LocateNear(const std::vector<double>& iBreakPoints, double iT, std::atomic<long>& ioLast)
{
  const long count = static_cast<long>(iBreakPoints.size()) - 1;
  const long k = ioLast.load(std::memory_order_relaxed);
  if (k >= 0 && k < count && (k == 0 || iBreakPoints[static_cast<std::size_t>(k)] <= iT) &&
      (k == count - 1 || iT < iBreakPoints[static_cast<std::size_t>(k) + 1]))
    return k;
  const long found = LocateOnBreakPoints(iBreakPoints, iT);
  ioLast.store(found, std::memory_order_relaxed);
  return found;
}

// The parts of [iLow, iHigh] the pieces serve: piece index, low and high in the global parameter.
struct SidePart
{
  long piece;
  double low;
  double high;
};

std::vector<SidePart> SideParts(const std::vector<double>& iBreakPoints, const KORMathInterval& iSide)
{
  std::vector<SidePart> parts;
  const long first = LocateOnBreakPoints(iBreakPoints, iSide.GetLow());
  const long last = LocateOnBreakPoints(iBreakPoints, iSide.GetHigh());
  for (long p = first; p <= last; ++p)
  {
    const std::size_t k = static_cast<std::size_t>(p);
    parts.push_back(
        {p, p == first ? iSide.GetLow() : iBreakPoints[k], p == last ? iSide.GetHigh() : iBreakPoints[k + 1]});
  }
  return parts;
}
} // namespace

KORMathPiecewiseXY::KORMathPiecewiseXY(long iCountX, const double* iBreakPointsX, long iCountY,
                                       const double* iBreakPointsY, const KORMathFunctionXY* const* iPieces)
{
  if (iCountX <= 0 || iCountY <= 0)
    return;
  _breakPointsX.assign(iBreakPointsX, iBreakPointsX + iCountX + 1);
  _breakPointsY.assign(iBreakPointsY, iBreakPointsY + iCountY + 1);
  _pieces.assign(iPieces, iPieces + iCountX * iCountY);
}

int KORMathPiecewiseXY::IsOption(long iMask) const
{
  const auto allServe = [this](long iOption)
  {
    return std::all_of(_pieces.begin(), _pieces.end(),
                       [iOption](const KORMathFunctionXY* iPiece) { return iPiece->IsOption(iOption); });
  };
  const bool single = iMask > 0 && iMask <= OptionAll && (iMask & (iMask - 1)) == 0;
  if (!single)
    return allServe(iMask);
  if (_memo.known.load(std::memory_order_acquire) & iMask)
    return (_memo.served.load(std::memory_order_relaxed) & iMask) != 0;
  const bool served = allServe(iMask);
  if (served)
    _memo.served.fetch_or(iMask, std::memory_order_relaxed);
  _memo.known.fetch_or(iMask, std::memory_order_release);
  return served;
}

KORImplementIsA(KORMathPiecewiseXY, KORMathFunctionXY)

const KORMathFunctionXY* KORMathPiecewiseXY::GetFunction(long iPieceX, long iPieceY) const
{
  if (iPieceX < 0 || iPieceX >= GetNumberOfPiecesX() || iPieceY < 0 || iPieceY >= GetNumberOfPiecesY())
    return nullptr;
  return _pieces[static_cast<std::size_t>(iPieceX * GetNumberOfPiecesY() + iPieceY)];
}

long KORMathPiecewiseXY::LocatePieceX(double iX) const
{
  return LocateOnBreakPoints(_breakPointsX, iX);
}

long KORMathPiecewiseXY::LocatePieceY(double iY) const
{
  return LocateOnBreakPoints(_breakPointsY, iY);
}

void KORMathPiecewiseXY::Extrapol(long iCountX, const double* iBreakPointsX, long iCountY,
                                  const double* iBreakPointsY, const KORMathFunctionXY* const* iPieces)
{
  if (iCountX <= 0 || iCountY <= 0)
    return;
  const std::vector<const KORMathFunctionXY*> old = std::move(_pieces);
  _breakPointsX.assign(iBreakPointsX, iBreakPointsX + iCountX + 1);
  _breakPointsY.assign(iBreakPointsY, iBreakPointsY + iCountY + 1);
  _pieces.assign(iPieces, iPieces + iCountX * iCountY);
  _memo = Memo();
  for (const KORMathFunctionXY* piece : old)
    if (std::find(_pieces.begin(), _pieces.end(), piece) == _pieces.end())
      DropPiece(piece);
}

void KORMathPiecewiseXY::DropPiece(const KORMathFunctionXY*) {}

const KORMathFunctionXY* KORMathPiecewiseXY::PieceAt(double iX, double iY, double& oLocalX, double& oLocalY) const
{
  if (_pieces.empty())
    return nullptr;
  const long i = LocateNear(_breakPointsX, iX, _memo.lastX);
  const long j = LocateNear(_breakPointsY, iY, _memo.lastY);
  oLocalX = iX - _breakPointsX[static_cast<std::size_t>(i)];
  oLocalY = iY - _breakPointsY[static_cast<std::size_t>(j)];
  return GetFunction(i, j);
}

std::vector<KORMathPiecewiseXY::Part> KORMathPiecewiseXY::PartsOf(const KORMathInterval& iX,
                                                                  const KORMathInterval& iY) const
{
  std::vector<Part> parts;
  if (_pieces.empty() || iX.IsEmpty() || iY.IsEmpty())
    return parts;
  for (const SidePart& alongX : SideParts(_breakPointsX, iX))
    for (const SidePart& alongY : SideParts(_breakPointsY, iY))
    {
      const KORMathInterval originX(_breakPointsX[static_cast<std::size_t>(alongX.piece)]);
      const KORMathInterval originY(_breakPointsY[static_cast<std::size_t>(alongY.piece)]);
      parts.push_back({GetFunction(alongX.piece, alongY.piece), KORMathInterval(alongX.low, alongX.high) - originX,
                       KORMathInterval(alongY.low, alongY.high) - originY});
    }
  return parts;
}

template <class Form>
KORMathInterval KORMathPiecewiseXY::OverParts(const KORMathInterval& iX, const KORMathInterval& iY, bool iDerivative,
                                              Form iForm) const
{
  const std::vector<Part> parts = PartsOf(iX, iY);
  if (parts.empty())
    return iX.IsEmpty() || iY.IsEmpty() ? KORMathInterval::Empty() : KORMathInterval(0.0);
  if (iDerivative && parts.size() > 1)
    return KORMathInterval::WholeLine();
  KORMathInterval range = KORMathInterval::Empty();
  for (const Part& part : parts)
  {
    const KORMathInterval image = iForm(*part.piece, part.x, part.y);
    range = range.IsEmpty() ? image : range.Hull(image);
  }
  return range;
}

void KORMathPiecewiseXY::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                              double* oFxx, double* oFxy, double* oFyy) const
{
  double x = 0.0, y = 0.0;
  if (const KORMathFunctionXY* piece = PieceAt(iX, iY, x, y))
    piece->Eval(x, y, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
}

double KORMathPiecewiseXY::Eval(const double& iX, const double& iY) const
{
  double x = 0.0, y = 0.0;
  const KORMathFunctionXY* piece = PieceAt(iX, iY, x, y);
  return piece ? piece->Eval(x, y) : 0.0;
}

double KORMathPiecewiseXY::EvalFirstDerivX(const double& iX, const double& iY) const
{
  double x = 0.0, y = 0.0;
  const KORMathFunctionXY* piece = PieceAt(iX, iY, x, y);
  return piece ? piece->EvalFirstDerivX(x, y) : 0.0;
}

double KORMathPiecewiseXY::EvalFirstDerivY(const double& iX, const double& iY) const
{
  double x = 0.0, y = 0.0;
  const KORMathFunctionXY* piece = PieceAt(iX, iY, x, y);
  return piece ? piece->EvalFirstDerivY(x, y) : 0.0;
}

double KORMathPiecewiseXY::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  double x = 0.0, y = 0.0;
  const KORMathFunctionXY* piece = PieceAt(iX, iY, x, y);
  return piece ? piece->EvalSecondDerivX2(x, y) : 0.0;
}

double KORMathPiecewiseXY::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  double x = 0.0, y = 0.0;
  const KORMathFunctionXY* piece = PieceAt(iX, iY, x, y);
  return piece ? piece->EvalSecondDerivXY(x, y) : 0.0;
}

double KORMathPiecewiseXY::EvalSecondDerivY2(const double& iX, const double& iY) const
{
  double x = 0.0, y = 0.0;
  const KORMathFunctionXY* piece = PieceAt(iX, iY, x, y);
  return piece ? piece->EvalSecondDerivY2(x, y) : 0.0;
}

double KORMathPiecewiseXY::EvalThirdDerivX3(const double& iX, const double& iY) const
{
  double x = 0.0, y = 0.0;
  const KORMathFunctionXY* piece = PieceAt(iX, iY, x, y);
  return piece ? piece->EvalThirdDerivX3(x, y) : 0.0;
}

double KORMathPiecewiseXY::EvalThirdDerivX2Y(const double& iX, const double& iY) const
{
  double x = 0.0, y = 0.0;
  const KORMathFunctionXY* piece = PieceAt(iX, iY, x, y);
  return piece ? piece->EvalThirdDerivX2Y(x, y) : 0.0;
}

double KORMathPiecewiseXY::EvalThirdDerivXY2(const double& iX, const double& iY) const
{
  double x = 0.0, y = 0.0;
  const KORMathFunctionXY* piece = PieceAt(iX, iY, x, y);
  return piece ? piece->EvalThirdDerivXY2(x, y) : 0.0;
}

double KORMathPiecewiseXY::EvalThirdDerivY3(const double& iX, const double& iY) const
{
  double x = 0.0, y = 0.0;
  const KORMathFunctionXY* piece = PieceAt(iX, iY, x, y);
  return piece ? piece->EvalThirdDerivY3(x, y) : 0.0;
}

KORMathInterval KORMathPiecewiseXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return OverParts(iX, iY, false,
                   [](const KORMathFunctionXY& iPiece, const KORMathInterval& iPartX, const KORMathInterval& iPartY)
                   { return iPiece.Eval(iPartX, iPartY); });
}

KORMathInterval KORMathPiecewiseXY::EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return OverParts(iX, iY, true,
                   [](const KORMathFunctionXY& iPiece, const KORMathInterval& iPartX, const KORMathInterval& iPartY)
                   { return iPiece.EvalFirstDerivX(iPartX, iPartY); });
}

KORMathInterval KORMathPiecewiseXY::EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return OverParts(iX, iY, true,
                   [](const KORMathFunctionXY& iPiece, const KORMathInterval& iPartX, const KORMathInterval& iPartY)
                   { return iPiece.EvalFirstDerivY(iPartX, iPartY); });
}

KORMathInterval KORMathPiecewiseXY::EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return OverParts(iX, iY, true,
                   [](const KORMathFunctionXY& iPiece, const KORMathInterval& iPartX, const KORMathInterval& iPartY)
                   { return iPiece.EvalSecondDerivX2(iPartX, iPartY); });
}

KORMathInterval KORMathPiecewiseXY::EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return OverParts(iX, iY, true,
                   [](const KORMathFunctionXY& iPiece, const KORMathInterval& iPartX, const KORMathInterval& iPartY)
                   { return iPiece.EvalSecondDerivXY(iPartX, iPartY); });
}

KORMathInterval KORMathPiecewiseXY::EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return OverParts(iX, iY, true,
                   [](const KORMathFunctionXY& iPiece, const KORMathInterval& iPartX, const KORMathInterval& iPartY)
                   { return iPiece.EvalSecondDerivY2(iPartX, iPartY); });
}

KORMathInterval KORMathPiecewiseXY::ComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return OverParts(iX, iY, false,
                   [](const KORMathFunctionXY& iPiece, const KORMathInterval& iPartX, const KORMathInterval& iPartY)
                   { return iPiece.ComputeOptimalImage(iPartX, iPartY); });
}

KORMathFunctionXY* KORMathPiecewiseXY::Duplicate() const
{
  return new KORMathPiecewiseXY(*this);
}

KORMathFunctionXY* KORMathPiecewiseXY::DeepDuplicate() const
{
  std::vector<const KORMathFunctionXY*> copies;
  copies.reserve(_pieces.size());
  for (const KORMathFunctionXY* piece : _pieces)
    copies.push_back(piece->DeepDuplicate());
  return new KORMathPiecewiseXYDel(GetNumberOfPiecesX(), _breakPointsX.data(), GetNumberOfPiecesY(),
                                   _breakPointsY.data(), copies.data());
}

short KORMathPiecewiseXY::GetStreamType() const
{
  return 102;
}

void KORMathPiecewiseXY::Stream(KORMathStream& ioStream) const
{
  ioStream.WriteShort(GetStreamType());
  ioStream.WriteLong(GetNumberOfPiecesX());
  ioStream.WriteLong(GetNumberOfPiecesY());
  if (_pieces.empty())
  {
    // No piece: the record of a function without breakpoints, which reads back as none.
    ioStream.WriteDouble(0.0);
    ioStream.WriteDouble(0.0);
    return;
  }
  for (double breakPoint : _breakPointsX)
    ioStream.WriteDouble(breakPoint);
  for (double breakPoint : _breakPointsY)
    ioStream.WriteDouble(breakPoint);
  for (const KORMathFunctionXY* piece : _pieces)
    StreamFunction(ioStream, piece);
}

int KORMathPiecewiseXY::GetSize() const
{
  return static_cast<int>(sizeof(KORMathPiecewiseXY) +
                          (_breakPointsX.size() + _breakPointsY.size()) * sizeof(double) +
                          _pieces.size() * sizeof(void*));
}

KORMathPiecewiseXYDel::KORMathPiecewiseXYDel(long iCountX, const double* iBreakPointsX, long iCountY,
                                             const double* iBreakPointsY, const KORMathFunctionXY* const* iPieces)
  : KORMathPiecewiseXY(iCountX, iBreakPointsX, iCountY, iBreakPointsY, iPieces)
{
}

KORMathPiecewiseXYDel::~KORMathPiecewiseXYDel()
{
  for (const KORMathFunctionXY* piece : _pieces)
    delete piece;
}

KORImplementIsA(KORMathPiecewiseXYDel, KORMathPiecewiseXY)

KORMathFunctionXY* KORMathPiecewiseXYDel::Duplicate() const
{
  return DeepDuplicate();
}

int KORMathPiecewiseXYDel::GetSize() const
{
  int size = KORMathPiecewiseXY::GetSize() + static_cast<int>(sizeof(KORMathPiecewiseXYDel) -
                                                              sizeof(KORMathPiecewiseXY));
  for (const KORMathFunctionXY* piece : _pieces)
    size += piece->GetSize();
  return size;
}

void KORMathPiecewiseXYDel::DropPiece(const KORMathFunctionXY* iPiece)
{
  delete iPiece;
}
