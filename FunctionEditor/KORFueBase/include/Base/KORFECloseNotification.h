#ifndef KORFECloseNotification_h
#define KORFECloseNotification_h

#include "KORNotification.h"

// Sent by an XY plot document to its father when its editing ends.
class KORFECloseNotification : public KORNotification
{
public:
  KORFECloseNotification() = default;
  KORFECloseNotification(const KORFECloseNotification&) = default;

  std::unique_ptr<KORNotification> Clone() const override;
  const char* GetName() const override { return ClassName(); }

  static const char* ClassName() { return "KORFECloseNotification"; }
  const char* IsA() const { return ClassName(); }
  // True for the class' own name and for "KORNotification"; false for null.
  int IsAKindOf(const char* iName) const;
};

#endif
