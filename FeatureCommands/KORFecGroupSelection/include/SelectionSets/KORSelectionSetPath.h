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
  // The same on the member-path feature itself, whose KORIEarlySpec is asked for when first needed.
  explicit KORSelectionSetPath(KORBaseUnknown* iMemberFeature);
  ~KORSelectionSetPath() override;

  // The member's "Validity" integer: 1 when the path holds no member or the value cannot be read (a
  // member read from a file holds none). Traces its steps on the standard output.
  int GetValidity() const;
  // Writes the member's validity; nothing without a member.
  void SetValidity(int iValue);
  KORIEarlySpec_var GetMember() const;

private:
  const KORIEarlySpec_var& Member() const;

  KORBaseUnknown_var _feature;
  mutable KORIEarlySpec_var _member;
};

#endif
