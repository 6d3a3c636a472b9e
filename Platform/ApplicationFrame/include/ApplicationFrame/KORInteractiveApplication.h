#ifndef KORInteractiveApplication_h
#define KORInteractiveApplication_h

#include "KORCommand.h"

// An application that runs its own windows on the interactive loop: begun once, ended once. Destroy
// ends it (EndApplication) and hands it to the loop, which deletes it after the current event; an
// application never destroyed is deleted by its owner.
class KORInteractiveApplication : public KORCommand
{
public:
  KORInteractiveApplication(KORCommand* iFather, const char* iName);
  ~KORInteractiveApplication() override;

  virtual void BeginApplication() {}
  virtual int EndApplication() { return 0; }

  void Destroy();
  int IsDestroyed() const { return _destroyed ? 1 : 0; }
  // The code EndApplication answered at Destroy (0 before).
  int GetEndCode() const { return _endCode; }

private:
  bool _destroyed = false;
  int _endCode = 0;
};

#endif
