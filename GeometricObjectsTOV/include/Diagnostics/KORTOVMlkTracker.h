#ifndef KORTOVMlkTracker_h
#define KORTOVMlkTracker_h

#include <atomic>
#include <string>

class KORTOVObject;

// Reference tracing of modeler objects. Every change of an object's system count is reported here:
// while the environment variable KORTOVFollowTag holds a tag, the changes of that object are printed
// with a filtered call stack, and tracking (started by the end-of-run check under the test harness)
// gives the objects a leak attribute: at the end of the process the objects still alive are written
// to the leak file (leak mode) or each followed object's history to a file of its own (follow mode).
class KORTOVMlkTracker
{
public:
  // After a system AddRef, with the new count.
  static void PrintAddRef(KORTOVObject* iObject, long iCount);
  // Before a system Release, with the count before the release.
  static void PrintRelease(KORTOVObject* iObject, long iCount);
  static void PrintTOVAddRef(KORTOVObject* iObject, long iCount, unsigned long iIncrement);
  static void PrintTOVRelease(KORTOVObject* iObject, long iCount, unsigned long iDecrement);
  // Leak mode with a leak file, follow mode with a follow-list file; once per process.
  static void StartMlkTracking(const char* iDirectory, const char* iBaseName, const char* iLeakFile,
                               const char* iFollowFile);
  // Writes the results and frees the tracking data.
  static void exit();
  // Records one count change on the object's leak attribute.
  static void PrintCallStack(KORTOVObject* iObject, const char* iEventName, long iCount, const char* iSign);

  // 0 off, 1 leak mode, 2 follow mode.
  static int _track;

private:
  static void CountChange(KORTOVObject* iObject, long iCount, const char* iEventName, const char* iSign,
                          bool iRelease);
  static int FollowedTag();
  static class KORTOVMlkAttr* FindOrOpen(KORTOVObject* iObject);

  // -1 until read, NotFollowing when KORTOVFollowTag is not set: every count change then returns at
  // once, before any call.
  static constexpr int NotFollowing = -2;
  static std::atomic<int> _followedTag;
};

// The object when it may still be referred to (a container, or an object still in a container and
// not removed), else null. No count is changed.
KORTOVObject* KORTOV_WeakAddRef_To_ModelReference(KORTOVObject* iObject);

// Empty hook (defined with the class table) called on every traced count change, for a debugger to
// stop there.
extern "C" void kormktag();

#endif
