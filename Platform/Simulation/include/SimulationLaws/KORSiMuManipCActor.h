#ifndef KORSiMuManipCActor_h
#define KORSiMuManipCActor_h

#include "KORSiMuActor.h"

// The actor of the manipulation controller, of type "ManipController".
class KORSiMuManipCActor final : public KORSiMuActor
{
public:
  // A new actor; the caller holds its one reference.
  static KORSiMuManipCActor* GetManipCActor();

private:
  KORSiMuManipCActor() : KORSiMuActor("ManipController") {}
  ~KORSiMuManipCActor() override = default;
};

#endif
