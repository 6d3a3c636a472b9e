#include "KORFunction.h"

#include "KOREndFunction.h"
#include "KORFEUpdateNotification.h"
#include "KORFunctionEvalCache.h"
#include "KORFunctionLinks.h"
#include "KORFunctionTraces.h"
#include "KORFunctionYRange.h"
#include "KORPolynomialFunction.h"
#include "KORPrimaryFunction.h"
#include "KORRawColldouble.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

// The rank of a piece among pieces of distinct increasing starts: found by its start, then checked.
int KORFERankOf(KORListPtrKORPrimaryFunction& iPieces, const std::vector<KORFunction::Start>& iStarts,
                KORPrimaryFunction* iPiece)
{
  if (!iPiece)
    return 0;
  const double start = iPiece->GetIntervalStart();
  const auto found = std::lower_bound(iStarts.begin(), iStarts.end(), start,
                                      [](const KORFunction::Start& iEntry, double iX) { return iEntry.start < iX; });
  if (found != iStarts.end() && found->piece == iPiece)
    return static_cast<int>(found - iStarts.begin()) + 1;
  return iPieces.Locate(iPiece);
}

KORFunction::KORFunction(int iContinuity)
  : _pieces(new KORListPtrKORPrimaryFunction()), _continuity(iContinuity),
    _evalCache(std::make_unique<KORFunctionEvalCache>()), _yRanges(std::make_unique<KORFunctionYRange>())
{
}

KORFunction::KORFunction(const KORFunction& iSource) : KORFunction(iSource._continuity)
{
  for (int i = iSource._pieces->Size(); i >= 1; --i)
    (*iSource._pieces)[i]->GetCopy(this);
}

KORFunction::~KORFunction()
{
  DeleteAllPieces();
  delete _pieces;
}

void KORFunction::DeleteAllPieces()
{
  // From the last: each piece is freed first, so that it does not look for itself in the list.
  for (int i = _pieces->Size(); i >= 1; --i)
  {
    KORPrimaryFunction* piece = (*_pieces)[i];
    RemoveSubscriberCallbacks(piece);
    piece->ResetFunction();
    delete piece;
  }
  _pieces->RemoveAll();
  _yRanges->Clear();
  StartsChanged();
}

KORFunction* KORFunction::GetCopy() { return new KORFunction(*this); }

KORFunction& KORFunction::operator=(const KORFunction& iSource)
{
  if (&iSource == this)
    return *this;
  DeleteAllPieces();
  // From the last piece, as the copy does: taken from the first, the pieces would move the end
  // marker past each new one and the source's end marker would be refused.
  for (int i = iSource._pieces->Size(); i >= 1; --i)
    (*iSource._pieces)[i]->GetCopy(this);
  Update();
  return *this;
}

const std::vector<KORFunction::Start>& KORFunction::Starts()
{
  if (!_startsValid)
  {
    _starts.clear();
    _starts.reserve(static_cast<size_t>(_pieces->Size()));
    for (KORPrimaryFunction* piece : *_pieces)
      _starts.push_back({piece->_intervalStart, piece});
    _startsValid = true;
  }
  return _starts;
}

void KORFunction::StartsChanged()
{
  _startsValid = false;
  _evalCache->Invalidate();
}

void KORFunction::RangesChanged(KORPrimaryFunction* iPiece)
{
  // Its range hangs on its start, its end (the next start) and its coefficients; the end marker's on the
  // piece before it. Lent coefficients and kinds with tables of their own may change unseen.
  const auto touch = [this](KORPrimaryFunction* iEach) {
    if (!iEach)
      return;
    const std::type_info& kind = typeid(*iEach);
    const bool plain = kind == typeid(KORPolynomialFunction) || kind == typeid(KOREndFunction);
    _yRanges->Touch(iEach, iEach->_coefficientsLent || !plain);
  };
  touch(iPiece);
  const int rank = KORFERankOf(*_pieces, Starts(), iPiece);
  if (rank == 0)
    return;
  if (rank > 1)
    touch((*_pieces)[rank - 1]);
  if (rank < _pieces->Size())
    touch((*_pieces)[rank + 1]);
}

void KORFunction::PieceChanged(KORPrimaryFunction* iPiece)
{
  RangesChanged(iPiece);
  if (!_evalCache->IsValid())
    return;
  const int rank = _evalCache->RankOf(iPiece, iPiece->_intervalStart);
  if (!_evalCache->Refresh(rank, iPiece))
    _evalCache->Invalidate();
}

bool KORFunction::EvaluatesThroughStarts() { return typeid(*this) == typeid(KORFunction); }

KORFunctionEvalCache* KORFunction::EvaluationCache()
{
  if (_evalCache->IsValid())
    return _evalCache.get();
  if (!EvaluatesThroughStarts())
    return nullptr;
  _evalCache->Rebuild(*_pieces);
  return _evalCache.get();
}

void KORFunction::StartMoved(KORPrimaryFunction* iPiece, double iOldStart, double iNewStart)
{
  if (_evalCache->IsValid() && !_evalCache->MoveStart(iPiece, iOldStart, iNewStart))
    _evalCache->Invalidate();
  if (!_startsValid)
    return;
  const auto found = std::lower_bound(_starts.begin(), _starts.end(), iOldStart,
                                      [](const Start& iEntry, double iX) { return iEntry.start < iX; });
  if (found != _starts.end() && found->piece == iPiece)
    found->start = iNewStart;
  else
    StartsChanged();
  RangesChanged(iPiece);
}

KORPrimaryFunction* KORFunction::GetPrimaryFunction(double iX)
{
  const int count = _pieces->Size();
  if (count == 0 || std::isnan(iX))
    return nullptr;
  const Start* entries = Starts().data();
  // Ranked from 1, as the search counts.
  const auto start = [entries](int iRank) { return entries[iRank - 1].start; };
  if (iX < start(1) || iX > start(count))
    return nullptr;
  if (iX == start(1))
    return entries[0].piece;
  if (iX == start(count))
    return entries[count - 1].piece;
  // The last start not above x, without a branch per step (random abscissae defeat the predictor).
  const Start* base = entries;
  int remaining = count;
  while (remaining > 1)
  {
    const int half = remaining / 2;
    __builtin_prefetch(&base[half / 2]);
    __builtin_prefetch(&base[half + half / 2]);
    base = base[half].start <= iX ? base + half : base;
    remaining -= half;
  }
  const int found = static_cast<int>(base - entries) + 1;
  if (found < count && start(found) <= iX && iX < start(found + 1))
    return base->piece;
  // Only starts out of order get here: the probing below then reports the loop.
  int low = 1;
  int high = count;
  int probe = (count + 1) / 2;
  for (;;)
  {
    if (probe + 1 > count)
      break;
    if (iX < start(probe))
      high = probe;
    else if (iX < start(probe + 1))
      return entries[probe - 1].piece;
    else
      low = probe;
    const int next = (low + high) / 2;
    if (next == probe)
      break;
    probe = next;
  }
  if (KORFERunOn())
  {
    KORFERunTrace->TraPrint("Debut = %d, Coupure = %d, Fin = %d\n", low, probe, high);
    KORFERunTrace->TraPrint("KORFunction::GetPrimaryFunction : ERREUR, On boucle\n");
  }
  return nullptr;
}

double KORFunction::Evaluate(double iX, int)
{
  if (const KORFunctionEvalCache* cache = EvaluationCache())
  {
    const int rank = cache->Find(iX);
    if (rank == KORFunctionEvalCache::kOutside)
      return 0.0;
    if (rank >= 0)
    {
      // NaN marks a piece that answers itself (and a NaN value, which the piece gives again).
      const double value = cache->Value(rank, iX);
      return std::isnan(value) ? cache->Piece(rank)->Evaluate(iX, 0) : value;
    }
  }
  KORPrimaryFunction* piece = GetPrimaryFunction(iX);
  return piece ? piece->Evaluate(iX, 0) : 0.0;
}

double KORFunction::EvaluateDerivative(int iOrder, double iX, int)
{
  KORPrimaryFunction* piece = GetPrimaryFunction(iX);
  return piece ? piece->EvaluateDerivative(iOrder, iX, 0) : 0.0;
}

namespace
{
// The derivative or the integral of each piece, from the last, into a new function.
KORFunction* KORFEDerivedFunction(KORListPtrKORPrimaryFunction& iPieces, int iContinuity, bool iIntegral)
{
  auto* result = new KORFunction(iContinuity >= 1 ? iContinuity - 1 : -1);
  for (int i = iPieces.Size(); i >= 1; --i)
  {
    KORPrimaryFunction* piece = iIntegral ? iPieces[i]->GetIntegrative() : iPieces[i]->GetDerivative();
    if (!piece)
    {
      delete result;
      return nullptr;
    }
    if (!result->AddPrimaryFunction(piece, 0))
      delete piece;
  }
  return result;
}
} // namespace

KORFunction* KORFunction::GetDerivative() { return KORFEDerivedFunction(*_pieces, _continuity, false); }

KORFunction* KORFunction::GetIntegrative()
{
  KORFunction* result = KORFEDerivedFunction(*_pieces, _continuity, true);
  if (!result)
    return nullptr;
  KORListPtrKORPrimaryFunction& pieces = *result->_pieces;
  const int count = pieces.Size();
  for (int i = 2; i <= count - 1; ++i)
  {
    KORRawColldouble* coefficients = pieces[i]->_coefficients;
    if (!coefficients || coefficients->Size() == 0)
      continue;
    (*coefficients)[coefficients->Size()] = pieces[i - 1]->Evaluate(pieces[i]->GetIntervalStart(), 0);
  }
  // The constants were written in place.
  result->_evalCache->Invalidate();
  if (count >= 2)
  {
    double yMin = pieces[1]->GetYMin();
    double yMax = pieces[1]->GetYMax();
    for (int i = 2; i <= count - 1; ++i)
    {
      yMin = std::min(yMin, pieces[i]->GetYMin());
      yMax = std::max(yMax, pieces[i]->GetYMax());
    }
    result->SetYMax(yMax, 1);
    result->SetYMin(yMin, 0);
  }
  return result;
}

void KORFunction::Dump()
{
  if (!KORFERunOn())
    return;
  KORFERunWrite(std::string(GetClassNameW()) + " : ");
  for (KORPrimaryFunction* piece : *_pieces)
    piece->Dump();
  std::string text = "  Continiuty = " + std::to_string(_continuity);
  if (!_graphicFunction)
    text += "  No GraphicFunction defined";
  text += "\nYMin = " + KORFENumber(_yMin) + ", YMax = " + KORFENumber(_yMax) + "\n";
  KORFERunWrite(text);
}

int KORFunction::AddPrimaryFunction(KORPrimaryFunction* iPiece, int iSilent)
{
  // A piece already owned (here or elsewhere) is refused untouched, as is a start that is no number.
  if (!iPiece || iPiece->_function || !std::isfinite(iPiece->_intervalStart))
    return 0;
  const double start = iPiece->_intervalStart;
  const bool isEnd = std::strcmp(iPiece->GetClassId(), "KOREndFunction") == 0;
  if (isEnd)
  {
    if (_pieces->Size() != 0)
      return 0;
    TakeIn(iPiece, 1, iSilent);
    return 1;
  }
  if (_pieces->Size() == 0)
  {
    if (!(start + 1.0 > start))
      return 0;
    auto* marker = new KOREndFunction(nullptr, start + 1.0, nullptr);
    TakeIn(marker, 1, 0);
    TakeIn(iPiece, 1, iSilent);
    return 1;
  }
  if (start < GetFunctionEnd())
  {
    KORPrimaryFunction* covering = GetPrimaryFunction(start);
    if (covering && covering->_intervalStart == start)
      return 0;
    const int rank = covering ? KORFERankOf(*_pieces, Starts(), covering) + 1 : 1;
    TakeIn(iPiece, rank, iSilent);
    if (covering && !iSilent)
      covering->Update(1);
    return 1;
  }
  // The end marker goes one past the new piece; where one more is the same number, the two would share a start.
  if (!(start + 1.0 > start))
    return 0;
  KORPrimaryFunction* marker = (*_pieces)[_pieces->Size()];
  marker->SetIntervalStart(start + 1.0, 0);
  TakeIn(iPiece, _pieces->Size(), iSilent);
  if (KORPrimaryFunction* before = GetPrimaryFunctionBefore(iPiece))
    before->Update(1);
  return 1;
}

void KORFunction::TakeIn(KORPrimaryFunction* iPiece, int iRank, int iSilent)
{
  _pieces->InsertAt(iRank, iPiece);
  _evalCache->Invalidate();
  if (_startsValid && iRank >= 1 && iRank <= static_cast<int>(_starts.size()) + 1)
    _starts.insert(_starts.begin() + (iRank - 1), Start{iPiece->_intervalStart, iPiece});
  else
    StartsChanged();
  RangesChanged(iPiece);
  AddCallback(iPiece, UPDATE_EVENT(), &KORFunction::PieceUpdated, iPiece);
  PutRepsInBags(iPiece);
  iPiece->SetFunction(this, iSilent);
}

void KORFunction::PutRepsInBags(KORPrimaryFunction* iPiece) { KORFEPutRepsInBags(_graphicFunction, iPiece); }

void KORFunction::TakeRepsOutOfBags(KORPrimaryFunction* iPiece) { KORFETakeRepsOutOfBags(_graphicFunction, iPiece); }

void KORFunction::DelPrimaryFunction(KORPrimaryFunction* iPiece)
{
  // Only a piece of this function is deleted here.
  if (!iPiece || iPiece->_function != this || !KORFERankOf(*_pieces, Starts(), iPiece))
    return;
  KORPrimaryFunction* neighbour = GetPrimaryFunctionBefore(iPiece);
  if (!neighbour)
    neighbour = GetPrimaryFunctionAfter(iPiece);
  TakeRepsOutOfBags(iPiece);
  RemPrimaryFunction(iPiece);
  if (_pieces->Size() == 1)
  {
    KORPrimaryFunction* marker = (*_pieces)[1];
    TakeRepsOutOfBags(marker);
    RemPrimaryFunction(marker);
    if (neighbour == marker)
      neighbour = nullptr;
    delete marker;
  }
  delete iPiece;
  if (neighbour)
  {
    neighbour->Update(0);
    return;
  }
  // The function is empty: nobody else is left to announce it.
  RebuildYRange();
  Update();
  SendUpdate(GetNotificationCount());
}

void KORFunction::RemPrimaryFunction(KORPrimaryFunction* iPiece)
{
  const int rank = iPiece ? KORFERankOf(*_pieces, Starts(), iPiece) : 0;
  if (rank == 0)
    return;
  KORPrimaryFunction* before = rank > 1 ? (*_pieces)[rank - 1] : nullptr;
  _pieces->RemovePosition(rank);
  _evalCache->Invalidate();
  _starts.erase(_starts.begin() + (rank - 1));
  _yRanges->Forget(iPiece);
  // The piece before now ends where the removed one did; the one after may be the end marker.
  if (before)
    RangesChanged(before);
  RemoveSubscriberCallbacks(iPiece);
  if (iPiece->_function == this)
    iPiece->ResetFunction();
}

void KORFunction::SetGraphicFunction(KORGraphicFunction* iGraphic)
{
  if (!_graphicFunction)
    _graphicFunction = iGraphic;
}

void KORFunction::SetContinuity(int iContinuity) { _continuity = iContinuity; }

void KORFunction::SetFunctionEnd(double iX, int iSilent)
{
  KORPrimaryFunction* marker = GetPrimaryFunction(GetFunctionEnd());
  if (!marker)
    return;
  marker->SetIntervalStart(iX, 0);
  Update();
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

KORGraphicFunction* KORFunction::GetGraphicFunction() { return _graphicFunction; }

int KORFunction::GetNumberOfPrimaryFunction() { return _pieces->Size(); }

int KORFunction::GetContinuity() { return _continuity; }

double KORFunction::GetFunctionStart() { return _pieces->Size() ? (*_pieces)[1]->GetIntervalStart() : 0.0; }

double KORFunction::GetFunctionEnd() { return _pieces->Size() ? (*_pieces)[_pieces->Size()]->GetIntervalStart() : 1.0; }

double KORFunction::GetYMin() { return _pieces->Size() ? _yMin : 0.0; }

double KORFunction::GetYMax() { return _pieces->Size() ? _yMax : 1.0; }


KORPrimaryFunction* KORFunction::GetPrimaryFunctionBefore(KORPrimaryFunction* iPiece)
{
  const int rank = KORFERankOf(*_pieces, Starts(), iPiece);
  return rank > 1 ? (*_pieces)[rank - 1] : nullptr;
}

KORPrimaryFunction* KORFunction::GetPrimaryFunctionAfter(KORPrimaryFunction* iPiece)
{
  const int rank = KORFERankOf(*_pieces, Starts(), iPiece);
  return rank >= 1 ? (*_pieces)[rank + 1] : nullptr;
}

KORListPtrKORPrimaryFunction* KORFunction::GetPrimaryFunctions() { return _pieces; }

const char* KORFunction::GetClassNameW() { return "KORFunction"; }

void KORFunction::Update()
{
  // An update may follow coefficients edited in place where nobody else saw it.
  _evalCache->Invalidate();
  KORFEUpdateGraphic(_graphicFunction);
}

void KORFunction::ResetGraphicFunction() { _graphicFunction = nullptr; }

void KORFunction::SetYMin(double iValue, int iSilent)
{
  _yMin = iValue;
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

void KORFunction::SetYMax(double iValue, int iSilent)
{
  _yMax = iValue;
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

void KORFunction::RebuildYRange()
{
  double yMin = 0.0;
  double yMax = 0.0;
  if (!_yRanges->Compute(*_pieces, yMin, yMax))
    return;
  SetYMin(yMin, 1);
  SetYMax(yMax, 1);
}

void KORFunction::PieceUpdated(KORCallbackEvent, void*, KORNotification* iNotification, KORCallbackData iData,
                               KORCallback)
{
  auto* sender = static_cast<KORPrimaryFunction*>(iData);
  const int rank = KORFERankOf(*_pieces, Starts(), sender);
  if (rank == 0)
    return;
  // The drawing of a piece hangs on its own start and coefficients, its end (the next start), and for
  // the end marker on the piece before it: the neighbours are drawn again, with the pieces that may
  // have changed unseen, before the sender, walking backwards, then after it.
  std::vector<KORPrimaryFunction*> before;
  std::vector<KORPrimaryFunction*> after;
  if (rank > 1)
    before.push_back((*_pieces)[rank - 1]);
  if (rank < _pieces->Size())
    after.push_back((*_pieces)[rank + 1]);
  for (KORPrimaryFunction* piece : _yRanges->Volatile())
  {
    const int at = KORFERankOf(*_pieces, Starts(), piece);
    if (at != 0 && at != rank && at != rank - 1 && at != rank + 1)
      (at < rank ? before : after).push_back(piece);
  }
  const auto rankOf = [this](KORPrimaryFunction* iPiece) { return KORFERankOf(*_pieces, Starts(), iPiece); };
  std::sort(before.begin(), before.end(), [&](auto* iA, auto* iB) { return rankOf(iA) > rankOf(iB); });
  std::sort(after.begin(), after.end(), [&](auto* iA, auto* iB) { return rankOf(iA) < rankOf(iB); });
  for (KORPrimaryFunction* piece : before)
    piece->Update(1);
  for (KORPrimaryFunction* piece : after)
    piece->Update(1);
  RebuildYRange();
  KORFEComputeYAxis(_graphicFunction);
  Update();
  auto* update = static_cast<KORFEUpdateNotification*>(iNotification);
  SendUpdate(update ? update->GetNotificationNumber() : GetNotificationCount());
}
