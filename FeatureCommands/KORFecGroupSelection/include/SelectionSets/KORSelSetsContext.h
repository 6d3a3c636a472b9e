#ifndef KORSelSetsContext_h
#define KORSelSetsContext_h

#include "KORIContainer.h"
#include "KORIEarlySpec.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORUnicodeString.h"

#include <memory>
#include <vector>

class KORDocument;
class KORListPtrKORSelectionSetPath;
class KORPathElement;
class KORSelSetFeatureCreator;
class KORSelectionSetPath;

// The selection sets of one document: the handle of its sets container and the creator made on it,
// with the operations that find, make, read, change and delete sets. Both are empty until a container
// is located; every operation that needs them then answers null or does nothing.
//
// A set is a KOREarlySelSetSpec whose "Set" integer 1 is N, the member positions used, and whose
// referenced objects 1..N are its member-path features (KOREarlySelSetPathSpec: "SetPath" integer 1 is K,
// external links 1..K the path from its top down to the picked object). N only grows: a member that
// leaves empties its position. Readers skip empty positions, and read no further than the positions
// held, whatever N says.
class KORSelSetsContext
{
public:
  KORSelSetsContext();
  KORSelSetsContext(const KORSelSetsContext&) = delete;
  KORSelSetsContext& operator=(const KORSelSetsContext&) = delete;
  virtual ~KORSelSetsContext();

  // The sets container of the current editor's document: 0 when the context holds one afterwards, 1
  // when not (no editor, no document, no root container, nothing made). An existing container (exactly
  // one) is adopted and ReloadSetList runs; with none, or two or more, a new one is made.
  int LocateSetsContainer();
  // The same for a given document.
  int LocateSetsContainerOf(KORDocument* iDocument);

  // The container's members that answer KORISelSet, in container order.
  KORListValKORBaseUnknown_var ListSets() const;
  // The first set of that name (exact comparison), or null.
  KORIEarlySpec_var FindSet(const KORUnicodeString& iName) const;
  // A new set of that name (no check of uniqueness), or null.
  KORIEarlySpec_var CreateSet(const KORUnicodeString& iName);
  // A new member path holding the path's elements (those that are no linkable object leave their
  // position empty), appended to the set at N + 1; null when nothing could be made or stored.
  KORIEarlySpec_var AddPathToSet(const KORIEarlySpec_var& iSet, KORPathElement* iPath);
  // The path of a member, the caller owning its one reference; null when one of its elements cannot
  // be reached (absent, or reporting itself null).
  KORSelectionSetPath* BuildMemberPath(const KORIEarlySpec_var& iMember) const;
  // The paths of the set's members that can be rebuilt, in position order (empty positions skipped),
  // appended to oPaths, the caller owning one reference on each; answers how many were appended.
  int BuildSetPaths(const KORIEarlySpec_var& iSet, KORListPtrKORSelectionSetPath& oPaths) const;
  // The path of the first member of the named set whose leaf is the object (by identity), owned by the
  // caller; null when none.
  KORSelectionSetPath* FindMemberPath(const KORUnicodeString& iSetName, KORBaseUnknown* iObject) const;
  // Empties every position of the set (N stays); the members' path features leave the container.
  void EmptySet(const KORIEarlySpec_var& iSet);
  // Removes the set and its members' path features.
  void DeleteSet(const KORIEarlySpec_var& iSet);
  void RenameSet(const KORIEarlySpec_var& iSet, const KORUnicodeString& iName);

  // The next default name of a set: the prefix ("Set" when empty) and the counter in decimal, padded
  // to three digits, skipping the names taken; the counter then stands past the name given.
  static KORUnicodeString NextDefaultName(const KORUnicodeString& iPrefix, int& ioCounter,
                                          const std::vector<KORUnicodeString>& iTaken);

  // N of a set (0 for null), but never more than the positions the set holds (a damaged file may
  // say more), and its member at a position (null for an empty one or past those held).
  static int GetPositionCount(const KORIEarlySpec_var& iSet);
  static KORIEarlySpec_var GetMember(const KORIEarlySpec_var& iSet, int iPosition);

  const KORIContainer_var& GetSetsContainer() const { return _container; }
  KORSelSetFeatureCreator* GetFeatureCreator() const { return _creator.get(); }

protected:
  // Lists the sets anew once an existing container was adopted (the panel's list).
  virtual void ReloadSetList() {}

private:
  KORIContainer_var _container;
  std::unique_ptr<KORSelSetFeatureCreator> _creator;
};

#endif
