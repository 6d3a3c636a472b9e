#ifndef KORBrpLocation_h
#define KORBrpLocation_h

#include "KORBrpLocationRoot.h"
#include "KORListOfPtr.h"
#include "KORString.h"
#include "_SEQUENCE_octet.h"

class KORBrpLocation;
class KORNamingReference;
class KORINamingContext_var;

class KORListPtrKORBrpLocation : public KORListOfPtr<KORBrpLocation>
{
public:
  using KORListOfPtr<KORBrpLocation>::KORListOfPtr;
};

// Callback of Scan: 0 walks the sub-labels, 1 skips them, any other value stops the walk.
typedef int (*KORBrpLocationScanner)(KORBrpLocation* iLabel, void* iUserData);

// The persistent name of a cell: an identification (creating feature, name, identifiers) or a
// modification (its parents). Octet form "EbrP", version 1; string form: two letters 'A'..'P' per octet.
class KORBrpLocation : public KORBrpLocationRoot
{
public:
  KORBrpLocation();
  KORBrpLocation(const KORBrpLocation& iOther);
  KORBrpLocation& operator=(const KORBrpLocation& iOther);

  static KORBrpLocation* BuildFrom(const _SEQUENCE_octet& iOctets);
  static KORBrpLocation* BuildFrom(const KORString& iText);
  _SEQUENCE_octet GetSequence() const;
  KORString GetString() const;

  int IsBroken() const { return _broken; }
  int IsAModification() const { return _kind == 1; }
  int IsAnIdentity() const { return _kind == 0; }
  void SetModification();
  void SetIdentity();
  void Clear();

  int GetNbParents() const;
  KORBrpLocation* GetParent(int iIndex) const;
  int AddParent(const KORBrpLocation* iLabel);
  int ReplaceParent(int iIndex, const KORBrpLocation* iLabel);
  int RemoveParent(int iIndex);

  int GetNbIdentifiers() const;
  KORBrpLocation* GetIdentifier(int iIndex) const;
  int AddIdentifier(const KORBrpLocation* iLabel);
  int ReplaceIdentifier(int iIndex, const KORBrpLocation* iLabel);
  int RemoveIdentifier(int iIndex);

  const _SEQUENCE_octet* GetCreatingSpecId() const;
  const _SEQUENCE_octet* GetName() const;
  int SetCreatingSpecId(const _SEQUENCE_octet& iSpecId);
  int SetName(const _SEQUENCE_octet& iName);

  KORBrpLocation* LocateSpec(const _SEQUENCE_octet& iSpecId, KORBrpLocation*& ioResume);
  int Scan(KORBrpLocationScanner iScanner, void* iUserData);
  int Match(const KORBrpLocation* iOther) const;
  void Dump() const;

  // Naming references (label conversions).
  virtual KORNamingReference* GetNamingReference(const KORINamingContext_var& iContext) const;
  static KORBrpLocation* BuildFromReference(KORNamingReference* iReference, const KORINamingContext_var& iContext);

  // Appends a label as a sub-label and takes it over; refused (1) when it has an owner.
  int Aggregate(KORBrpLocation* iLabel);

protected:
  ~KORBrpLocation() override;

private:
  int ReplaceSubLabel(int iIndex, const KORBrpLocation* iLabel);
  int RemoveSubLabel(int iIndex);

  unsigned char _broken = 0;
  unsigned char _kind = 0;
  _SEQUENCE_octet _specId;
  _SEQUENCE_octet _name;
  KORListPtrKORBrpLocation _subLabels;
};

// Leaf collector for Scan: appends identification labels to the list given as user data (when one is
// given) without descending into them.
int KORBrpSearchleaves(KORBrpLocation* iLabel, void* iList);

#endif
