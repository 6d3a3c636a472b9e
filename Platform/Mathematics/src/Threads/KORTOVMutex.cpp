#include "KORTOVMutex.h"

void KORTOVMutex::Lock() { _mutex.lock(); }

void KORTOVMutex::Unlock() { _mutex.unlock(); }

int KORTOVMutex::TryLock() { return _mutex.try_lock() ? 1 : 0; }
