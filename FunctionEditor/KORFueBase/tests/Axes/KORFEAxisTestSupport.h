#ifndef KORFEAxisTestSupport_h
#define KORFEAxisTestSupport_h

#include "KOREventSubscriber.h"
#include "KORFECommand.h"
#include "KORRawColldouble.h"

#include <vector>

// Counts the update notifications an editor object sends.
class KORFEUpdateCounter : public KOREventSubscriber
{
public:
  void Listen(KORFECommand* iObject)
  {
    AddCallbackFunction(iObject, KORFECommand::UPDATE_EVENT(),
                        [this](KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) { ++count; },
                        nullptr);
  }
  int count = 0;
};

inline KORRawColldouble* KORFEValues(std::initializer_list<double> iValues) { return new KORRawColldouble(iValues); }

inline std::vector<double> KORFEToVector(KORRawColldouble* iList)
{
  return iList ? std::vector<double>(iList->begin(), iList->end()) : std::vector<double>();
}

#endif
