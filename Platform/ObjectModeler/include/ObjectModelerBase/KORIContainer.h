#ifndef KORIContainer_h
#define KORIContainer_h

#include "KORInterfaceMacros.h"
#include "KORListValKORBaseUnknown_var.h"

extern const IID IID_KORIContainer;

// A document's container of features.
class KORIContainer : public KORBaseUnknown
{
  KORDeclareInterface(KORIContainer)

public:
  // The members that serve the interface named (all for null), in the order they joined.
  virtual void ListMembersHere(const char* iInterfaceName, KORListValKORBaseUnknown_var& oMembers) const = 0;
  // A new member gets the container's next id; 0 when it was already a member.
  virtual int AddMember(KORBaseUnknown* iMember) = 0;
  virtual int RemoveMember(KORBaseUnknown* iMember) = 0;
};

KORDeclareHandler(KORIContainer, KORBaseUnknown);

#endif
