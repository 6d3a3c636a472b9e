#ifndef KORStreamArea_h
#define KORStreamArea_h

#include "KORUnicodeString.h"

// The place an export writes to: the full name of its target file.
class KORStreamArea
{
public:
  explicit KORStreamArea(const KORUnicodeString& iTarget) : _target(iTarget) {}

  const KORUnicodeString& GetTarget() const { return _target; }

private:
  KORUnicodeString _target;
};

#endif
