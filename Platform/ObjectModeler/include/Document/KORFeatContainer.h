#ifndef KORFeatContainer_h
#define KORFeatContainer_h

#include "KORFeature.h"
#include "KORListValKORBaseUnknown_var.h"

// A container of features inside a feature document ("KORFeatCont"): itself a feature of the
// document, whose type is the late type it was made with, listing its members in the order they
// joined (the attribute "Members"). Its members are features of the document too, so they are saved
// and undone with it. Served as KORIContainer by query.
class KORFeatContainer : public KORFeature
{
  KORDeclareClass

public:
  explicit KORFeatContainer(const char* iLateType);

  // The body of a container type's creation extension (KORICreateInstance), which makes the container
  // again when a document is read: a new container of that late type in oObject.
  static HRESULT CreateInstanceOf(const char* iLateType, void** oObject);

  // KORIContainer. Adding makes the feature a member of the document as well (when it is none yet)
  // and answers its id there, 0 for a feature listed already or when the container is in no document;
  // removing takes it out of the document too.
  void ListMembersHere(const char* iInterfaceName, KORListValKORBaseUnknown_var& oMembers) const;
  int AddMember(KORBaseUnknown* iMember);
  int RemoveMember(KORBaseUnknown* iMember);

  // Takes the feature out of the list only; 1 when it was listed.
  int Unlist(const KORFeature* iMember);
  // The feature's rank in the list (from 1), 0 when it is not listed.
  int Position(const KORFeature* iMember) const;
};

#endif
