#ifndef KORReportLimitsBloc_h
#define KORReportLimitsBloc_h

#include "KORBrpLists.h"
#include "KORBrpLocation.h"
#include "KORIContainer.h"
#include "KORINamingContext.h"
#include "KORISpecAttrAccess.h"
#include "KORListPtrKORString.h"

class KORBrpScope;
class KORNamingAtom;
class KORNamingEtiquette;

// The ordered labels of the cells that bound the selected piece of a selection's support, moved
// between graph nodes, label strings, naming references and feature attributes. Owns its labels;
// order matters. Builders are called on an empty block; on error the block keeps what it appended.
class KORReportLimitsBloc
{
public:
  KORReportLimitsBloc() = default;
  KORReportLimitsBloc(const KORReportLimitsBloc&) = delete;
  KORReportLimitsBloc& operator=(const KORReportLimitsBloc&) = delete;
  virtual ~KORReportLimitsBloc();

  void Reset();
  int Size() const { return _labels.Size(); }
  const KORListPtrKORBrpLocation& GetLabels() const { return _labels; }

  // Appends a new label of each node.
  void Eval(const KORListPtrKORBrpObject& iNodes);
  // Position i of oNodes answers label i: its face-support node in the scope, or null.
  void Solve(const KORBrpScope* iScope, KORListPtrKORBrpObject& oNodes) const;
  int Match(const KORReportLimitsBloc& iOther) const;

  void BuildFrom(const KORListPtrKORString& iLabels);
  void BuildFrom(const KORNamingEtiquette* iEtiquette, const KORINamingContext_var& iContext);
  // The list attribute iKey of the feature: label features, 1-based.
  void BuildFrom(const KORISpecAttrAccess_var& iFeature, const KORISpecAttrKey* iKey);

  // A new etiquette (the caller's reference) of a copy of the atom with the labels' references.
  void BuildNamingEtiquette(const KORNamingAtom& iAtom, const KORINamingContext_var& iContext,
                            KORNamingEtiquette*& oEtiquette) const;
  // Appends a new label feature per label to the list attribute iKey of the feature.
  void BuildSpecAttribute(KORIContainer_var& ioContainer, KORISpecAttrAccess_var& ioFeature,
                          const KORISpecAttrKey* iKey) const;

  // The text forms of the labels, new strings in a new list (null when empty).
  KORListPtrKORString* CreateStrings() const;

private:
  KORListPtrKORBrpLocation _labels;
};

#endif
