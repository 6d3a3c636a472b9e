// Mode, notifications, visual properties and the state flags of a modeler object.

#include "KORTOVObject.h"

#include "KORITOVObject.h"
#include "KORListPtrKORITOVObject.h"
#include "KORTOVContainer.h"
#include "ObjectModel/KORTOVModelServices.h"

#include <bit>

namespace
{
constexpr unsigned int ColorMax = 15;
constexpr int RedShift = std::countr_zero(KORTOVObject::RedMask);
constexpr int BlueShift = std::countr_zero(KORTOVObject::BlueMask);
constexpr int GreenShift = std::countr_zero(KORTOVObject::GreenMask);
} // namespace

void KORTOVObject::SetMode(KORTOVMode iMode)
{
  if (iMode == KORTOVExplicit && !IsExplicit())
  {
    SetBit(ExplicitBit, true);
    if (_container)
      _container->SendNotification(GetInterface(), KORTOVCreated);
  }
  else if (iMode == KORTOVImplicit && IsExplicit())
  {
    SetBit(ExplicitBit, false);
    if (_container)
      _container->SendNotification(GetInterface(), KORTOVRemoved);
  }
}

void KORTOVObject::IsModified()
{
  if (_container && (IsExplicit() || KORTOVModelServices::EventsOnImplicit()))
    _container->SendNotification(GetInterface(), KORTOVModified);
}

void KORTOVObject::IsCreated()
{
  if (_container && (IsExplicit() || KORTOVModelServices::EventsOnImplicit()))
    _container->SendNotification(GetInterface(), KORTOVCreated);
}

void KORTOVObject::IsGraphicModified()
{
  if (_container)
    _container->SendNotification(GetInterface(), KORTOVGraphicModified);
}

void KORTOVObject::SendNotification(KORBaseUnknown* iWhat, KORTOVNotification iKind)
{
  if (_container)
    _container->SendNotification(iWhat, iKind);
}

void KORTOVObject::SetCallback(KORBaseUnknown*, KORTOVCallbackMethod) {}

// --- Visual properties -------------------------------------------------------------------------

void KORTOVObject::Show()
{
  if (!IsNoShow())
    return;
  SetBit(NoShowBit, false);
  IsGraphicModified();
}

void KORTOVObject::NoShow()
{
  if (IsNoShow())
    return;
  SetBit(NoShowBit, true);
  SetBit(NTOVVisibleBit, false);
  IsGraphicModified();
}

void KORTOVObject::Pick()
{
  if (!IsNoPick())
    return;
  SetBit(NoPickBit, false);
  IsGraphicModified();
}

void KORTOVObject::NoPick()
{
  if (IsNoPick())
    return;
  SetBit(NoPickBit, true);
  IsGraphicModified();
}

void KORTOVObject::PutColorField(uint32_t iMask, int iShift, unsigned int iValue)
{
  _state = (_state & ~iMask) | ((static_cast<uint32_t>(iValue & 0xF) << iShift) & iMask);
  SetBit(HasColorBit, iValue <= ColorMax);
}

void KORTOVObject::PutRed(unsigned int iRed, int iNotify)
{
  PutColorField(RedMask, RedShift, iRed);
  if (iNotify)
    IsGraphicModified();
}

void KORTOVObject::PutGreen(unsigned int iGreen, int iNotify)
{
  PutColorField(GreenMask, GreenShift, iGreen);
  if (iNotify)
    IsGraphicModified();
}

void KORTOVObject::PutBlue(unsigned int iBlue, int iNotify)
{
  PutColorField(BlueMask, BlueShift, iBlue);
  if (iNotify)
    IsGraphicModified();
}

void KORTOVObject::PutColor(unsigned int iRed, unsigned int iGreen, unsigned int iBlue, int iNotify)
{
  PutRed(iRed, 0);
  PutGreen(iGreen, 0);
  PutBlue(iBlue, 0);
  SetBit(HasColorBit, true);
  if (iNotify)
    IsGraphicModified();
}

void KORTOVObject::ResetColor(int iNotify)
{
  SetBit(HasColorBit, false);
  if (iNotify)
    IsGraphicModified();
}

void KORTOVObject::GetColor(unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue) const
{
  if (!HasColor())
  {
    oRed = oGreen = oBlue = 0;
    return;
  }
  oRed = (_state & RedMask) >> RedShift;
  oGreen = (_state & GreenMask) >> GreenShift;
  oBlue = (_state & BlueMask) >> BlueShift;
}

void KORTOVObject::SetThickness(short iThickness, int iNotify)
{
  SetBit(ThicknessBit, (iThickness & 1) != 0);
  if (iNotify)
    IsGraphicModified();
}

// --- Flags -------------------------------------------------------------------------------------

void KORTOVObject::SetPersistent(long iOn)
{
  if (iOn)
    _state |= PersistentBit | HasBeenPersistentBit;
  else
    _state &= ~PersistentBit;
}

int KORTOVObject::HasBeenCheckup()
{
  if (IsOfCurrentTransaction())
    return 1;
  SetBit(TransactionBit, true);
  return 0;
}

int KORTOVObject::HasBeenClosed()
{
  const int closed = Bit(ClosedBit);
  SetBit(ClosedBit, true);
  return closed;
}

void KORTOVObject::PermanentFrozen() { SetBit(PermanentFrozenBit, true); }

void KORTOVObject::InitTransactionBit(int iOn)
{
  SetBit(TransactionBit, iOn != 0);
  KORListPtrKORITOVObject reached;
  GetLinks(reached, KORTOVAllLinks, nullptr, nullptr);
  for (KORITOVObject* link : reached)
  {
    KORTOVObject* impl = GetImpl(link);
    if (impl && !impl->IsRemoved())
      impl->SetBit(TransactionBit, iOn != 0);
  }
}

// --- Checks ------------------------------------------------------------------------------------

void KORTOVObject::Completed(unsigned char, const char* const iText)
{
  KORTOVModelServices::IfDebugCompleted(this, iText);
  IsModified();
}

int KORTOVObject::Check() { return KORTOVModelServices::Checkup(this); }

void KORTOVObject::CheckUp(KORMK_CHECKUP*) {}

void KORTOVObject::Inventory(int, const char*) {}

int KORTOVObject::IsContainer() const { return 0; }

KORMKTopology* KORTOVObject::CastToKORMKTopology() const { return nullptr; }
