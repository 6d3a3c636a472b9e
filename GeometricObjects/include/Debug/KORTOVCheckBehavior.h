#ifndef KORTOVCheckBehavior_h
#define KORTOVCheckBehavior_h

#include "KORTOVCheck.h"

#include <cstddef>

class KORBaseUnknown;

// A check behaviour set by a caller for the time of its scope: it decides whether check-ups run and
// how severe errors end, and filters the errors that the check-up records. Behaviours nest like
// scopes: the newest one is current until it is destroyed.
class KORTOVCheckBehavior
{
public:
  // What the check-ups do while the behaviour is current (0: no behaviour).
  enum CheckDefinition : int
  {
    NoBehavior = 0,
    // Check, and raise on severe errors at completion.
    Raise = 1,
    // Check, show the errors in the viewer, then raise.
    ViewAndRaise = 2,
    // No check-up at all.
    NoCheck = 3
  };

  explicit KORTOVCheckBehavior(CheckDefinition iDefinition);
  virtual ~KORTOVCheckBehavior();
  KORTOVCheckBehavior(const KORTOVCheckBehavior&) = delete;
  KORTOVCheckBehavior& operator=(const KORTOVCheckBehavior&) = delete;

  // 1 when an error of that category on that object is to be tolerated, else 0.
  virtual int IsTolerated(KORTOVCheck::Category iCategory, KORBaseUnknown* iObject) const = 0;

  CheckDefinition GetDefinition() const { return _definition; }

  // The definition of the current behaviour, or 0 when there is none.
  static int GetCurrentBehavior();
  // The current behaviour, or null.
  static KORTOVCheckBehavior* GetCurrentFilter();

  // Behaviours made by new come from the class's pool.
  static void* operator new(std::size_t iSize);
  static void operator delete(void* iBlock, std::size_t iSize) noexcept;

private:
  static KORTOVCheckBehavior* _CurrentBehavior;

  CheckDefinition _definition;
  KORTOVCheckBehavior* _previous;
};

#endif
