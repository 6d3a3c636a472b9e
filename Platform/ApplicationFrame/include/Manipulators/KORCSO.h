#ifndef KORCSO_h
#define KORCSO_h

#include "KOREventSubscriber.h"

// The set of selected objects of an editor as a publisher: the editor's selection changing sends
// KORCSOChangeNotification (the set as sender).
class KORCSO : public KOREventSubscriber
{
public:
  // Answers how many callbacks ran.
  int NotifyChange();
};

#endif
