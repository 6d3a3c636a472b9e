#include "KORTOVMlkTracker.h"

#include "KORGetEnv.h"
#include "KORTOVContainer.h"
#include "KORTOVMlkAttr.h"
#include "KORTOVObject.h"
#include "KORTOVOutput.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

int KORTOVMlkTracker::_track = 0;
std::atomic<int> KORTOVMlkTracker::_followedTag{-1};


int KORTOVMlkTracker::FollowedTag()
{
  if (_followedTag == -1)
  {
    const char* value = KORGetEnv("KORTOVFollowTag");
    const long tag = value && *value ? std::strtol(value, nullptr, 10) : -1;
    _followedTag = tag < 0 || tag > 0x7fffffffL ? NotFollowing : static_cast<int>(tag);
  }
  return _followedTag;
}

void KORTOVMlkTracker::CountChange(KORTOVObject* iObject, long iCount, const char* iEventName, const char* iSign,
                                   bool iRelease)
{
  const int followed = FollowedTag();
  if (followed == NotFollowing)
    return;
  long tag = iObject ? static_cast<long>(iObject->GetPersistentTag()) : -1;
  if (iObject && tag == 0 && !iObject->IsContainer())
    tag = -1;
  kormktag();
  if (tag == followed)
  {
    char line[128];
    std::snprintf(line, sizeof(line), "tag=%ld 0x%08" PRIXPTR "   --> %ld", tag, reinterpret_cast<uintptr_t>(iObject),
                  iRelease ? iCount - 1 : iCount);
    KORString text(std::string("\n*** ") + iEventName + " on " + line);
    if (iRelease && iCount == 1)
      text += KORString(" >>>>> Last One, Destruction ");
    KORTOVMlkAttr::PrintCallStack(iObject, iEventName, iCount, iSign, text);
    KORTOVOutput::_std_out << text.GetText() << KORTOVOutput::endl;
  }
  if (_track == 1 || (_track == 2 && KORTOVMlkAttr::IsToFollow(iObject)))
    PrintCallStack(iObject, iEventName, iCount, iSign);
}

void KORTOVMlkTracker::PrintAddRef(KORTOVObject* iObject, long iCount)
{
  if (_followedTag != NotFollowing)
    CountChange(iObject, iCount, "AddRef", "++", false);
}

void KORTOVMlkTracker::PrintRelease(KORTOVObject* iObject, long iCount)
{
  if (_followedTag != NotFollowing)
    CountChange(iObject, iCount, "Release", "--", true);
}

void KORTOVMlkTracker::PrintTOVAddRef(KORTOVObject* iObject, long iCount, unsigned long)
{
  if (_followedTag != NotFollowing)
    CountChange(iObject, iCount, "TOVAddRef", "++", false);
}

void KORTOVMlkTracker::PrintTOVRelease(KORTOVObject* iObject, long iCount, unsigned long)
{
  if (_followedTag != NotFollowing)
    CountChange(iObject, iCount, "TOVRelease", "--", true);
}

void KORTOVMlkTracker::StartMlkTracking(const char* iDirectory, const char* iBaseName, const char* iLeakFile,
                                        const char* iFollowFile)
{
  if (_track != 0 || (!iLeakFile && !iFollowFile))
    return;
  KORTOVMlkAttr::SetName(iDirectory, iBaseName);
  if (iFollowFile)
    KORTOVMlkAttr::SetMode(2, iFollowFile);
  else
    KORTOVMlkAttr::SetMode(1, iLeakFile);
  _track = KORTOVMlkAttr::GetMode();
}

void KORTOVMlkTracker::exit() { KORTOVMlkAttr::exit(); }

KORTOVMlkAttr* KORTOVMlkTracker::FindOrOpen(KORTOVObject* iObject)
{
  if (auto* found = dynamic_cast<KORTOVMlkAttr*>(iObject->GetAttribute(&KORTOVMlkAttr::_UAID)))
    return found;
  auto* attribute = new KORTOVMlkAttr(iObject);
  iObject->PutAttribute(attribute);
  return attribute;
}

void KORTOVMlkTracker::PrintCallStack(KORTOVObject* iObject, const char* iEventName, long iCount, const char* iSign)
{
  if (!iObject)
    return;
  FindOrOpen(iObject)->PrintCallStack(iObject, iEventName, iCount, iSign);
}

KORTOVObject* KORTOV_WeakAddRef_To_ModelReference(KORTOVObject* iObject)
{
  if (!iObject || iObject->IsRemoved())
    return nullptr;
  if (iObject->IsContainer() || iObject->GetContainerImpl())
    return iObject;
  return nullptr;
}
