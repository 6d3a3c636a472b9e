#include "KORTOVMutexLock.h"

#include "KORTOVMutex.h"
#include "KORTOVThreadManager.h"

KORTOVMutexLock::KORTOVMutexLock(KORTOVMutex& ioMutex)
{
  if (!KORTOVThreadManager::_mode)
    return;
  ioMutex.Lock();
  _mutex = &ioMutex;
}

KORTOVMutexLock::~KORTOVMutexLock()
{
  if (_mutex)
    _mutex->Unlock();
}
