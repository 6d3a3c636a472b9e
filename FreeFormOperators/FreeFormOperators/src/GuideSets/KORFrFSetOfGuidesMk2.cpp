#include "KORFrFSetOfGuidesMk2.h"

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORListPtrKORGeometry.h"

namespace
{
template <class List>
long FrFGuideCount(const List* iList)
{
  return iList ? iList->Size() : 0;
}

// Entry iIndex (from 0) of a list, or null outside it.
template <class List>
auto FrFGuideAt(const List* iList, long iIndex) -> decltype((*iList)[1])
{
  if (!iList || iIndex < 0 || iIndex >= iList->Size())
    return nullptr;
  return (*iList)[static_cast<int>(iIndex) + 1];
}

// A one-element chain of the curve between its current limits.
KORFrFCompositeCurve* FrFChainOf(KORCurve* iCurve)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  return CreateCompositeCurve(iCurve, limits);
}

KORCurve* FrFFirstCurveOf(const KORFrFCompositeCurve* iGuide)
{
  return iGuide && iGuide->GetNumberOfCurves() > 0 ? iGuide->GetOneCurve(0) : nullptr;
}

void FrFCheckEdit(const void* iGuide, const char* iType, long iIndex, long iLast)
{
  if (!iGuide)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSetOfGuides", iType);
  if (iIndex < 0 || iIndex > iLast)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Index");
}

template <class Item>
void FrFAppendAll(KORListOfPtr<Item>& ioList, long iCount, Item** iItems)
{
  for (long i = 0; i < iCount && iItems; ++i)
    ioList.Append(iItems[i]);
}
} // namespace

KORFrFSetOfGuidesMk2::KORFrFSetOfGuidesMk2(long iNbLimit, KORFrFCompositeCurve** iLimit, long iNbMiddle,
                                           KORFrFCompositeCurve** iMiddle, long iNbFunctional,
                                           KORGeometry** iFunctional)
  : _LimitGuides(new KORListPtrKORFrFCompositeCurve), _FunctionalGuides(new KORListPtrKORGeometry),
    _MiddleGuides(new KORListPtrKORFrFCompositeCurve)
{
  FrFAppendAll(*_LimitGuides, iNbLimit, iLimit);
  FrFAppendAll(*_FunctionalGuides, iNbFunctional, iFunctional);
  FrFAppendAll(*_MiddleGuides, iNbMiddle, iMiddle);
}

KORFrFSetOfGuidesMk2::KORFrFSetOfGuidesMk2(long iNbLimit, KORCurve** iLimit, long iNbMiddle, KORCurve** iMiddle,
                                           long iNbFunctional, KORGeometry** iFunctional)
  : _LimitGuides(new KORListPtrKORFrFCompositeCurve), _FunctionalGuides(new KORListPtrKORGeometry),
    _MiddleGuides(new KORListPtrKORFrFCompositeCurve), _OwnsGuides(1)
{
  FrFAppendAll(*_FunctionalGuides, iNbFunctional, iFunctional);
  // A failed creation must not leave the chains already made behind.
  try
  {
    for (long i = 0; i < iNbLimit && iLimit; ++i)
      _LimitGuides->Append(FrFChainOf(iLimit[i]));
    for (long i = 0; i < iNbMiddle && iMiddle; ++i)
      _MiddleGuides->Append(FrFChainOf(iMiddle[i]));
  }
  catch (...)
  {
    RemoveOwnedGuides(*_LimitGuides);
    RemoveOwnedGuides(*_MiddleGuides);
    delete _LimitGuides;
    delete _FunctionalGuides;
    delete _MiddleGuides;
    throw;
  }
}

KORFrFSetOfGuidesMk2::~KORFrFSetOfGuidesMk2()
{
  RemoveOwnedGuides(*_LimitGuides);
  RemoveOwnedGuides(*_MiddleGuides);
  delete _LimitGuides;
  delete _FunctionalGuides;
  delete _MiddleGuides;
}

void KORFrFSetOfGuidesMk2::RemoveOwnedGuides(KORListPtrKORFrFCompositeCurve& ioList)
{
  if (!_OwnsGuides)
    return;
  for (KORFrFCompositeCurve*& guide : ioList)
    Remove(guide);
  ioList.RemoveAll();
}

long KORFrFSetOfGuidesMk2::GetNumberOfLimitGuides() const
{
  return FrFGuideCount(_LimitGuides);
}

long KORFrFSetOfGuidesMk2::GetNumberOfMiddleGuides() const
{
  return FrFGuideCount(_MiddleGuides);
}

long KORFrFSetOfGuidesMk2::GetNumberOfFunctionalGuides() const
{
  return FrFGuideCount(_FunctionalGuides);
}

KORCurve* KORFrFSetOfGuidesMk2::GetOneLimitGuide(long iIndex) const
{
  return FrFFirstCurveOf(GetOneCcvLimitGuide(iIndex));
}

KORFrFCompositeCurve* KORFrFSetOfGuidesMk2::GetOneCcvLimitGuide(long iIndex) const
{
  return FrFGuideAt(_LimitGuides, iIndex);
}

KORCurve* KORFrFSetOfGuidesMk2::GetOneMiddleGuide(long iIndex) const
{
  return FrFFirstCurveOf(GetOneCcvMiddleGuide(iIndex));
}

KORFrFCompositeCurve* KORFrFSetOfGuidesMk2::GetOneCcvMiddleGuide(long iIndex) const
{
  return FrFGuideAt(_MiddleGuides, iIndex);
}

KORGeometry* KORFrFSetOfGuidesMk2::GetOneFunctionalGuide(long iIndex) const
{
  return FrFGuideAt(_FunctionalGuides, iIndex);
}

void KORFrFSetOfGuidesMk2::InsertGuide(KORListPtrKORFrFCompositeCurve& ioList, long iIndex,
                                       KORFrFCompositeCurve* iGuide)
{
  FrFCheckEdit(iGuide, "KORFrFCompositeCurve", iIndex, ioList.Size());
  ioList.InsertAt(static_cast<int>(iIndex) + 1, _OwnsGuides ? CreateCompositeCurve(iGuide) : iGuide);
}

// The copy is made before the old guide goes, so a failed copy leaves the set as it was.
void KORFrFSetOfGuidesMk2::SetGuide(KORListPtrKORFrFCompositeCurve& ioList, long iIndex,
                                    KORFrFCompositeCurve* iGuide)
{
  FrFCheckEdit(iGuide, "KORFrFCompositeCurve", iIndex, ioList.Size() - 1);
  KORFrFCompositeCurve*& entry = ioList.begin()[iIndex];
  if (!_OwnsGuides)
  {
    entry = iGuide;
    return;
  }
  KORFrFCompositeCurve* copy = CreateCompositeCurve(iGuide);
  Remove(entry);
  entry = copy;
}

void KORFrFSetOfGuidesMk2::InsertOneLimitGuide(long iIndex, KORFrFCompositeCurve* iGuide)
{
  InsertGuide(*_LimitGuides, iIndex, iGuide);
}

void KORFrFSetOfGuidesMk2::InsertOneMiddleGuide(long iIndex, KORFrFCompositeCurve* iGuide)
{
  InsertGuide(*_MiddleGuides, iIndex, iGuide);
}

void KORFrFSetOfGuidesMk2::InsertOneFunctionalGuide(long iIndex, KORGeometry* iGuide)
{
  FrFCheckEdit(iGuide, "KORGeometry", iIndex, _FunctionalGuides->Size());
  _FunctionalGuides->InsertAt(static_cast<int>(iIndex) + 1, iGuide);
}

void KORFrFSetOfGuidesMk2::SetOneLimitGuide(long iIndex, KORFrFCompositeCurve* iGuide)
{
  SetGuide(*_LimitGuides, iIndex, iGuide);
}

void KORFrFSetOfGuidesMk2::SetOneMiddleGuide(long iIndex, KORFrFCompositeCurve* iGuide)
{
  SetGuide(*_MiddleGuides, iIndex, iGuide);
}

void KORFrFSetOfGuidesMk2::SetOneFunctionalGuide(long iIndex, KORGeometry* iGuide)
{
  FrFCheckEdit(iGuide, "KORGeometry", iIndex, _FunctionalGuides->Size() - 1);
  _FunctionalGuides->begin()[iIndex] = iGuide;
}

void KORFrFSetOfGuidesMk2::AppendOneLimitGuide(KORFrFCompositeCurve* iGuide)
{
  InsertGuide(*_LimitGuides, _LimitGuides->Size(), iGuide);
}

void KORFrFSetOfGuidesMk2::AppendOneMiddleGuide(KORFrFCompositeCurve* iGuide)
{
  InsertGuide(*_MiddleGuides, _MiddleGuides->Size(), iGuide);
}

void KORFrFSetOfGuidesMk2::AppendOneFunctionalGuide(KORGeometry* iGuide)
{
  InsertOneFunctionalGuide(_FunctionalGuides->Size(), iGuide);
}
