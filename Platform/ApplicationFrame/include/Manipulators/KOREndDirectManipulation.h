#ifndef KOREndDirectManipulation_h
#define KOREndDirectManipulation_h

#include "KORNotification.h"

// Sent by a 2D manipulator agent when a direct manipulation of its elements ends.
class KOREndDirectManipulation : public KORNotification
{
public:
  KOREndDirectManipulation() = default;
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KOREndDirectManipulation>(*this); }
  const char* GetName() const override { return "KOREndDirectManipulation"; }
};

#endif
