#ifndef KORMK_FREEZE_h
#define KORMK_FREEZE_h

class KORTOVObject;
class KORTrace;

// Attempts to modify frozen geometry. The modifying operations call Error before changing anything
// when the object is not modifiable: the attempt is reported and, when the environment variable
// KORMK_FREEZE is defined or the call forces it, refused with the internal error
// "GeoObIntFrozen_ERR_1966".
class KORMK_FREEZE
{
public:
  static void Error(KORTOVObject* iObject, const char* iMethodName, unsigned char iForce);

  static int _InitDone;
  static KORTrace* _KORMK_FREEZE;
  static char* _filename;

private:
  // Reads the switch once; fills the trace file name (null outside the test harness).
  static int IsOn(const char*& oFileName);
};

// Empty hook called on every attempt, for a debugger to stop there.
extern "C" void kormkfreeze();

#endif
