#include "KORTOVIsUnderXOT.h"
#include "KORTOVMutex.h"
#include "KORTOVMutexLock.h"
#include "KORTOVThreadManager.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace
{
// 1 when another thread can take the mutex now (it gives it back at once).
int FreeForOthers(KORTOVMutex& ioMutex)
{
  int taken = 0;
  std::thread other([&] {
    taken = ioMutex.TryLock();
    if (taken)
      ioMutex.Unlock();
  });
  other.join();
  return taken;
}

// Sets the thread mode for a test and puts it back.
class ThreadMode
{
public:
  explicit ThreadMode(int iMode) : _previous(KORTOVThreadManager::_mode) { KORTOVThreadManager::_mode = iMode; }
  ~ThreadMode() { KORTOVThreadManager::_mode = _previous; }

private:
  int _previous;
};
} // namespace

TEST(TOVMutex, HolderRelocksAndOthersWaitForTheLastUnlock)
{
  KORTOVMutex mutex;
  mutex.Lock();
  mutex.Lock();
  EXPECT_EQ(mutex.TryLock(), 1);
  EXPECT_EQ(FreeForOthers(mutex), 0);
  mutex.Unlock();
  mutex.Unlock();
  EXPECT_EQ(FreeForOthers(mutex), 0);
  mutex.Unlock();
  EXPECT_EQ(FreeForOthers(mutex), 1);
}

TEST(TOVMutex, ScopedLockFollowsTheModeReadAtEntry)
{
  KORTOVMutex mutex;
  {
    const ThreadMode off(0);
    const KORTOVMutexLock lock(mutex);
    EXPECT_EQ(lock.IsLocked(), 0);
    EXPECT_EQ(FreeForOthers(mutex), 1);
  }
  {
    const ThreadMode on(1);
    const KORTOVMutexLock outer(mutex);
    const KORTOVMutexLock inner(mutex);
    EXPECT_EQ(inner.IsLocked(), 1);
    EXPECT_EQ(FreeForOthers(mutex), 0);
    KORTOVThreadManager::_mode = 0; // a change inside the scope must not unbalance the mutex
  }
  EXPECT_EQ(FreeForOthers(mutex), 1);
}

TEST(TOVIsUnderXOT, OutputDirectoryComesFromTheHarnessVariable)
{
  const KORTestEnvironment environment({{"QYD_XOT_OUT", nullptr}});
  EXPECT_EQ(KORTOVIsUnderXOT::GetOutput(), nullptr);
  ::setenv("QYD_XOT_OUT", "/tmp/xot/", 1);
  ASSERT_NE(KORTOVIsUnderXOT::GetOutput(), nullptr);
  EXPECT_STREQ(KORTOVIsUnderXOT::GetOutput(), "/tmp/xot/");
}
