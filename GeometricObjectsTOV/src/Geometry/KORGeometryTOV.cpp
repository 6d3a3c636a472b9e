#include "KORGeometryTOV.h"

#include "KORGeoThrow.h"
#include "KORGeometry.h"
#include "KORGetEnv.h"
#include "KORMathTransformation2D.h"
#include "KORRootContainerTOV.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVMutex.h"
#include "KORTOVMutexLock.h"
#include "KORTOVOutput.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"

#include <atomic>
#include <cstdlib>
#include <vector>

KORImplementTOVMetaClass(KORGeometryTOV, KORTOVObject)

namespace
{
constexpr const char* kGeometryTOVSource = "GeometricObjectsTOV\\TOVObject.m\\src\\KORGeometryTOV";

int ReadEquationThrow() { return KORGetEnv("KORTOVEquationThrow") ? 1 : 0; }

// One lock for every subscriber list; propagation takes it again from inside.
KORTOVMutex& SubscriberLock()
{
  static KORTOVMutex mutex;
  return mutex;
}
const KORTOVMutex& SubscriberLockAtLoad = SubscriberLock();

[[noreturn]] void RaiseSubscriberAccess()
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20008), kGeometryTOVSource, 212,
                "NextSubscriber or PreviousSubscriber");
}

KORRootContainerTOV* RootOf(const KORTOVObject& iObject)
{
  const KORTOVContainer* container = iObject.GetContainerImpl();
  return container ? container->CastToRootContainer() : nullptr;
}
} // namespace

int KORGeometryTOV::KORTOVEquationTraceTag = KORGetEnvInteger("KORTOVEquationTrack");
int KORGeometryTOV::KORTOVEquationThrow = ReadEquationThrow();

KORGeometryTOV::KORGeometryTOV() : _firstSubscriber(nullptr) {}

KORGeometryTOV::KORGeometryTOV(const KORGeometryTOV& iOther)
  : KORTOVObject(iOther), _firstSubscriber(iOther._firstSubscriber)
{
}

KORGeometryTOV& KORGeometryTOV::operator=(const KORGeometryTOV& iOther)
{
  if (this != &iOther)
  {
    KORTOVObject::operator=(iOther);
    _firstSubscriber = iOther._firstSubscriber;
  }
  return *this;
}

KORGeometryTOV::~KORGeometryTOV() = default;

// Factory and model values

KORGeoFactory* KORGeometryTOV::GetFactory() const
{
  KORRootContainerTOV* root = RootOf(*this);
  if (!root)
    return nullptr;
  if (IsExplicit())
    return root->GetExplicitContainer()->GetFactory();
  return root->GetFactory();
}

double KORGeometryTOV::GetResolution(KORResolutionType iType) const
{
  const KORRootContainerTOV* root = RootOf(*this);
  return root ? root->GetResolution(iType) : 0.0;
}

double KORGeometryTOV::GetInfinite() const
{
  const KORRootContainerTOV* root = RootOf(*this);
  return root ? root->GetInfinite() : 0.0;
}

double KORGeometryTOV::GetModelSize() const
{
  const KORRootContainerTOV* root = RootOf(*this);
  return root ? root->GetModelSize() : 0.0;
}

void KORGeometryTOV::SetBackwardLink(KORBaseUnknown*, KORGeometryTOV*) {}

// Subscriber links of the base: a class that subscribes redefines them.

void KORGeometryTOV::NextSubscriber(KORGeometryTOV*) { RaiseSubscriberAccess(); }

KORGeometryTOV* KORGeometryTOV::NextSubscriber() const { RaiseSubscriberAccess(); }

void KORGeometryTOV::PreviousSubscriber(KORGeometryTOV*) { RaiseSubscriberAccess(); }

KORGeometryTOV* KORGeometryTOV::PreviousSubscriber() const { RaiseSubscriberAccess(); }

// Subscription

void KORGeometryTOV::SubscribeTo(KORGeometry* iNewSupport, KORGeometry* iOldSupport, KORSubscription iKind)
{
  if (iNewSupport == iOldSupport)
    return;
  KORTOVObject* newSupport = iNewSupport ? GetImplTOV(iNewSupport) : nullptr;
  auto* newGeometry = dynamic_cast<KORGeometryTOV*>(newSupport);
  if (newSupport && iKind == KORFullSubscription && !newGeometry)
    KORGeoThrowInputError(0x20015);

  KORBaseUnknown* itf = GetInterface();
  if (iOldSupport)
  {
    KORTOVObject* oldSupport = GetImpl(iOldSupport);
    auto* oldGeometry = dynamic_cast<KORGeometryTOV*>(oldSupport);
    if (iKind == KORFullSubscription && oldGeometry)
      oldGeometry->RemoveSubscriber(this);
    if (oldSupport)
      oldSupport->ReleaseReference(itf);
  }
  if (newSupport)
  {
    if (iKind == KORFullSubscription)
      newGeometry->AddSubscriber(this);
    newSupport->AddReference(itf);
  }
}

void KORGeometryTOV::AddSubscriber(KORGeometryTOV* iSubscriber)
{
  KORTOVMutexLock lock(SubscriberLock());
  // The subscriber's own links first: a class that cannot hold them raises before the list changes.
  if (!_firstSubscriber)
  {
    iSubscriber->NextSubscriber(iSubscriber);
    iSubscriber->PreviousSubscriber(iSubscriber);
    _firstSubscriber = iSubscriber;
    return;
  }
  KORGeometryTOV* first = _firstSubscriber;
  KORGeometryTOV* last = first->PreviousSubscriber();
  iSubscriber->NextSubscriber(first);
  iSubscriber->PreviousSubscriber(last);
  first->PreviousSubscriber(iSubscriber);
  last->NextSubscriber(iSubscriber);
}

void KORGeometryTOV::RemoveSubscriber(KORGeometryTOV* iSubscriber)
{
  KORTOVMutexLock lock(SubscriberLock());
  KORGeometryTOV* next = iSubscriber->NextSubscriber();
  KORGeometryTOV* previous = iSubscriber->PreviousSubscriber();
  if (previous)
    previous->NextSubscriber(next);
  else
    KORTOVOutput::_std_err << ">>>>>>>> KORGeometryTOV::RemoveSubscriber Line " << 179 << " Previous is NULL "
                           << KORTOVOutput::endl;
  if (next)
    next->PreviousSubscriber(previous);
  else
    KORTOVOutput::_std_err << ">>>>>>>> KORGeometryTOV::RemoveSubscriber Line " << 187 << " Next is NULL "
                           << KORTOVOutput::endl;
  if (_firstSubscriber == iSubscriber)
    _firstSubscriber = next;
  if (next == iSubscriber)
    _firstSubscriber = nullptr;
  iSubscriber->NextSubscriber(nullptr);
  iSubscriber->PreviousSubscriber(nullptr);
}

void KORGeometryTOV::NotifySubscribers(void (KORGeometryTOV::*iNotify)())
{
  KORTOVMutexLock lock(SubscriberLock());
  if (!_firstSubscriber)
    return;
  // The walk goes over the list as it stands now: a subscriber that leaves or joins the list while
  // it is told cannot send the walk astray.
  std::vector<KORGeometryTOV*> subscribers;
  KORGeometryTOV* first = _firstSubscriber;
  for (KORGeometryTOV* s = first->NextSubscriber(); s; s = s->NextSubscriber())
  {
    subscribers.push_back(s);
    if (s == first)
      break;
  }
  for (KORGeometryTOV* subscriber : subscribers)
    (subscriber->*iNotify)();
}

void KORGeometryTOV::IsModified()
{
  NotifySubscribers(&KORGeometryTOV::IsModified);
  KORTOVObject::IsModified();
}

void KORGeometryTOV::IsTrimmed()
{
  NotifySubscribers(&KORGeometryTOV::IsTrimmed);
  KORTOVObject::IsModified();
}

// Transformations

unsigned char KORGeometryTOV::IsIdentity2D(const KORMathTransformation2D& iTransformation, long iMustBeSimilitude,
                                           double* oRatio, long* oOrientation)
{
  double ratio = 1.0;
  if (!iTransformation.IsSimilitude(ratio))
  {
    if (iMustBeSimilitude)
      KORGeoThrowAt(KORGeometricObjectsInputError(0x2000e), kGeometryTOVSource, 345, "Transformation2D", "Similitude");
    return 0;
  }
  double scale = 0.0;
  const bool identity = iTransformation.IsScaling(scale) && scale == 1.0;
  if (!oRatio || !oOrientation)
    return identity ? 1 : 0;
  *oRatio = ratio;
  if (identity)
    return 1;
  *oOrientation = ratio > 0.0 ? 1 : (ratio < 0.0 ? -1 : 0);
  *oRatio = ratio < 0.0 ? -ratio : ratio;
  return 0;
}

void KORGeometryTOV::ApplyTransformation(const KORMathTransformation& iTransformation)
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  Ne plus utiliser ApplyTransformation. Remplacer par un TransfoManager. Merci");
  auto* itf = static_cast<KORITOVObject*>(GetInterface());
  KORTransfoManager manager(iTransformation, GetFactory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(itf, nullptr);
  manager.Run();
  if (manager.ReadImage(itf) != itf)
    KORGeoThrowAt(KORGeometricObjectsInternalError(0x20008), kGeometryTOVSource, 371, "ApplyTransformation");
}
