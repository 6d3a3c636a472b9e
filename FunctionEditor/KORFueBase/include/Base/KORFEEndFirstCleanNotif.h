#ifndef KORFEEndFirstCleanNotif_h
#define KORFEEndFirstCleanNotif_h

#include "KORNotification.h"

// Sent by an XY plot document to itself, last in its destruction, once its functions are removed.
class KORFEEndFirstCleanNotif : public KORNotification
{
public:
  KORFEEndFirstCleanNotif() = default;
  KORFEEndFirstCleanNotif(const KORFEEndFirstCleanNotif&) = default;

  std::unique_ptr<KORNotification> Clone() const override;
  const char* GetName() const override { return ClassName(); }

  static const char* ClassName() { return "KORFEEndFirstCleanNotif"; }
  const char* IsA() const { return ClassName(); }
  // True for the class' own name and for "KORNotification"; false for null.
  int IsAKindOf(const char* iName) const;
};

#endif
