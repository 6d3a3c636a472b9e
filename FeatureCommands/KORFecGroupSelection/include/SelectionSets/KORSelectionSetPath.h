#ifndef KORSelectionSetPath_h
#define KORSelectionSetPath_h

#include "KORIEarlySpec.h"
#include "KORPathElement.h"

// A path rebuilt from a stored member of a selection set, with the member-path feature it came from.
// Reference counted: made with one reference, ended by its last holder's release. It does not follow
// later changes of its feature.
class KORSelectionSetPath : public KORPathElement
{
  KORDeclareClass

public:
  // An empty path on the member (none for a null handle).
  explicit KORSelectionSetPath(const KORIEarlySpec_var& iMember = KORIEarlySpec_var());
  ~KORSelectionSetPath() override;

  // The member's "Validity" integer: 1 when the path holds no member or the value cannot be read (a
  // member read from a file holds none). Traces its steps on the standard output.
  int GetValidity() const;
  // Writes the member's validity; nothing without a member.
  void SetValidity(int iValue);
  const KORIEarlySpec_var& GetMember() const { return _member; }

private:
  KORIEarlySpec_var _member;
};

#endif
