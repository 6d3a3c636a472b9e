#ifndef KORTOVMutexLock_h
#define KORTOVMutexLock_h

#include "KORTOVMutex.h"
#include "KORTOVThreadManager.h"

// Holds a KORTOVMutex for a scope when the thread manager's mode is on. The mode is read once, at
// construction, and the release follows that reading, so a change of mode inside the scope cannot
// unbalance the mutex. Inline: the objects' creation and removal take such locks several times.
class KORTOVMutexLock
{
public:
  explicit KORTOVMutexLock(KORTOVMutex& ioMutex) : KORTOVMutexLock(&ioMutex) {}
  // No mutex, no lock.
  explicit KORTOVMutexLock(KORTOVMutex* ioMutex) : _mutex(KORTOVThreadManager::_mode ? ioMutex : nullptr)
  {
    if (_mutex)
      _mutex->Lock();
  }
  ~KORTOVMutexLock()
  {
    if (_mutex)
      _mutex->Unlock();
  }
  KORTOVMutexLock(const KORTOVMutexLock&) = delete;
  KORTOVMutexLock& operator=(const KORTOVMutexLock&) = delete;

  // 1 when the mutex was taken.
  int IsLocked() const { return _mutex ? 1 : 0; }

private:
  KORTOVMutex* const _mutex;
};

#endif
