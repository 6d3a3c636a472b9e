#ifndef KORManipulatorNotification_h
#define KORManipulatorNotification_h

#include "KORNotification.h"
#include "KORPickPath.h"

// What a manipulator (the compass's among them) sends when the user picks through it: the pick path,
// with the dimension, normal and point of what was hit.
class KORManipulatorNotification : public KORNotification
{
public:
  explicit KORManipulatorNotification(const KORPickPath& iPick = KORPickPath()) : _pick(iPick) {}
  std::unique_ptr<KORNotification> Clone() const override
  {
    return std::make_unique<KORManipulatorNotification>(*this);
  }
  const char* GetName() const override { return "KORManipulatorNotification"; }
  KORPickPath& GetPickPath() { return _pick; }

private:
  KORPickPath _pick;
};

#endif
