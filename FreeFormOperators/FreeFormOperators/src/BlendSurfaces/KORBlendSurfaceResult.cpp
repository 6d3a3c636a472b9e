#include "KORBlendSurfaceResult.h"

#include "KORBlendSurface.h"

KORBlendSurfaceResult::KORBlendSurfaceResult(KORNurbsSurface* iSurface) : _surface(iSurface) {}

KORBlendSurfaceResult::KORBlendSurfaceResult(KORNurbsSurface* iSurface, KORNurbsSurface* iSecondTrimmed)
  : _surface(iSurface), _secondTrimmed(iSecondTrimmed)
{
}

KORBlendSurfaceResult::KORBlendSurfaceResult(KORNurbsSurface* iSurface, KORNurbsSurface* iFirstTrimmed,
                                             KORNurbsSurface* iSecondTrimmed)
  : _surface(iSurface), _firstTrimmed(iFirstTrimmed), _secondTrimmed(iSecondTrimmed)
{
}

KORBlendSurfaceResult::KORBlendSurfaceResult(const KORBlendSurfaceResult& iOther)
  : KORFrFOperatorResult(nullptr), _surface(iOther._surface), _firstTrimmed(iOther._firstTrimmed),
    _secondTrimmed(iOther._secondTrimmed)
{
}

KORBlendSurfaceResult::~KORBlendSurfaceResult() { SetNext(nullptr); }

KORBlendSurfaceResult* KORBlendSurfaceResult::Add(KORBlendSurfaceResult*& ioLast)
{
  if (ioLast)
    ioLast->SetNext(this);
  return ioLast;
}

KORBlendSurfaceResult* KORBlendSurfaceResult::Next() const
{
  // Only blend results are chained in a blend list.
  return static_cast<KORBlendSurfaceResult*>(GetNext());
}

void Destroy(KORBlendSurfaceResult* iResult)
{
  // Iterative, so that a long list cannot exhaust the stack; only the links are freed.
  while (iResult)
  {
    KORBlendSurfaceResult* next = iResult->Next();
    iResult->SetNext(nullptr);
    delete iResult;
    iResult = next;
  }
}

void Remove(KORBlendSurface*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
