#ifndef KORTOVMutex_h
#define KORTOVMutex_h

#include <mutex>

// A mutex that the thread holding it may take again (subscriber propagation, container removal and
// the surface-equation cache re-enter their own locks). Each Lock needs its Unlock.
class KORTOVMutex
{
public:
  KORTOVMutex() = default;
  ~KORTOVMutex() = default;
  KORTOVMutex(const KORTOVMutex&) = delete;
  KORTOVMutex& operator=(const KORTOVMutex&) = delete;

  void Lock();
  void Unlock();
  // Takes the mutex when no other thread holds it: 1 when taken, else 0.
  int TryLock();

private:
  std::recursive_mutex _mutex;
};

#endif
